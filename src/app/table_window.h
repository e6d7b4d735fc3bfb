// The table window opened from the options screen: what Start hands over becomes a
// PlayForm, shown modally and destroyed when the match is left or over.
#pragma once

namespace orv {

class OptionsForm;
struct MatchOutcome;
struct MatchSetup;

// Makes the table for `setup` over the screen's module and random source, fills it,
// shows it modally and returns what it hands back when it has closed.
MatchOutcome OpenTableWindow(OptionsForm& form, const MatchSetup& setup);

// Hands the options screen OpenTableWindow as the way to open its tables.
void OpenTablesInWindows(OptionsForm& form);

}  // namespace orv
