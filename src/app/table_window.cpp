#include "app/table_window.h"

#include <QString>

#include "lobby/lobby_model.h"
#include "options/options_form.h"
#include "table/play_form.h"
#include "widgets/window_look.h"

namespace orv {

void OpenTableWindow(OptionsForm& form, const TableSetup& setup) {
  PlayForm table(form.Module, form.Module, form.RandomSource(), form.Shared,
                 MakePlayStrings(form.Module, form.Shared.UiLanguage, setup.Names));
  table.setWindowTitle(QString::fromStdString(setup.Caption));
  for (Seat seat = 1; seat <= 3; ++seat)
    table.Table().ShowPlayerPicture(seat, form.Shared.SeatPlayers[seat]);
  table.ShowScreen();
  table.exec();
  ShowPointer();
}

void OpenTablesInWindows(OptionsForm& form) {
  form.SetTableOpener([&form](const TableSetup& setup) { OpenTableWindow(form, setup); });
}

}  // namespace orv
