/*
 * Turns a score into a finished stereo recording and encodes it as a WAV file. Perform mixes the
 * notes, adds the reverb, folds the tail of a loop back to its start, sets the loudness and trims
 * the end of an effect. The order matters: folding changes the levels that are measured, and the
 * trim compares against full scale, which means something only once the gain is applied.
 */
#include "baker/sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace ruvenhall::baker {
namespace {

constexpr float Ceiling = -1;
/// Where the tail of an effect is cut, in decibels below full scale.
constexpr float Silence = -60;

float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

std::size_t Frames(double seconds) {
    return std::size_t(std::lround(seconds * SampleRate));
}

Recording PlayNotes(const Score& score) {
    // Music comes back to the same few notes, so each is worked out once.
    std::map<std::tuple<std::string, int, double>, std::vector<float>> played;
    Recording mix(Frames(score.length));
    for (const Note& note : score.notes) {
        std::vector<float>& samples = played[{note.instrument, note.pitch, note.length}];
        // An empty entry has just been made by the lookup, so its note is still to be played.
        if (samples.empty())
            samples = PlayNote(score.instruments.at(note.instrument), note.pitch, note.length);

        // Spreads the note with equal power: a pan of -1 is all left, and 0 gives each side 0.707
        // of the level.
        const float angle = (note.pan + 1) * std::numbers::pi_v<float> / 4;
        const float left = note.level * std::cos(angle), right = note.level * std::sin(angle);
        std::size_t frame = Frames(note.start);
        // Releases may ring on past the score's length, so the mix grows to hold them.
        mix.resize(std::max(mix.size(), frame + samples.size()));
        for (const float sample : samples) {
            mix[frame][0] += sample * left;
            mix[frame++][1] += sample * right;
        }
    }
    return mix;
}

/// A room of eight echoes that feed one another and lose their treble first.
void AddReverb(Recording& mix, float amount, float ringing) {
    struct Echo {
        std::vector<float> line;
        float feedback = 0;
        float heard = 0;
    };
    constexpr float Treble = 0.55f;
    constexpr float BassCut = 0.03f;
    std::vector<Echo> echoes;
    // Delays in samples, without common factors, so that the repeats seldom coincide. The feedback
    // makes each echo lose 60 dB in `ringing` seconds: at 1 second, the delay of 2203 loses about
    // 3 dB a pass, a factor of 0.71.
    for (const int delay : {887, 1129, 1361, 1613, 1907, 2203, 2549, 2903})
        echoes.push_back(
            {std::vector<float>(delay), FromDecibels(-60 * float(delay) / SampleRate / ringing)});

    mix.resize(mix.size() + Frames(1.5 * ringing));
    float bass = 0;
    for (std::size_t frame = 0; frame < mix.size(); ++frame) {
        // Bass would only make the room boom.
        const float dry = mix[frame][0] + mix[frame][1];
        bass += BassCut * (dry - bass);
        float sum = 0;
        for (Echo& echo : echoes) {
            // The slot still holds what was written one full delay ago. All echoes are read before
            // the next loop overwrites any, because each needs the sum of them all.
            echo.heard += Treble * (echo.feedback * echo.line[frame % echo.line.size()] - echo.heard);
            sum += echo.heard;
        }
        for (std::size_t index = 0; index < echoes.size(); ++index) {
            Echo& echo = echoes[index];
            const float sign = index % 4 < 2 ? 1 : -1;
            // Taking away a quarter of the sum mixes the echoes without changing their energy. If
            // one is 1 and the rest 0, it becomes 0.75 and the other seven -0.25, whose squares
            // still add up to 1. The decay is thus left to the feedback and the treble loss.
            echo.line[frame % echo.line.size()] =
                sign * (dry - bass) + echo.heard - 2 * sum / float(echoes.size());
            mix[frame][index % 2] += amount * echo.heard / 4;
        }
    }
}

void WrapRound(Recording& mix, std::size_t length) {
    for (std::size_t frame = length; frame < mix.size(); ++frame)
        for (const int side : {0, 1})
            mix[frame % length][side] += mix[frame][side];
    mix.resize(length);
}

float PeakOf(const std::array<float, 2>& frame) {
    return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

void SetLoudness(Recording& mix, float loudness) {
    const std::size_t window = Frames(0.1);
    const auto power = [&](std::size_t frame) {
        return (double(mix[frame][0]) * mix[frame][0] + double(mix[frame][1]) * mix[frame][1]) / 2;
    };
    double running = 0, loudest = 0;
    float peak = 0;
    for (std::size_t frame = 0; frame < mix.size(); ++frame) {
        // Keeps the sum over the last 0.1 seconds by adding the new frame and dropping the one
        // that leaves the window.
        running += power(frame) - (frame < window ? 0 : power(frame - window));
        loudest = std::max(loudest, running);
        peak = std::max(peak, PeakOf(mix[frame]));
    }
    // Silence has no level to scale, and the gain would divide by zero.
    if (peak == 0)
        return;
    // The peak limit wins over the wanted loudness. For -14 dB with a loudest window of 0.1 the
    // gain would be 2, but a peak of 0.6 holds it to 1.49.
    const float gain = std::min(FromDecibels(loudness) / float(std::sqrt(loudest / double(window))),
                                FromDecibels(Ceiling) / peak);
    for (auto& [left, right] : mix) {
        left *= gain;
        right *= gain;
    }
}

void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int index = 0; index < size; ++index)
        bytes += char(value >> (8 * index));
}

} // namespace

Recording Perform(const Score& score) {
    Recording mix = PlayNotes(score);
    if (score.reverb > 0)
        AddReverb(mix, score.reverb, score.reverbTime);
    if (score.loop)
        WrapRound(mix, Frames(score.length));
    SetLoudness(mix, score.loudness);
    // A loop keeps its exact length, and an effect keeps at least one frame.
    while (!score.loop && mix.size() > 1 && PeakOf(mix.back()) < FromDecibels(Silence))
        mix.pop_back();
    return mix;
}

std::string EncodeWav(const Recording& recording) {
    constexpr std::size_t Channels = 2, SampleBytes = 2, FrameBytes = Channels * SampleBytes,
                          Uncompressed = 1;
    std::string format;
    AppendLittleEndian(format, Uncompressed, 2);
    AppendLittleEndian(format, Channels, 2);
    AppendLittleEndian(format, SampleRate, 4);
    AppendLittleEndian(format, SampleRate * FrameBytes, 4);
    AppendLittleEndian(format, FrameBytes, 2);
    AppendLittleEndian(format, 8 * SampleBytes, 2);

    std::string samples;
    for (const auto& frame : recording)
        for (const float sample : frame)
            AppendLittleEndian(samples, std::size_t(std::lround(sample * 32767)), SampleBytes);

    // A chunk is its name, the size of its body in four bytes, and the body. The outer size
    // therefore counts the WAVE tag and both inner chunks with their headers.
    const auto chunk = [](std::string name, const std::string& body) {
        AppendLittleEndian(name, body.size(), 4);
        return name + body;
    };
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

} // namespace ruvenhall::baker
