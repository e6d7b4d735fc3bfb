// Runs a piece of work in a child process whose heap may grow only so far, for tests that
// hostile input cannot make the program take memory in proportion to what it announces.
//
// AddressSanitizer reserves terabytes of address space, so RLIMIT_AS cannot bound an ASan
// build; there the child counts its heap through the sanitizer's allocation hooks and ends
// itself at the first allocation past the bound. Elsewhere the child's address space is
// limited and a failed operator new ends it the same way.
//
// Windows has no fork: there the work runs in the test's own process, its result is
// checked, and the bound itself is left to the POSIX builds (WithinBound is set, no peak).
#pragma once

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <new>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define ORV_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORV_TEST_ASAN 1
#endif
#endif

#ifdef ORV_TEST_ASAN
// GCC ships the sanitizer runtime without this header; the functions are the same.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
                                              void (*freeHook)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* p);
}
#endif

namespace orv::test {

struct BoundedRun {
  bool WithinBound = false;    // the child ended without passing the bound
  int Result = -1;             // what the work returned (0..99); 102 when it threw
  std::int64_t PeakBytes = 0;  // the most heap the work held at once beyond what it started
                               // with (ASan builds), or its peak resident growth
};

#ifdef _WIN32
inline BoundedRun RunWithinMemoryBound(std::size_t, const std::function<int()>& work) {
  BoundedRun run;
  run.WithinBound = true;
  try {
    run.Result = work();
  } catch (...) {
    run.Result = 102;
  }
  return run;
}
#else
namespace memory_bound_detail {

constexpr int kOverBound = 101;
constexpr int kThrew = 102;

inline std::int64_t limit = 0;
inline std::int64_t current = 0;
inline std::int64_t peak = 0;
inline int reportFd = -1;

[[noreturn]] inline void EndChild(int status) {
  const std::int64_t reported = peak;
  (void)!::write(reportFd, &reported, sizeof reported);
  ::_exit(status);
}

#ifdef ORV_TEST_ASAN
inline void OnMalloc(const volatile void*, std::size_t size) {
  current += static_cast<std::int64_t>(size);
  if (current > peak) peak = current;
  if (current > limit) EndChild(kOverBound);
}

inline void OnFree(const volatile void* p) {
  current -= static_cast<std::int64_t>(__sanitizer_get_allocated_size(p));
}

inline void StartCounting(std::size_t bound) {
  limit = static_cast<std::int64_t>(bound);
  __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
}

inline void StopCounting() {}
#else
// A field of /proc/self/status in kB ("VmHWM", "VmRSS"), 0 when it can't be read.
inline std::int64_t StatusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stoll(line.substr(field.size() + 1));
  }
  return 0;
}

inline std::int64_t startRss = 0;

inline void StartCounting(std::size_t bound) {
  std::ifstream statm("/proc/self/statm");
  long long pages = 0;
  statm >> pages;
  const auto addressSpace =
      static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
  const rlimit cap{addressSpace + bound, addressSpace + bound};
  ::setrlimit(RLIMIT_AS, &cap);
  std::set_new_handler([] { EndChild(kOverBound); });
  startRss = StatusKb("VmRSS") * 1024;
}

inline void StopCounting() {
  peak = StatusKb("VmHWM") * 1024 - startRss;
}
#endif

}  // namespace memory_bound_detail

// Runs work() in a child process that may take at most `bound` bytes more than it had
// at the start. work returns a small status (0..99) for the parent to check.
inline BoundedRun RunWithinMemoryBound(std::size_t bound, const std::function<int()>& work) {
  namespace d = memory_bound_detail;
  int channel[2];
  if (::pipe(channel) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    d::reportFd = channel[1];
    d::StartCounting(bound);
    int result = d::kThrew;
    try {
      result = work();
    } catch (...) {
    }
    d::StopCounting();
    d::EndChild(result);
  }
  ::close(channel[1]);
  BoundedRun run;
  std::int64_t peak = 0;
  if (child > 0 && ::read(channel[0], &peak, sizeof peak) == sizeof peak) run.PeakBytes = peak;
  ::close(channel[0]);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return run;
  const int code = WEXITSTATUS(status);
  run.WithinBound = code != d::kOverBound;
  run.Result = code;
  return run;
}

#endif  // _WIN32

}  // namespace orv::test
