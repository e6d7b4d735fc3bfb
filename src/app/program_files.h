// Where the program finds the files it ships with: the resource module and the help
// pages. In a build folder they sit beside the executable; an installed program keeps
// them in ../share/orvanel next to its bin folder, so the installed tree can move.
#pragma once

#include <QString>

namespace orv {

// The shipped file `name` for an executable in programFolder: beside it when there, else
// in programFolder/../share/orvanel when there, else (missing) the path beside it.
QString ProgramFileIn(const QString& programFolder, const QString& name);

// The same for the running executable.
QString ProgramFile(const QString& name);

}  // namespace orv
