/*
 * Keeps three records of made effects, each with at most one entry per character. Entering makes
 * the enter and inside effects and forgets the exit one; leaving does the reverse, so each passage
 * readies the other. The inside effect is ended on leaving, while the enter and exit effects are
 * merely forgotten and must end by themselves.
 */
#include "character/Objects/ZoneWithEffect.h"

#include "character/Actor/ActorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

namespace bb {
namespace {

void StartSound(const Object& effect) {
    auto* source = effect.GetInChildren<AudioSource>();
    if (source && source->Clip) {
        source->Loop = true;
        // Starting at a random point keeps several zones with the same loop from sounding in step.
        source->PlayFrom(Random::Range(0.0f, source->Clip->Length));
    }
}

void End(Object& effect) {
    if (auto* source = effect.GetInChildren<AudioSource>()) {
        source->Stop();
    }
    if (auto* particles = effect.Get<ParticleSystem>()) {
        particles->Stop();
    } else {
        effect.Destroy();
    }
}

} // namespace

void ZoneWithEffect::Describe(Type<ZoneWithEffect>& type) {
    type.Base<ObstacleBase>()
        .Field("_enter", &ZoneWithEffect::_enter)
        .Field("_exit", &ZoneWithEffect::_exit)
        .Field("_inside", &ZoneWithEffect::_inside)
        .Field("_placingMode", &ZoneWithEffect::_placingMode)
        .Field("_followingMode", &ZoneWithEffect::_followingMode);
}

void ZoneWithEffect::OnTriggerEnter(Collider& other) {
    ActorController* actor = CheckForActor(other);
    if (!actor) {
        return;
    }
    Make(_enter, _enters, *actor, _placingMode == PlacingMode::Sticky);
    // Without this, Make would find the old entry at the next exit and make nothing.
    _exits.erase(actor);
    // Make returns null for a repeated entry, so a loop that is already running is not started
    // over.
    if (const Object* effect = Make(_inside, _insides, *actor, _followingMode == FollowingMode::Sticky)) {
        StartSound(*effect);
    }
}

void ZoneWithEffect::OnTriggerExit(Collider& other) {
    ActorController* actor = CheckForActor(other);
    if (!actor) {
        return;
    }
    _enters.erase(actor);
    // An exit also comes when the level is taken down.
    if (GetObject().IsActive() && actor->GetObject().IsActive()) {
        Make(_exit, _exits, *actor, _placingMode == PlacingMode::Sticky);
    }
    // Runs even when the exit effect is skipped above, so the inside effect still ends and its
    // entry goes.
    if (const auto inside = _insides.extract(actor); inside && inside.mapped()) {
        End(*inside.mapped());
    }
}

Object* ZoneWithEffect::Make(const Object* original, Effects& made, ActorController& actor, bool sticky) {
    if (!original || made.contains(&actor)) {
        return nullptr;
    }
    // The placing mode sets the position of the inside effect as well, while `sticky` only picks
    // the parent. With None placing and Sticky following, it appears at the zone's position but
    // hangs on the character.
    const Vec2 position = _placingMode == PlacingMode::None ? Position() : actor.Position();
    Object& effect = Instantiate(*original, position, 0, sticky ? &actor.GetObject() : &GetObject());
    made.emplace(&actor, &effect);
    return &effect;
}

} // namespace bb
