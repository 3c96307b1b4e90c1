/*
 * Follows the static events of MapSwiper: OnNodeChange fills the bar and turns the page buttons
 * off, and OnNodeChanged turns them on again. The buttons therefore depend on each OnNodeChange
 * being followed by an OnNodeChanged.
 */
#include "screens/map/MapSwiperProgress.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "screens/map/MapSwiper.h"

namespace bb {
namespace {

constexpr float FILL_SECONDS = 0.2f;

} // namespace

void MapSwiperProgress::CharacterModule::Describe(Type<CharacterModule>& type) {
    type.Field("Index", &CharacterModule::Index)
        .Field("Image", &CharacterModule::Image)
        .Field("Lock", &CharacterModule::Lock);
}

void MapSwiperProgress::Describe(Type<MapSwiperProgress>& type) {
    type.Field("_progress", &MapSwiperProgress::_progress, Required).Field("_modules", &MapSwiperProgress::_modules);
}

void MapSwiperProgress::OnWake() {
    MapSwiper::OnNodeChange.Add(this, &MapSwiperProgress::OnNodeChange);
    MapSwiper::OnNodeChanged.Add(this, [this] { SetInteractable(true); });
}

void MapSwiperProgress::OnDisable() {
    Tweens::Kill(_progress);
}

void MapSwiperProgress::OnNodeChange(int index, Object&) {
    const int lastNode = MapSwiper::Instance ? MapSwiper::Instance->TotalNodeCount() - 1 : 0;
    // With one node or no swiper there is nothing to divide by, and the bar stays as it is.
    if (lastNode > 0) {
        // With five nodes the last index is 4, so index 2 fills half the bar.
        TweenFill(_progress, static_cast<float>(index) / static_cast<float>(lastNode), FILL_SECONDS);
    }
    SetInteractable(false);
}

void MapSwiperProgress::SetInteractable(bool interactable) {
    for (const CharacterModule& module : _modules) {
        if (Button* button = module.Image ? module.Image->Get<Button>() : nullptr) {
            button->Interactable = interactable;
        }
    }
}

} // namespace bb
