#pragma once

#include "foundation/Utils/ScriptableWithID.h"

namespace bb {

// A present from a partner. Its picture is the one that the popup shows.
class SubRewardInfo : public ScriptableWithIDNameSprite {
public:
    virtual void Claim() const = 0;
};

// Gives amounts of things.
class SubRewardInfoPossession final : public SubRewardInfo {
public:
    struct Module {
        static void Describe(Type<Module>& type);

        Ref<ScriptableWithID> Info;
        int Amount = 0;
    };

    static void Describe(Type<SubRewardInfoPossession>& type);
    void Claim() const override;

private:
    std::vector<Module> _infos;
};

// Unlocks items; an outfit piece by piece.
class SubRewardInfoUnlock final : public SubRewardInfo {
public:
    static void Describe(Type<SubRewardInfoUnlock>& type);
    void Claim() const override;

private:
    std::vector<Ref<ScriptableWithID>> _infos;
};

} // namespace bb
