// The checks the options screen runs when it is first shown: free space, the resource
// module, the screen width; then the store, the language, the pointer and the focus.
#pragma once

#include <QString>
#include <functional>

namespace orv {

class OptionsForm;

inline constexpr qint64 kMinimumFreeBytes = 11000;
inline constexpr int kMinimumScreenWidth = 800;

// What the checks look at; the program asks the system, tests give their own.
struct StartEnvironment {
  std::function<qint64()> FreeBytes;  // -1 when it can't be told
  QString ModulePath;
  std::function<int()> ScreenWidth;
  // The message dialog with a title and an accepting label (both empty when the module
  // is missing).
  std::function<void(const QString& title, const QString& yes, const QString& line1,
                     const QString& line2)>
      ShowMessage;
};

enum class StartResult { Ready, NoFreeSpace, NoModule, NarrowScreen };

// The free space of the current folder's file system for this user; -1 when it can't be
// told.
qint64 FreeBytesOfCurrentFolder();

// The environment of the running program: the current folder, the module beside the
// executable, the primary screen, the real message dialog.
StartEnvironment SystemEnvironment();

StartResult RunStartChecks(OptionsForm& form, const StartEnvironment& environment);

}  // namespace orv
