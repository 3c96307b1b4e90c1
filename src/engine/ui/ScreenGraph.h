#pragma once

#include "engine/scene/Component.h"

namespace bb {

// One way from screen to screen.
struct ScreenEdge {
    static void Describe(Type<ScreenEdge>& type);

    std::string On;
    // One of these views must be shown; when empty, any screen will do.
    std::vector<std::string> From;
    // These are shown, and all other views that the graph leads to are hidden.
    std::vector<std::string> To;
    // Real seconds, 0 being the end of the frame. Without one the edge acts inside the send.
    std::optional<float> Delay;
    // Runs once the views have changed.
    DesignerEvent Then;
};

// Switches views on game-event messages, by the first edge that fits. A newer message that has an edge cancels one
// that is still waiting.
class ScreenGraph final : public Component {
public:
    static void Describe(Type<ScreenGraph>& type);
    // False when no edge was due.
    static bool TakeDueEdge();

private:
    void OnWake() override;
    void Receive(const std::string& message);
    void Take(const ScreenEdge& edge);
    bool LeadsTo(const std::string& view) const;

    std::vector<ScreenEdge> _edges;
    const ScreenEdge* _pending = nullptr;
    double _dueTime = 0;
    // Rises with each edge taken, so that one notices when a view's reaction has overtaken it.
    unsigned _edgesTaken = 0;
};

} // namespace bb
