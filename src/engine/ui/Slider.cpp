/*
 * Turns a press or drag into a fraction of the track, the fraction into a value, and the value
 * back into anchors for the fill and handle. Both input and SetValue end in the same path, so
 * limits and notices apply alike.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/HitTest.h"

namespace bb {

void Slider::Describe(Type<Slider>& type) {
    type.Base<Control>()
        .Field("Min", &Slider::Min)
        .Field("Max", &Slider::Max)
        .Field("WholeNumbers", &Slider::WholeNumbers)
        .Field("Value", &Slider::_value)
        .Field("Fill", &Slider::_fill)
        .Field("Handle", &Slider::_handle)
        .Field("OnValueChanged", &Slider::OnValueChanged)
        .Action("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    value = Clamp(WholeNumbers ? std::round(value) : value, Min, Max);
    // The new value is stored before listeners run, so one that sets the same value again ends
    // here.
    if (std::exchange(_value, value) != value) {
        ShowValue();
        OnValueChanged(value);
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable()) {
        return;
    }
    const Object* rail = _handle ? _handle->GetObject().Parent() : nullptr;
    // The handle's anchors are fractions of its parent, so the pointer is measured against that
    // same rectangle.
    const Object& track = rail ? *rail : GetObject();
    const Rect area = RectTransform::LocalRectOf(track);
    // On a track from -100 to 100, a pointer at 50 is 0.75 of the way, or 7.5 in a range of 0 to
    // 10.
    SetValue(Lerp(Min, Max, InverseLerp(area.Min.x, area.Max.x, ScreenToLocal(track, event.Position).x)));
}

void Slider::ShowValue() {
    const float fraction = InverseLerp(Min, Max, _value);
    if (_fill) {
        _fill->SetAnchors({0, _fill->AnchorMin().y}, {fraction, _fill->AnchorMax().y});
    }
    if (_handle) {
        _handle->SetAnchors({fraction, _handle->AnchorMin().y}, {fraction, _handle->AnchorMax().y});
    }
}

} // namespace bb
