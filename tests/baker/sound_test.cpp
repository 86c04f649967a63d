/*
 * Reads short scores, performs them and checks the notes, the sound and the WAV bytes. Read wraps
 * a section in a fixed score with one instrument and two chords, Solo wraps notes in a section for
 * that instrument, and Perform turns the result into frames. The sound is judged by measurements
 * such as zero crossings and peaks, so the tests do not depend on exact samples.
 */
#include <fmt/format.h>

#include <cmath>

#include "baker/sound/mixer.h"
#include "workshop.h"

namespace ruvenhall::baker {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Sound : public Workshop {
protected:
    // The section always lands on the third line of the file, which is the line that the fault
    // test expects.
    Score Read(const std::string& attributes, const std::string& section) const {
        Write("score.xml", fmt::format(R"(<score {}>
            <instrument name="pipe"><tone sustain="1" attack=".01" release=".2"/></instrument>
            <chord name="C">C4 E4</chord><chord name="F">F4 A4</chord>{}</score>)",
                                       attributes, section));
        return ReadScore(XmlSource(Source("score.xml")), {});
    }

    static std::string Solo(const std::string& notes) {
        return R"(<section><part instrument="pipe">)" + notes + "</part></section>";
    }

    // Looks at the first channel only.
    static float Peak(const Recording& recording) {
        float peak = 0;
        for (const auto& frame : recording)
            peak = std::max(peak, std::abs(frame[0]));
        return peak;
    }
};

TEST_F(Sound, PatternsFollowTheChordsAndSectionsFollowEachOther) {
    // At tempo 120 a beat lasts half a second and a bar of two beats one second. The pattern picks
    // notes 1 and 2 of each chord and transposes them by 12, so C4 (60) and E4 (64) become 72 and
    // 76. The second section starts at 2 seconds, after two chords. Its half-beat rest also sets
    // the length of the pair after it, 0.25 seconds, until C5 states its own.
    const Score score =
        Read(R"(tempo="120" bar="2")",
             R"(<section chords="C F"><part instrument="pipe" transpose="12">1 2@.5</part></section>)" +
                 Solo("r:.5 F#4+Bb3 C5:1 |"));
    std::string notes;
    for (const Note& note : score.notes)
        notes += fmt::format("{}:{}+{}@{} ", note.pitch, note.start, note.length, note.level);
    EXPECT_EQ(
        notes,
        "72:0+0.5@1 76:0.5+0.5@0.5 77:1+0.5@1 81:1.5+0.5@0.5 66:2.25+0.25@1 58:2.25+0.25@1 72:2.5+0.5@1 ");
    EXPECT_EQ(score.length, 3);
}

TEST_F(Sound, AnEffectIsInTuneAtItsLoudnessAndNeverClips) {
    const Recording recording = Perform(Read(R"(loudness="-20")", Solo("A4:1")));
    int cycles = 0;
    // Counts the falls through zero in one second, which for A4 is its 440 cycles.
    for (int frame = 1; frame < SampleRate; ++frame)
        cycles += int(recording[frame - 1][0] > 0 && recording[frame][0] <= 0);
    EXPECT_EQ(cycles, 440);
    // A level of -20 dB is an RMS of 0.1, and a sine peaks at the root of 2 times its RMS. At 0 dB
    // the peak would be 1.41, so there the level has to be held back.
    EXPECT_NEAR(Peak(recording), 0.1 * std::sqrt(2), 0.001);
    EXPECT_NEAR(recording.front()[0], 0, 0.002);
    EXPECT_NEAR(recording.back()[0], 0, 0.002);

    EXPECT_LT(Peak(Perform(Read(R"(loudness="0")", Solo("A4:1")))), 0.9);
}

TEST_F(Sound, ALoopSoundsLikeTheSecondTimeThrough) {
    const std::string room = R"(reverb=".5" reverbTime=".4" )";
    const Recording loop = Perform(Read(room + R"(loop="true")", Solo("C4:.5 G4")));
    // In the second pass the reverb of the first is still sounding, just as it is when a loop
    // comes round.
    const Recording twice = Perform(Read(room, Solo("C4:.5 G4 C4 G4")));
    ASSERT_EQ(loop.size(), SampleRate);
    const Recording second(twice.begin() + SampleRate, twice.begin() + 2 * SampleRate);
    // The two recordings are levelled separately, so only their shape can be compared, after
    // scaling by the ratio of their peaks.
    const float gain = Peak(loop) / Peak(second);
    for (int frame = 0; frame < SampleRate; ++frame)
        ASSERT_NEAR(loop[frame][0], gain * second[frame][0], 0.0001) << frame;
}

TEST_F(Sound, AWavFileIsSixteenBitStereo) {
    using namespace std::string_literals;
    // One frame is 4 bytes, and 36 header bytes more make the size 0x28. The rate 0xAC44 is
    // 44,100, and four times that is the byte rate 0x2B110. Samples scale by 32,767, so -1 becomes
    // 0x8001. The s suffix keeps the zero bytes, at which a plain C string would end.
    EXPECT_EQ(EncodeWav({{1, -1}}),
              "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xAC\0\0\x10\xB1\2\0\4\0\x10\0"
              "data\4\0\0\0\xFF\x7F\x01\x80"s);
}

TEST_F(Sound, AFaultNamesItsFileAndLine) {
    // The bare "1" fails because its section has no chords to pick from, while the same digit is
    // fine in a section that has them.
    const std::pair<std::string, std::string> cases[] = {
        {Solo("H4"), "\"H4\" is not a note"},
        {Solo("1"), "\"1\" is not a note"},
        {Solo("C4:3 | C4"), "a bar line falls on beat 3"},
        {R"(<section chords="C"><part instrument="pipe">1:3</part></section>)", "3 beats do not go into"},
        {R"(<section chords="G"/>)", "there is no chord \"G\""},
        {R"(<section><part instrument="gong">C4</part></section>)", "there is no instrument \"gong\""},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Read("", fault.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("score.xml:3: " + fault.second)));
}

} // namespace
} // namespace ruvenhall::baker
