#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A sound being mixed, in floating point, full scale 1.
class Mix {
 public:
  explicit Mix(double seconds) : samples(std::size_t(seconds * kSoundRate), 0.0) {}

  // A note with its overtones (amplitude of each multiple of the frequency), a short
  // rise and an exponential fall.
  void Note(double start, double frequency, double amplitude, double decay,
            std::initializer_list<double> overtones = {1.0}, double rise = 0.004) {
    const std::size_t first = Index(start);
    for (std::size_t i = first; i < samples.size(); ++i) {
      const double t = double(i - first) / kSoundRate;
      const double envelope = std::min(1.0, t / rise) * std::exp(-t / decay);
      if (envelope < 1e-4 && t > rise) break;
      double value = 0;
      int multiple = 1;
      for (double overtone : overtones)
        value += overtone * std::sin(2 * kPi * frequency * multiple++ * t);
      samples[i] += amplitude * envelope * value;
    }
  }

  // Noise through a band of two one-pole filters (the low one's cut-off minus the high
  // one's), shaped by a rise and an exponential fall.
  void Noise(double start, double length, double amplitude, double low, double high, double rise,
             double decay) {
    const std::size_t first = Index(start);
    const std::size_t last = std::min(samples.size(), Index(start + length));
    double lowState = 0, highState = 0;
    for (std::size_t i = first; i < last; ++i) {
      const double t = double(i - first) / kSoundRate;
      const double white = NextNoise();
      lowState += low * (white - lowState);
      highState += high * (lowState - highState);
      const double envelope = std::min(1.0, t / rise) * std::exp(-t / decay);
      samples[i] += amplitude * envelope * (lowState - highState);
    }
  }

  // Scaled to the peak asked for, its last twelfth (at least 10 ms) faded out, so a
  // note still ringing ends without a click.
  orv::SoundSamples Finish(double peak) {
    double loudest = 0;
    for (double value : samples) loudest = std::max(loudest, std::abs(value));
    const double gain = loudest > 0 ? peak / loudest : 0;
    const std::size_t fade =
        std::min(samples.size(), std::max(std::size_t(kSoundRate / 100), samples.size() / 12));
    orv::SoundSamples sound;
    sound.Rate = kSoundRate;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      double value = samples[i] * gain;
      const std::size_t left = samples.size() - i;
      if (left <= fade) value *= double(left - 1) / fade;
      sound.Samples.push_back(std::int16_t(std::lround(std::clamp(value, -1.0, 1.0) * 32767)));
    }
    return sound;
  }

 private:
  std::size_t Index(double seconds) const {
    return std::min(samples.size(), std::size_t(std::max(0.0, seconds) * kSoundRate));
  }
  // A fixed sequence, so the module's bytes never change from one build to the next.
  double NextNoise() {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return double(std::int64_t(seed >> 11) - (std::int64_t(1) << 52)) / double(1ull << 52);
  }

  std::vector<double> samples;
  std::uint64_t seed = 0x2545F4914F6CDD1Dull;
};

// A card's soft snap: a burst of mid-band noise that dies within a few milliseconds, and
// a faint knock of the table under it.
orv::SoundSamples CardSnap() {
  Mix mix(0.09);
  mix.Noise(0, 0.09, 1.0, 0.55, 0.12, 0.0006, 0.009);
  mix.Note(0, 190, 0.25, 0.014, {1.0, 0.3}, 0.001);
  return mix.Finish(0.42);
}

// Four cards gathered: a soft swish rising and falling, then a tone above it.
orv::SoundSamples Trick(bool ours) {
  Mix mix(ours ? 0.45 : 0.4);
  mix.Noise(0, 0.16, 0.6, 0.35, 0.05, 0.05, 0.05);
  if (ours) {
    mix.Note(0.07, 1046.5, 0.35, 0.12, {1.0, 0.25});  // C and G above: bright
    mix.Note(0.07, 1568.0, 0.22, 0.10, {1.0, 0.2});
  } else {
    mix.Note(0.07, 261.6, 0.45, 0.09, {1.0, 0.5, 0.2});  // one low C: dull
  }
  return mix.Finish(0.45);
}

// Notes one after another, each ringing on under the next; the last one held a little.
orv::SoundSamples Phrase(double seconds, std::initializer_list<double> notes, double step,
                         double ring, std::initializer_list<double> overtones, double peak) {
  Mix mix(seconds);
  double start = 0;
  for (double note : notes) {
    mix.Note(start, note, 0.3, ring, overtones, 0.006);
    start += step;
  }
  return mix.Finish(peak);
}

// The match's end: the won deal's rising chord, then all four notes together.
orv::SoundSamples Fanfare() {
  Mix mix(1.6);
  double start = 0;
  for (double note : {523.25, 659.25, 783.99}) {
    mix.Note(start, note, 0.3, 0.3, {1.0, 0.4, 0.15}, 0.006);
    start += 0.13;
  }
  for (double note : {523.25, 659.25, 783.99, 1046.5})
    mix.Note(0.45, note, 0.25, 0.5, {1.0, 0.35, 0.12}, 0.01);
  return mix.Finish(0.5);
}

// A refused card: two short low buzzes, odd overtones only.
orv::SoundSamples Buzz() {
  Mix mix(0.22);
  for (double start : {0.0, 0.11}) mix.Note(start, 165, 0.4, 0.035, {1.0, 0.0, 0.33, 0.0, 0.2});
  return mix.Finish(0.38);
}

}  // namespace

QByteArray SynthesiseSound(orv::Sound sound) {
  switch (sound) {
    case orv::Sound::CardPlayed:
      return orv::WriteWav(CardSnap());
    case orv::Sound::TrickOurs:
      return orv::WriteWav(Trick(true));
    case orv::Sound::TrickTheirs:
      return orv::WriteWav(Trick(false));
    case orv::Sound::DealWon:  // C E G C rising
      return orv::WriteWav(
          Phrase(1.0, {523.25, 659.25, 783.99, 1046.5}, 0.1, 0.35, {1.0, 0.4, 0.15}, 0.48));
    case orv::Sound::DealLost:  // G, E flat, C falling, softer
      return orv::WriteWav(Phrase(1.0, {392.0, 311.13, 261.63}, 0.16, 0.4, {1.0, 0.2}, 0.42));
    case orv::Sound::MatchEnd:
      return orv::WriteWav(Fanfare());
    case orv::Sound::Blocked:
      return orv::WriteWav(Buzz());
  }
  return {};
}
