#pragma once

namespace bb {

class Component;

// Gives enabled components their first frame and their updates: by wake order, then in the order of enabling.
class Updates {
public:
    static void Enlist(Component& component);
    static void RunFirstFrames();
    // Gives the component its first frame now, if it is enabled and has not had it.
    static void EnsureFirstFrame(Component& component);
    static void RunFixedSteps();
    static void RunUpdates();
    static void RunLateUpdates();
    static void Clear();

private:
    struct List;

    static void Run(List& list, unsigned kind, void (Component::*update)());

    static List _firstFrames;
    static List _fixedSteps;
    static List _updates;
    static List _lateUpdates;
};

} // namespace bb
