/*
 * Collects the definitions, texts, labels and palette of a source folder, parsing its YAML files
 * lazily. The constructor lists the files and keeps the YAML as raw text in _unread; media files
 * become definitions at once. A query calls LoadMentioning, which moves the files containing a
 * word out of _unread, parses them and merges them through AddDocument and AddSection into the
 * shared maps. Faults in single files or entries are collected in _problems, so the rest still
 * loads.
 */
#include "content/source/SourceLibrary.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "content/source/Languages.h"
#include "content/source/Parallel.h"
#include "content/source/SourceError.h"
#include "content/source/Yaml.h"
#include "engine/content/Catalogue.h"
#include "engine/core/Color.h"
#include "engine/storage/Files.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// Whatever holds a scene is a bundle by itself; everything else goes with its folder.
std::string BundleOf(const std::string& name, bool holdsScene) {
    // The scene file "ui/shop/menu" gets the bundle "ui.shop.menu"; without a scene it goes to
    // "ui.shop". A file at the top of the folder has no parent path and lands in "shared".
    std::string bundle = holdsScene ? name : fs::path(name).parent_path().string();
    std::ranges::replace(bundle, '/', '.');
    return bundle.empty() ? "shared" : bundle;
}

bool IsOverride(const Data& written) {
    return written.Place.File && *written.Place.File == SourceLibrary::OVERRIDES_FILE;
}

std::string Duplicate(const std::string& name, const Data& first) {
    return fmt::format("'{}' is already defined at {}", name, first.Place.ToString());
}

} // namespace

SourceLibrary::SourceLibrary(const std::string& folder) {
    // The gathered assets come first, so an ordinary entry that takes one of their names is
    // reported as the duplicate.
    Define({EntryKind::Asset, "Palette"}, {.Bundle = BUILT_IN_BUNDLE, .IsGathered = true});
    for (const SourceLanguage& language : SOURCE_LANGUAGES) {
        Define({EntryKind::Asset, std::string(language.Asset)}, {.Bundle = "translations", .IsGathered = true});
    }
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        paths.push_back(entry.path());
    }
    // Directory iteration has no set order. Sorting fixes which file is taken first, and so which
    // of two duplicates loaded together is reported.
    std::ranges::sort(paths);
    // For the folder "src", or "src/", this is 4, so "src/ui/menu.yaml" gets the name "ui/menu".
    const std::size_t nameStart = folder.size() + (folder.ends_with('/') ? 0 : 1);
    for (const std::string& path : paths) {
        const bool isYaml = path.ends_with(".yaml");
        if (!isYaml && !path.ends_with(".svg") && !path.ends_with(".abc") && !path.ends_with(".sfx")) {
            continue;
        }
        const std::string name = path.substr(nameStart, path.rfind('.') - nameStart);
        if (!IsSafeName(name)) {
            _problems.emplace_back(SourceError(path, 1, "name files with letters, digits and dashes only").what());
        } else if (isYaml) {
            _unread.push_back({path, name, Files::Read(path).value_or("")});
        } else {
            AddMedia(path, name);
        }
    }
}

void SourceLibrary::AddMedia(const std::string& path, const std::string& name) {
    Definition definition{{}, path, BundleOf(name, false), {}};
    // Media has no YAML value, but the place lets a duplicate message point at the file.
    definition.Written.Place = {std::make_shared<const std::string>(path), 1};
    try {
        Define({EntryKind::Asset, name}, std::move(definition));
    } catch (const SourceError& error) {
        _problems.emplace_back(error.what());
    }
}

void SourceLibrary::AddOverrides(const Data& document) {
    AddDocument(document, OVERRIDES_FILE);
}

void SourceLibrary::LoadAll() {
    // The empty word is found in every text, so this loads all that is still unread.
    LoadMentioning("");
}

void SourceLibrary::LoadMentioning(std::string_view word) {
    // A word needs only one search: the files that held it have left _unread, and nothing joins
    // that list after construction. With nothing unread, the test returns before it touches
    // _searched.
    if (_unread.empty() || !_searched.emplace(word).second) {
        return;
    }
    const auto isSilent = [word](const File& file) { return file.Text.find(word) == std::string::npos; };
    // The silent files move to the front and the returned range is the rest. Being stable, the
    // partition keeps both groups in path order.
    const auto mentioning = std::ranges::stable_partition(_unread, isSilent);
    const std::vector<File> files(mentioning.begin(), mentioning.end());
    _unread.erase(mentioning.begin(), mentioning.end());
    Load(files);
}

void SourceLibrary::Load(const std::vector<File>& files) {
    std::vector<Data> documents(files.size());
    std::vector<std::string> errors(files.size());
    // Only parsing runs in parallel, and each task writes to its own slot. The merge below is
    // serial and in file order, so the results do not depend on which thread ends first.
    ForEachInParallel(files.size(), [&](std::size_t index) {
        try {
            documents[index] = ParseYaml(files[index].Text, files[index].Path);
        } catch (const SourceError& error) {
            errors[index] = error.what();
        }
    });
    for (std::size_t index = 0; index < files.size(); ++index) {
        if (!errors[index].empty()) {
            _problems.push_back(errors[index]);
        }
        // A document that failed to parse is still null here, which AddDocument passes over.
        AddDocument(documents[index], files[index].Name);
    }
}

const Definition* SourceLibrary::Find(EntryKind kind, const std::string& name) {
    const EntryId id{kind, name};
    // These are the ways a YAML key can end: menu:, "menu": and 'menu':. A chance match such as
    // "submenu:" merely loads a file early. The search stops loading once the entry is defined.
    for (const char* ending : {":", "\":", "':"}) {
        if (!_definitions.contains(id)) {
            LoadMentioning(name + ending);
        }
    }
    const auto found = _definitions.find(id);
    // Later loads leave this pointer valid, since map nodes do not move and no definition is
    // erased.
    return found == _definitions.end() ? nullptr : &found->second;
}

const std::set<EntryId>& SourceLibrary::Labelled(const std::string& label) {
    // Labels apply to whole files, so every file with a labels section has to be loaded before the
    // set is complete.
    LoadMentioning("labels:");
    return _labelled[label];
}

const Palette& SourceLibrary::Colours() {
    LoadMentioning("palette:");
    return _palette;
}

bool SourceLibrary::HasText(const std::string& key) {
    if (!_texts.contains(key)) {
        LoadMentioning(key);
    }
    return _texts.contains(key);
}

const std::map<std::string, Data>& SourceLibrary::Texts() {
    LoadMentioning("texts:");
    return _texts;
}

void SourceLibrary::AddDocument(const Data& document, const std::string& name) {
    if (!document.IsMap()) {
        if (!document.IsNull()) {
            _problems.emplace_back(SourceError(document, "a source file is a map of sections").what());
        }
        return;
    }
    Definition common;
    const bool isBuiltIn = document["built-in"].ToBool().value_or(false);
    common.Bundle = isBuiltIn ? BUILT_IN_BUNDLE : BundleOf(name, document.Find("scenes") != nullptr);
    for (const Data& label : document["labels"].Items()) {
        common.Labels.push_back(label.Text());
    }
    for (std::size_t index = 0; index < document.Size(); ++index) {
        const std::string& section = document.KeyAt(index);
        const Data& entries = document.Items()[index];
        // Only well-formed settings are skipped. ToBool is tested for holding a value, so
        // "built-in: false" is skipped too, while a malformed setting goes on to AddSection and is
        // reported as an unknown section.
        if ((section == "built-in" && entries.ToBool()) || (section == "labels" && entries.IsList())) {
            continue;
        }
        AddSection(section, entries, common);
    }
}

void SourceLibrary::AddSection(const std::string& section, const Data& entries, const Definition& common) {
    static const std::map<std::string, EntryKind> KINDS = {
        {"assets", EntryKind::Asset}, {"templates", EntryKind::Asset}, {"scenes", EntryKind::Scene}};
    const bool isKnown = KINDS.contains(section) || section == "texts" || section == "palette";
    // A section with nothing under it is null and is accepted.
    if (!isKnown || !(entries.IsMap() || entries.IsNull())) {
        const std::string reason = "'" + section + "' is not a map of assets, templates, scenes, texts or palette";
        _problems.emplace_back(SourceError(entries, reason).what());
        return;
    }
    for (std::size_t index = 0; index < entries.Size(); ++index) {
        const std::string& name = entries.KeyAt(index);
        const Data& written = entries.Items()[index];
        // Catching per entry lets the entries after a faulty one still load.
        try {
            if (section == "texts") {
                AddText(name, written);
            } else if (section == "palette") {
                AddColour(name, written);
            } else {
                // Assets and templates share one kind, so a name used in both sections is a
                // duplicate.
                Define({KINDS.at(section), name}, {written, {}, common.Bundle, common.Labels, section == "templates"});
            }
        } catch (const SourceError& error) {
            _problems.emplace_back(error.what());
        }
    }
}

// Lazy loading means an override can arrive before or after the entry it replaces. An override is
// stored whatever is there, an ordinary definition that meets an override is dropped silently, and
// two ordinary ones are an error.
void SourceLibrary::Define(const EntryId& id, Definition definition) {
    const auto existing = _definitions.find(id);
    if (existing == _definitions.end() || IsOverride(definition.Written)) {
        // The labels are read before the definition is moved from.
        for (const std::string& label : definition.Labels) {
            _labelled[label].insert(id);
        }
        _definitions[id] = std::move(definition);
    } else if (!IsOverride(existing->second.Written)) {
        throw SourceError(definition.Written, Duplicate(id.second, existing->second.Written));
    }
}

// Several files may give the same text as long as the translations agree. An override first erases
// the old entry, because emplace keeps whatever is already there; a file loaded after it may
// differ without an error.
void SourceLibrary::AddText(const std::string& key, const Data& translations) {
    if (IsOverride(translations)) {
        _texts.erase(key);
    }
    const Data& first = _texts.emplace(key, translations).first->second;
    for (const SourceLanguage& language : SOURCE_LANGUAGES) {
        const std::string& text = translations[language.Code].Text();
        if (text.empty()) {
            throw SourceError(translations, fmt::format("the text '{}' has no '{}' translation", key, language.Code));
        }
        if (text != first[language.Code].Text() && !IsOverride(first)) {
            throw SourceError(translations, Duplicate(key, first));
        }
    }
    // All known languages are present by now, so a larger map must hold an extra key. In {xx:
    // Hello, you} the comma ends the value and "you" becomes a key of its own.
    if (translations.Size() > SOURCE_LANGUAGES.size()) {
        throw SourceError(translations,
                          fmt::format("the text '{}' has an unknown language, or an unquoted comma", key));
    }
}

void SourceLibrary::AddColour(const std::string& name, const Data& colour) {
    // Without quotes, YAML takes "#" for the start of a comment and the value arrives as null.
    if (!Color::FromHex(colour.Text())) {
        throw SourceError(colour, "a palette colour is \"#rrggbb\", in quotes");
    }
    // Repeating a colour is fine if its text is identical; "#FF0000" and "#ff0000" count as
    // different.
    if (_palette.emplace(name, colour.Text()).first->second != colour.Text()) {
        throw SourceError(colour, fmt::format("the palette already has another colour named '{}'", name));
    }
}

} // namespace bb
