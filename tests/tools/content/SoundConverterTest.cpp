#include <gmock/gmock.h>

#include "content/sound/SoundConverter.h"
#include "content/sound/SoundError.h"
#include "content/sound/Wave.h"
#include "engine/audio/OggDecoder.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"

namespace bb {
namespace {

constexpr const char* TUNE_HEADER = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\n";

class SoundConverterTest : public testing::Test {
protected:
    // Converts the source and decodes the result as the game would.
    Wave Convert(const std::string& name, const std::string& source) {
        EXPECT_TRUE(Files::Write(Path(name), source));
        const double seconds = ConvertSound(Path(name), Path("sound"));
        const auto decoder = OggDecoder::Open(Ogg());
        Wave wave{decoder->Channels(), {}};
        for (const int16_t sample : decoder->Read(decoder->Frames(), false)) {
            wave.Samples.push_back(static_cast<float>(sample) / INT16_MAX);
        }
        EXPECT_NEAR(wave.Seconds(), seconds, 1e-4);
        return wave;
    }

    std::string Ogg() const { return Files::Read(Path("sound")).value_or(""); }
    std::string Path(const std::string& name) const { return _folder.Path() + "/" + name; }

private:
    TemporaryFolder _folder;
};

TEST_F(SoundConverterTest, EffectsComeOutEquallyLoudTrimmedAndTheSameEveryTime) {
    const Wave loud = Convert("loud.sfx", "synth 0.3 sine 440");
    const std::string faint = "# Two layers.\nsynth 0.3 pinknoise gain -30\nsynth 0.1 sine 900 gain -50\nmix pad 0 2";
    const Wave quiet = Convert("quiet.sfx", faint);
    EXPECT_NEAR(quiet.Loudness(0.1) / loud.Loudness(0.1), 1, 0.1);
    EXPECT_NEAR(quiet.Seconds(), 0.3, 0.01);

    const std::string first = Ogg();
    Convert("quiet.sfx", faint);
    EXPECT_TRUE(Ogg() == first);
}

TEST_F(SoundConverterTest, ALoopIsAsLongAsItIsWrittenAndItsLastNoteRingsIntoItsStart) {
    Wave tune = Convert("tune.abc", std::string(TUNE_HEADER) + "K:C\n%%MIDI program 46\nz4 | z2 c z/ c/4 z/4 |\n");
    EXPECT_DOUBLE_EQ(tune.Seconds(), 4);
    EXPECT_EQ(tune.Channels, 2);
    tune.Samples.resize(tune.SamplesIn(0.1));
    EXPECT_GT(tune.Peak(), 0.02);

    const Wave hum = Convert("hum.sfx", "synth 1.5 sine 50.25\nloop 1");
    EXPECT_DOUBLE_EQ(hum.Seconds(), 1);
    EXPECT_NEAR(hum.Samples.front(), hum.Samples.back(), 0.02);
}

TEST_F(SoundConverterTest, AJingleIsMonoAndEndsWhenItHasRungOut) {
    const Wave jingle =
        Convert("ding.abc", std::string(TUNE_HEADER) + "R:jingle\nK:C\n%%MIDI program 13\nc z3 | z4 |\n");
    EXPECT_EQ(jingle.Channels, 1);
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
            ADD_FAILURE() << "it was converted";
        } catch (const SoundError& error) {
            EXPECT_EQ(error.Line, fault.Line);
            EXPECT_THAT(error.what(), testing::HasSubstr(fault.Reason));
        }
    }
    EXPECT_FALSE(Files::Read(Path("written")));
}

} // namespace
} // namespace bb
