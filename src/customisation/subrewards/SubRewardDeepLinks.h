#pragma once

#include "engine/scene/Component.h"

namespace bb {

class LevelInfo;

// The reward keys received so far, as they came.
struct SubRewardDeepLink {
    static void Describe(Type<SubRewardDeepLink>& type) { type.Field("Links", &SubRewardDeepLink::Links); }

    std::vector<std::string> Links;
};

// Takes a link's query as a reward key and claims it, once per installation, when the player next comes home.
class SubRewardDeepLinks final : public Component {
public:
    static void Describe(Type<SubRewardDeepLinks>& type);

    // A reward waits until this level has been won.
    Ref<bb::LevelInfo> LevelInfo;

private:
    void OnWake() override;
    void Receive(std::string_view url);
    void ClaimPending();
    void LogKeys(std::string_view heading) const;

    SubRewardDeepLink _deepLinks;
    // The pending key; empty when there is none.
    std::string _deepLinksData;
};

} // namespace bb
