#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "services/AdsModule/IAd.h"

namespace bb {

// Keeps one ad loaded: it asks as soon as it can, and again a while after each failure. It counts real time.
class LoadAdSystem final : public Component {
public:
    static LoadAdSystem& Initialize(IAd& ad);

    // Makes every loader that is waiting, or those of one kind of ad, ask in its next frame.
    template <class T = IAd>
    static void ResetAdSystemsRetryTimerValues() {
        for (const auto& loader : _loadAdSystems) {
            if (loader && loader->_ad.template As<T>()) {
                loader->_retry = OVERDUE;
            }
        }
    }

    float RetryDelay = 60;
    // The bounds of a random wait before the first request.
    float InitMinRandom = 0;
    float InitMaxRandom = 0;

private:
    static constexpr float OVERDUE = 9999;

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroy() override { _cancellationTokenSource.Cancel(); }
    void UpdateState();
    Task<> Load();

    static inline std::vector<Ref<LoadAdSystem>> _loadAdSystems;

    Ref<IAd> _ad;
    float _retry = 0;
    CancelSource _cancellationTokenSource;
    Task<> _loadTask;
};

} // namespace bb
