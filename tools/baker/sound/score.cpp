/*
 * Turns the XML of a score into a flat list of notes timed in seconds. Sections follow one another
 * in document order: the chords of a section are looked up first, then its parts are split into
 * steps in beats, repeated to cover the chords and written out as notes with numeric pitches. The
 * running length of the score is also the start of the section being read, so it moves on only
 * after that section's parts are done.
 */
#include "baker/sound/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ruvenhall::baker {
namespace {

// Beats are sums of decimal fractions, so three times 0.3333 must still count as a whole beat or
// nearly so.
constexpr double Tolerance = 1e-4;

/// One word of a part: pitches struck together, or a rest. Times are in beats.
struct Step {
    std::vector<std::string> pitches;
    double start = 0;
    double length = 0;
    float level = 1;
};

/// Cuts `word` at `mark` and returns what came after it.
std::string CutOff(std::string& word, char mark) {
    const std::size_t at = word.find(mark);
    if (at == std::string::npos)
        return {};
    std::string rest = word.substr(at + 1);
    word.resize(at);
    return rest;
}

// Holds references to the source and the score, so both must outlive it. The instruments must
// already be in the score, since each part's instrument is checked against them.
class ScoreReader {
public:
    ScoreReader(const XmlSource& source, Score& score)
        : m_source(source),
          m_score(score),
          m_secondsABeat(60.0 / source.Number(source.Root(), "tempo", 60)),
          m_beatsABar(source.Number(source.Root(), "bar", 4)) {}

    void ReadSection(pugi::xml_node section) {
        m_chords.clear();
        for (const std::string& name : Words(section.attribute("chords").value()))
            m_chords.push_back(Words(Named("chord", name, section).child_value()));

        // A section lasts as long as its chords or its longest part, whichever is more. With 4
        // chords in bars of 4 beats that is at least 16 beats.
        double beats = double(m_chords.size()) * m_beatsABar;
        for (const pugi::xml_node part : section.children("part"))
            beats = std::max(beats, ReadPart(part));
        m_score.length += beats * m_secondsABeat;
    }

private:
    pugi::xml_node Named(const char* tag, const std::string& name, pugi::xml_node user) const {
        const pugi::xml_node node = m_source.Root().find_child_by_attribute(tag, "name", name.c_str());
        if (!node)
            m_source.Fail(user, fmt::format("there is no {} \"{}\"", tag, name));
        return node;
    }

    // Splits a phrase or part into steps that follow each other without gaps. A length stays in
    // force until another is given, while a level holds for its own step only.
    std::vector<Step> ReadSteps(pugi::xml_node node) const {
        std::vector<Step> steps;
        double beat = 0, length = 1;
        for (std::string word : Words(node.child_value())) {
            if (word == "|") {
                // The remainder is taken to the nearest bar, so a beat just under a bar line
                // passes as well as one just over it.
                if (std::abs(std::remainder(beat, m_beatsABar)) > Tolerance)
                    m_source.Fail(node, fmt::format("a bar line falls on beat {}", beat));
                continue;
            }
            const std::string level = CutOff(word, '@');
            if (const std::string beats = CutOff(word, ':'); !beats.empty())
                length = m_source.Numbers(node, beats, 1)[0];
            if (length <= 0)
                m_source.Fail(node, "a note has no length");
            std::ranges::replace(word, '+', ' ');
            // A rest becomes a step without pitches, so it sounds nothing but still takes up time,
            // also at the end of a phrase.
            steps.push_back({Words(word == "r" ? "" : word), beat, length,
                             level.empty() ? 1 : m_source.Numbers(node, level, 1)[0]});
            beat += length;
        }
        if (steps.empty())
            m_source.Fail(node, "there are no notes");
        return steps;
    }

    /// A name such as "F#4", or the number of a note in the chord of the bar that `beat` lies in.
    int PitchOf(std::string name, double beat, pugi::xml_node part) const {
        // The tolerance puts a beat that rounding left just short of a bar line into the bar it
        // begins.
        const auto bar = std::size_t(beat / m_beatsABar + Tolerance);
        // "1" is the first note of the chord. A character below '1' wraps round to a huge number
        // and fails the bounds check, so it is then refused as a note name.
        const auto place = std::size_t(name[0] - '1');
        if (name.size() == 1 && bar < m_chords.size() && place < m_chords[bar].size())
            name = m_chords[bar][place];

        // The place of a letter in this string is its distance from C in semitones, with the gaps
        // standing for the black keys. "F#4" gives 12 * 5 + 5 + 1 = 66.
        const std::size_t letter = std::string_view("C D EF G A B").find(name[0]);
        const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
        const int octave = name.back() - '0';
        if (letter == std::string_view::npos || (name.size() != 2 && !altered) || octave < 0 || octave > 9)
            m_source.Fail(part, fmt::format("\"{}\" is not a note", name));
        return 12 * (octave + 1) + int(letter) + (!altered ? 0 : name[1] == '#' ? 1 : -1);
    }

    /// Returns the part's own length in beats. One that is shorter than the chords is played over and over.
    double ReadPart(pugi::xml_node part) {
        const std::string instrument = part.attribute("instrument").value();
        if (!m_score.instruments.contains(instrument))
            m_source.Fail(part, fmt::format("there is no instrument \"{}\"", instrument));
        const pugi::xml_attribute phrase = part.attribute("phrase");
        const std::vector<Step> steps = ReadSteps(phrase ? Named("phrase", phrase.value(), part) : part);
        const double beats = steps.back().start + steps.back().length;
        // Over 16 beats of chords, a phrase of 8 beats is played twice and one of 6 is refused. A
        // part longer than the chords is played once.
        const double end = std::max(beats, double(m_chords.size()) * m_beatsABar);
        if (std::abs(std::remainder(end, beats)) > Tolerance)
            m_source.Fail(part, fmt::format("{} beats do not go into the section's {}", beats, end));

        const int transpose = int(m_source.Number(part, "transpose", 0));
        const float level = m_source.Number(part, "level", 1);
        const float pan = m_source.Number(part, "pan", 0);
        const double strum = m_source.Number(part, "strum", 0);
        for (long pass = 0; pass < std::lround(end / beats); ++pass)
            for (const Step& step : steps) {
                const double beat = double(pass) * beats + step.start;
                double start = m_score.length + beat * m_secondsABeat;
                for (const std::string& name : step.pitches) {
                    m_score.notes.push_back({instrument, PitchOf(name, beat, part) + transpose, start,
                                             step.length * m_secondsABeat, level * step.level, pan});
                    // The strum is in seconds, whatever the tempo, and delays each pitch of a step
                    // a little more than the one before.
                    start += strum;
                }
            }
        return beats;
    }

    const XmlSource& m_source;
    Score& m_score;
    double m_secondsABeat;
    double m_beatsABar;
    /// The notes of each bar's chord in the section being read.
    std::vector<std::vector<std::string>> m_chords;
};

} // namespace

Score ReadScore(const XmlSource& source, Instruments instruments) {
    const pugi::xml_node root = source.Root();
    Score score{.instruments = std::move(instruments), .loop = root.attribute("loop").as_bool()};
    score.loudness = source.Number(root, "loudness", score.loudness);
    score.reverb = source.Number(root, "reverb", score.reverb);
    score.reverbTime = source.Number(root, "reverbTime", score.reverbTime);
    ReadInstruments(source, score.instruments);

    ScoreReader reader(source, score);
    for (const pugi::xml_node section : root.children("section"))
        reader.ReadSection(section);
    if (score.notes.empty())
        source.Fail(root, "the score is silent");
    return score;
}

} // namespace ruvenhall::baker
