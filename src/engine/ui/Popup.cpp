/*
 * Copies popup templates onto a shared canvas and keeps a list of references to those that have
 * woken. Hiding only marks a popup as finished once OnHidden runs; DestroyFinished destroys it
 * later, and showing it again before then clears the mark. The list is not told of destruction, so
 * its readers must expect empty references.
 */
#include "engine/ui/Popup.h"

#include <algorithm>

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace bb {
namespace {

constexpr int SPARE_CANVAS_ORDER = 20;

std::vector<Ref<Popup>> popups;

// Before any scene has brought its own, popups get a canvas that stays.
Object& PopupsCanvas() {
    if (const Canvas* canvas = Canvas::Find(Popup::CANVAS_NAME)) {
        return canvas->GetObject();
    }
    Object& object = Object::Create(Popup::CANVAS_NAME);
    object.KeepAcrossScenes();
    object.Add<Canvas>().Order = SPARE_CANVAS_ORDER;
    return object;
}

} // namespace

void Popup::Describe(Type<Popup>& type) {
    type.Base<AnimatedPanel>()
        .Field("Modal", &Popup::_modal)
        .Field("HideOnBackButton", &Popup::HideOnBackButton)
        .Field("HideOnClickAnywhere", &Popup::HideOnClickAnywhere)
        .Field("HideOnClickOverlay", &Popup::HideOnClickOverlay)
        .Field("HideOnClickContainer", &Popup::HideOnClickContainer);
}

Popup* Popup::Get(const std::string& name) {
    // The template must carry a Popup on its top object, or the name counts as unknown.
    const Object* original = Template::Find(name);
    if (!original || !original->Get<Popup>()) {
        Log::Warning("There is no popup named \"{}\"", name);
        return nullptr;
    }
    Object& copy = Instantiate(*original, &PopupsCanvas());
    // Makes Name() return what the popup was opened by.
    copy.SetName(name);
    return copy.Get<Popup>();
}

Popup* Popup::Open(const std::string& name) {
    Popup* popup = Get(name);
    if (popup) {
        popup->Show();
    }
    return popup;
}

std::vector<Popup*> Popup::All() {
    // Drops the references whose popups are gone, then returns a separate list.
    std::erase_if(popups, [](Popup* popup) { return !popup; });
    return {popups.begin(), popups.end()};
}

bool Popup::AnyShown() {
    return std::ranges::any_of(popups, [](const Ref<Popup>& popup) { return popup && popup->IsShown(); });
}

void Popup::DestroyFinished() {
    // Loops over the copy that All returns, so destroying popups cannot disturb the iteration.
    for (Popup* popup : All()) {
        if (popup->_finished) {
            popup->GetObject().Destroy();
        }
    }
}

bool Popup::WantsPress() const {
    // Hiding is all that a click does here, so a popup without any of these options has no use for
    // a press.
    return IsShown() && (HideOnClickAnywhere || HideOnClickOverlay || HideOnClickContainer);
}

void Popup::OnWake() {
    popups.emplace_back(this);
}

void Popup::OnPointerClick(const PointerEvent& event) {
    // A hit on the popup's own object is a click on the overlay, as is any hit outside the
    // container; only objects within the container, other than the popup itself, count as the
    // container.
    const bool onContainer = event.Hit && event.Hit.Get() != &GetObject() && event.Hit->IsWithin(Container());
    if (HideOnClickAnywhere || (onContainer ? HideOnClickContainer : HideOnClickOverlay)) {
        Hide();
    }
}

void HideUnderPopups::Modify(UiState& state) const {
    // Only ever turns Shown off, so it cannot reveal what something else has hidden.
    if (IsEnabled() && Popup::AnyShown()) {
        state.Shown = false;
    }
}

void PopupCloser::OnWake() {
    auto* button = Get<Button>();
    auto* popup = GetObject().GetInParents<Popup>();
    // Does nothing unless the object has a button and lies within a popup when it wakes; neither
    // is looked up again.
    if (button && popup) {
        button->OnClick.Add(popup, [popup] { popup->Hide(); });
    }
}

} // namespace bb
