// orvanel-shots OUTDIR: draws every screen of the program in both languages, without a
// display, and saves each as a PNG, so a change to a window can be looked at.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/help_window.h"
#include "harness/manual_clock.h"
#include "harness/scripted_table_ui.h"
#include "lobby/added_settings.h"
#include "match/play_table.h"
#include "options/options_form.h"
#include "table/card_dialog.h"
#include "table/hint_runner.h"
#include "table/play_form.h"
#include "table/result_panel.h"
#include "widgets/message_form.h"

namespace {

// A table is saved at rest: cards under way are put where they are going.
void Save(QWidget& window, const QString& dir, const QString& name) {
  if (auto* table = qobject_cast<orv::PlayForm*>(&window)) table->SettleMotion();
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
  const auto text = [&form](int id) { return form.LoadText(id).toStdString(); };
  const orv::CardPictures pictures = [&form](orv::Card card) {
    return form.Module.CardPixmap(card);
  };
  orv::CardDialogRequest request;
  request.Caption = text(orv::kTextCardsInHand);
  request.PlayerName = "Vetrov";
  request.Verb = text(orv::kTextAsksForNewDeal);
  request.What = text(int(orv::ThrowInReason::TooFewPoints));
  request.Ok = text(orv::kTextDealAgain);
  request.Cards = {0, 7, 12, 16, 19, 22, 26, 29, 32};
  orv::CardDialog viewOnly(nullptr, request, pictures);
  viewOnly.show();
  Save(viewOnly, dir, QStringLiteral("cards-view-") + lang);
  request.ViewOnly = false;
  request.VerbSteel = true;
  request.Verb = text(orv::kTextGetsPartnersTrump);
  request.What = text(orv::kTextGiveBackPlainCard);
  request.Ok.clear();
  request.SeeThrough[1] = request.SeeThrough[2] = true;
  orv::CardDialog choose(nullptr, request, pictures);
  choose.show();
  Save(choose, dir, QStringLiteral("cards-choose-") + lang);
}

// A table window on a manual clock with scripted dialogs, the portraits shown, its
// first deal dealt.
struct ShotTable {
  // `clockedMotion`: the cards slide on the manual clock, so a slide can be caught halfway.
  // `replay`: deals played again instead of a match.
  ShotTable(orv::OptionsForm& form, unsigned long long seed, bool clockedMotion = false,
            std::vector<orv::DealLog> replay = {})
      : random(orv::MakeSeededRandom(seed)) {
    orv::MatchSetup setup;
    setup.Replay = std::move(replay);
    setup.Settings = form.State.Settings;
    setup.Settings.MoveDelay = 1.0f;
    setup.SeatPlayers = {0, 13, 24, 6};
    setup.Names = {form.AllPlayers[12].toStdString(), form.AllPlayers[23].toStdString(),
                   form.AllPlayers[5].toStdString(), "Tavik"};
    setup.Texts = orv::LanguageTexts(form.Module, form.State.Settings.UiLanguage);
    orv::PlayFormPorts ports{&clock.MakeTimer(), &clock.MakeTimer(), &clock.MakeTimer(), &modal};
    if (clockedMotion) ports.MotionFrames = &clock.MakeTimer();
    table = std::make_unique<orv::PlayForm>(form.Module, *random, setup, ports);
    table->setWindowTitle(setup.Replay.empty()
                              ? form.LoadText(orv::kTextTableCaption) + QStringLiteral(" 1")
                              : form.LoadText(orv::kTextReplayCaption));
    for (orv::Seat seat = 1; seat <= 3; ++seat)
      table->Table().ShowPlayerPicture(seat, setup.SeatPlayers[seat]);
    table->show();
    table->Activate();
  }

  orv::ManualClock clock;
  orv::ScriptedTableUi modal;
  std::unique_ptr<orv::Random> random;
  std::unique_ptr<orv::PlayForm> table;  // after the clock: the table goes before its timers
};

// The table in the deck the settings choose; `deck` goes into the file names.
void SaveTable(orv::OptionsForm& form, const QString& dir, const QString& lang,
               const QString& deck = QString()) {
  ShotTable shot(form, 7);
  orv::PlayForm& table = *shot.table;
  for (int step = 0; step < 200 && table.Table().State().InputLocked; ++step) shot.clock.FireNext();
  table.ShowScreen();
  Save(table, dir, QStringLiteral("table-") + deck + lang);
  // A few tricks on, with score and marks.
  for (int trick = 0; trick < 3; ++trick) {
    for (int slot = 1; slot <= 8 && !table.Table().State().InputLocked; ++slot)
      table.Table().ImageClick(slot);
    for (int step = 0; step < 200 && table.Table().State().InputLocked; ++step)
      shot.clock.FireNext();
  }
  table.ShowScreen();
  Save(table, dir, QStringLiteral("table-later-") + deck + lang);
}

// The table's additions: the hint, a blocked card's reason, the last trick, and the
// messages after a deal (its result, its review) and at the match's end.
void SaveTableAdditions(orv::OptionsForm& form, const QString& dir, const QString& lang) {
  ShotTable shot(form, 11);
  orv::PlayForm& table = *shot.table;
  orv::ManualClock& clock = shot.clock;
  orv::ScriptedTableUi& modal = shot.modal;
  auto untilHuman = [&] {
    for (int step = 0; step < 400 && table.Table().State().InputLocked; ++step) clock.FireNext();
    table.ShowScreen();
  };
  auto playFirst = [&] {
    for (int slot = 1; slot <= 8 && !table.Table().State().InputLocked; ++slot)
      if (!table.Table().Screen().Images[slot].Marked) table.Table().ImageClick(slot);
  };
  untilHuman();
  table.AskHint();
  for (int wait = 0; wait < 600 && table.Hints().Running(); ++wait) QTest::qWait(50);
  QTest::qWait(50);
  table.ShowScreen();
  Save(table, dir, QStringLiteral("table-hint-") + lang);
  // S: every card's average; a key closes it.
  QTest::keyClick(&table, Qt::Key_S);
  Save(table, dir, QStringLiteral("table-hint-cards-") + lang);
  QTest::keyClick(&table, Qt::Key_S);
  table.ShowScreen();
  // A trick on, with a blocked card's reason if the hand has one.
  for (int trick = 0; trick < 3; ++trick) {
    playFirst();
    untilHuman();
    for (int slot = 1; slot <= 8; ++slot)
      if (table.Table().Screen().Images[slot].Marked) {
        table.Table().ExplainBlocked(slot);
        table.ShowScreen();
        Save(table, dir, QStringLiteral("table-blocked-") + lang);
        trick = 3;
        break;
      }
  }
  table.Table().ToggleLastTrick();
  table.ShowScreen();
  Save(table, dir, QStringLiteral("table-last-trick-") + lang);
  table.Table().ToggleLastTrick();
  // The deal's result as the window shows it, and its review.
  bool saved = false;
  modal.OnDealResult = [&](const orv::DealResultMessage& message) {
    if (saved && message.Details.size() < 3) return;
    const bool matchEnd = message.Details.size() >= 3;
    QStringList lines;
    for (const auto& line : message.Details) lines << QString::fromStdString(line);
    orv::MessageForm result(nullptr, form.LoadText(orv::kTextMessageTitle),
                            form.LoadText(orv::kTextFirstYes),
                            QString::fromStdString(message.Line1), QString());
    result.SetDetails(lines);
    result.show();
    for (int tick = 0; tick <= 60; ++tick) result.Timer1Timer();
    Save(result, dir,
         (matchEnd ? QStringLiteral("match-end-") : QStringLiteral("deal-end-")) + lang);
    if (saved) return;
    saved = true;
    orv::MessageForm review(nullptr, form.LoadText(orv::kTextMessageTitle),
                            form.LoadText(orv::kTextFirstYes), form.LoadText(orv::kTextReviewTitle),
                            QString());
    review.SetDetails(table.ReviewLines() << form.LoadText(orv::kTextReviewDealKey)
                                          << form.LoadText(orv::kTextReviewKeys));
    review.show();
    for (int tick = 0; tick <= 60; ++tick) review.Timer1Timer();
    Save(review, dir, QStringLiteral("review-") + lang);
    // The deal played again (F3 in the review), at the human's first turn.
    ShotTable again(form, 12, false, {table.Table().Log()});
    for (int step = 0; step < 400 && again.table->Table().State().InputLocked; ++step)
      again.clock.FireNext();
    again.table->ShowScreen();
    Save(*again.table, dir, QStringLiteral("table-replay-") + lang);
  };
  for (int step = 0; step < 200000 && !table.Table().Closed(); ++step) {
    if (!table.Table().State().InputLocked)
      playFirst();
    else if (!clock.FireNext())
      break;
  }
}

// The table zoomed in a larger window, its whole deal, and a card and a trick caught
// sliding.
void SaveTableNew(orv::OptionsForm& form, const QString& dir, const QString& lang) {
  ShotTable shot(form, 7, true);
  orv::PlayForm& table = *shot.table;
  orv::ManualClock& clock = shot.clock;
  const auto untilHuman = [&] {
    for (int step = 0; step < 2000 && table.Table().State().InputLocked; ++step) clock.FireNext();
    table.ShowScreen();
  };
  const auto playFirst = [&] {
    for (int slot = 1; slot <= 8 && !table.Table().State().InputLocked; ++slot)
      if (!table.Table().Screen().Images[slot].Marked) table.Table().ImageClick(slot);
    table.ShowScreen();
  };
  untilHuman();
  for (int trick = 0; trick < 2; ++trick) {
    playFirst();
    untilHuman();
  }
  // The human's card halfway from his hand to the trick.
  playFirst();
  clock.Advance(90);
  table.grab().save(QDir(dir).filePath(QStringLiteral("table-motion-card-") + lang + ".png"));
  // The full trick on its way to its taker, near the end of the pause.
  for (int step = 0; step < 2000 && !table.Table().Screen().TrickArea[1]; ++step) clock.FireNext();
  for (int step = 0; step < 2000; ++step) {
    const auto& area = table.Table().Screen().TrickArea;
    if (area[1] && area[2] && area[3] && area[4]) break;
    clock.FireNext();
  }
  clock.Advance(1800);
  table.grab().save(QDir(dir).filePath(QStringLiteral("table-motion-trick-") + lang + ".png"));
  untilHuman();
  table.ShowWholeDeal(true);
  Save(table, dir, QStringLiteral("table-whole-deal-") + lang);
  for (double zoom : {1.5, 2.0}) {
    const QSize size = orv::PlayForm::UnzoomedSize() * zoom;
    table.resize(size);
    const QString percent = QString::number(int(zoom * 100));
    Save(table, dir, QStringLiteral("table-whole-deal-%1-").arg(percent) + lang);
    table.ShowWholeDeal(false);
    Save(table, dir, QStringLiteral("table-%1-").arg(percent) + lang);
    table.ShowWholeDeal(true);
  }
  // Dialogs over the table at 150 %.
  table.ShowWholeDeal(false);
  table.resize(orv::PlayForm::UnzoomedSize() * 1.5);
  {
    orv::MessageForm message(
        &table, form.LoadText(orv::kTextMessageTitle), form.LoadText(orv::kTextFirstYes + 1),
        form.LoadText(orv::kTextWeakHand1), form.LoadText(orv::kTextWeakHand2));
    message.ShowNoLabel(form.LoadText(orv::kTextKeepCards), 175);
    message.show();
    for (int tick = 0; tick <= 60; ++tick) message.Timer1Timer();
    Save(message, dir, QStringLiteral("question-150-") + lang);
    orv::CardDialogRequest request;
    request.Caption = form.LoadText(orv::kTextCardsInHand).toStdString();
    request.PlayerName = "Vetrov";
    request.Verb = form.LoadText(orv::kTextAsksForNewDeal).toStdString();
    request.What = form.LoadText(int(orv::ThrowInReason::TooFewPoints)).toStdString();
    request.Ok = form.LoadText(orv::kTextDealAgain).toStdString();
    request.Cards = {0, 7, 12, 16, 19, 22, 26, 29, 32};
    orv::CardDialog cards(&table, request,
                          [&form](orv::Card card) { return form.Module.CardPixmap(card, 2.0); });
    cards.show();
    Save(cards, dir, QStringLiteral("cards-view-150-") + lang);
  }
  // A window wider than the table: the table in its middle.
  table.ShowWholeDeal(false);
  table.resize(1600, 800);
  Save(table, dir, QStringLiteral("table-wide-") + lang);
}

// The review of the deal just played (F2), with the whole deal beside it (T).
void SaveReviewBeside(orv::PlayForm& table, const QString& dir, const QString& lang) {
  std::function<void()> look = [&] {
    auto* review = qobject_cast<orv::MessageForm*>(QApplication::activeModalWidget());
    if (!review) {
      QTimer::singleShot(10, look);
      return;
    }
    for (int tick = 0; tick <= 60; ++tick) review->Timer1Timer();
    review->ToggleBeside();
    Save(*review, dir, QStringLiteral("review-whole-deal-") + lang);
    review->accept();
  };
  QTimer::singleShot(0, look);
  table.ShowReview(&table);
}

// Quick pace: the first deal's result on the table, its headline complete (at 100 % and
// at 150 %), and its review with the whole deal beside it.
void SaveQuickPace(orv::OptionsForm& form, const QString& dir, const QString& lang) {
  form.State.Settings.QuickPace = true;
  ShotTable shot(form, 7);
  form.State.Settings.QuickPace = false;
  orv::PlayForm& table = *shot.table;
  bool saved = false;
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (saved || !table.ResultOnTable()->isVisible()) return;
    table.ResultOnTable()->Press();  // the headline at once
    Save(table, dir, QStringLiteral("table-quick-pace-") + lang);
    table.resize(orv::PlayForm::UnzoomedSize() * 1.5);
    Save(table, dir, QStringLiteral("table-quick-pace-150-") + lang);
    table.resize(orv::PlayForm::UnzoomedSize());
    SaveReviewBeside(table, dir, lang);
    saved = true;
    table.ResultOnTable()->Press();  // on to the next deal
  });
  watch.start();
  for (int step = 0; step < 200000 && !saved && !table.Table().Closed(); ++step) {
    if (!table.Table().State().InputLocked) {
      for (int slot = 1; slot <= 8 && !table.Table().State().InputLocked; ++slot)
        if (!table.Table().Screen().Images[slot].Marked) table.Table().ImageClick(slot);
    } else if (!shot.clock.FireNext()) {
      break;
    }
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(dir);
  orv::OptionsForm form;
  if (!form.Module.Load()) return 1;
  for (orv::Language language : {orv::Language::Russian, orv::Language::English}) {
    const QString lang =
        language == orv::Language::Russian ? QStringLiteral("ru") : QStringLiteral("en");
    form.State.Settings.UiLanguage = language;
    form.ApplyLanguage();
    form.show();
    for (int tab = 0; tab < 3; ++tab) {
      form.Control<QTabWidget>("PageControl1")->setCurrentIndex(tab);
      Save(form, dir, QStringLiteral("options-%1-%2").arg(tab + 1).arg(lang));
    }
    // The settings tab with every added box checked.
    form.Control<QTabWidget>("PageControl1")->setCurrentIndex(1);
    std::vector<std::pair<QCheckBox*, bool>> boxes;
    for (const orv::AddedSetting& setting : orv::kAddedSettings) {
      auto* box = form.Control<QCheckBox>(setting.Key);
      boxes.emplace_back(box, box->isChecked());
      box->setChecked(true);
    }
    Save(form, dir, QStringLiteral("options-2-checked-") + lang);
    for (const auto& [box, checked] : boxes) box->setChecked(checked);
    SaveMessage(form, dir, QStringLiteral("message-one-") + lang, QString(), QString());
    SaveMessage(form, dir, QStringLiteral("message-two-") + lang,
                form.LoadText(orv::kTextWeakHand2), QString());
    SaveMessage(form, dir, QStringLiteral("question-") + lang, form.LoadText(orv::kTextWeakHand2),
                form.LoadText(orv::kTextKeepCards));
    SaveCardDialogs(form, dir, lang);
    SaveTable(form, dir, lang);
    SaveTableAdditions(form, dir, lang);
    SaveTableNew(form, dir, lang);
    SaveQuickPace(form, dir, lang);
    form.State.Settings.FourColourDeck = true;
    SaveTable(form, dir, lang, QStringLiteral("four-colour-"));
    form.State.Settings.FourColourDeck = false;
    orv::HelpWindow help;
    help.ShowTopic(language == orv::Language::Russian ? QStringLiteral("RusOrva.html")
                                                      : QStringLiteral("EngOrva.html"),
                   QStringLiteral("Rules"));
    Save(help, dir, QStringLiteral("help-") + lang);
  }
  return 0;
}
