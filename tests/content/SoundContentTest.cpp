/*
 * Checks the shipped sounds and films by decoding their samples and pictures. The fixture sets up
 * the audio prefab, through which the tests ask AudioManager for the clip behind a sound or a
 * tune. Decode splits a clip into channels and Peak measures their loudness, so that clipping,
 * silence and bad loop seams show in any single channel.
 */
#include <numeric>
#include <sndfile.hh>

#include "cafe/sound/AudioManager.h"
#include "engine/core/Resources.h"
#include "engine/render/Screen.h"
#include "engine/video/Film.h"
#include "support/engine/EngineTest.h"

namespace velvaro {
namespace {

using Samples = std::vector<float>;

// One list for each channel.
std::vector<Samples> Decode(const AudioClip& clip) {
    SndfileHandle file(clip.File().c_str());
    Samples mixed(file.frames() * file.channels());
    EXPECT_EQ(file.readf(mixed.data(), file.frames()), file.frames());
    std::vector<Samples> channels(file.channels());
    // The file holds its channels interleaved. In stereo the samples 0, 2, 4 go to the first list
    // and 1, 3, 5 to the second.
    for (size_t i = 0; i < mixed.size(); ++i) channels[i % channels.size()].push_back(mixed[i]);
    return channels;
}

// The largest distance from zero on either side; 0 for an empty span.
float Peak(std::span<const float> samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.f,
                           [](float peak, float sample) { return std::max(peak, std::abs(sample)); });
}

class SoundContent : public EngineTest {
protected:
    SoundContent() { Instantiate("Prefabs/Cafe/Audio", Scene()); }

    // Has to start the tune, because the clip is read from the music source that plays it.
    static const AudioClip& Tune(MusicType type) {
        AudioManager::PlayMusic(type, 0, 1);
        return *AudioManager::Instance()->Music().Clip();
    }
};

TEST_F(SoundContent, EveryEffectHasAClipOfItsOwn) {
    std::set<const AudioClip*> clips;
    // Walks the enum until a value has no name, so the values must run from 0 without gaps; those
    // behind a gap would not be checked.
    for (int i = 0; !EnumName(SoundType(i)).empty(); ++i) {
        const AudioClip* clip = AudioManager::GetSoundAudioClip(SoundType(i));
        // The insertion fails for a clip that an earlier sound already uses.
        EXPECT_TRUE(clip && clips.insert(clip).second) << EnumName(SoundType(i));
    }
}

TEST_F(SoundContent, EveryClipIsAudibleAndDoesNotClip) {
    for (const char* folder : {"Audio", "Video"}) {
        const auto paths = Resources::List(folder, ".ogg");
        EXPECT_FALSE(paths.empty());
        for (const std::string& path : paths) {
            SCOPED_TRACE(path);
            const AudioClip& clip = *AudioClip::Find(path);
            ASSERT_GT(clip.Length(), .1f);
            for (const Samples& samples : Decode(clip))
                EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(.02f), testing::Lt(.95f)));
        }
    }
}

TEST_F(SoundContent, LoopsJoinWithoutAClickOrAGap) {
    std::vector loops{&Tune(MusicType::GameBGM), &Tune(MusicType::GachaBGM)};
    for (const AudioClip* tune : loops) EXPECT_GE(tune->Length(), 45);
    for (const auto type : {SoundType::InStoreEnviroment, SoundType::OutStoreEnviroment}) {
        loops.push_back(AudioManager::GetSoundAudioClip(type));
    }
    constexpr size_t kEdge = 1000;
    for (const AudioClip* clip : loops) {
        SCOPED_TRACE(clip->Path());
        for (const Samples& samples : Decode(*clip)) {
            const auto start = std::span(samples).first(kEdge), end = std::span(samples).last(kEdge);
            // Both ends must be louder than a fiftieth of the channel's peak: with a peak of .5,
            // above .01. A fade or a silence at the seam falls below that.
            EXPECT_GT(std::min(Peak(start), Peak(end)), Peak(samples) / 50);

            Samples steps(kEdge);
            std::adjacent_difference(end.begin(), end.end(), steps.begin());
            // The jump from the last sample back to the first may be no more than the sound's own
            // movement suggests: if the largest step near the end is .01, it must stay below .02.
            // The first entry of steps is left out because adjacent_difference puts a plain sample
            // there, not a difference.
            EXPECT_LT(std::abs(start.front() - end.back()), 2 * Peak(std::span(steps).subspan(1)));
        }
    }
}

TEST_F(SoundContent, FilmsFillTheTallestWindowAndEndWithTheirSound) {
    for (const char* path : {"Video/Intro", "Video/Ad"}) {
        SCOPED_TRACE(path);
        Film film(path);
        EXPECT_NEAR(film.Duration(), AudioClip::Find(path)->Length(), .2);
        // Asks for the picture at the very end, so the film must still have one of full size
        // there.
        const Texture& last = film.PictureAt(film.Duration());
        EXPECT_EQ(Vec2(last.Width(), last.Height()), Vec2(Screen::kDesignSize.x, Screen::kTallestDesignHeight));
    }
}

}  // namespace
}  // namespace velvaro
