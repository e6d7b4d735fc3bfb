// Deals played again from a deal file: F3 on the screen (or the file named on the
// command line, or passed by a later start of the program) opens one, and the table
// plays its deals with their hands and first leaders. Nothing of it reaches the records
// or the results file.
#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include "lobby/lobby_model.h"
#include "match/deal_file.h"
#include "match/result_texts.h"
#include "options/options_form.h"
#include "options/qt_lobby_ui.h"
#include "widgets/file_choice.h"
#include "widgets/window_look.h"

namespace orv {
namespace {

// Far more than a whole match takes (about 700 bytes a deal).
constexpr qint64 kMaxDealFileBytes = 4 * 1024 * 1024;

}  // namespace

MatchOutcome OptionsForm::OpenTable(const MatchSetup& setup) {
  if (!tableOpener) return MatchOutcome();
  struct AtTable {
    bool& flag;
    explicit AtTable(bool& flag) : flag(flag) { flag = true; }
    ~AtTable() { flag = false; }
  } atTableNow(atTable);
  return tableOpener(setup);
}

void OptionsForm::OpenPassedDealFile(const QString& path) {
  QWidget* const over = QApplication::activeModalWidget();
  if (!atTable && !over) {
    PlayDealFile(path);
    return;
  }
  // The pointer, hidden while the computer players play, is needed for the message.
  const bool pointerHidden = PointerHidden();
  if (pointerHidden) ShowPointer();
  lobbyUi->ShowMessageDialogOver(over ? over : this, QFileInfo(path).fileName().toStdString(),
                                 LoadText(kTextDealFileAfterTable).toStdString());
  if (pointerHidden) HidePointer();
  if (over && over->isVisible() && QApplication::activeModalWidget() == over)
    over->activateWindow();
}

void OptionsForm::OpenDealFile() {
  const QString path =
      ChooseFile(this, FileChoice::Open, LoadText(kTextOpenDealTitle), LoadText(kTextDealFiles));
  if (!path.isEmpty()) PlayDealFile(path);
}

bool OptionsForm::PlayDealFile(const QString& path) {
  const ResultTexts words(Messages());
  std::vector<DealFileEntry> deals;
  QString why;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    why = file.errorString();
  } else {
    const QByteArray bytes = file.read(kMaxDealFileBytes);
    DealFileError error;
    if (!ReadDealFile(std::string_view(bytes.constData(), std::size_t(bytes.size())), deals,
                      error)) {
      const QString problem = LoadText(kTextFirstDealFileProblem + int(error.Problem));
      why = error.Line == 0 ? problem
                            : QString::fromStdString(
                                  FillText(words.Text(kTextDealFileLine),
                                           {std::to_string(error.Line), problem.toStdString()}));
    }
  }
  if (!why.isEmpty()) {
    lobbyUi->ShowMessageDialog(
        FillText(words.Text(kTextDealFileUnread), {QFileInfo(path).fileName().toStdString()}),
        why.toStdString());
    return false;
  }
  MatchSetup setup;
  setup.Caption =
      (LoadText(kTextReplayCaption) + QStringLiteral(" — ") + QFileInfo(path).fileName())
          .toStdString();
  // The names of the file's first deal; a computer player of the roster brings his
  // pictures, any other name those of the player chosen here for that seat.
  const DealFileEntry& first = deals.front();
  const auto& boxes = lobby->PlayerBoxes();
  setup.SeatPlayers = State.SeatPlayers;
  for (int seat = 1; seat <= 3; ++seat) {
    const std::string& name = first.Names[seat];
    setup.Names[seat - 1] = name.empty() ? boxes[seat] : name;
    const qsizetype known = AllPlayers.indexOf(QString::fromStdString(name));
    if (!name.empty() && known >= 0) setup.SeatPlayers[seat] = std::uint8_t(known + 1);
  }
  setup.Names[3] = !first.Names[4].empty()    ? first.Names[4]
                   : !State.HumanName.empty() ? State.HumanName
                                              : std::string("?");
  setup.Settings = State.Settings;
  setup.Window = State.Settings.Window;
  setup.Texts = Messages();
  for (const DealFileEntry& deal : deals) setup.Replay.push_back(deal.Log);
  showMinimized();
  OpenTable(setup);
  showNormal();
  raise();
  activateWindow();
  return true;
}

}  // namespace orv
