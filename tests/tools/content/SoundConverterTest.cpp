/*
 * Converts small recipes (.sfx) and tunes (.abc) and judges the decoded result by measurement: its
 * loudness, length, centring, joins and pitch. The fixture writes the source to a temporary
 * folder, converts it and decodes the Ogg file that comes out. Each conversion in a test writes to
 * the same output path, so Ogg() holds the latest one only. The last test needs no fixture, as it
 * walks the shipped sources and takes their sounds from the media cache.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "content/sound/Loudness.h"
#include "content/sound/SoundConverter.h"
#include "content/sound/SoundError.h"
#include "content/sound/Wave.h"
#include "content/source/Folders.h"
#include "content/source/MediaCache.h"
#include "engine/audio/OggDecoder.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"

namespace bb {
namespace {

constexpr const char* TUNE_HEADER = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\n";

// Decodes a sound as the game would. Plain loops over pointers keep an unoptimised build quick over all the music.
Wave Decoded(const std::string& ogg) {
    const auto decoder = OggDecoder::Open(ogg);
    const std::vector<int16_t> samples = decoder->Read(decoder->Frames(), false);
    Wave wave{decoder->Channels(), std::vector<float>(samples.size())};
    const int16_t* from = samples.data();
    float* to = wave.Samples.data();
    for (size_t i = 0, count = samples.size(); i < count; ++i) {
        to[i] = static_cast<float>(from[i]) / INT16_MAX;
    }
    return wave;
}

// The share of the clearly heard samples that lie above the centre: near a half unless the sound is one-sided.
double AboveCentre(const Wave& wave) {
    // Samples within a twentieth of the peak count for neither side, so silence and faded ends do
    // not sway the share.
    const float heard = wave.Peak() / 20;
    const float* samples = wave.Samples.data();
    size_t above = 0;
    size_t below = 0;
    for (size_t i = 0, count = wave.Samples.size(); i < count; ++i) {
        above += samples[i] > heard ? 1 : 0;
        below += samples[i] < -heard ? 1 : 0;
    }
    // For a silent wave both counts are 0, and the floor of 1 makes the answer 0 instead of a
    // division by zero.
    return static_cast<double>(above) / static_cast<double>(std::max<size_t>(1, above + below));
}

// How often the sound swings up through the centre, from well below it to well above, in that stretch.
int Swings(const Wave& wave, double from, double to) {
    const float clear = wave.Peak() / 10;
    int swings = 0;
    bool below = false;
    for (size_t i = wave.SamplesIn(from); i < std::min(wave.Samples.size(), wave.SamplesIn(to)); ++i) {
        if (below && wave.Samples[i] > clear) {
            ++swings;
        }
        // Between the two thresholds the last state is kept, so ripples about the centre add no
        // swings. With a peak of 1, the samples -0.5, 0.05, -0.05, 0.5 make one swing.
        below = wave.Samples[i] < -clear ? true : (wave.Samples[i] > clear ? false : below);
    }
    return swings;
}

class SoundConverterTest : public testing::Test {
protected:
    Wave Convert(const std::string& name, const std::string& source) {
        EXPECT_TRUE(Files::Write(Path(name), source));
        // A SoundError thrown here passes through to the caller, which the test of faulty sources
        // relies on.
        const double seconds = ConvertSound(Path(name), Path("sound"));
        Wave wave = Decoded(Ogg());
        EXPECT_NEAR(wave.Seconds(), seconds, 1e-4);
        return wave;
    }

    std::string Ogg() const { return Files::Read(Path("sound")).value_or(""); }
    std::string Path(const std::string& name) const { return _folder.Path() + "/" + name; }

private:
    TemporaryFolder _folder;
};

TEST_F(SoundConverterTest, SoundsComeOutEquallyLoudTrimmedAndTheSameEveryTime) {
    // The pad effect adds two seconds of silence at the end, yet the result must last about 0.3 s,
    // which shows that the silence is trimmed.
    const std::string faint = "# Two layers.\nsynth 0.3 pinknoise gain -30\nsynth 0.1 sine 900 gain -50\nmix pad 0 2";
    const Wave quiet = Convert("quiet.sfx", faint);
    EXPECT_NEAR(quiet.Seconds(), 0.3, 0.03);
    // Kept now, because the next conversion overwrites the file.
    const std::string first = Ogg();
    const Wave sounds[] = {Convert("loud.sfx", "synth 0.3 sine 440"), quiet,
                           Convert("tick.sfx", "synth 0.02 square 3000"),
                           Convert("drone.sfx", "synth 2 brownnoise gain -20\nloop 1.5"),
                           Convert("tune.abc", std::string(TUNE_HEADER) + "K:C\n%%MIDI program 0\nc2 e2 | g4 |\n")};
    for (const Wave& sound : sounds) {
        EXPECT_NEAR(HeardLoudness(sound), STANDARD_LOUDNESS, 0.5) << sound.Seconds();
    }

    Convert("quiet.sfx", faint);
    // The recipe contains noise, so equal bytes show that it comes out the same on each run. A
    // plain truth check keeps a failure from printing the binary data.
    EXPECT_TRUE(Ogg() == first);
}

TEST_F(SoundConverterTest, ALoopIsAsLongAsItIsWrittenAndItsLastNoteRingsIntoItsStart) {
    // Two bars of 2 s make 4 s. The first bar is a rest and the last note ends 0.125 s before the
    // end, so whatever is heard in the first 0.1 s is that note's ringing, carried round to the
    // start.
    Wave tune = Convert("tune.abc", std::string(TUNE_HEADER) + "K:C\n%%MIDI program 46\nz4 | z2 c z/ c/4 z/4 |\n");
    EXPECT_DOUBLE_EQ(tune.Seconds(), 4);
    EXPECT_EQ(tune.Channels, 2);
    tune.Samples.resize(tune.SamplesIn(0.1));
    EXPECT_GT(tune.Peak(), 0.02);

    // After 1 s the sine has made 50.25 cycles and stands at its peak, though it began at zero. A
    // bare cut there would jump on each repeat, so front and back must have been blended to meet.
    const Wave hum = Convert("hum.sfx", "synth 1.5 sine 50.25\nloop 1");
    EXPECT_DOUBLE_EQ(hum.Seconds(), 1);
    EXPECT_NEAR(hum.Samples.front(), hum.Samples.back(), 0.02);
}

TEST_F(SoundConverterTest, AnOffCentreSoundIsCentredWithoutAClickAtEitherEnd) {
    struct Case {
        const char* Source;
        bool Repeats;
    };
    // The number after the pitch of a sine raises it off the centre, by 50 and 40 percent here.
    const Case cases[] = {
        {"synth 0.4 sine 300 50", false},
        {"synth 0.3 triangle 1150/230 fade t 0.02 0.3 0.279", false},
        {"synth 0.2 exp 400 fade t 0.01 0.2 0.19", false},
        {"synth 1.5 sine 50.25 40\nloop 1", true},
    };
    for (const Case& raised : cases) {
        SCOPED_TRACE(raised.Source);
        const Wave sound = Convert("raised.sfx", raised.Source);
        EXPECT_LT(std::abs(Offset(sound)), 0.005);
        EXPECT_NEAR(AboveCentre(sound), 0.5, 0.15);
        // The end of a loop runs into its own start, so the two need only match each other. A
        // sound played once is met by silence on both sides and has to begin and end near zero.
        if (raised.Repeats) {
            EXPECT_NEAR(sound.Samples.front(), sound.Samples.back(), 0.02);
        } else {
            EXPECT_NEAR(sound.Samples.front(), 0, 0.005);
            EXPECT_NEAR(sound.Samples.back(), 0, 0.005);
        }
    }
}

TEST_F(SoundConverterTest, ASweepFallsOrRisesAsWrittenWhateverTheShape) {
    struct Case {
        const char* Source;
        double Ratio;
    };
    // From 1600 to 400 Hz in 0.4 s, the first tenth of a second has some 2.8 times as many swings as the last.
    const Case cases[] = {
        {"synth 0.4 sawtooth 1600/400", 2.8},     {"synth 0.4 triangle 1600/400", 2.8},
        {"synth 0.4 square 1600/400", 2.8},       {"synth 0.4 sine 1600/400", 2.8},
        {"synth 0.4 sawtooth 400/1600", 1 / 2.8},
    };
    for (const Case& sweep : cases) {
        SCOPED_TRACE(sweep.Source);
        const Wave sound = Convert("sweep.sfx", sweep.Source);
        // The pitch changes by an equal factor in equal times: fourfold in 0.4 s is a factor of
        // 1.41 per tenth of a second. The first and last tenths lie three such steps apart, and
        // 1.41 cubed is about 2.8. The floor of 1 avoids dividing by zero when no swing is found.
        EXPECT_NEAR(Swings(sound, 0, 0.1) / static_cast<double>(std::max(1, Swings(sound, 0.3, 0.4))), sweep.Ratio,
                    sweep.Ratio * 0.15);
    }
}

TEST_F(SoundConverterTest, AJingleIsMonoAndEndsWhenItHasRungOut) {
    const Wave jingle =
        Convert("ding.abc", std::string(TUNE_HEADER) + "R:jingle\nK:C\n%%MIDI program 13\nc z3 | z4 |\n");
    EXPECT_EQ(jingle.Channels, 1);
    // The two bars are written as 4 s, but a jingle stops once its half-second note has died away.
    EXPECT_LT(jingle.Seconds(), 2);
}

TEST_F(SoundConverterTest, AFaultySourceIsRefusedWithItsLineAndReason) {
    struct Case {
        std::string File;
        std::string Source;
        int Line;
        const char* Reason;
    };
    const std::string tone = "synth 0.1 sine 440\n";
    const Case cases[] = {
        {"a.sfx", tone + "mix noiseprof " + Path("written"), 2, "not an effect that a recipe may use"},
        {"a.sfx", tone + "synth sine 440", 2, "needs a length"},
        {"a.sfx", tone + "\nmix lowpass", 3, "sox failed"},
        {"a.sfx", tone + "reverb 50", 2, "starts with synth, mix or loop"},
        {"a.sfx", "mix reverb", 1, "starts with a synth line"},
        {"a.sfx", "# Nothing.", 1, "silent"},
        {"a.abc", std::string(TUNE_HEADER) + "K:C\nCDEF |\nCDE | CDEF |\n", 7, "time units"},
        {"a.abc", "Not a tune.\n", 2, "tune"},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.Source);
        try {
            Convert(fault.File, fault.Source);
            // Reached only when the conversion did not throw.
            ADD_FAILURE() << "it was converted";
        } catch (const SoundError& error) {
            EXPECT_EQ(error.Line, fault.Line);
            EXPECT_THAT(error.what(), testing::HasSubstr(fault.Reason));
        }
    }
    // The noiseprof recipe names this file as its output, so its absence shows that the effect was
    // refused before it could run.
    EXPECT_FALSE(Files::Read(Path("written")));
}

// The built game's sounds, as the content build has converted them.
TEST(ShippedSoundsTest, NoSoundIsOffCentreOrOneSidedAndAllAreEquallyLoud) {
    const MediaCache cache(DefaultMediaCache());
    int sounds = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ShippedSourceFolder())) {
        const std::string file = entry.path();
        if (!file.ends_with(".sfx") && !file.ends_with(".abc")) {
            continue;
        }
        SCOPED_TRACE(std::filesystem::relative(file, ShippedSourceFolder()).string());
        const Wave sound =
            Decoded(Files::Read(cache.ConvertedSound(file, Files::Read(file).value_or("")).Path).value());
        EXPECT_LE(std::abs(Offset(sound)), 0.01);
        EXPECT_NEAR(AboveCentre(sound), 0.5, 0.25);
        EXPECT_NEAR(HeardLoudness(sound), STANDARD_LOUDNESS, 2);
        ++sounds;
    }
    // Without this, a folder in which no sounds were found would pass, as the loop would check
    // nothing.
    EXPECT_GT(sounds, 100);
}

} // namespace
} // namespace bb
