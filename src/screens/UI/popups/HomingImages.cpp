/*
 * Flies a burst of images from a purchase button to a currency counter and counts the number up. A
 * change of the watched currency reaches Burst through Animate, which looks up the starting place
 * by the amount alone. Burst launches copies of the template one by one, and each HomingImage
 * moves itself, reports its landing for a punch of the target and is destroyed. An amount without
 * a known place just sets the text.
 */
#include "screens/UI/popups/HomingImages.h"

#include <charconv>

#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundController.h"
#include "engine/audio/SoundGroup.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "foundation/Possession/PossessionManager.h"
#include "screens/UI/widgets/Displays.h"
#include "screens/rewards/ButtonPurchaseByAd.h"

namespace bb {
namespace {

constexpr float DISTANCE_PER_DURATION = 10;
constexpr float PITCH_SPREAD = 0.1f;
constexpr float PUNCH_SCALE = 1.1f;
constexpr float PUNCH_SECONDS = 0.2f;

// A random pitch between 0.9 and 1.1 keeps the many sounds of one burst from being identical.
void PlayVaried(SoundGroup* sound) {
    if (const Ref<SoundController> playing = SoundController::Play(sound)) {
        playing->Source().Pitch = Random::Range(1 - PITCH_SPREAD, 1 + PITCH_SPREAD);
    }
}

Vec2 PointInUnitCircle() {
    // The root spreads the points evenly over the area. A quarter of the random values lie below
    // 0.25 and so land within radius 0.5, which holds a quarter of the circle; without it the
    // points would crowd the centre.
    const float radius = std::sqrt(Random::Value());
    return Rotated({radius, 0}, Random::Range(0.0f, 360.0f));
}

float GetTangetIn(const Keyframe& a, const Keyframe& b, float factor) {
    return Lerp(a.InTangent, b.InTangent, factor);
}

float GetTangentOut(const Keyframe& a, const Keyframe& b, float factor) {
    return Lerp(a.OutTangent, b.OutTangent, factor);
}

float GetWeightIn(const Keyframe& a, const Keyframe& b, float factor) {
    return Lerp(a.InWeight, b.InWeight, factor);
}

float GetWeightOut(const Keyframe& a, const Keyframe& b, float factor) {
    return Lerp(a.OutWeight, b.OutWeight, factor);
}

// Only slopes and weights come from the two curves. Time and value both equal the index, so key 0
// sits at (0, 0) and key 1 at (1, 1) whatever the curves hold there. A curve with too few keys
// contributes a default Keyframe.
Keyframe GetKeyframe(const Curve& one, const Curve& other, std::size_t index, float factor) {
    const Keyframe a = index < one.Keys().size() ? one.Keys()[index] : Keyframe{};
    const Keyframe b = index < other.Keys().size() ? other.Keys()[index] : Keyframe{};
    const auto place = static_cast<float>(index);
    return {place,
            place,
            GetTangetIn(a, b, factor),
            GetTangentOut(a, b, factor),
            GetWeightIn(a, b, factor),
            GetWeightOut(a, b, factor)};
}

// Reads the digits at the start and stops at the first other character, so "120 x" gives 120. Text
// that does not start with a number gives 0.
int NumberIn(const std::string& text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

void HomingImage::Describe(Type<HomingImage>& type) {
    type.Field("_soundDeparture", &HomingImage::_soundDeparture).Field("_soundArrival", &HomingImage::_soundArrival);
}

void HomingImage::Init(HomingImages& images, const Object& target, float duration, const Curve& xCurve,
                       const Curve& yCurve) {
    _images = &images;
    // The target's position is read once, at launch; an image already in flight does not follow a
    // target that moves.
    Tweens::MoveX(&GetObject(), target.Position().x, duration).SetEase(xCurve);
    Tweens::MoveY(&GetObject(), target.Position().y, duration).SetEase(yCurve).OnComplete(this, &HomingImage::Arrive);
    PlayVaried(_soundDeparture);
}

void HomingImage::Arrive() {
    if (_images) {
        _images->ImageArrived(*this);
    }
    GetObject().Destroy();
    PlayVaried(_soundArrival);
}

void HomingImages::Describe(Type<HomingImages>& type) {
    type.Field("_template", &HomingImages::_template, Required)
        .Field("_target", &HomingImages::_target, Required)
        .Field("_text", &HomingImages::_text, Required)
        .Field("_duration", &HomingImages::_duration)
        .Field("_intervals", &HomingImages::_intervals)
        .Field("_xCurve1", &HomingImages::_xCurve1)
        .Field("_xCurve2", &HomingImages::_xCurve2)
        .Field("_yCurve1", &HomingImages::_yCurve1)
        .Field("_yCurve2", &HomingImages::_yCurve2)
        .Field("_currencyInfo", &HomingImages::_currencyInfo, Required)
        .Field("_maxVisualAmount", &HomingImages::_maxVisualAmount)
        .Field("_scatterRadius", &HomingImages::_scatterRadius)
        .Field("_buttonsParent", &HomingImages::_buttonsParent, Required)
        .Field("_soundFinish", &HomingImages::_soundFinish)
        .Action("Animate", &HomingImages::Animate);
}

Curve HomingImages::GetCurve(const Curve& one, const Curve& other, float factor) {
    // A factor of 0 takes the slopes of the first curve, 1 those of the second, and 0.5 their
    // average.
    return Curve({GetKeyframe(one, other, 0, factor), GetKeyframe(one, other, 1, factor)});
}

void HomingImages::ImageArrived(HomingImage&) const {
    // Images can land 0.03 seconds apart while a punch lasts 0.2, so the running one is stopped
    // and the scale set afresh for each landing.
    Tweens::Kill(_target);
    _target->SetLocalScale(Vec2(PUNCH_SCALE));
    Tweens::Scale(_target, 1, PUNCH_SECONDS);
}

void HomingImages::OnFirstFrame() {
    for (const ButtonPurchaseByAd* button : _buttonsParent->GetAllInChildren<ButtonPurchaseByAd>(Include::Inactive)) {
        // emplace keeps the first entry for a key, so two buttons with the same amount share the
        // first one's place.
        _positions.emplace(button->Amount(), button->GetObject().Parent());
    }
    PossessionManager::OnPossessionValueChangedBy.Add(
        this, [this](const ScriptableWithID& item, const Possession&, int change) {
            // The event reports other items too, and only the currency of this counter may move
            // it.
            if (&item == _currencyInfo.Get()) {
                Animate(change);
            }
        });
    Start(TakeOverCounter());
}

void HomingImages::OnDisable() {
    Tweens::Kill(_target);
    Tweens::Kill(_text);
}

Routine HomingImages::TakeOverCounter() {
    co_await NextFrame();
    if (auto* display = _text->GetObject().GetInParents<DisplayValueIntWithSprite>()) {
        // With the display component gone, the text is left to ShowCount and the two cannot
        // overwrite each other.
        display->DestroyComponent();
    }
}

Routine HomingImages::Burst(int amount) {
    const int total = PossessionManager::Held(_currencyInfo);
    const auto source = _positions.find(amount);
    // A count that is still running would end on an older total.
    Tweens::Kill(_text);
    if (source == _positions.end() || !source->second) {
        ShowCount(total);
        co_return;
    }
    // Distance and scatter are measured in this object's own coordinates; Launch turns the result
    // back into world space.
    const Vec2 from = GetObject().ToLocal(source->second->Position());
    // The cap limits the pictures, not the count: a grant of 120 with a cap of 50 launches 50
    // images, yet the number still runs to the full total.
    const int count = std::min(amount, _maxVisualAmount);
    // With a duration of 0.1 and a distance of 200, a flight takes 0.1 * 200 / 10 = 2 seconds.
    const float flightTime =
        _duration * glm::distance(from, GetObject().ToLocal(_target->Position())) / DISTANCE_PER_DURATION;
    const float countTime = flightTime + _intervals * static_cast<float>(count - 1);
    // The count starts from the number on screen, which may be one that an interrupted count had
    // reached, and is held back until the first image lands.
    Tweens::Value(_text.Get(), NumberIn(_text->GetText()), total, countTime, [this](int shown) {
        ShowCount(shown);
    }).Delay(flightTime);
    for (int i = 0; i < count; ++i) {
        Launch(from, flightTime);
        co_await Seconds(_intervals);
    }
    // The loop has also waited after the last launch, so the closing sound comes about one
    // interval after the last landing.
    co_await Seconds(flightTime);
    SoundController::Play(_soundFinish);
}

void HomingImages::Launch(Vec2 from, float flightTime) {
    const Vec2 start = GetObject().ToWorld(from + PointInUnitCircle() * _scatterRadius);
    // One factor serves both axes, so each image follows a single blend between the two authored
    // paths, somewhere from the first to the second.
    const float factor = Random::Value();
    Instantiate(*_template, start, 0.0f, &GetObject())
        .Init(*this, *_target, flightTime, GetCurve(_xCurve1, _xCurve2, factor), GetCurve(_yCurve1, _yCurve2, factor));
}

void HomingImages::ShowCount(int count) const {
    _text->SetText(std::to_string(count));
}

} // namespace bb
