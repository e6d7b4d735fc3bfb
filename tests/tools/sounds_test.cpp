#include "sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace orv {
namespace {

// The loudest stretch of 5 ms, as a share of full scale.
double LoudestWindow(const SoundSamples& sound) {
  const std::size_t window = std::size_t(sound.Rate / 200);
  double loudest = 0, sum = 0;
  for (std::size_t i = 0; i < sound.Samples.size(); ++i) {
    sum += std::abs(double(sound.Samples[i]));
    if (i >= window) sum -= std::abs(double(sound.Samples[i - window]));
    loudest = std::max(loudest, sum / window / 32767);
  }
  return loudest;
}

// Each sound a WAV the table plays, of its own length, heard, never clipped, starting
// and ending at rest (no click of its own), and the same bytes every time.
TEST(Sounds, EachIsAWavOfItsLengthHeardAndUnclipped) {
  const std::map<Sound, std::pair<double, double>> seconds{
      {Sound::CardPlayed, {0.05, 0.15}}, {Sound::TrickOurs, {0.2, 0.6}},
      {Sound::TrickTheirs, {0.2, 0.6}},  {Sound::DealWon, {0.6, 1.5}},
      {Sound::DealLost, {0.6, 1.5}},     {Sound::MatchEnd, {1.0, 2.5}},
      {Sound::Blocked, {0.1, 0.4}}};
  std::map<QByteArray, Sound> seen;
  for (Sound sound : kSounds) {
    const QByteArray file = SynthesiseSound(sound);
    SCOPED_TRACE(SoundFileName(sound).toStdString());
    EXPECT_EQ(SoundFault(file), QString());
    EXPECT_EQ(file, SynthesiseSound(sound));
    EXPECT_TRUE(seen.emplace(file, sound).second) << "the same as another sound";
    const std::optional<SoundSamples> samples = ReadWav(file);
    ASSERT_TRUE(samples);
    EXPECT_EQ(samples->Rate, 22050);
    EXPECT_GE(samples->Seconds(), seconds.at(sound).first);
    EXPECT_LE(samples->Seconds(), seconds.at(sound).second);
    EXPECT_GT(samples->Peak(), 8000);
    EXPECT_LT(samples->Peak(), 32000);
    EXPECT_GT(LoudestWindow(*samples), 0.05);
    EXPECT_LT(std::abs(samples->Samples.front()), 2000);
    EXPECT_EQ(samples->Samples.back(), 0);
  }
}

// A card's snap is over at once: most of its sound lies in its first 30 ms.
TEST(Sounds, TheCardsSnapDecaysFast) {
  const std::optional<SoundSamples> card = ReadWav(SynthesiseSound(Sound::CardPlayed));
  ASSERT_TRUE(card);
  double early = 0, all = 0;
  for (std::size_t i = 0; i < card->Samples.size(); ++i) {
    const double energy = double(card->Samples[i]) * card->Samples[i];
    all += energy;
    if (i < std::size_t(card->Rate * 0.03)) early += energy;
  }
  EXPECT_GT(early / all, 0.9);
}

}  // namespace
}  // namespace orv
