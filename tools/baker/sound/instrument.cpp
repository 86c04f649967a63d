/*
 * Reads instruments from XML and synthesizes single notes from them. A note is the sum of its
 * voices. For each sample, Frequency gives the pitch at that moment, a tone or noise source turns
 * it into a wave, and Envelope scales the result. The sources carry state from sample to sample,
 * so each voice of each note starts with a fresh one and must be stepped in order.
 */
#include "baker/sound/instrument.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace ruvenhall::baker {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr double HighestFrequency = 14000;
constexpr double VibratoRate = 5.2;
/// A player lets a note settle before shaking it.
constexpr double VibratoOnset = 0.45;

Voice ReadVoice(const XmlSource& source, pugi::xml_node node) {
    // Maps attribute names to fields, so a new setting needs just an entry here and a field in
    // Voice.
    static const std::map<std::string_view, float Voice::*> Settings{
        {"level", &Voice::level},     {"ratio", &Voice::ratio},        {"attack", &Voice::attack},
        {"decay", &Voice::decay},     {"sustain", &Voice::sustain},    {"release", &Voice::release},
        {"damping", &Voice::damping}, {"slide", &Voice::slide},        {"slideTime", &Voice::slideTime},
        {"vibrato", &Voice::vibrato}, {"resonance", &Voice::resonance}};

    Voice voice;
    if (std::string_view(node.name()) == "tone") {
        // A tone without harmonics listed is a plain sine. The list must not end up empty, since
        // PlayNote takes a voice without harmonics for noise.
        const std::string_view harmonics = node.attribute("harmonics").as_string("1");
        voice.harmonics = source.Numbers(node, harmonics, Words(harmonics).size());
    } else if (std::string_view(node.name()) != "noise") {
        source.Fail(node, "an instrument is made of <tone> and <noise>");
    }
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (Settings.contains(name))
            voice.*Settings.at(name) = source.Number(node, attribute.name(), 0);
        else if (name != "harmonics")
            source.Fail(node, fmt::format("a voice has no \"{}\"", name));
    }
    // The envelope, the slide and the filter divide by these, and a ratio of 0 would give a
    // frequency of 0, by which ToneSource divides.
    if (std::min({voice.ratio, voice.attack, voice.decay, voice.release, voice.slideTime, voice.resonance}) <=
        0)
        source.Fail(node, "times, the ratio and the resonance must be above 0");
    return voice;
}

double SmoothStep(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double Envelope(const Voice& voice, double time, double held) {
    const double body = std::lerp(double(voice.sustain), 1.0, std::exp(-time / voice.decay));
    // While the note is held the argument is negative and clamps to 0, so this stays 1. Halfway
    // through the release it is 0.5, which its square below turns into a quarter of the level.
    const double left = 1 - SmoothStep((time - held) / voice.release);
    return voice.level * SmoothStep(time / voice.attack) * body * left * left;
}

double Frequency(const Voice& voice, int pitch, double time) {
    // In semitones. The slide shrinks towards 0, and the vibrato swings to either side once it has
    // faded in.
    const double bend = voice.slide * std::exp(-time / voice.slideTime) +
                        voice.vibrato * SmoothStep(time / VibratoOnset) * std::sin(Turn * VibratoRate * time);
    // Pitch 81 is 12 semitones above 69 and gives 880 Hz. The cap keeps the result below half the
    // sample rate, where the tangent in NoiseSource would break down.
    return std::min(440 * voice.ratio * std::exp2((pitch - 69 + bend) / 12), HighestFrequency);
}

class ToneSource {
public:
    explicit ToneSource(const Voice& voice)
        : m_voice(voice), m_dulling(std::exp(-double(voice.damping) / SampleRate)) {}

    double Next(double frequency) {
        // Adding up the phase keeps the wave unbroken while the frequency slides. Working it out
        // from the time alone would make it jump.
        m_phase += Turn * frequency / SampleRate;
        m_brightness *= m_dulling;
        // sin((n + 1)x) = 2 cos(x) sin(nx) - sin((n - 1)x) gives each harmonic from the two below it.
        const double twiceCosine = 2 * std::cos(m_phase);
        double sum = 0, weight = 1, below = 0, sine = std::sin(m_phase);
        // Leaves out harmonics above the highest frequency, which could otherwise fold back as
        // false tones: at 440 Hz, 31 remain.
        const auto audible = std::min(m_voice.harmonics.size(), std::size_t(HighestFrequency / frequency));
        for (std::size_t harmonic = 0; harmonic < audible; ++harmonic) {
            sum += m_voice.harmonics[harmonic] * weight * sine;
            // The fundamental has weight 1 and each further harmonic one more factor of the
            // brightness. With a damping of 2, after one second the second harmonic is at 0.135
            // and the third at 0.018.
            weight *= m_brightness;
            below = std::exchange(sine, twiceCosine * sine - below);
        }
        return sum;
    }

private:
    const Voice& m_voice;
    double m_dulling;
    double m_brightness = 1;
    double m_phase = 0;
};

/// White noise through two state-variable band filters, about as loud wherever the band lies.
class NoiseSource {
public:
    explicit NoiseSource(const Voice& voice) : m_width(1 / voice.resonance) {}

    double Next(double frequency) {
        const double gain = std::tan(std::numbers::pi * frequency / SampleRate);
        double value = 2.0 * double(m_noise()) / std::minstd_rand::max() - 1;
        for (auto& [band, low] : m_stages) {
            const double output = (gain * (value - low) + band) / (1 + gain * (gain + m_width));
            band = 2 * output - band;
            low += 2 * gain * output;
            // Scaling by the width gives each stage a gain of 1 at the centre of its band.
            value = output * m_width;
        }
        // A narrow or low band lets less of the noise through, so this makes up for the loss.
        return value / std::sqrt(gain * m_width);
    }

private:
    double m_width;
    std::pair<double, double> m_stages[2];
    // Always the same sequence, so that every bake gives the same file.
    std::minstd_rand m_noise;
};

void AddVoice(const Voice& voice, auto source, int pitch, double held, std::vector<float>& samples) {
    // A voice that does not sustain is cut once it is 80 dB down.
    const double end = std::min(held + voice.release, voice.sustain > 0 ? HUGE_VAL : 9.2 * voice.decay);
    const auto count = std::size_t(end * SampleRate);
    // Voices differ in length, so the buffer only ever grows and the shorter ones leave its end as
    // it is.
    samples.resize(std::max(samples.size(), count));
    for (std::size_t index = 0; index < count; ++index) {
        const double time = double(index) / SampleRate;
        samples[index] += float(source.Next(Frequency(voice, pitch, time)) * Envelope(voice, time, held));
    }
}

} // namespace

void ReadInstruments(const XmlSource& source, Instruments& instruments) {
    for (const pugi::xml_node node : source.Root().children("instrument")) {
        // A later instrument of the same name replaces the earlier one instead of adding voices to
        // it.
        Instrument& instrument = instruments[node.attribute("name").value()] = {};
        for (const pugi::xml_node voice : node.children())
            instrument.push_back(ReadVoice(source, voice));
    }
}

std::vector<float> PlayNote(const Instrument& instrument, int pitch, double seconds) {
    std::vector<float> samples;
    for (const Voice& voice : instrument)
        if (voice.harmonics.empty())
            AddVoice(voice, NoiseSource(voice), pitch, seconds, samples);
        else
            AddVoice(voice, ToneSource(voice), pitch, seconds, samples);
    return samples;
}

} // namespace ruvenhall::baker
