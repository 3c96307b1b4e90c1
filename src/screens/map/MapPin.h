#pragma once

#include "screens/map/FilteredRaycaster.h"

namespace bb {

class ButtonPlayLevelNew;
class CanvasGroup;
class LevelInfo;
class Text;

// Shows a level's pin only while its page is current, and fills in its lock and best time when its details open.
class MapPin final : public Component, public IRaycastFilter {
public:
    static constexpr float FADE_DURATION = 0.5f;
    // After the pager has become the instance.
    static constexpr int WAKE_ORDER = 1;

    static void Describe(Type<MapPin>& type);

    static inline std::vector<Ref<MapPin>> Pins;

    int PageIndex() const { return _pageIndex; }
    // A hidden pin lets presses through.
    bool ShouldUse(const Object& hit) const override { return _shown || !hit.IsWithin(GetObject()); }

private:
    void OnWake() override;
    void OnDestroy() override;
    void CanvasGroupSetActive(bool active, bool force, bool animate);
    void OnDetailsShow(const LevelInfo& level);

    Ref<ButtonPlayLevelNew> _buttonPlay;
    Ref<CanvasGroup> _canvasGroup;
    int _pageIndex = 0;
    std::vector<Ref<Object>> _locked;
    std::vector<Ref<Object>> _unlocked;
    // Its parent is the whole display.
    Ref<Text> _time;
    bool _shown = false;
    Ref<FilteredRaycaster> _filteredRaycaster;
};

} // namespace bb
