/*
 * Plays a clip made for the test and checks its position, pitch and loudness against the engine's
 * clock. The fixture writes two seconds of sound to a temporary folder, 400 Hz and then 1000 Hz,
 * so that the pitch tells which half is playing. Without an output, a test reads the source's own
 * time; with a loopback output open, Listen pulls the samples and measures them.
 */
#include <fstream>
#include <sndfile.hh>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/TempFolder.h"
#include "support/engine/EngineTest.h"

namespace velvaro {
namespace {

constexpr int kRate = AudioOutput::kLoopbackRate;

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        // A second of a low note, then a second of a high one.
        std::vector<float> samples;
        for (int i = 0; i < 2 * kRate; ++i)
            samples.push_back(.4f * std::sin(2 * std::numbers::pi * (i < kRate ? 400 : 1000) * i / kRate));
        // The temporary handle closes the file at the end of this statement, before the folder is
        // added and the clip looked up.
        SndfileHandle((folder.Path() / "Notes.ogg").c_str(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, kRate)
            .write(samples.data(), Count(samples));
        Resources::AddFolder(folder.Path());
        source = Make("AudioSource: {clip: Notes}").Get<AudioSource>();
    }

    struct Heard {
        float pitch = 0;
        float peak = 0;
    };

    // Plays on for a while, and tells what its last frame sounded like.
    Heard Listen(double seconds) {
        std::vector<float> samples;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            // While paused no frames are run, but samples are still taken, so the silence is
            // measured and not assumed.
            if (!engine->IsPaused()) Frames();
            samples = AudioOutput::Instance()->Listen(kRate / 60);
        }
        Heard heard;
        for (size_t i = 1; i < samples.size(); ++i) {
            heard.peak = std::max(heard.peak, samples[i]);
            // A rise through zero marks one wave, and a sixtieth of a second is measured, so the
            // pitch comes in steps of 60: 1000 Hz gives 16 or 17 waves, thus 960 or 1020. The
            // tolerance of 70 in the tests allows for that.
            if (samples[i - 1] < 0 && samples[i] >= 0) heard.pitch += 60;
        }
        return heard;
    }

    TempFolder folder;
    Ref<AudioSource> source;
};

TEST_F(AudioTest, FollowsTheClockWithoutADevice) {
    source->SetTime(.5f);
    source->Play();
    source->PlayOneShot(source->Clip());
    Seconds(1);
    EXPECT_NEAR(source->Time(), 1.5f, 1e-3);
    // The source began at .5 and passes the clip's end at 2; the one-shot began at 0 and stands at
    // 1.6, so it is still listed.
    Seconds(.6);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->OneShots().size(), 1u);

    source->SetLoop(true);
    source->Play();
    Seconds(5);
    EXPECT_NEAR(source->Time(), 1, 1e-3);
    EXPECT_THAT(source->OneShots(), testing::IsEmpty());
    source->GetNode().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, IsHeardFromItsPositionAtItsVolumeUntilPausedOrStopped) {
    AudioOutput::Open(AudioOutput::Kind::Loopback);
    ASSERT_TRUE(AudioOutput::Instance());
    source->SetLoop(true);
    source->SetTime(1.2f);
    source->Play();
    const Heard loud = Listen(.5);
    EXPECT_NEAR(loud.pitch, 1000, 70);
    EXPECT_GT(loud.peak, .2f);

    source->SetVolume(.5f);
    // 1.2 + .5 + 3 is 4.7, which in a loop of 2 seconds is .7, within the low note.
    const Heard looped = Listen(3);
    EXPECT_NEAR(looped.pitch, 400, 70);
    EXPECT_NEAR(looped.peak, loud.peak / 2, .03f);

    engine->SetPaused(true);
    EXPECT_LT(Listen(1).peak, .001f);
    engine->SetPaused(false);
    // Had the pause moved the position on by its second, this would be the high note at 1.8.
    EXPECT_NEAR(Listen(.1).pitch, 400, 70);

    source->Stop();
    EXPECT_LT(Listen(.1).peak, .001f);
    source->PlayOneShot(source->Clip(), .5f);
    // The one-shot's .5 multiplies the source's .5, which leaves a quarter.
    EXPECT_NEAR(Listen(1.9).peak, loud.peak / 4, .03f);
    EXPECT_LT(Listen(.3).peak, .001f);
}

TEST_F(AudioTest, AMissingOrBrokenClipIsAnErrorAndNoSound) {
    EXPECT_THROW(Make("AudioSource: {clip: Nowhere}"), ContentError);

    std::ofstream(folder.Path() / "Noise.ogg") << "not a sound";
    AudioOutput::Open(AudioOutput::Kind::Loopback);
    source->SetClip(AudioClip::Find("Noise"));
    source->SetLoop(true);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Listen(.1).peak, .001f);
    EXPECT_TRUE(log.Has("Noise.ogg"));
}

}  // namespace
}  // namespace velvaro
