/*
 * Keeps the list of amounts held, announces changes to it and turns it into JSON and back.
 * AddPossession goes through SetPossession, which clamps, announces and saves; a fall to zero and
 * a direct removal meet in Remove. Waking fills the map from id to asset, which Save needs to sort
 * the entries into the local and remote lists. Load replaces the whole list without raising an
 * event.
 */
#include "foundation/Possession/PossessionManager.h"

#include <set>

#include "engine/core/Json.h"
#include "foundation/Save/SaveManager.h"
#include "foundation/Utils/FancyLogger.h"

namespace bb {
namespace {

struct PossessionsFile {
    static void Describe(Type<PossessionsFile>& type) {
        type.Field("Description", &PossessionsFile::Description)
            .Field("PossessionsLocal", &PossessionsFile::PossessionsLocal)
            .Field("PossessionsRemote", &PossessionsFile::PossessionsRemote);
    }

    std::string Description;
    std::vector<Possession> PossessionsLocal;
    std::vector<Possession> PossessionsRemote;
};

// A stored amount can be any number.
int Difference(int to, int from) {
    // The subtraction is done in double, which holds the difference of two ints exactly.
    return RoundToInt(static_cast<double>(to) - from);
}

} // namespace

void PossessionManager::Describe(Type<PossessionManager>& type) {
    type.WakeOrder(-9999).Field("PossessionsInfos", &PossessionManager::PossessionsInfos);
}

int PossessionManager::Held(const ScriptableWithID* value) {
    return Instance && value ? Instance->PossessionAmount(value) : 0;
}

int PossessionManager::SetPossession(ScriptableWithID* value, int amount, bool save) {
    if (!value || !IsPossessable(value)) {
        return 0;
    }
    auto entry = std::ranges::find(_possessions, value->ID, &Possession::ID);
    if (entry == _possessions.end()) {
        // A new entry starts at 0, so the change reported below is the whole amount: a first set
        // to 3 reports +3.
        entry = _possessions.insert(entry, {value->ID, 0, value->AssetName()});
    }
    // A negative amount becomes 0: an entry of 4 set to -2 is removed, with a reported change of
    // -4.
    const int oldAmount = std::exchange(entry->Amount, std::max(amount, 0));
    // A copy: listeners may change the list.
    const Possession changed = *entry;
    if (changed.Amount == 0) {
        // The copy already has amount 0 here, so the old amount is passed separately to work out
        // the change.
        Remove(*value, changed, oldAmount);
    } else {
        OnPossessionValueChanged(*value, changed);
        OnPossessionValueChangedBy(*value, changed, Difference(changed.Amount, oldAmount));
    }
    if (save || changed.Amount == 0) {
        SaveManager::SaveOne(*this);
    }
    // Looked up again, because a listener may have changed the amount during the events.
    return PossessionAmount(value);
}

int PossessionManager::AddPossession(ScriptableWithID* value, int amount, bool save) {
    if (!value || !IsPossessable(value)) {
        return 0;
    }
    FancyLogger::LogContent(fmt::format("Possession Added: <<{0}>> ({1}).", value->AssetName(), amount));
    // With 3 held, adding -5 passes on a negative sum, which SetPossession clamps to 0 and so
    // removes the entry.
    return SetPossession(value, SaturatingAdd(PossessionAmount(value), amount), save);
}

void PossessionManager::RemovePossession(ScriptableWithID* value, bool save) {
    const Possession* entry = value ? GetPossession(value) : nullptr;
    if (!entry) {
        return;
    }
    Remove(*value, *entry, entry->Amount);
    if (save) {
        SaveManager::SaveOne(*this);
    }
}

// Takes the entry by value, because RemovePossession passes one that lives in the list erased from
// here; a reference would not survive the erase. The erase comes before the events, so a listener
// that asks Held gets 0.
void PossessionManager::Remove(ScriptableWithID& value, Possession last, int amountRemoved) {
    std::erase_if(_possessions, [&](const Possession& entry) { return entry.ID == value.ID; });
    OnPossessionValueChanged(value, last);
    OnPossessionValueChangedBy(value, last, Difference(0, amountRemoved));
}

int PossessionManager::PossessionAmount(const ScriptableWithID* value) const {
    const Possession* entry = GetPossession(value);
    return entry ? entry->Amount : 0;
}

const Possession* PossessionManager::GetPossession(const ScriptableWithID* value) const {
    // IsPossessable turns null away, and logs it, before the id is read. Held tests for null
    // itself and so stays quiet.
    return IsPossessable(value) ? GetPossession(value->ID) : nullptr;
}

const Possession* PossessionManager::GetPossession(const std::string& id) const {
    const auto entry = std::ranges::find(_possessions, id, &Possession::ID);
    return entry == _possessions.end() ? nullptr : &*entry;
}

ScriptableWithID* PossessionManager::GetInfo(const std::string& id) const {
    const auto found = _infos.find(id);
    return found == _infos.end() ? nullptr : found->second.Get();
}

std::optional<std::string> PossessionManager::Save() {
    PossessionsFile file;
    for (const Possession& entry : _possessions) {
        // An entry whose id is in no catalogue has no asset, casts to null and is not written. An
        // asset must therefore stay in a catalogue for its amount to reach the file.
        if (const auto* kind = dynamic_cast<IPossession*>(GetInfo(entry.ID))) {
            const bool remote = kind->SaveMode() == PossessionSaveMode::Remote;
            (remote ? file.PossessionsRemote : file.PossessionsLocal).push_back(entry);
        }
    }
    const std::size_t local = file.PossessionsLocal.size();
    const std::size_t remote = file.PossessionsRemote.size();
    file.Description = fmt::format("Total:{0}, Local:{1}, Remote:{2}", local + remote, local, remote);
    return Json::Write(file);
}

bool PossessionManager::Load(const std::string& text) {
    const auto file = Json::Read<PossessionsFile>(text);
    if (!file) {
        return false;
    }
    std::vector<Possession> entries = file->PossessionsLocal;
    entries.insert(entries.end(), file->PossessionsRemote.begin(), file->PossessionsRemote.end());
    // The game never writes an id twice, nor keeps an amount below 1: a file that does is damaged.
    std::set<std::string> ids;
    // The insert answers false for an id already seen. Both lists are checked as one, so an id
    // that stands once in each also counts as a duplicate.
    if (!std::ranges::all_of(entries, [&](const Possession& entry) { return ids.insert(entry.ID).second; }) ||
        std::ranges::any_of(entries, [](const Possession& entry) { return entry.Amount < 1; })) {
        return false;
    }
    // Reached only when every entry has passed, so a refused text leaves the current list as it
    // was.
    _possessions = std::move(entries);
    return true;
}

bool PossessionManager::IsPossessable(const ScriptableWithID* value) {
    if (!value) {
        FancyLogger::LogContent("Null ScriptableWithID received!", true);
        return false;
    }
    if (!dynamic_cast<const IPossession*>(value)) {
        FancyLogger::LogContent("Non-IPossession " + value->TypeName() + " received!", true);
        return false;
    }
    return true;
}

void PossessionManager::OnWake() {
    Instance = this;
    for (const auto& catalogue : PossessionsInfos) {
        if (!catalogue) {
            FancyLogger::LogContent("A possession catalogue is missing.", true);
            continue;
        }
        for (const auto& info : catalogue->Infos) {
            // The first asset with an id stays in the map; a later one with the same id is logged
            // and left out. The order of the catalogues thus decides. Empty slots are skipped
            // without a log entry.
            if (info && !_infos.emplace(info->ID, info).second) {
                FancyLogger::LogContent("Duplicate Possession ID found on Load: " + info->ID, true);
            }
        }
    }
}

} // namespace bb
