// `orvanel --data-folder`, as the desktop menu starts the program: the results store
// lives in the user's data folder for the program (on Linux ~/.local/share/Orvanel, on
// Windows %APPDATA%\Orvanel) instead of the folder the program was started from.
#pragma once

#include <QString>
#include <QStringList>

namespace orv {

inline constexpr const char* kDataFolderOption = "--data-folder";

// With the option among the arguments: creates the data folder when it is missing (for
// the user alone: 0700 on POSIX systems), narrows a folder others may enter to the user
// and makes it the current folder. Without the option nothing happens. False, with the
// reason in `error`, when the folder can't be made or entered.
bool EnterDataFolderIfAsked(const QStringList& arguments, QString& error);

}  // namespace orv
