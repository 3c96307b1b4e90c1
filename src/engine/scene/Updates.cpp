/*
 * Calls the components' first-frame and update methods in order of their wake order. Enlist adds a
 * component to the newcomers of each list it needs; Run admits them, calls the entries that still
 * hold and then drops the rest. Disabling takes nothing off a list here: an entry goes stale by
 * itself and is skipped. Run settles first frames before it admits newcomers, so a new component
 * has its OnFirstFrame before its first update.
 */
#include "engine/scene/Updates.h"

#include "engine/scene/Component.h"

namespace bb {

struct Updates::List {
    struct Entry {
        Ref<Component> Target;
        int Order;
        // Tells this enabling from a later one, which has its own entry.
        unsigned Enabling;
    };

    // Newcomers wait apart, so that the list never changes while it is being run.
    void Admit() {
        if (Newcomers.empty()) {
            return;
        }
        Entries.insert(Entries.end(), Newcomers.begin(), Newcomers.end());
        Newcomers.clear();
        // Stable, so equal orders keep their order of arrival: a newcomer of order 0 joining
        // entries of 0 and 5 lands between them.
        std::ranges::stable_sort(Entries, {}, &Entry::Order);
    }

    std::vector<Entry> Entries;
    std::vector<Entry> Newcomers;
};

Updates::List Updates::_firstFrames;
Updates::List Updates::_fixedSteps;
Updates::List Updates::_updates;
Updates::List Updates::_lateUpdates;

void Updates::Enlist(Component& component) {
    // The count rises with each enabling. After a disable and a second enable the component stands
    // at 2, so its entry numbered 1 is stale and it is not updated twice in a pass.
    const List::Entry entry{&component, component._wakeOrder, ++component._timesEnabled};
    const auto enlist = [&](List& list, bool wanted) {
        if (wanted) {
            list.Newcomers.push_back(entry);
        }
    };
    enlist(_firstFrames, !component._started);
    // A set bit marks an update the component does not use, so it never enters that list.
    enlist(_fixedSteps, !(component._unusedUpdates & Component::FIXED_UPDATE));
    enlist(_updates, !(component._unusedUpdates & Component::FRAME_UPDATE));
    enlist(_lateUpdates, !(component._unusedUpdates & Component::LATE_UPDATE));
}

void Updates::RunFirstFrames() {
    // Loops because an OnFirstFrame may enable further components, whose first frames are then due
    // in the same call.
    while (!_firstFrames.Newcomers.empty()) {
        _firstFrames.Admit();
        for (const List::Entry& entry : std::exchange(_firstFrames.Entries, {})) {
            if (entry.Target) {
                EnsureFirstFrame(*entry.Target);
            }
        }
    }
}

void Updates::EnsureFirstFrame(Component& component) {
    // A component that is not live keeps _started false, as the exchange is not reached, and is
    // queued again when next enlisted. The flag is set before the call, so a nested request does
    // not run it twice.
    if (component._live && !std::exchange(component._started, true)) {
        Guarded(&component, [&] { component.OnFirstFrame(); });
    }
}

void Updates::RunFixedSteps() {
    Run(_fixedSteps, Component::FIXED_UPDATE, &Component::OnFixedStep);
}

void Updates::RunUpdates() {
    Run(_updates, Component::FRAME_UPDATE, &Component::OnUpdate);
}

void Updates::RunLateUpdates() {
    Run(_lateUpdates, Component::LATE_UPDATE, &Component::OnLateUpdate);
}

void Updates::Clear() {
    _firstFrames = _fixedSteps = _updates = _lateUpdates = {};
}

void Updates::Run(List& list, unsigned kind, void (Component::*update)()) {
    const auto isStale = [kind](const List::Entry& entry) {
        const Component* component = entry.Target;
        // The bit is tested here as well as in Enlist, so one set after enlisting also retires the
        // entry.
        return !component || !component->_live || component->_timesEnabled != entry.Enabling ||
               component->_unusedUpdates & kind;
    };
    RunFirstFrames();
    // Fixed steps stop with game time; a list that is not run must not grow without end.
    std::erase_if(_fixedSteps.Newcomers, [](const List::Entry& entry) { return !entry.Target; });
    list.Admit();
    for (const List::Entry& entry : list.Entries) {
        // Tested right before each call, since an update earlier in this pass may have disabled or
        // destroyed the component.
        if (!isStale(entry)) {
            Component* component = entry.Target;
            Guarded(component, [&] { (component->*update)(); });
        }
    }
    std::erase_if(list.Entries, isStale);
}

} // namespace bb
