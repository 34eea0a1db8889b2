/*
 * Drives the audio manager through its static calls and reads the outcome from its music source,
 * its numbered channels and its list of one-shots. The fixture instantiates the audio prefab and
 * starts play before each test body, so the music already runs from the start. Time stands still
 * between the calls that advance it, so a position read right after a restart is exactly 0. A
 * relaunch leaves no manager behind, and a test that goes on after one must open the prefab again
 * or expect silence.
 */
#include "cafe/sound/AudioManager.h"
#include "support/platform/StorageTest.h"

namespace velvaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sound : public StorageTest {
protected:
    Sound() { Open(); }

    void Open() {
        Instantiate("Prefabs/Cafe/Audio", Scene());
        AudioManager::StartPlay(true);
    }
    static const AudioSource& Music() { return AudioManager::Instance()->Music(); }
    static const AudioSource& Channel(int index) { return AudioManager::Instance()->Channel(index); }
    static auto OneShots() { return AudioManager::Instance()->OneShots().OneShots(); }
};

TEST_F(Sound, MusicResumesWhereItsFadeEnded) {
    Seconds(10);
    AudioManager::SetMusicFlag(0);
    Seconds(.25);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_LT(Music().Volume(), .4f);
    Seconds(5);
    EXPECT_FALSE(Music().IsPlaying());

    AudioManager::SetMusicFlag(1);
    EXPECT_TRUE(Music().IsPlaying());
    // The tune runs on during its half-second fade and then stands still for the silent rest: 10 +
    // .5 = 10.5, not 15.25.
    EXPECT_NEAR(Music().Time(), 10.5, .05);
    EXPECT_EQ(Music().Volume(), .5f);
}

TEST_F(Sound, MusicSwitchedOnDuringItsFadeGoesOn) {
    Seconds(10);
    AudioManager::SetMusicFlag(0);
    Seconds(.25);
    AudioManager::SetMusicFlag(1);
    Seconds(2);
    EXPECT_TRUE(Music().IsPlaying());
    // A fade that is broken off costs no playing time: 10 + .25 + 2 = 12.25.
    EXPECT_NEAR(Music().Time(), 12.25, .05);
    EXPECT_EQ(Music().Volume(), .5f);
}

TEST_F(Sound, StartPlayKeepsTheCurrentTuneAndRewindsOnlyWhenAsked) {
    // Starts 3 seconds in at volume .25. A second later the tune is at 4, and StartPlay(false)
    // keeps that place yet puts the volume back to .5.
    AudioManager::PlayMusic(MusicType::GachaBGM, 3, .25f);
    Seconds(1);
    AudioManager::StartPlay(false);
    EXPECT_EQ(Music().Clip()->Path(), "Audio/Music/GachaBGM");
    EXPECT_NEAR(Music().Time(), 4, .05);
    EXPECT_EQ(Music().Volume(), .5f);
    AudioManager::StartPlay(true);
    EXPECT_EQ(Music().Time(), 0);
}

TEST_F(Sound, SwitchesSilenceAtOnceAndSurviveARelaunch) {
    AudioManager::PlaySound(SoundType::TableCheckOut, 3, true, true);
    AudioManager::SetSoundFlag(0);
    AudioManager::SetMusicFlag(0);
    EXPECT_EQ(Channel(3).Volume(), 0);
    Frames();

    // Neither switch is set again before the checks, so the silence below has to come from what
    // was stored.
    Relaunch();
    Open();
    AudioManager::PlayOneShot(SoundType::Merge);
    AudioManager::PlaySound(SoundType::TableCheckOut, 3, true, true);
    EXPECT_FALSE(Music().IsPlaying() || Channel(3).IsPlaying());
    EXPECT_THAT(OneShots(), IsEmpty());

    AudioManager::SetSoundFlag(1);
    AudioManager::PlayOneShot(SoundType::Merge);
    EXPECT_THAT(OneShots(), ElementsAre(AudioClip::Find("Audio/Sfx/Merge")));
}

TEST_F(Sound, AChannelStartsOverOnlyForAnotherEffectOrARestart) {
    // Two seconds pass before each call, so a channel left alone reads about 2 and one that starts
    // over reads 0. The calls depend on their order, as each meets the effect that the one before
    // left playing.
    const auto timeAfter = [&](SoundType type, bool restart) {
        Seconds(2);
        AudioManager::PlaySound(type, 1, true, restart);
        return Channel(1).Time();
    };
    EXPECT_EQ(timeAfter(SoundType::InStoreEnviroment, false), 0);
    EXPECT_NEAR(timeAfter(SoundType::InStoreEnviroment, false), 2, .05);
    EXPECT_EQ(timeAfter(SoundType::OutStoreEnviroment, false), 0);
    EXPECT_EQ(timeAfter(SoundType::OutStoreEnviroment, true), 0);

    // Stopping goes by effect, not by channel: channel 1 does not play this one, so it has to
    // outlast the minute.
    AudioManager::StopSound(SoundType::DoResearch);
    Seconds(60);
    EXPECT_TRUE(Channel(1).IsPlaying());
    AudioManager::StopSound(SoundType::OutStoreEnviroment);
    EXPECT_FALSE(Channel(1).IsPlaying());
}

TEST_F(Sound, WrongCallsPlayNothing) {
    for (const int index : {-1, 6}) AudioManager::PlaySound(SoundType::TableClean, index, false, true);
    AudioManager::StopSound(SoundType::TableClean);
    AudioManager::PlayOneShot(static_cast<SoundType>(22));
    EXPECT_TRUE(log.Has("AudioClip拿取失敗 SoundType=22"));
    EXPECT_THAT(OneShots(), IsEmpty());

    // From here on there is no manager, and each static call has to return without one and without
    // creating it.
    Relaunch();
    AudioManager::StartPlay(true);
    AudioManager::PlayMusic(MusicType::GameBGM, 0, 1);
    AudioManager::PlayOneShot(SoundType::Merge);
    AudioManager::PlaySound(SoundType::TableClean, 2, false, true);
    AudioManager::StopSound(SoundType::TableClean);
    EXPECT_FALSE(AudioManager::Instance());
}

TEST_F(Sound, AmbienceSoundsOnlyInTheAreaOnScreenAndWhileSoundIsOn) {
    Make(
        "{VirtualCamera: {}, EventTrigger: {}, CameraManager: {cameraTarget: ., virtualCamera: ., _dragEventTrigger: "
        ".}}");
    // Counts the frames on which the source goes from silent to playing, so a clip that spans many
    // frames counts once. A minute is 3600 frames, and pauses of 4 to 10 seconds put the starts
    // between 60 / 10 = 6 and 60 / 4 = 15.
    const auto heardInAMinute = [&](std::string_view player) {
        const AudioSource& source = Scene().Search(player)->Require<AudioSource>();
        int sounds = 0;
        for (int frame = 0; frame < 3600; ++frame) {
            const bool wasPlaying = source.IsPlaying();
            Frames();
            sounds += !wasPlaying && source.IsPlaying();
        }
        return sounds;
    };
    // The camera begins in the kitchen, whose pauses last 4 to 10 seconds.
    EXPECT_THAT(heardInAMinute("KitchenSounds"), testing::AllOf(testing::Ge(6), testing::Le(15)));
    EXPECT_EQ(heardInAMinute("OpenAirSounds"), 0);
    AudioManager::SetSoundFlag(0);
    EXPECT_EQ(heardInAMinute("KitchenSounds"), 0);
}

TEST_F(Sound, AnAmbiencePlayerWithoutClipsGivesUp) {
    Make("{AudioSource: {}, AudioManagerEnvironmentSFX: {audioSource: ., playLocations: [Kitchen]}}");
    Seconds(3);
    EXPECT_TRUE(log.Has("audioClips.Length == 0"));
}

}  // namespace
}  // namespace velvaro
