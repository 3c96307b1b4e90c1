#pragma once

#include "engine/scene/Component.h"
#include "foundation/Utils/ScriptableWithID.h"

namespace bb {

struct AndroidVersion {
    enum VersionCodes {
        Kitkat = 19,
        Lollipop = 21,
        Marshmallow = 23,
        Nougat = 24,
        Oreo = 26,
        Pie = 28,
        Q = 29,
        R = 30
    };

    // -1 on any other system.
    static int SDK_INT();
};

// Asks the review service to show its dialog, a little after it is told to.
class RatingManager : public Component {
public:
    static void Describe(Type<RatingManager>& type);

    static inline Ref<RatingManager> Instance;

    virtual void ShowRatings();

protected:
    void OnWake() override { Instance = this; }

private:
    static constexpr float LAUNCH_DELAY = 5;

    Routine RequestReview();
};

// Asks only once for each marker item.
class RatingManagerWithUnlock final : public RatingManager {
public:
    static inline Ref<RatingManagerWithUnlock> InstanceWithUnlock;

    // Without a marker it asks every time.
    void Show(ScriptableWithID* item);

private:
    void OnWake() override;
};

} // namespace bb
