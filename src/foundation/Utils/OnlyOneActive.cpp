/*
 * Shows one member of each group at a time, through a list per key that all instances share. A
 * member being enabled joins the list, shrinks the other active ones and then grows. When the last
 * in the list is disabled, it leaves and the one before it grows back.
 */
#include "foundation/Utils/OnlyOneActive.h"

#include "engine/animation/Tweens.h"

namespace bb {

void OnlyOneActive::Describe(Type<OnlyOneActive>& type) {
    type.Field("_key", &OnlyOneActive::_key, Required)
        .Action("SetActive", &OnlyOneActive::SetActive)
        .Action("SetActiveDelayed", &OnlyOneActive::SetActiveDelayed)
        .Action("SetInactiveDelayed", &OnlyOneActive::SetInactiveDelayed);
}

void OnlyOneActive::SetActive(bool active) {
    if (active) {
        // The wait is as long as the shrinking, so the old member is gone at 0.3 seconds and the
        // new one grows from then until 0.6.
        CallAfter(DURATION, "SetActiveDelayed", &OnlyOneActive::SetActiveDelayed);
    } else {
        SetInactiveDelayed();
    }
}

void OnlyOneActive::SetActiveDelayed() {
    // Activating first: that asks for another call, which is not wanted either.
    GetObject().SetActive(true);
    StopChanging();
    Tweens::Scale(&GetObject(), _scale, DURATION);
}

void OnlyOneActive::SetInactiveDelayed() {
    // Drops a growth still waiting and the running tween, so that two tweens don't pull at the
    // same scale.
    StopChanging();
    Tweens::Scale(&GetObject(), 0.0f, DURATION);
}

void OnlyOneActive::OnWake() {
    // The size must be read before it is set to zero, as growing returns to it.
    _scale = GetObject().LocalScale();
    GetObject().SetLocalScale({0, 0});
}

void OnlyOneActive::OnEnable() {
    auto& group = Dictionary[_key];
    if (std::ranges::find(group, Ref(this)) == group.end()) {
        group.emplace_back(this);
    }
    for (const auto& member : group) {
        if (member.Get() != this && member->IsActive()) {
            member->SetInactiveDelayed();
        }
    }
    SetActive(true);
}

void OnlyOneActive::OnDisable() {
    StopChanging();
    auto& group = Dictionary[_key];
    if (group.empty() || group.back().Get() != this) {
        return;
    }
    group.pop_back();
    if (!group.empty()) {
        group.back()->SetActive(true);
    }
}

void OnlyOneActive::OnDestroy() {
    // OnDisable takes out only the last member, so one from further up the list leaves here.
    std::erase(Dictionary[_key], Ref(this));
}

void OnlyOneActive::StopChanging() {
    // The name must match the one given to CallAfter in SetActive.
    CancelCall("SetActiveDelayed");
    Tweens::Kill(&GetObject());
}

} // namespace bb
