/*
 * Gives the options screen a table opener that runs each match through PlayForm::PlayModally,
 * using the form's module and random source.
 */
#include "app/table_window.h"

#include <QString>

#include "lobby/lobby_model.h"
#include "options/options_form.h"
#include "table/play_form.h"
#include "widgets/window_look.h"

namespace orv {

MatchOutcome OpenTableWindow(OptionsForm& form, const MatchSetup& setup) {
  return PlayForm::PlayModally(form.Module, form.RandomSource(), setup);
}

void OpenTablesInWindows(OptionsForm& form) {
  // The lambda holds a reference to form, so the form must outlive its opener.
  form.SetTableOpener([&form](const MatchSetup& setup) { return OpenTableWindow(form, setup); });
}

}  // namespace orv
