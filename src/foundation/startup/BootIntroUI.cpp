/*
 * Plays the intro's timeline and hands over to the main scene. A press either resumes a paused
 * timeline or fades the overlay in, and the finished fade calls End; designer events can call End
 * as well. End unloads the intro scene and asks the Boot component, which waits in its own scene,
 * to load the main one.
 */
#include "foundation/startup/BootIntroUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/TimelineDirector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "foundation/startup/Boot.h"

namespace bb {
namespace {

constexpr float SKIP_FADE_SECONDS = 0.5f;

} // namespace

void BootIntroUI::Describe(Type<BootIntroUI>& type) {
    type.Field("_playable", &BootIntroUI::_playable, Required)
        .Field("_brownOverlay", &BootIntroUI::_brownOverlay, Required)
        .Field("_transitionAudio", &BootIntroUI::_transitionAudio)
        .Action("End", &BootIntroUI::End);
}

void BootIntroUI::OnWake() {
    _playable->OnPaused.Add(this, [this] { _paused = true; });
}

void BootIntroUI::OnPointerDown(const PointerEvent&) {
    if (_paused) {
        _playable->Resume();
    } else {
        FadeAndEnd();
    }
}

void BootIntroUI::FadeAndEnd() {
    TweenAlpha(_brownOverlay, 1, SKIP_FADE_SECONDS).OnComplete(this, &BootIntroUI::End);
}

void BootIntroUI::End() {
    // The fade and a designer event can both lead here, so a call after destruction is ignored.
    if (IsDestroyed()) {
        return;
    }
    _brownOverlay->Alpha = 1;
    if (_transitionAudio) {
        _transitionAudio->Play();
        // Moved out of the scene before the unload below, which would otherwise cut the sound off.
        // It is destroyed after the length of its clip, or after 0 seconds without one.
        _transitionAudio->GetObject().KeepAcrossScenes();
        _transitionAudio->GetObject().DestroyAfter(_transitionAudio->Clip ? _transitionAudio->Clip->Length : 0);
    }
    Scenes::Unload(*GetObject().GetScene());
    if (Boot* boot = Scenes::FindFirst<Boot>()) {
        boot->LoadMainScene();
    }
}

} // namespace bb
