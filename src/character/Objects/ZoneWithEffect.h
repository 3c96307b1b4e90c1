#pragma once

#include <map>

#include "character/Objects/ObstacleBase.h"

namespace bb {

// Makes effects where the character enters and leaves, and one for as long as it stays.
class ZoneWithEffect final : public ObstacleBase {
public:
    // Where an effect appears: at the zone, at the character, or attached to the character.
    enum class PlacingMode { None, Dynamic, Sticky };
    enum class FollowingMode { None, Sticky };

    static void Describe(Type<ZoneWithEffect>& type);

    bool IsTrigger() const override { return true; }
    bool HasInside() const { return _inside != nullptr; }

private:
    using Effects = std::map<Ref<ActorController>, Ref<Object>>;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    // Makes and records one, unless there is no template or the character has one.
    Object* Make(const Object* original, Effects& made, ActorController& actor, bool sticky);

    Ref<Object> _enter;
    Ref<Object> _exit;
    Ref<Object> _inside;
    PlacingMode _placingMode = PlacingMode::Dynamic;
    FollowingMode _followingMode = FollowingMode::Sticky;
    Effects _enters;
    Effects _exits;
    Effects _insides;
};

} // namespace bb
