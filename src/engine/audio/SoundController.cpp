/*
 * Plays a sound group by creating an object with a source and a controller on it. Every late
 * update then moves the object to its place, or destroys it once the source has stopped.
 */
#include "engine/audio/SoundController.h"

#include "engine/audio/SoundGroup.h"
#include "engine/scene/Scene.h"

namespace bb {

Ref<SoundController> SoundController::Play(SoundGroup* group, Object* place, AudioMixerGroup* output) {
    AudioClip* clip = group ? group->RandomClip() : nullptr;
    if (!clip) {
        return nullptr;
    }
    Object& object = Object::Create(group->AssetName(), &Scenes::Persistent().Top());
    object.SetPosition(place ? place->Position() : Vec2{});
    AudioSource& source = object.Add<AudioSource>();
    source.Clip = clip;
    source.Volume = group->RandomVolume();
    source.Pitch = group->RandomPitch();
    // Without a place, or with one on a screen canvas, the sound is flat whatever the group says.
    source.SpatialBlend = place && AudioSource::IsInWorld(*place) ? group->SpatialBlend : 0;
    source.Output = output ? output : DefaultOutput.Get();
    SoundController& controller = object.Add<SoundController>();
    controller._source = &source;
    controller._place = place;
    // The source is filled in but not started, so a handler can still change its settings.
    OnPlay(controller);
    source.Play();
    return &controller;
}

void SoundController::Stop() {
    _source->Stop();
    GetObject().Destroy();
}

void SoundController::OnLateUpdate() {
    // This also catches a source that was stopped or disabled from elsewhere, not just a clip that
    // ran out.
    if (!_source->IsPlaying()) {
        Stop();
    } else if (_place) {
        GetObject().SetPosition(_place->Position());
    }
}

} // namespace bb
