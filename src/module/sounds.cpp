/*
 * Converts between WAV bytes and 16-bit mono samples, and judges whether a sound file is one the
 * table can play. ReadWav walks the RIFF chunks after the 12-byte header. It needs a "fmt " chunk
 * before the "data" chunk. WriteWav builds the fixed 44-byte layout. SoundFault runs ReadWav
 * first, then checks rate, length and loudness in that order, and returns the first failing reason
 * as text.
 */
#include "module/sounds.h"

#include <algorithm>
#include <cstdlib>

namespace orv {

namespace {

// Reads `width` bytes at `at` as little-endian, taking the highest byte first: bytes 0x34 0x12
// with width 2 give 0x1234. Callers keep at + width within the array.
std::uint32_t Little(const QByteArray& bytes, qsizetype at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = (value << 8) | std::uint8_t(bytes[at + i]);
  return value;
}

// Appends the lowest byte first, the mirror of Little.
void PutLittle(QByteArray& bytes, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes.append(char((value >> (8 * i)) & 0xFF));
}

constexpr int kLeastRate = 8000;
constexpr int kMostRate = 48000;
constexpr double kShortest = 0.02;
constexpr double kLongest = 3.0;
// A sound whose loudest sample stays under this (of 32767) would not be heard.
constexpr int kQuietest = 1000;

}  // namespace

QString SoundFileName(Sound sound) {
  switch (sound) {
    case Sound::CardPlayed:
      return QStringLiteral("sounds/card.wav");
    case Sound::TrickOurs:
      return QStringLiteral("sounds/trick-ours.wav");
    case Sound::TrickTheirs:
      return QStringLiteral("sounds/trick-theirs.wav");
    case Sound::DealWon:
      return QStringLiteral("sounds/deal-won.wav");
    case Sound::DealLost:
      return QStringLiteral("sounds/deal-lost.wav");
    case Sound::MatchEnd:
      return QStringLiteral("sounds/match-end.wav");
    case Sound::Blocked:
      return QStringLiteral("sounds/blocked.wav");
  }
  // Reached only for a value outside the enum's cases.
  return QString();
}

int SoundSamples::Peak() const {
  int peak = 0;
  // The sample is widened to int before abs, so -32768 yields 32768 without overflowing int16.
  for (std::int16_t sample : Samples) peak = std::max(peak, std::abs(int(sample)));
  return peak;
}

std::optional<SoundSamples> ReadWav(const QByteArray& bytes) {
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
    return std::nullopt;
  bool format = false;
  SoundSamples sound;
  qsizetype at = 12;
  // Each chunk starts with an 8-byte header: a 4-byte id, then a 4-byte length.
  while (at + 8 <= bytes.size()) {
    const QByteArray id = bytes.mid(at, 4);
    const qsizetype length = Little(bytes, at + 4, 4);
    const qsizetype body = at + 8;
    // A chunk claiming more bytes than remain makes the whole file unreadable.
    if (length > bytes.size() - body) return std::nullopt;
    if (id == "fmt ") {
      if (length < 16) return std::nullopt;
      const bool pcm = Little(bytes, body, 2) == 1;
      const bool mono = Little(bytes, body + 2, 2) == 1;
      const bool sixteen = Little(bytes, body + 14, 2) == 16;
      if (!pcm || !mono || !sixteen) return std::nullopt;
      // The rate is capped at 1 << 20 so the cast to int cannot overflow.
      sound.Rate = int(std::min<std::uint32_t>(Little(bytes, body + 4, 4), 1u << 20));
      format = true;
    } else if (id == "data") {
      if (!format) return std::nullopt;
      // An odd trailing byte is dropped: a length of 7 gives 3 samples.
      sound.Samples.resize(std::size_t(length / 2));
      for (std::size_t i = 0; i < sound.Samples.size(); ++i)
        sound.Samples[i] = std::int16_t(Little(bytes, body + qsizetype(i) * 2, 2));
      return sound;
    }
    // A length of 7 moves to body + 8.
    at = body + length + (length & 1);  // chunks are padded to an even length
  }
  return std::nullopt;
}

QByteArray WriteWav(const SoundSamples& sound) {
  const std::uint32_t dataBytes = std::uint32_t(sound.Samples.size() * 2);
  QByteArray bytes("RIFF");
  // The RIFF size counts everything after this field: "WAVE" 4 + fmt 24 + data header 8 = 36, plus
  // the samples.
  PutLittle(bytes, 36 + dataBytes, 4);
  bytes.append("WAVEfmt ");
  PutLittle(bytes, 16, 4);
  PutLittle(bytes, 1, 2);  // PCM
  PutLittle(bytes, 1, 2);  // one channel
  PutLittle(bytes, std::uint32_t(sound.Rate), 4);
  PutLittle(bytes, std::uint32_t(sound.Rate) * 2, 4);  // bytes a second
  PutLittle(bytes, 2, 2);                              // bytes a sample
  PutLittle(bytes, 16, 2);
  bytes.append("data");
  PutLittle(bytes, dataBytes, 4);
  for (std::int16_t sample : sound.Samples) PutLittle(bytes, std::uint16_t(sample), 2);
  return bytes;
}

QString SoundFault(const QByteArray& bytes) {
  if (bytes.isEmpty()) return QStringLiteral("missing");
  const std::optional<SoundSamples> sound = ReadWav(bytes);
  if (!sound) return QStringLiteral("not a 16-bit one-channel PCM WAV");
  if (sound->Rate < kLeastRate || sound->Rate > kMostRate)
    return QStringLiteral("%1 samples a second").arg(sound->Rate);
  // At 8000 samples a second, 100 samples last 0.0125 s, which reports "0.013 s long".
  if (sound->Seconds() < kShortest || sound->Seconds() > kLongest)
    return QStringLiteral("%1 s long").arg(sound->Seconds(), 0, 'f', 3);
  if (sound->Peak() < kQuietest) return QStringLiteral("silent");
  return QString();
}

}  // namespace orv
