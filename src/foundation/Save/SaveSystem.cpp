/*
 * Moves the state of a list of savables to and from one file each in the save folder. Loading
 * notes files that failed in _damaged; if such a file cannot be set aside, _inTheWay also bars
 * later writes under that id. Save writes the whole list and reports how it went, while SaveSoon
 * handles one savable and reports nothing. A savable's own Save and Load run inside Guarded.
 */
#include "foundation/Save/SaveSystem.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace bb {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xef\xbb\xbf";

// A link that leads nowhere is a file that cannot be read, not one that was never written.
bool IsThere(const std::string& path) {
    std::error_code ignored;
    return Files::Exists(path) || std::filesystem::is_symlink(path, ignored);
}

} // namespace

SaveSystem::SaveSystem(const std::vector<Ref<ISavable>>& savables, std::string saveFolder, bool log)
    : _saveFolder(std::move(saveFolder)), _log(log) {
    for (const auto& savable : savables) {
        // AddSavable drops nulls and duplicates from the given list.
        AddSavable(savable);
    }
    // If this fails, so will the first write, which reports it.
    std::error_code ignored;
    std::filesystem::create_directories(DataFolder::Path(_saveFolder), ignored);
}

bool SaveSystem::Load() {
    bool anyRead = false;
    for (const auto& savable : _savables) {
        if (savable && IsThere(GetFileFromSavable(*savable))) {
            // The compound assignment does not short-circuit, so the remaining files are loaded
            // after a first success. An absent file is skipped and does not count as damaged.
            anyRead |= Load(*savable);
        }
    }
    return anyRead;
}

bool SaveSystem::Load(ISavable& savable) {
    const std::string path = GetFileFromSavable(savable);
    std::optional<std::string> text = Files::Read(path, DataFolder::LARGEST_FILE);
    if (text && text->starts_with(BYTE_ORDER_MARK)) {
        // The mark is three bytes long, so the savable gets the text from the fourth byte on.
        text->erase(0, BYTE_ORDER_MARK.size());
    }
    bool loaded = false;
    // The flag stays false when the file cannot be read, when the savable refuses the text, or
    // when the guarded code never reaches the assignment. All of these take the path for damaged
    // files below.
    Guarded(nullptr, [&] { loaded = text && savable.Load(*text); });
    if (!loaded) {
        Log::Error("Couldn't load Saves!");
        _damaged.insert(savable.UniqueID());
        if (Files::KeepDamagedCopy(path)) {
            Log::Error("{0} is damaged and has been set aside as {0}.damaged.", path);
        } else {
            // Nothing in this class takes an id out again, so Save and SaveSoon leave this file
            // alone for as long as the object lives.
            _inTheWay.insert(savable.UniqueID());
            Log::Error("{} is damaged and could not be set aside.", path);
        }
        return false;
    }
    Log("LOADED: <b>" + savable.UniqueID() + "</b>", *text);
    return true;
}

bool SaveSystem::Save() {
    bool allWritten = true;
    for (const auto& savable : _savables) {
        // One failed write does not stop the others, since the right side is evaluated each time.
        // An empty reference counts as written.
        allWritten &= !savable || Save(*savable);
    }
    return allWritten;
}

bool SaveSystem::Save(ISavable& savable) {
    if (_inTheWay.contains(savable.UniqueID())) {
        return false;
    }
    bool succeeded = false;
    Guarded(nullptr, [&] {
        const std::optional<std::string> text = savable.Save();
        // No text means that there is nothing to write, which counts as success.
        succeeded = !text || Files::Write(GetFileFromSavable(savable), *text);
        if (text && succeeded) {
            Log("SAVED: <b>" + savable.UniqueID() + "</b>", *text);
        }
    });
    return succeeded;
}

void SaveSystem::SaveSoon(ISavable& savable) {
    if (_inTheWay.contains(savable.UniqueID())) {
        return;
    }
    Guarded(nullptr, [&] {
        if (const std::optional<std::string> text = savable.Save()) {
            // The text is built during this call, so it holds the state of this moment and not of
            // a later one.
            Files::WriteSoon(GetFileFromSavable(savable), *text);
            Log("SAVED: <b>" + savable.UniqueID() + "</b>", *text);
        }
    });
}

bool SaveSystem::WasDamaged(const ISavable& savable) const {
    return _damaged.contains(savable.UniqueID());
}

// Deletes the files only. The savables stay listed and keep their state, so a later Save can write
// the files again.
void SaveSystem::Clear() {
    for (const auto& savable : _savables) {
        if (savable) {
            Files::Remove(GetFileFromSavable(*savable));
        }
    }
}

void SaveSystem::AddSavable(ISavable* savable) {
    if (savable && std::ranges::find(_savables, Ref(savable)) == _savables.end()) {
        _savables.emplace_back(savable);
    }
}

void SaveSystem::RemoveSavable(ISavable* savable) {
    std::erase(_savables, Ref(savable));
}

std::string SaveSystem::GetFileFromSavable(const ISavable& savable) const {
    // The id is the file name, so two savables with the same id would share one file.
    return DataFolder::Path(_saveFolder + "/" + savable.UniqueID());
}

void SaveSystem::Log(const std::string& id, const std::string& data) const {
    if (_log) {
        Log::Info("<color=orange>{}</color>\n{}", id, data);
    }
}

} // namespace bb
