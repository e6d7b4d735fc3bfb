// The table's sounds through the system's own sound output. Qt Multimedia is not in every
// Qt the program is built with (our Qt for Windows leaves it out) and would weigh more
// than a handful of short clicks and chords need, so each system gets a small player of
// its own: on Linux ALSA's libasound, opened with dlopen only once the table is on
// screen and fed from a worker thread; on Windows PlaySoundW of winmm, which plays a WAV
// file from memory by itself. A system without a sound library, without a sound device,
// or with any error on the way simply stays silent: the player never says so.
#pragma once

#include <memory>

#include "module/resource_module.h"
#include "module/sounds.h"

namespace orv {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Readies the system's output off the window's first paint; once is enough.
  virtual void Prepare() {}
  // Starts the sound and returns at once; nothing when the output is not there.
  virtual void Play(Sound sound) = 0;
};

// The player of the system the program runs on, with the module's sounds (read when it
// is prepared); the module must outlive it.
std::unique_ptr<SoundPlayer> MakeSystemSoundPlayer(const ResourceModule& module);

}  // namespace orv
