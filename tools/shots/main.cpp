// orvanel-shots OUTDIR: draws every screen of the program in both languages, without a
// display, and saves each as a PNG, so a change to a window can be looked at.
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTimer>

#include "app/help_window.h"
#include "harness/manual_clock.h"
#include "harness/scripted_table_ui.h"
#include "match/play_table.h"
#include "options/options_form.h"
#include "table/card_dialog.h"
#include "table/play_form.h"
#include "widgets/message_form.h"

namespace {

void Save(QWidget& window, const QString& dir, const QString& name) {
  window.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

void SaveMessage(orv::OptionsForm& form, const QString& dir, const QString& name,
                 const QString& line2, const QString& no) {
  orv::MessageForm message(nullptr, form.LoadText(orv::kTextMessageTitle),
                           form.LoadText(orv::kTextFirstYes + 1),
                           form.LoadText(orv::kTextWeakHand1), line2);
  if (!no.isEmpty()) message.ShowNoLabel(no, 175);
  message.show();
  for (int tick = 0; tick <= 60; ++tick) message.Timer1Timer();
  Save(message, dir, name);
}

void SaveCardDialogs(orv::OptionsForm& form, const QString& dir, const QString& lang) {
  orv::CardDialogSetup setup;
  setup.caption = form.LoadText(orv::kTextCardsInHand);
  setup.playerName = QStringLiteral("Vetrov");
  setup.verb = form.LoadText(orv::kTextAsksForNewDeal);
  setup.what = form.LoadText(int(orv::ThrowInReason::TooFewPoints));
  setup.ok = form.LoadText(orv::kTextDealAgain);
  const int cards[9] = {0, 7, 12, 16, 19, 22, 26, 29, 32};
  for (int slot = 1; slot <= 8; ++slot) setup.pictures[slot] = form.Module.CardPixmap(cards[slot]);
  orv::CardDialog viewOnly(nullptr, setup);
  viewOnly.show();
  Save(viewOnly, dir, QStringLiteral("cards-view-") + lang);
  setup.viewOnly = false;
  setup.verbSteel = true;
  setup.verb = form.LoadText(orv::kTextGetsPartnersTrump);
  setup.what = form.LoadText(orv::kTextGiveBackPlainCard);
  setup.ok.clear();
  setup.seeThrough[1] = setup.seeThrough[2] = true;
  orv::CardDialog choose(nullptr, setup);
  choose.show();
  Save(choose, dir, QStringLiteral("cards-choose-") + lang);
}

void SaveTable(orv::OptionsForm& form, const QString& dir, const QString& lang) {
  orv::ManualClock clock;
  orv::ScriptedTableUi modal;
  orv::PlayFormPorts ports{&clock.MakeTimer(), &clock.MakeTimer(), &clock.MakeTimer(), &modal};
  auto random = orv::MakeSeededRandom(7);
  form.Shared.MoveDelay = 1.0f;
  form.Shared.SeatPlayers = {0, 13, 24, 6};
  const std::array<std::string, 4> names{form.AllPlayers[12].toStdString(),
                                         form.AllPlayers[23].toStdString(),
                                         form.AllPlayers[5].toStdString(), "Tavik"};
  orv::PlayForm table(form.Module, form.Module, *random, form.Shared,
                      orv::MakePlayStrings(form.Module, form.Shared.LanguageOffset, names), ports);
  table.setWindowTitle(form.LoadText(orv::kTextTableCaption) + QStringLiteral(" 1"));
  for (orv::Seat seat = 1; seat <= 3; ++seat)
    table.Table().ShowPlayerPicture(seat, form.Shared.SeatPlayers[seat]);
  table.show();
  table.Activate();
  for (int step = 0; step < 200 && table.Table().State().InputLocked; ++step) clock.FireNext();
  table.ShowScreen();
  Save(table, dir, QStringLiteral("table-") + lang);
  // A few tricks on, with score and marks.
  for (int trick = 0; trick < 3; ++trick) {
    for (int slot = 1; slot <= 8 && !table.Table().State().InputLocked; ++slot)
      table.Table().ImageClick(slot);
    for (int step = 0; step < 200 && table.Table().State().InputLocked; ++step) clock.FireNext();
  }
  table.ShowScreen();
  Save(table, dir, QStringLiteral("table-later-") + lang);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(dir);
  orv::OptionsForm form;
  if (!form.Module.Load()) return 1;
  for (int offset : {orv::kRussianOffset, orv::kEnglishOffset}) {
    const QString lang = offset == 0 ? QStringLiteral("ru") : QStringLiteral("en");
    form.Shared.LanguageOffset = std::int16_t(offset);
    form.ApplyLanguage();
    form.show();
    for (int tab = 0; tab < 3; ++tab) {
      form.PageControl1->setCurrentIndex(tab);
      Save(form, dir, QStringLiteral("options-%1-%2").arg(tab + 1).arg(lang));
    }
    SaveMessage(form, dir, QStringLiteral("message-one-") + lang, QString(), QString());
    SaveMessage(form, dir, QStringLiteral("message-two-") + lang,
                form.LoadText(orv::kTextWeakHand2), QString());
    SaveMessage(form, dir, QStringLiteral("question-") + lang, form.LoadText(orv::kTextWeakHand2),
                form.LoadText(orv::kTextKeepCards));
    SaveCardDialogs(form, dir, lang);
    SaveTable(form, dir, lang);
    orv::HelpWindow help;
    help.ShowTopic(offset == 0 ? QStringLiteral("RusOrva.html") : QStringLiteral("EngOrva.html"),
                   QStringLiteral("Rules"));
    Save(help, dir, QStringLiteral("help-") + lang);
  }
  return 0;
}
