#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/source/Svg.h"
#include "engine/content/ContentLocation.h"
#include "engine/core/Data.h"

namespace bb {

// One asset, template or scene as its author wrote it.
struct Definition {
    // For a picture or a sound this holds only the place.
    Data Written{};
    // The SVG, ABC or SFX file, if the asset is made from one.
    std::string MediaFile{};
    std::string Bundle{};
    std::vector<std::string> Labels{};
    bool IsTemplate = false;
    // The palette and the translation tables are gathered from all the files.
    bool IsGathered = false;
};

using EntryId = std::pair<EntryKind, std::string>;

// All that a folder of sources defines. A YAML file is parsed only once something it mentions is asked for, so that
// a test pays only for what it uses. After LoadAll it may be read from many threads.
class SourceLibrary {
public:
    // The file name to parse overrides under.
    static constexpr const char* OVERRIDES_FILE = "test.yaml";

    explicit SourceLibrary(const std::string& folder);

    // Adds YAML that is in no file. Its definitions take the place of the folder's.
    void AddOverrides(const Data& document);
    void LoadAll();
    void LoadMentioning(std::string_view word);

    const Definition* Find(EntryKind kind, const std::string& name);
    const std::map<EntryId, Definition>& Loaded() const { return _definitions; }
    const std::set<EntryId>& Labelled(const std::string& label);
    const Palette& Colours();
    bool HasText(const std::string& key);
    // Each key with its text in every language.
    const std::map<std::string, Data>& Texts();

    // The faults of what has been loaded so far, each as "file:line: reason".
    const std::vector<std::string>& Problems() const { return _problems; }

private:
    struct File {
        std::string Path;
        std::string Name;
        std::string Text;
    };

    void AddMedia(const std::string& path, const std::string& name);
    void Load(const std::vector<File>& files);
    void AddDocument(const Data& document, const std::string& name);
    void AddSection(const std::string& section, const Data& entries, const Definition& common);
    void Define(const EntryId& id, Definition definition);
    void AddText(const std::string& key, const Data& translations);
    void AddColour(const std::string& name, const Data& colour);

    std::vector<File> _unread;
    std::set<std::string> _searched;
    std::map<EntryId, Definition> _definitions;
    std::map<std::string, Data> _texts;
    std::map<std::string, std::set<EntryId>> _labelled;
    Palette _palette;
    std::vector<std::string> _problems;
};

} // namespace bb
