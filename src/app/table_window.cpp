#include "app/table_window.h"

#include <QString>

#include "lobby/lobby_model.h"
#include "options/options_form.h"
#include "table/play_form.h"
#include "widgets/window_look.h"

namespace orv {

MatchOutcome OpenTableWindow(OptionsForm& form, const MatchSetup& setup) {
  PlayForm table(form.Module, form.RandomSource(), setup);
  table.setWindowTitle(QString::fromStdString(setup.Caption));
  for (Seat seat = 1; seat <= 3; ++seat)
    table.Table().ShowPlayerPicture(seat, setup.SeatPlayers[seat]);
  table.ShowScreen();
  table.exec();
  ShowPointer();
  return table.Outcome();
}

void OpenTablesInWindows(OptionsForm& form) {
  form.SetTableOpener([&form](const MatchSetup& setup) { return OpenTableWindow(form, setup); });
}

}  // namespace orv
