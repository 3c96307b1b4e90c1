/*
 * Samples keyed values at a given time and writes them to one object's transform, alpha and field
 * of view. Apply keeps nothing between calls, so a timeline may jump to any time, backwards
 * included. The keys must be in order of time, which IsInOrder reports.
 */
#include "engine/timeline/TimelineTrack.h"

#include "engine/animation/VirtualCamera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace bb {
namespace {

Vec2 ValueAt(const TimelineTrack::Keys& keys, float time) {
    // The first key later than the time. Of two keys at the same moment the second therefore holds
    // from that moment on, which makes a jump. The list must not be empty, as Apply ensures.
    const auto next = std::ranges::upper_bound(keys, time, {}, &TimelineKey::Time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().Value : keys.back().Value;
    }
    const TimelineKey& last = *std::prev(next);
    // Keys at 1 and 3 sampled at 1.5 give 0.25 before easing. The two times always differ here,
    // since the next key is later than the time and the last one is not.
    return LerpUnclamped(last.Value, next->Value, Eased(next->Easing, InverseLerp(last.Time, next->Time, time)));
}

void SetPlace(Object& object, Vec2 position) {
    if (RectTransform* rect = object.Get<RectTransform>()) {
        rect->SetAnchoredPosition(position);
    } else {
        object.SetLocalPosition(position);
    }
}

void SetAlpha(Object& object, float alpha) {
    // The first of these found takes the alpha and the others are left as they are.
    if (CanvasGroup* group = object.Get<CanvasGroup>()) {
        group->Alpha = alpha;
    } else if (Graphic* graphic = object.Get<Graphic>()) {
        graphic->Tint.A = alpha;
    } else if (Renderer* renderer = object.Get<Renderer>()) {
        renderer->Tint.A = alpha;
    }
}

} // namespace

void Codec<TimelineKey>::Read(const Data& data, TimelineKey& key, Reader& reader) {
    const std::vector<Data>& parts = data.Items();
    if (!data.IsList() || parts.size() < 2 || parts.size() > 3) {
        reader.Problem(data, "a key is [seconds, value] or [seconds, value, ease]");
        return;
    }
    ReadValue(parts[0], key.Time, reader);
    ReadValue(parts[1], key.Value, reader);
    // Without a third part the key keeps the easing it already has, InOutSine for a new one.
    if (parts.size() == 3) {
        ReadValue(parts[2], key.Easing, reader);
    }
}

void TimelineTrack::Describe(Type<TimelineTrack>& type) {
    type.Field("Target", &TimelineTrack::Target, Required)
        .Field("Position", &TimelineTrack::Position)
        .Field("Rotation", &TimelineTrack::Rotation)
        .Field("Scale", &TimelineTrack::Scale)
        .Field("Alpha", &TimelineTrack::Alpha)
        .Field("FieldOfView", &TimelineTrack::FieldOfView);
}

void TimelineTrack::Apply(float time) const {
    if (!Target) {
        return;
    }
    if (!Position.empty()) {
        SetPlace(*Target, ValueAt(Position, time));
    }
    if (!Rotation.empty()) {
        // An angle is one number, which fills both parts of the value, so x is enough.
        Target->SetLocalRotation(ValueAt(Rotation, time).x);
    }
    if (!Scale.empty()) {
        Target->SetLocalScale(ValueAt(Scale, time));
    }
    if (!Alpha.empty()) {
        // Clamped because authored keys can lie outside 0 to 1.
        SetAlpha(*Target, Clamp01(ValueAt(Alpha, time).x));
    }
    if (VirtualCamera* camera = FieldOfView.empty() ? nullptr : Target->Get<VirtualCamera>()) {
        camera->FieldOfView = ValueAt(FieldOfView, time).x;
    }
}

bool TimelineTrack::IsInOrder() const {
    const auto isSorted = [](const Keys* keys) { return std::ranges::is_sorted(*keys, {}, &TimelineKey::Time); };
    // A property without keys counts as sorted, so a track need not fill them all.
    return std::ranges::all_of(std::initializer_list<const Keys*>{&Position, &Rotation, &Scale, &Alpha, &FieldOfView},
                               isSorted);
}

} // namespace bb
