// A table window for the table's tests: on a manual clock, with scripted dialogs, "T<id>"
// texts in the Russian slot and blank pictures (the module is not loaded). A test builds
// its setup from Setup() and opens the table with it.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "harness/manual_clock.h"
#include "harness/scripted_table_ui.h"
#include "module/resource_module.h"
#include "table/card_image.h"
#include "table/play_form.h"

namespace orv::test {

class TableFixture : public ::testing::Test {
 protected:
  // Fixed seats and names, the computer players' pause as given.
  MatchSetup Setup(float moveDelay) const {
    MatchSetup setup;
    setup.Settings.MoveDelay = moveDelay;
    setup.SeatPlayers = {0, 13, 24, 6};
    setup.Names = {"One", "Two", "Three", "Human"};
    setup.Texts = LanguageTexts(texts, Language::Russian);
    return setup;
  }

  // A new table, shown and active, on a new clock. `sounds`: what plays the table's
  // sounds (null: none on the offscreen platform). With `motionOnClock` the cards' slides
  // run on the manual clock too, not in real time.
  void OpenTable(unsigned long long seed, const MatchSetup& setup, SoundPlayer* sounds = nullptr,
                 bool motionOnClock = false) {
    form.reset();
    clock = std::make_unique<ManualClock>();
    modal = ScriptedTableUi();
    random = MakeSeededRandom(seed);
    PlayFormPorts ports{&clock->MakeTimer(), &clock->MakeTimer(), &clock->MakeTimer(), &modal};
    if (motionOnClock) ports.MotionFrames = &clock->MakeTimer();
    ports.Sounds = sounds;
    form = std::make_unique<PlayForm>(pictures, *random, setup, ports);
    form->show();
    form->Activate();
  }

  PlayTable& Table() { return form->Table(); }
  bool HumanTurn() { return Table().State().InputLocked == 0 && !Table().Closed(); }
  // Runs the computer seats until the human is to play.
  void UntilHumanTurn() {
    for (int step = 0; step < 5000 && !HumanTurn(); ++step) clock->FireNext();
    ASSERT_TRUE(HumanTurn());
  }
  // The human's first card he may play.
  int FirstPlayable() {
    int slot = 1;
    while (slot < 8 && Table().Screen().Images[slot].Marked) ++slot;
    return slot;
  }
  // Plays on, the human's first card he may play at each of his turns, until `done`.
  void PlayUntil(const bool& done) {
    for (int step = 0; step < 100000 && !done; ++step) {
      if (HumanTurn())
        QTest::mouseClick(form->HandCard(FirstPlayable()), Qt::LeftButton);
      else
        clock->FireNext();
    }
  }

  IdTexts texts;
  ResourceModule pictures;  // not loaded: blank pictures
  ScriptedTableUi modal;
  std::unique_ptr<Random> random;
  std::unique_ptr<ManualClock> clock;
  std::unique_ptr<PlayForm> form;  // after the clock: the table goes before its timers
};

}  // namespace orv::test
