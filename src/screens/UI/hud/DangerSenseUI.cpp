/*
 * Keeps an on-screen indicator for each active danger, from the event that switches it on until it
 * is switched off or the level unloads. DangerSenseUI maps each DangerousItem to its
 * DangerElement, and creates and releases the elements. An element then runs by itself: it follows
 * its target in every late update and vibrates by a call that renews itself. Releasing takes the
 * element out of the map first, while its object lives on to fade out.
 */
#include "screens/UI/hud/DangerSenseUI.h"

#include "character/Jiggler/Jiggler.h"
#include "engine/device/Haptics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Utils/UIUtils.h"
#include "levels/Level/LevelManager.h"
#include "screens/UI/hud/DangerousItem.h"

namespace bb {
namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr float JIGGLE_DURATION_SCALE = 0.5f;
constexpr float VIBRATION_INTERVAL = 0.5f;

} // namespace

void DangerElement::Describe(Type<DangerElement>& type) {
    type.Field("_canvasGroup", &DangerElement::_canvasGroup, Required).Field("_margin", &DangerElement::_margin);
}

void DangerElement::Setup(DangerousItem& item, Canvas* canvas) {
    _item = &item;
    _canvas = canvas;
    Fade(1);
    CallAfter(VIBRATION_INTERVAL, "Vibrate", &DangerElement::Vibrate);
}

void DangerElement::Unsetup() {
    Fade(0);
    // The delay equals the fade, so the object goes just as it has become transparent.
    GetObject().DestroyAfter(FADE_SECONDS);
    // Ends the chain in which Vibrate schedules itself; otherwise it would go on during the fade.
    CancelAllCalls();
    Haptics::StopAll();
}

void DangerElement::Vibrate() {
    Haptics::Play(HapticPattern::Warning);
    CallAfter(VIBRATION_INTERVAL, "Vibrate", &DangerElement::Vibrate);
}

void DangerElement::OnWake() {
    // Starts transparent so that the fade in Setup has something to fade from.
    _canvasGroup->Alpha = 0;
    if (const Object* parent = GetObject().Parent()) {
        const Vec2 size = RectTransform::LocalRectOf(*parent).Size();
        _halfW = size.x * 0.5f - _margin;
        _halfH = size.y * 0.5f - _margin;
    }
}

void DangerElement::CalculateTruePosition() {
    const Object* parent = GetObject().Parent();
    // If any of these is gone, the marker stays where it last was.
    if (!_item || !_item->TargetTransform || !_canvas || !parent) {
        return;
    }
    const Vec2 point = UIUtils::WorldToScreenPoint(_canvas, _item->TargetTransform->Position(), parent);
    // Clamping each axis by itself holds an off-screen danger at the edge. With a parent 800 wide
    // and a margin of 50, _halfW is 350, so a point at x = 500 is drawn at 350.
    RectTransform::Of(GetObject())
        .SetAnchoredPosition({Clamp(point.x, -_halfW, _halfW), Clamp(point.y, -_halfH, _halfH)});
}

void DangerElement::Fade(float alpha) {
    Tweens::Kill(_canvasGroup);
    TweenAlpha(_canvasGroup, alpha, FADE_SECONDS);
    Jiggler::JiggleTransformScale(&GetObject(), JIGGLE_DURATION_SCALE);
}

void DangerSenseUI::Describe(Type<DangerSenseUI>& type) {
    type.Field("_template", &DangerSenseUI::_template, Required).Field("_parent", &DangerSenseUI::_parent, Required);
}

void DangerSenseUI::AddItem(DangerousItem& item) {
    // A danger announced twice keeps its first indicator.
    if (_elements.contains(&item)) {
        return;
    }
    DangerElement& element = Instantiate(item.CustomUITemplate ? *item.CustomUITemplate : *_template, _parent.Get());
    element.GetObject().SetLocalScale({1, 1});
    element.Setup(item, GetObject().GetInParents<Canvas>());
    _elements[&item] = &element;
}

void DangerSenseUI::RemoveItem(DangerousItem& item) {
    // Extracting the entry before the fade lets the same danger get a fresh indicator while the
    // old one is still fading. An unknown item yields an empty node and nothing happens.
    if (const auto entry = _elements.extract(&item); entry && entry.mapped()) {
        entry.mapped()->Unsetup();
    }
}

void DangerSenseUI::OnWake() {
    LevelManager::OnLevelUnload.Add(this, &DangerSenseUI::RemoveAll);
    DangerousItem::OnDangerTriggered.Add(
        this, [this](DangerousItem& item, bool on) { on ? AddItem(item) : RemoveItem(item); });
}

void DangerSenseUI::RemoveAll() {
    // The map is emptied before the loop, which walks over the old contents held in the temporary.
    for (const auto& [item, element] : std::exchange(_elements, {})) {
        if (element) {
            element->Unsetup();
        }
    }
}

} // namespace bb
