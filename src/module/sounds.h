// The table's sounds as the module keeps them: one short WAV file each under
// :/sounds/, 16-bit PCM, one channel. A module written before the sounds has none, and
// the table then stays silent; nothing else changes.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

enum class Sound {
  CardPlayed,   // a card lands in the trick
  TrickOurs,    // the human's side takes the trick
  TrickTheirs,  // the other side takes it
  DealWon,      // the human's side takes no penalty point
  DealLost,
  MatchEnd,
  Blocked,  // a card the rules refuse
};
inline constexpr std::array<Sound, 7> kSounds{
    Sound::CardPlayed, Sound::TrickOurs, Sound::TrickTheirs, Sound::DealWon,
    Sound::DealLost,   Sound::MatchEnd,  Sound::Blocked};

// Its file inside the module, "sounds/card.wav" (without the resource prefix).
QString SoundFileName(Sound sound);

// A WAV file's samples: 16-bit signed, one channel.
struct SoundSamples {
  int Rate = 0;  // samples a second
  std::vector<std::int16_t> Samples;
  double Seconds() const { return Rate > 0 ? double(Samples.size()) / Rate : 0.0; }
  int Peak() const;  // the largest magnitude of a sample
};

// The samples of a RIFF/WAVE file with a PCM "fmt " chunk of one channel at 16 bits and a
// "data" chunk; other chunks are passed over. Nothing for anything else, or a file cut
// short.
std::optional<SoundSamples> ReadWav(const QByteArray& bytes);
// A canonical 44-byte-header WAV file of the samples.
QByteArray WriteWav(const SoundSamples& sound);

// What the module check says against a sound's file: empty when it is a WAV the table
// plays (one channel, 16 bits, 8000..48000 samples a second, 20 ms to 3 s, not silent).
QString SoundFault(const QByteArray& bytes);

}  // namespace orv
