/*
 * Keeps a list of the views that have woken and takes each through its start. OnWake adds the
 * view, OnFirstFrame marks it, and SettleNewViews then deactivates it once and shows it if asked
 * to. A view shown earlier is settled by PrepareToShow, so that pass leaves it alone.
 */
#include "engine/ui/View.h"

namespace bb {
namespace {

std::vector<Ref<View>> views;

} // namespace

void View::Describe(Type<View>& type) {
    type.Base<AnimatedPanel>().Field("Category", &View::Category).Field("ShowAtStart", &View::ShowAtStart);
}

View* View::Find(std::string_view name) {
    const auto found = std::ranges::find_if(views, [&](View* view) { return view && view->Name() == name; });
    return found == views.end() ? nullptr : found->Get();
}

std::vector<View*> View::All() {
    std::erase_if(views, [](View* view) { return !view; });
    return {views.begin(), views.end()};
}

void View::SettleNewViews() {
    // The loop runs over a copy, so views that wake during Show can join the list without
    // invalidating it.
    for (View* view : All()) {
        if (view->_hadFirstFrame && !std::exchange(view->_settled, true)) {
            view->GetObject().SetActive(false);
            if (view->ShowAtStart) {
                view->Show();
            }
        }
    }
}

void View::Modify(UiState& state) const {
    AnimatedPanel::Modify(state);
    state.BlocksPointer = state.BlocksPointer && IsShown();
}

void View::OnWake() {
    views.emplace_back(this);
}

void View::OnFirstFrame() {
    _hadFirstFrame = true;
}

// Its components are enabled afresh for every showing, even when the last one has not faded yet.
void View::PrepareToShow() {
    _settled = true;
    GetObject().SetActive(false);
}

void View::OnHidden() {
    // Until it is settled the object stays active, as it still has to get its first frame.
    if (_settled) {
        GetObject().SetActive(false);
    }
}

} // namespace bb
