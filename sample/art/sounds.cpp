#include <cmath>
#include <numbers>

#include "art/subjects.h"
#include "base/file.h"
#include "formats/wav.h"

namespace tamrel::art {
namespace {

constexpr int kSampleRate = 22050;

/// Sound that starts as silence, and takes notes one over another.
class Score {
public:
    explicit Score(double seconds) : samples(size_t(seconds * kSampleRate)) {}

    /// A plucked string, so many semitones above the A of 220 Hz. It rings round the end, so a loop has no seam.
    void Pluck(double start, int semitones, double loudness, double ringSeconds) {
        const double turnsPerSecond = 2 * std::numbers::pi * 220 * std::exp2(semitones / 12.0);
        for (size_t i = 0; i < size_t(ringSeconds * kSampleRate); ++i) {
            const double time = double(i) / kSampleRate, attack = std::min(1.0, time / 0.004);
            double wave = 0;
            for (const int overtone : {1, 2, 3, 4})
                wave += std::sin(turnsPerSecond * overtone * time) * std::exp(-6 * overtone * time / ringSeconds) /
                        overtone;
            samples[(size_t(start * kSampleRate) + i) % samples.size()] += loudness * attack * wave;
        }
    }

    void Save(const std::string& path) const {
        Waveform sound{.sampleRate = kSampleRate};
        for (const double sample : samples) sound.samples.push_back(int16_t(std::tanh(sample) * INT16_MAX));
        WriteFile(path, WriteWav(sound));
    }

private:
    std::vector<double> samples;
};

Score Theme() {
    constexpr double kBeat = 0.5;
    constexpr int kRest = 99;
    constexpr int kMelody[] = {12, 15, 17, 19, kRest, 17, 15, 12,    10, 12, 15, 10, 7,  kRest, kRest, kRest,
                               12, 15, 17, 22, kRest, 19, 17, kRest, 15, 17, 15, 10, 12, kRest, kRest, kRest};
    constexpr int kBass[] = {0, -7, -2, -5, 0, -7, -2, 0};
    Score score(std::size(kMelody) * kBeat);
    for (size_t beat = 0; beat < std::size(kMelody); ++beat) {
        if (kMelody[beat] != kRest) score.Pluck(double(beat) * kBeat, kMelody[beat], 0.22, 2.5);
        if (beat % 4 == 0) score.Pluck(double(beat) * kBeat, kBass[beat / 4], 0.18, 4);
    }
    return score;
}

Score Chime() {
    Score score(0.6);
    score.Pluck(0, 24, 0.3, 0.4);
    score.Pluck(0.07, 31, 0.3, 0.5);
    return score;
}

}  // namespace

void ComposeSounds(const std::string& source) {
    Theme().Save(source + "/audio/music/theme.wav");
    Chime().Save(source + "/audio/ui/chime.wav");
}

}  // namespace tamrel::art
