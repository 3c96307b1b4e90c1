#pragma once

#include "customisation/subrewards/SubRewardInfo.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace bb {

class Image;
class LocalizedText;

// Grants the reward that a key names, and shows it.
class SubRewardManager final : public Component {
public:
    struct Reward {
        static void Describe(Type<Reward>& type);

        std::string Key;
        Ref<SubRewardInfo> Info;
    };

    static void Describe(Type<SubRewardManager>& type);

    static inline Ref<SubRewardManager> Instance;
    // With the key in lower case, and the source.
    static inline Event<const std::string&, const std::string&> OnRewardClaimed;

    // Letter case is ignored; an unknown key does nothing.
    void Claim(const std::string& key, const std::string& source) const;
    static void Claim(const Reward* entry, const std::string& source);
    static void Claim(const SubRewardInfo* info, const std::string& source);

private:
    void OnWake() override { Instance = this; }

    std::vector<Reward> _rewards;
};

// Shows a reward and whom it is from.
class SubRewardPopup final : public Component {
public:
    static void Describe(Type<SubRewardPopup>& type);

    void Init(const SubRewardInfo& info, const std::string& source) const;

private:
    Ref<Image> _image;
    Ref<LocalizedText> _title;
};

} // namespace bb
