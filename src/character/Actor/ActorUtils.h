#pragma once

namespace bb {

class ActorController;
class Collider;
struct Collision;

class ActorUtils {
public:
    // The character whose main body shape this is, or none. No other shape of a character counts.
    static ActorController* CheckForActor(const Collider& collider);
    static ActorController* CheckForActor(const Collision& collision);
};

} // namespace bb
