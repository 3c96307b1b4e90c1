/*
 * Renders the engine's sound into memory and measures its loudness, so that volume, panning and
 * distance are checked without a sound card. The fixture loads a listener, a looping music source
 * and a positional source. Tests that listen open the loopback first, start a sound and then
 * alternate game frames with rendered samples. The remaining tests read mixer gains directly or
 * let a sound run with no device open.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SoundController.h"
#include "engine/audio/SoundGroup.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        Load(R"(
            - {name: Ear, AudioListener: {}}
            - {name: Music, AudioSource: {Clip: music/home, Loop: true}}
            - {name: Brook, AudioSource: {Clip: sounds/ui/whoosh, SpatialBlend: 1, Rolloff: {MinDistance: 15, MaxDistance: 35}}})");
    }

    // The root mean square of what the left and right speakers play over that time.
    Vec2 Listen(double seconds) {
        Vec2 sum{};
        int count = 0;
        // A game frame comes before its share of samples, so changes to sources take effect in
        // what is rendered. Samples alternate left and right, and the count is of pairs. The time
        // must cover at least one frame, or the mean has nothing to divide by.
        for (int frame = 0; frame < seconds * FramesPerSecond; ++frame) {
            Frame();
            const auto samples = AudioDevice::Render(static_cast<int>(AudioDevice::LOOPBACK_RATE / FramesPerSecond));
            for (std::size_t i = 0; i < samples.size(); i += 2, ++count) {
                sum += Vec2(samples[i] * samples[i], samples[i + 1] * samples[i + 1]);
            }
        }
        return {std::sqrt(sum.x / count), std::sqrt(sum.y / count)};
    }

    Vec2 ListenToBrookAt(float x) {
        Find("Brook").SetPosition({x, 0});
        // Playing from the start again makes measurements at different places cover the same
        // stretch of the clip.
        Find<AudioSource>("Brook").Play();
        return Listen(1);
    }
};

TEST_F(AudioTest, MusicStreamsThroughTheMixerAndTheListenerVolume) {
    AudioDevice::OpenLoopback();
    auto& music = Find<AudioSource>("Music");
    auto& mixer = FindAsset<AudioMixer>("Mixer");
    music.Output = mixer.FindGroup("Music");
    music.Play();
    const float full = Listen(3).x;
    EXPECT_GT(Listen(1).x, 0.01);
    mixer.SetFloat("MusicVolume", -20);
    // The music starts over so that the same three seconds are compared. A change of -20 decibels
    // is a factor of 0.1 in amplitude.
    music.Play();
    EXPECT_NEAR(Listen(3).x / full, 0.1, 0.01);
    AudioListener::Volume = 0;
    // These first moments are left out of the measurement to let the volume change settle.
    Listen(0.2);
    EXPECT_LT(Listen(0.5).x, 1e-4);
}

TEST_F(AudioTest, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    AudioDevice::OpenLoopback();
    // At 15, the minimum distance, the sound has not begun to fade. The distance 30 is three
    // quarters of the way to the maximum of 35, and 36 lies beyond it, where silence is expected.
    const Vec2 left = ListenToBrookAt(-15);
    EXPECT_GT(left.x, left.y * 1.5);
    EXPECT_LT(ListenToBrookAt(-30).x, left.x * 0.4);
    EXPECT_LT(ListenToBrookAt(-36).x, 1e-4);
}

TEST_F(AudioTest, ASoundOnAScreenIsHeardWhereverTheListenerIs) {
    AudioDevice::OpenLoopback();
    // This adds to the loaded scene, so the listener and Brook are still there. The actor is far
    // outside the hearing distance but belongs to a canvas.
    Load("[{Canvas: {}, children: [{name: Actor, at: [400, 0], RectTransform: {}}]}]");
    SoundController::Play(&FindAsset<SoundGroup>("SoundSpikes"), &Find("Actor"));
    EXPECT_GT(Listen(1).x, 0.005);
    Find("Brook").SetParent(&Find("Actor"));
    const Vec2 heard = ListenToBrookAt(900);
    EXPECT_GT(heard.x, 0.005);
    // Equal loudness on both sides shows that under a canvas the sound is not panned either.
    EXPECT_NEAR(heard.x, heard.y, 1e-3);
}

TEST_F(AudioTest, SwitchingTheEffectsOffSilencesTheAmbienceToo) {
    auto& mixer = FindAsset<AudioMixer>("Mixer");
    mixer.SetFloat("AmbientVolume", -20);
    EXPECT_NEAR(mixer.FindGroup("Ambient")->Gain(), 0.1, 1e-4);
    EXPECT_EQ(mixer.FindGroup("FX")->Gain(), 1);
    // The ambience has a gain of 0.1 of its own but takes on its parent's as a factor, so
    // silencing the effects brings it to 0.
    mixer.SetFloat("FXVolume", AudioMixerGroup::SILENT_DECIBELS);
    EXPECT_EQ(mixer.FindGroup("Ambient")->Gain(), 0);
}

TEST_F(AudioTest, WithoutASoundCardASoundStillEndsOnTimeAndAtItsPitch) {
    // Game time stands still, so the sound has to end by real time. At pitch 2 it lasts half its
    // length: it is alive at 0.45 of it and gone shortly after 0.55. Destroying the object it was
    // played on does not cut it short.
    Time::SetScale(0);
    const Ref<SoundController> sound = SoundController::Play(&FindAsset<SoundGroup>("SoundWin"), &Find("Brook"));
    sound->Source().Pitch = 2;
    const float length = sound->Source().Clip->Length;
    Find("Brook").Destroy();
    Advance(length * 0.45);
    EXPECT_TRUE(sound);
    Advance(length * 0.1 + 0.05);
    EXPECT_FALSE(sound);
}

} // namespace
} // namespace bb
