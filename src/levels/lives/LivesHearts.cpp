/*
 * Spends a heart on each attempt and keeps the counts in value objects that other code can read.
 * OnLevelPlayOrReplay works out what is left, and OnLevelEnd answers a loss with Retry while that
 * is above 0. _continueSameActor carries the link between the two: it tells the next start to go
 * on from the current count instead of filling up again.
 */
#include "levels/lives/LivesHearts.h"

#include "character/Checkpoint/CheckpointManager.h"
#include "levels/Level/LevelAnalyticsUtils.h"
#include "levels/Level/LevelInfo.h"
#include "levels/Level/LevelManager.h"
#include "levels/lives/LivesHeart.h"
#include "services/analytics/AnalyticsInterface.h"

namespace bb {

void LivesHearts::Describe(Type<LivesHearts>& type) {
    type.Field("_heartTemplate", &LivesHearts::_heartTemplate, Required)
        .Field("_heartParent", &LivesHearts::_heartParent, Required)
        .Field("_heartsValue", &LivesHearts::_heartsValue)
        .Field("_heartsCurrent", &LivesHearts::_heartsCurrent, Required)
        .Field("_livesCurrent", &LivesHearts::_livesCurrent, Required)
        .Field("_isGoldenLevel", &LivesHearts::_isGoldenLevel)
        .Field("_continueSameActor", &LivesHearts::_continueSameActor, Required)
        .Action("Retry", &LivesHearts::Retry);
}

void LivesHearts::Retry() {
    CheckpointManager::UseCheckpoint();
    AnalyticsEventData data;
    LevelAnalyticsUtils::AddCurrentLevelName(data);
    AnalyticsInterface::SendEvent("Continue", data);
    if (LevelManager::Instance) {
        LevelManager::Instance->ReplayLevel();
    }
}

void LivesHearts::OnWake() {
    LevelManager::OnLevelPlayOrReplay.Add(this, [this](const LevelInfo& level, bool) { OnLevelPlayOrReplay(level); });
    LevelManager::OnLevelEnd.Add(this, &LivesHearts::OnLevelEnd);
}

void LivesHearts::OnLevelPlayOrReplay(const LevelInfo& level) {
    const bool isGolden = _isGoldenLevel && _isGoldenLevel->Value();
    const int perLevel = level.IsEndless() || isGolden || !_heartsValue ? 1 : _heartsValue->Value();
    // With 3 hearts per level a fresh start leaves 2, and continued runs leave 1 and then 0, so
    // there are three attempts. The lower bound of 1 keeps the result from falling below 0.
    const int left = std::max(_continueSameActor->Value() ? _heartsCurrent->Value() : perLevel, 1) - 1;
    _heartsCurrent->SetValue(left);
    _livesCurrent->SetValue(left + 1);
    // Used up here, so the next start is a fresh one unless another loss sets it.
    _continueSameActor->SetValue(false);
    ShowHearts(isGolden ? 0 : left);
}

void LivesHearts::OnLevelEnd(const LevelInfo&, bool win) {
    if (!win && _heartsCurrent->Value() > 0) {
        // Must come before Retry, since the replay reads it to choose the count.
        _continueSameActor->SetValue(true);
        Retry();
    }
}

void LivesHearts::ShowHearts(int count) {
    for (Object* heart : _heartParent->Children()) {
        heart->DestroyNow();
    }
    _hearts.clear();
    for (int i = 0; i < count; ++i) {
        LivesHeart& heart = Instantiate(*_heartTemplate, _heartParent.Get());
        heart.GetObject().SetLocalScale({1, 1});
        heart.SetActive(true);
        _hearts.emplace_back(&heart);
    }
}

} // namespace bb
