// The table window opened from the options screen: what Start hands over becomes a
// PlayForm, shown modally and destroyed when the match is left or over.
#pragma once

namespace orv {

class OptionsForm;
struct TableSetup;

// Makes the table for `setup` over the screen's module, random source and shared
// state, fills it, shows it modally and returns when it has closed.
void OpenTableWindow(OptionsForm& form, const TableSetup& setup);

// Hands the options screen OpenTableWindow as the way to open its tables.
void OpenTablesInWindows(OptionsForm& form);

}  // namespace orv
