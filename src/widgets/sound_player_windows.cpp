// The sounds on Windows: PlaySoundW plays a WAV file from memory on a thread of its own
// and returns at once; a new sound cuts the one before. The files stay in memory for as
// long as the player lives, and it stops what plays before letting them go.
#include <windows.h>
// mmsystem.h after windows.h, which it needs.
#include <mmsystem.h>

#include <array>

#include "widgets/sound_player.h"

namespace orv {

namespace {

class WindowsSoundPlayer : public SoundPlayer {
 public:
  explicit WindowsSoundPlayer(const ResourceModule& module) : module(module) {}

  ~WindowsSoundPlayer() override {
    if (prepared) PlaySoundW(nullptr, nullptr, 0);
  }

  void Prepare() override {
    if (prepared) return;
    prepared = true;
    for (Sound sound : kSounds) {
      QByteArray file = module.SoundFile(sound);
      if (ReadWav(file)) files[std::size_t(sound)] = std::move(file);
    }
  }

  void Play(Sound sound) override {
    const QByteArray& file = files[std::size_t(sound)];
    if (file.isEmpty()) return;
    // FALSE when there is no sound device: then there is no sound, and nothing to say.
    PlaySoundW(reinterpret_cast<LPCWSTR>(file.constData()), nullptr,
               SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
  }

 private:
  const ResourceModule& module;
  bool prepared = false;
  std::array<QByteArray, kSounds.size()> files;
};

}  // namespace

std::unique_ptr<SoundPlayer> MakeSystemSoundPlayer(const ResourceModule& module) {
  return std::make_unique<WindowsSoundPlayer>(module);
}

}  // namespace orv
