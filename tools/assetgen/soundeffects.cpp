// SPDX-License-Identifier: GPL-3.0-or-later
// The sound effects, synthesised: short, soft-edged and normalised to the same peak, so no
// effect startles a child more than another. 44.1 kHz mono 16-bit PCM WAV.
#include "assetgen.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <vector>

namespace assetgen {

namespace {

// Builds seven sound effects from sines and filtered noise and writes each as a WAV file. Each
// effect function starts from a silent buffer of fixed length, mixes short parts into it at chosen
// times, fades its edges and returns it. The noisy effects draw on a generator with a fixed seed
// of their own. Levels may run past 1 while mixing, since the writer scales the finished buffer to
// the common peak before turning it into 16-bit samples.
constexpr int Rate = 44100;
constexpr double PeakLevel = 0.84; // about -1.5 dBFS

using Samples = std::vector<double>;

// Scales the raw generator output by hand, because the standard fixes the numbers mt19937 yields
// but not those of its distributions.
class Noise {
public:
    explicit Noise(unsigned seed) : random(seed) {}
    // Uniform in [-1, 1), identical on every standard library.
    double next() { return static_cast<double>(random()) / 2147483648.0 - 1.0; }
    // Uniform in [0, 1): the largest draw, 2^32 - 1, still lands below 1, so ranges built on it
    // exclude their upper end.
    double unit() { return static_cast<double>(random()) / 4294967296.0; }

private:
    std::mt19937 random;
};

Samples silence(double seconds)
{
    // The count is cut down to a whole sample: 0.012 s gives 529, from 529.2.
    return Samples(static_cast<std::size_t>(seconds * Rate), 0.0);
}

// Band-pass biquad (constant peak gain), the usual audio cookbook form.
class BandPass {
public:
    // The centre must lie between 0 and half the sample rate, and q above 0. A larger q gives a
    // narrower band, so noise sounds closer to a pitch.
    BandPass(double centre, double q)
    {
        const double w = 2 * M_PI * centre / Rate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    double step(double x)
    {
        // This form has no term for the previous input, so x1 is kept only to become x2 on the
        // next step. The history must shift after y is computed, older value first.
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    double b0, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

class LowPass {
public:
    // One-pole smoother: each step moves the state a fraction k towards the input. A cutoff of 900
    // Hz gives k of about 0.12, one of 180 Hz about 0.025, which follows the input far more
    // slowly.
    explicit LowPass(double cutoff) : k(1 - std::exp(-2 * M_PI * cutoff / Rate)) {}
    double step(double x) { return state += k * (x - state); }

private:
    double k;
    double state = 0;
};

// Adds on top of what the mix already holds. The mix never grows: whatever part runs past its end
// is dropped. The start time must not be negative, as it becomes an unsigned index.
void addAt(Samples& mix, const Samples& part, double atSeconds, double gain = 1.0)
{
    const auto start = static_cast<std::size_t>(atSeconds * Rate);
    for (std::size_t i = 0; i < part.size() && start + i < mix.size(); ++i) {
        mix[start + i] += part[i] * gain;
    }
}

// A decaying tone with a few harmonics: a wooden or glassy "tock".
Samples struck(double frequency, double seconds, double decay,
               std::initializer_list<std::pair<double, double>> partials)
{
    Samples out = silence(seconds);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        double value = 0;
        for (const auto& [ratio, level] : partials) {
            // The decay is multiplied by the ratio, so higher partials die sooner, as in a struck
            // bar: with a decay of 6, the partial at ratio 4 fades at 24 per second.
            value +=
                level * std::sin(2 * M_PI * frequency * ratio * t) * std::exp(-t * decay * ratio);
        }
        // A 3 ms ramp from zero avoids a click at the onset.
        const double attack = std::min(1.0, t / 0.003);
        out[i] = value * attack;
    }
    return out;
}

// The noise source is shared by reference, so successive bursts differ, while the filter is new
// for each burst and carries no ringing over from the last one.
Samples noiseBurst(Noise& noise, double seconds, double centre, double q, double decay)
{
    Samples out = silence(seconds);
    BandPass filter(centre, q);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        out[i] = filter.step(noise.next()) * std::exp(-t * decay) * std::min(1.0, t / 0.001);
    }
    return out;
}

// Ramps the gain linearly at both ends, and where the two ramps overlap they multiply. A length of
// zero leaves that end alone and never reaches its division.
void fadeEdges(Samples& samples, double fadeIn, double fadeOut)
{
    const auto in = static_cast<std::size_t>(fadeIn * Rate);
    const auto out = static_cast<std::size_t>(fadeOut * Rate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double gain = 1.0;
        if (i < in) {
            gain = static_cast<double>(i) / in;
        }
        // With out at 100, the last sample gets 1/100 of its level and the one 100 from the end
        // keeps all of it.
        if (i + out > samples.size()) {
            gain *= static_cast<double>(samples.size() - i) / out;
        }
        samples[i] *= gain;
    }
}

void normalise(Samples& samples)
{
    double peak = 0;
    for (const double value : samples) {
        peak = std::max(peak, std::abs(value));
    }
    // A silent buffer stays as it is, which also avoids dividing by zero.
    if (peak > 0) {
        for (double& value : samples) {
            value *= PeakLevel / peak;
        }
    }
}

Samples trash()
{
    Noise noise(101);
    Samples mix = silence(0.9);
    // Paper crumpled, then a soft thud at the bottom of the bin.
    for (int crinkle = 0; crinkle < 40; ++crinkle) {
        // Crinkles start between 0.02 and 0.40 s, so they are over before the thud at 0.45 s.
        const double at = 0.02 + noise.unit() * 0.38;
        addAt(mix, noiseBurst(noise, 0.03, 2500 + noise.unit() * 3500, 3, 180), at,
              0.3 + noise.unit() * 0.5);
    }
    addAt(mix, struck(85, 0.4, 12, {{1, 1.0}, {2.3, 0.3}}), 0.45, 1.6);
    addAt(mix, noiseBurst(noise, 0.2, 300, 1.2, 25), 0.45, 1.2);
    fadeEdges(mix, 0.005, 0.1);
    return mix;
}

Samples applause()
{
    Noise noise(202);
    const double length = 2.7;
    Samples mix = silence(length);
    // Many hands clapping out of step: a crowd swells in and dies away.
    for (int clap = 0; clap < 260; ++clap) {
        const double at = noise.unit() * (length - 0.05);
        // Rises over the first 0.25 s and falls over the last 0.9 s: a clap at 0.1 s gets 0.4, one
        // at 2.25 s gets 0.5.
        const double swell = std::min(1.0, at / 0.25) * std::min(1.0, (length - at) / 0.9);
        addAt(mix, noiseBurst(noise, 0.04, 900 + noise.unit() * 1600, 1.6, 110), at,
              swell * (0.4 + noise.unit() * 0.6));
    }
    fadeEdges(mix, 0.01, 0.3);
    return mix;
}

Samples scatter()
{
    Noise noise(303);
    Samples mix = silence(1.2);
    // Wooden pieces tumbling apart, a little lower each time.
    for (int piece = 0; piece < 14; ++piece) {
        const double at = piece * 0.06 + noise.unit() * 0.03;
        // The base pitch drops from 1300 to 715 Hz over the 14 pieces. The random part, up to 250
        // Hz, exceeds the step of 45, so a single piece can still sound higher than the one
        // before.
        const double pitch = 1300 - piece * 45 + noise.unit() * 250;
        addAt(mix, struck(pitch, 0.18, 35, {{1, 1.0}, {2.76, 0.35}, {5.4, 0.1}}), at,
              0.5 + noise.unit() * 0.5);
        addAt(mix, noiseBurst(noise, 0.02, 3000, 2, 300), at, 0.25);
    }
    fadeEdges(mix, 0.002, 0.15);
    return mix;
}

double noteFrequency(int semitonesFromA4)
{
    // Equal temperament: -9 gives 440 * 2^(-0.75), about 261.6 Hz, which is middle C.
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

Samples puzzleMusic()
{
    // A cheerful marimba tune in C major, 150 beats a minute, then a closing chord: 7.3 s.
    constexpr double Beat = 60.0 / 150.0;
    // The 29 melody slots of 0.2 s end at 5.85 s, where the chord begins. It rings for 1.4 s, to
    // 7.25 s, so a longer melody needs a longer buffer or the chord is cut.
    Samples mix = silence(7.3);
    // Semitones from A4; -100 is a rest. Eighth notes.
    const int melody[] = {-9, -5, -2, -5, -4, 0, -2, -100, -5, -2, 3,  -2, -7, -4, -5,
                          -9, -9, -5, -2, 0,  3, 0,  -2,   -5, -4, -5, -7, -5, -9};
    const int bass[] = {-33, -28, -24, -28, -26, -31, -33, -33};
    double at = 0.05;
    for (const int note : melody) {
        if (note != -100) {
            addAt(mix, struck(noteFrequency(note), 0.8, 6, {{1, 1.0}, {4, 0.25}, {10, 0.05}}), at,
                  0.55);
        }
        // Time advances for a rest too, or the later notes would slip ahead of the bass.
        at += Beat / 2;
    }
    for (int bar = 0; bar < 8; ++bar) {
        // One bass note every two beats, 0.8 s, which is four melody slots.
        addAt(mix, struck(noteFrequency(bass[bar]), 1.0, 3, {{1, 1.0}, {2, 0.3}}),
              0.05 + bar * Beat * 2, 0.45);
    }
    for (const int note : {-21, -9, -5, -2, 3}) {
        addAt(mix, struck(noteFrequency(note), 1.4, 2.5, {{1, 1.0}, {4, 0.15}}), at, 0.35);
    }
    fadeEdges(mix, 0.005, 0.5);
    return mix;
}

Samples fireplace()
{
    Noise noise(404);
    Samples mix = silence(2.6);
    // A low rumble under sharp crackles and a few pops of resin.
    LowPass rumble(180);
    LowPass rumbleSecond(180);
    for (double& value : mix) {
        // Two low-pass steps in series cut the hiss more steeply than one. The rumble is assigned,
        // not added, so it must come before the crackles and pops.
        value = rumbleSecond.step(rumble.step(noise.next())) * 2.2;
    }
    for (int crackle = 0; crackle < 70; ++crackle) {
        addAt(mix, noiseBurst(noise, 0.012, 2000 + noise.unit() * 5000, 1.5, 500),
              noise.unit() * 2.55, 0.3 + noise.unit() * 0.9);
    }
    for (int pop = 0; pop < 5; ++pop) {
        addAt(mix, noiseBurst(noise, 0.05, 700 + noise.unit() * 600, 2.5, 90),
              0.2 + noise.unit() * 2.2, 1.4);
    }
    fadeEdges(mix, 0.25, 0.5);
    return mix;
}

Samples pebble()
{
    Noise noise(505);
    Samples mix = silence(1.2);
    // "Plop": a bubble whose pitch rises fast, a splash, then drops falling back.
    auto plop = [](double from, double to, double seconds) {
        // The pitch glides for the first 60% of the time and then holds: 280 to 1100 Hz within
        // 0.072 s for the 0.12 s plop. The decay scales with the length, leaving under 1% at the
        // end.
        Samples out = silence(seconds);
        double phase = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / Rate;
            const double frequency = from + (to - from) * std::min(1.0, t / (seconds * 0.6));
            // The phase is summed sample by sample so that the wave stays continuous while its
            // frequency moves.
            phase += 2 * M_PI * frequency / Rate;
            out[i] = std::sin(phase) * std::exp(-t * 5.0 / seconds) * std::min(1.0, t / 0.002);
        }
        return out;
    };
    addAt(mix, plop(280, 1100, 0.12), 0.0, 1.0);
    addAt(mix, noiseBurst(noise, 0.6, 2500, 0.7, 9), 0.03, 0.35);
    for (int drop = 0; drop < 6; ++drop) {
        const double pitch = 900 + noise.unit() * 900;
        addAt(mix, plop(pitch, pitch * 1.6, 0.05), 0.25 + noise.unit() * 0.7, 0.25);
    }
    fadeEdges(mix, 0.002, 0.2);
    return mix;
}

Samples mist()
{
    Noise noise(606);
    Samples mix = silence(2.9);
    // A breath of air that swells and settles, under a soft shimmering chord.
    LowPass air(900);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        // Half a sine over the whole length: zero at the start, full at 1.45 s, back to zero at
        // 2.9 s.
        const double swell = std::sin(M_PI * std::min(1.0, t / 2.9));
        mix[i] = air.step(noise.next()) * swell * 1.3;
    }
    for (const int note : {-2, 3, 7, 10}) {
        const double frequency = noteFrequency(note);
        for (std::size_t i = 0; i < mix.size(); ++i) {
            const double t = static_cast<double>(i) / Rate;
            // The chord rises over 0.8 s and falls from 1.7 s on, each note adding at most 0.09 to
            // the air.
            const double envelope = std::min(1.0, t / 0.8) * std::min(1.0, (2.9 - t) / 1.2);
            const double vibrato = 1.0 + 0.003 * std::sin(2 * M_PI * 5.0 * t);
            mix[i] += 0.09 * envelope * std::sin(2 * M_PI * frequency * vibrato * t);
        }
    }
    fadeEdges(mix, 0.05, 0.3);
    return mix;
}

// Takes the samples by value, so scaling them leaves the caller's buffer alone. A failed write
// ends the whole program with status 1.
void writeWav(Samples samples, const std::filesystem::path& path)
{
    normalise(samples);
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](double value) {
        return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767));
    });
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::vector<unsigned char> header;
    // Copies exactly four characters, hence the trailing space in "fmt ".
    auto text = [&header](const char* chars) { header.insert(header.end(), chars, chars + 4); };
    // Emits the low byte first, as WAV requires, whatever the byte order of the machine.
    auto number = [&header](std::uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) {
            header.push_back(static_cast<unsigned char>(value >> (8 * byte)));
        }
    };
    text("RIFF");
    // The size counts everything after this field: 1000 samples make 2000 data bytes, 2036 here
    // and a file of 2044.
    number(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    number(16, 4);
    number(1, 2); // PCM
    number(1, 2); // mono
    number(Rate, 4);
    // Bytes per second, followed by bytes per sample frame and bits per sample. All three must
    // change with the sample format.
    number(Rate * 2, 4);
    number(2, 2);
    number(16, 2);
    text("data");
    number(dataBytes, 4);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(header.data()),
               static_cast<std::streamsize>(header.size()));
    for (const std::int16_t sample : pcm) {
        // Going through unsigned keeps the bit pattern for the split: -2 becomes 0xFFFE, written
        // as FE FF.
        const auto value = static_cast<std::uint16_t>(sample);
        const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
        file.write(bytes, 2);
    }
    if (!file) {
        std::fprintf(stderr, "lexibloc_assetgen: cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

} // namespace

// The folder must exist already, since nothing here creates it. Files of the same name are
// replaced.
void writeSoundEffects(const std::filesystem::path& sons)
{
    writeWav(trash(), sons / "trash.wav");
    writeWav(applause(), sons / "applaud.wav");
    writeWav(scatter(), sons / "cassepuzzle.wav");
    writeWav(puzzleMusic(), sons / "musiquepuzzle.wav");
    writeWav(fireplace(), sons / u8"cheminée.wav");
    writeWav(pebble(), sons / "caillou.wav");
    writeWav(mist(), sons / "brume.wav");
}

} // namespace assetgen
