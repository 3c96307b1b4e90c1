#pragma once

#include "engine/scene/Component.h"
#include "foundation/Utils/ScriptableWithID.h"

namespace bb {

struct AndroidVersion {
    struct VersionCodes {
        static constexpr int Kitkat = 19;
        static constexpr int Lollipop = 21;
        static constexpr int Marshmallow = 23;
        static constexpr int Nougat = 24;
        static constexpr int Oreo = 26;
        static constexpr int Pie = 28;
        static constexpr int Q = 29;
        static constexpr int R = 30;
    };

    // The API level of the phone's system, as that system gives it; -1 on any other.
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
