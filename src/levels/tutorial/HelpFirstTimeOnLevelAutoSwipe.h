#pragma once

#include "engine/scene/Component.h"

namespace bb {

class HelpInfo;
class MapSwiper;

// On the first visit of the map, opens it one page off and swipes to the right one, to show that it can be swiped.
class HelpFirstTimeOnLevelAutoSwipe final : public Component {
public:
    static void Describe(Type<HelpFirstTimeOnLevelAutoSwipe>& type);

private:
    void OnWake() override;
    void OnFirstFrame() override;
    Routine Swipe();

    Ref<MapSwiper> _swiper;
    float _swipeDelay = 1;
    float _swipeDuration = 2;
    Ref<HelpInfo> _firstTimeOnLevelsInfo;
    std::string _showPopup;
    bool _doit = false;    // this is the first visit, and the swipe is still to come
    bool _doingit = false; // the swipe is under way and the player has not moved the map
    bool _savedGoToAtStart = false;
};

} // namespace bb
