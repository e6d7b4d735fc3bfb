// The sounds on Linux: libasound.so.2 looked up at run time, so the program neither
// needs ALSA's headers to build nor the library to run, and pays for it only once the
// table is on screen. One worker thread opens the default playback device and writes
// the sounds' samples to it in turn; the table's thread only queues them.
#include <dlfcn.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "widgets/sound_player.h"

namespace orv {

namespace {

// The few values of ALSA's interface the player uses, as its headers define them.
constexpr int kStreamPlayback = 0;
constexpr int kFormatS16Le = 2;
constexpr int kAccessRwInterleaved = 3;
constexpr int kOpenNonBlocking = 1;
constexpr unsigned kLatencyMicroseconds = 60000;
// Sounds asked for faster than they play are dropped beyond this many waiting.
constexpr std::size_t kMostWaiting = 3;
// Frames written at a time, so a closing table need not wait for a whole chord.
constexpr long kChunkFrames = 1024;

struct Pcm;  // ALSA's opaque device handle

using OpenFn = int (*)(Pcm**, const char*, int, int);
using NonblockFn = int (*)(Pcm*, int);
using SetParamsFn = int (*)(Pcm*, int, int, unsigned, unsigned, int, unsigned);
using WriteFn = long (*)(Pcm*, const void*, unsigned long);
using RecoverFn = int (*)(Pcm*, int, int);
using PcmFn = int (*)(Pcm*);
using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandlerFn = int (*)(ErrorHandler);

// ALSA reports its own errors on standard error unless told otherwise; the table says
// nothing about sound.
void Quiet(const char*, int, const char*, int, const char*, ...) {}

class Alsa {
 public:
  ~Alsa() {
    if (pcm) close(pcm);
    if (library) dlclose(library);
  }

  // Loads the library and opens the device for one-channel 16-bit sound at `rate`.
  bool Open(int rate) {
    library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    const bool found = Find(open, "snd_pcm_open") && Find(nonblock, "snd_pcm_nonblock") &&
                       Find(setParams, "snd_pcm_set_params") && Find(write, "snd_pcm_writei") &&
                       Find(recover, "snd_pcm_recover") && Find(drain, "snd_pcm_drain") &&
                       Find(drop, "snd_pcm_drop") && Find(prepare, "snd_pcm_prepare") &&
                       Find(close, "snd_pcm_close");
    if (!found) return false;
    SetErrorHandlerFn setErrorHandler = nullptr;
    if (Find(setErrorHandler, "snd_lib_error_set_handler")) setErrorHandler(Quiet);
    // Not blocking while opening: a device another program holds is no sound, not a wait.
    if (open(&pcm, "default", kStreamPlayback, kOpenNonBlocking) < 0) {
      pcm = nullptr;
      return false;
    }
    return nonblock(pcm, 0) >= 0 && setParams(pcm, kFormatS16Le, kAccessRwInterleaved, 1,
                                              unsigned(rate), 1, kLatencyMicroseconds) >= 0;
  }

  // Writes a piece of the sound; false when the device can't go on.
  bool Write(const std::int16_t* samples, long frames) {
    while (frames > 0) {
      long written = write(pcm, samples, static_cast<unsigned long>(frames));
      if (written < 0) {
        if (recover(pcm, int(written), 1) < 0) return false;
        continue;
      }
      samples += written;
      frames -= written;
    }
    return true;
  }
  // Lets what was written play out, then readies the device for the next sound.
  bool Finish() { return drain(pcm) >= 0 && prepare(pcm) >= 0; }
  void Stop() { drop(pcm); }

 private:
  template <class Function>
  bool Find(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
  }

  void* library = nullptr;
  Pcm* pcm = nullptr;
  OpenFn open = nullptr;
  NonblockFn nonblock = nullptr;
  SetParamsFn setParams = nullptr;
  WriteFn write = nullptr;
  RecoverFn recover = nullptr;
  PcmFn drain = nullptr, drop = nullptr, prepare = nullptr, close = nullptr;
};

class AlsaSoundPlayer : public SoundPlayer {
 public:
  explicit AlsaSoundPlayer(const ResourceModule& module) : module(module) {}

  ~AlsaSoundPlayer() override {
    {
      std::lock_guard<std::mutex> lock(mutex);
      closing = true;
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
  }

  void Prepare() override {
    if (prepared) return;
    prepared = true;
    int rate = 0;
    for (Sound sound : kSounds) {
      std::optional<SoundSamples> samples = ReadWav(module.SoundFile(sound));
      if (!samples || samples->Samples.empty()) continue;
      if (rate == 0) rate = samples->Rate;
      // One device setting serves them all: a sound at another rate stays silent.
      if (samples->Rate == rate) sounds[std::size_t(sound)] = std::move(samples->Samples);
    }
    if (rate == 0) return;
    try {
      worker = std::thread([this, rate] { Run(rate); });
    } catch (const std::system_error&) {
      // No thread, no sound.
    }
  }

  void Play(Sound sound) override {
    if (!worker.joinable() || sounds[std::size_t(sound)].empty()) return;
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (off) return;
      if (waiting.size() >= kMostWaiting) waiting.pop_front();
      waiting.push_back(sound);
    }
    wake.notify_one();
  }

 private:
  void Run(int rate) {
    Alsa alsa;
    const bool open = alsa.Open(rate);
    std::unique_lock<std::mutex> lock(mutex);
    if (!open) {
      off = true;
      waiting.clear();
      return;
    }
    for (;;) {
      wake.wait(lock, [this] { return closing || !waiting.empty(); });
      if (closing) break;
      const std::vector<std::int16_t>& samples = sounds[std::size_t(waiting.front())];
      waiting.pop_front();
      lock.unlock();
      bool ok = true;
      for (std::size_t at = 0; ok && at < samples.size() && !Closing(); at += kChunkFrames)
        ok = alsa.Write(samples.data() + at,
                        std::min<long>(kChunkFrames, long(samples.size() - at)));
      lock.lock();
      // The next sound follows at once. With none waiting the device plays out, but a
      // closing table is not kept waiting for the end of a chord: it drops the rest.
      if (ok && !closing && waiting.empty()) {
        const auto playing = std::chrono::milliseconds(1000 * long(samples.size()) / rate + 50);
        if (!wake.wait_for(lock, playing, [this] { return closing || !waiting.empty(); })) {
          lock.unlock();
          ok = alsa.Finish();
          lock.lock();
        }
      }
      if (!ok) {
        off = true;
        waiting.clear();
        return;
      }
    }
    lock.unlock();
    alsa.Stop();
  }

  bool Closing() {
    std::lock_guard<std::mutex> lock(mutex);
    return closing;
  }

  const ResourceModule& module;
  bool prepared = false;
  // Read on the table's thread before the worker starts, only read by it afterwards.
  std::array<std::vector<std::int16_t>, kSounds.size()> sounds;
  std::thread worker;
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Sound> waiting;
  bool closing = false;
  bool off = false;
};

}  // namespace

std::unique_ptr<SoundPlayer> MakeSystemSoundPlayer(const ResourceModule& module) {
  return std::make_unique<AlsaSoundPlayer>(module);
}

}  // namespace orv
