// The table's sounds, synthesised: a card's snap from filtered noise, the trick's
// gathering swish with a bright or a dull tone, chords for a deal won or lost and for the
// match's end, a low double buzz for a refused card. 16-bit, one channel, 22050 Hz.
#pragma once

#include <QByteArray>

#include "module/sounds.h"

inline constexpr int kSoundRate = 22050;

// The sound's WAV file; the same bytes on every run.
QByteArray SynthesiseSound(orv::Sound sound);
