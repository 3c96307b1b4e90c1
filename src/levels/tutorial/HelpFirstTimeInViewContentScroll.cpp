#include "levels/tutorial/HelpFirstTimeInViewContentScroll.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Possession/PossessionManager.h"
#include "levels/tutorial/HelpInfo.h"

namespace bb {

void HelpFirstTimeInViewContentScroll::Describe(Type<HelpFirstTimeInViewContentScroll>& type) {
    type.Field("_firstTimeInfo", &HelpFirstTimeInViewContentScroll::_firstTimeInfo)
        .Field("_start", &HelpFirstTimeInViewContentScroll::_start)
        .Field("_end", &HelpFirstTimeInViewContentScroll::_end)
        .Field("_duration", &HelpFirstTimeInViewContentScroll::_duration)
        .Field("_ease", &HelpFirstTimeInViewContentScroll::_ease)
        .Field("_rt", &HelpFirstTimeInViewContentScroll::_rt);
}

void HelpFirstTimeInViewContentScroll::StopMotion() const {
    if (PossessionManager::Held(_firstTimeInfo) == 0) {
        Tweens::Kill(_rt);
    }
}

} // namespace bb
