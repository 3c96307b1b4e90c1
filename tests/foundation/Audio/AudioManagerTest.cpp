/*
 * Plays music and sounds through the audio manager and judges them by the sources found in the
 * scene: which clips play, how loud, where, and into which mixer group. The manager is loaded with
 * a crossfade of 1 second and a music volume of 0.5, and the times passed to Advance are chosen to
 * fall within or after that fade. Agents, surfaces and music objects are loaded beside it when a
 * test needs them.
 */
#include "engine/physics/Body.h"
#include "foundation/Audio/AudioAgent.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"
#include "support/EngineTest.h"

namespace bb {
namespace {

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() { Load("[{use: Audio, AudioManagerForSoundGroups: {musicCrossfade: 1, musicVolume: 0.5}}]"); }

    // The clips that are playing, without their folders.
    static std::string Playing() {
        std::string names;
        for (const AudioSource* source : Scenes::FindAll<AudioSource>()) {
            const std::string name = source->IsPlaying() ? source->Clip->AssetName() : "";
            // For a name without a folder rfind gives npos, and adding 1 wraps to 0, so the whole
            // name is kept. Each name ends in a space.
            names += name.empty() ? "" : name.substr(name.rfind('/') + 1) + " ";
        }
        return names;
    }
};

TEST_F(AudioManagerTest, ATrackFadesOutBesideTheNextAndCanBeBroughtBack) {
    AudioManager::PlayMusic(&FindAsset<AudioClip>("music/home"));
    // Asking for the track that already plays starts no second player. The volume of 1 is not
    // heard at once, but it is what the track comes back with at the end.
    AudioManager::PlayMusic(&FindAsset<AudioClip>("music/home"), 1);
    EXPECT_EQ(AudioManager::MusicPlayer->Source().Volume, 0.5f);
    Load("[{name: Map, AudioMusic: {_ambient: music/map, _restorePreviousOnDisable: true}}]");
    Advance(0.5);
    // Half a second into the crossfade both tracks are still heard.
    EXPECT_EQ(Playing(), "home map ");
    Advance(1);
    // Switching the map off brings the previous track back. After 1.5 seconds the fade is over and
    // only that one is left.
    Find("Map").SetActive(false);
    Advance(1.5);
    EXPECT_EQ(Playing(), "home ");
    EXPECT_EQ(AudioManager::MusicPlayer->Source().Volume, 1);
}

TEST_F(AudioManagerTest, ATrackThatWasStoppedStartsAgainWhenItIsAskedFor) {
    AudioManager::PlayMusic(&FindAsset<AudioClip>("music/home"));
    AudioManager::StopSound(AudioManager::MusicPlayer);
    // The manager must not take the stopped track for one that still plays, or this call would do
    // nothing.
    AudioManager::PlayMusic(&FindAsset<AudioClip>("music/home"));
    Advance(2);
    EXPECT_EQ(Playing(), "home ");
}

TEST_F(AudioManagerTest, TheLastVolumeChangeWinsAfterItsDelay) {
    AudioManager& manager = *AudioManager::Instance;
    manager.SetMusicVolume(0);
    manager.SetMusicVolume(0.5f, 1);
    Advance(0.9);
    // The second call replaced the first, and its own delay of 1 second has not run out yet, so
    // the mixer is untouched.
    EXPECT_EQ(manager.Mixer->GetFloat("MusicVolume"), 0);
    Advance(0.5);
    EXPECT_EQ(manager.Mixer->GetFloat("MusicVolume"), -40);
}

TEST_F(AudioManagerTest, SoundsGoToTheirGroupsAndLeaveNothingBehind) {
    const int objects = Scenes::CountObjects();
    auto* group = &FindAsset<SoundGroup>("SoundJump");
    EXPECT_EQ(AudioManagerForSoundGroups::PlaySoundGroupDataFX(group)->Source().Output->Name, "FX");
    EXPECT_EQ(AudioManagerForSoundGroups::PlaySoundGroupDataUISecure(group)->Source().SpatialBlend, 0);
    EXPECT_EQ(SoundController::Play(group)->Source().Output->Name, "UI");
    Advance(2);
    // The three sounds have ended by now, and the objects made to play them must be gone too.
    EXPECT_EQ(Scenes::CountObjects(), objects);
}

TEST_F(AudioManagerTest, APeriodicAgentGoesRoundItsClipsOnOnePlayer) {
    Load(R"([{AudioAgent: {clips: [music/home, music/map, music/golden], _playMode: PeriodicSequential,
                           _periodicDelay: 1, _delayFirst: false}}])");
    Find<AudioAgent>().PlayIndex(1);
    Advance(0.5);
    std::string heard;
    // Listens at 0.5, 1.5, 2.5 and 3.5 seconds, in the middle of each period. Two clips sounding
    // together would add a name too many.
    for (int i = 0; i < 4; ++i, Advance(1)) {
        heard += Playing();
    }
    Find<AudioAgent>().StopCurrent();
    Advance(2);
    // It starts at index 1 and wraps from the last clip to the first. Nothing may be added after
    // the stop, although two more periods go by.
    EXPECT_EQ(heard + Playing(), "map golden home map ");
}

TEST_F(AudioManagerTest, AnImpactIsAsLoudAsItsSpeedAndTheSurfaceAllow) {
    Load(R"(
        - at: [0, 1]
          Body: {GravityScale: 0}
          CircleCollider: {Radius: 0.5}
          AudioEntity: {_volume: 0.25, _enterMaterial: {type: AudioMaterial, _clips: [sounds/jingles/win]}}
        - {at: [0, -1], BoxCollider: {Size: [4, 2]}, AudioSurface: {_hardness: 0.5}})");
    // The circle's lower edge is at 0.5 and the box's top at 0, so at speed 4 they meet after
    // 0.125 seconds, well within the wait.
    Find<Body>().SetVelocity({0, -4});
    Advance(0.4);
    // The volume of 0.25 times the speed of 4 times the hardness of 0.5 is 0.5.
    EXPECT_NEAR(Find<AudioSource>().Volume, 0.5, 0.01);
    // The sound comes from the point of contact, not from the body's centre, which is at 0.5 on
    // impact.
    EXPECT_NEAR(Find<AudioSource>().Position().y, 0, 0.1);
}

} // namespace
} // namespace bb
