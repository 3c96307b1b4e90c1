/*
 * Turns a message into a change of views: Receive picks an edge, which Take carries out at once
 * or, if it has a delay, when TakeDueEdge finds its time come. Showing or hiding a view may send
 * further messages and so re-enter Take, which is why it counts its turns.
 */
#include "engine/ui/ScreenGraph.h"

#include "engine/ui/GameEventMessage.h"
#include "engine/ui/View.h"

namespace bb {
namespace {

Ref<ScreenGraph> activeGraph;

bool Lists(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

bool IsViewShown(const std::string& name) {
    const View* view = View::Find(name);
    return view && view->IsShown();
}

} // namespace

void ScreenEdge::Describe(Type<ScreenEdge>& type) {
    type.Field("On", &ScreenEdge::On, Required)
        .Field("From", &ScreenEdge::From)
        .Field("To", &ScreenEdge::To)
        .Field("Delay", &ScreenEdge::Delay)
        .Field("Then", &ScreenEdge::Then);
}

void ScreenGraph::Describe(Type<ScreenGraph>& type) {
    type.WakeOrder(ENGINE_ORDER).Field("Edges", &ScreenGraph::_edges);
}

bool ScreenGraph::TakeDueEdge() {
    if (!activeGraph || !activeGraph->_pending || Time::RealNow() < activeGraph->_dueTime) {
        return false;
    }
    activeGraph->Take(*activeGraph->_pending);
    return true;
}

void ScreenGraph::OnWake() {
    activeGraph = this;
    GameEventMessage::OnSent.Add(this, &ScreenGraph::Receive);
}

void ScreenGraph::Receive(const std::string& message) {
    const auto edge = std::ranges::find_if(_edges, [&](const ScreenEdge& candidate) {
        return candidate.On == message && (candidate.From.empty() || std::ranges::any_of(candidate.From, IsViewShown));
    });
    // A message that fits no edge leaves a waiting one in place.
    if (edge == _edges.end()) {
        return;
    }
    if (edge->Delay) {
        // Points into _edges, so that list must not be resized while an edge waits.
        _pending = &*edge;
        _dueTime = Time::RealNow() + *edge->Delay;
    } else {
        Take(*edge);
    }
}

void ScreenGraph::Take(const ScreenEdge& edge) {
    // Cleared before any view reacts, since a reaction may set a new pending edge that must
    // survive.
    _pending = nullptr;
    const unsigned turn = ++_edgesTaken;
    for (View* view : View::All()) {
        // If hiding a view during turn 5 leads to turn 6, the counts differ and turn 5 does
        // nothing more. Views that no edge leads to are left alone.
        if (turn == _edgesTaken && view->IsShown() && LeadsTo(view->Name()) && !Lists(edge.To, view->Name())) {
            view->Hide();
        }
    }
    for (const std::string& name : edge.To) {
        View* view = View::Find(name);
        if (!view) {
            // A missing view is only reported; the rest of the edge still runs.
            Log::Warning("The message \"{}\" leads to the view \"{}\", which is not loaded", edge.On, name);
        } else if (turn == _edgesTaken) {
            view->Show();
        }
    }
    if (turn == _edgesTaken) {
        edge.Then();
    }
}

bool ScreenGraph::LeadsTo(const std::string& view) const {
    return std::ranges::any_of(_edges, [&](const ScreenEdge& edge) { return Lists(edge.To, view); });
}

} // namespace bb
