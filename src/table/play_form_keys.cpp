// The table by keyboard and for screen readers: the keys that choose and play the
// human's card, show the last trick and ask for a hint, and the accessible names and
// descriptions of what the table shows.
#include <QAccessible>
#include <QEvent>
#include <QMouseEvent>

#include "match/result_texts.h"
#include "table/card_image.h"
#include "table/deal_panel.h"
#include "table/hint_panel.h"
#include "table/play_form.h"
#include "table/status_bar.h"
#include "table/table_marks.h"
#include "widgets/es_label.h"
#include "widgets/guarded.h"

namespace orv {
namespace {

// Turns the engine's std::string texts into QStrings with QString::fromStdString.
QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// Sets each accessible text only when it differs, and raises DescriptionChanged only for a new
// description, so calling again with the same texts announces nothing.
void SetAccessible(QWidget* widget, const QString& name, const QString& description) {
  if (widget->accessibleName() != name) widget->setAccessibleName(name);
  if (widget->accessibleDescription() != description) {
    widget->setAccessibleDescription(description);
    QAccessibleEvent changed(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

}  // namespace

// H: a hint (again: every card's average, as S); L: the last trick; M: the sounds off or on;
// Left/Right: the selection among the playable cards; 1..8: the card at that place; Enter or Space:
// play the selected card (a blocked one only says why).
bool PlayForm::HandleTableKey(int key) {
  const TableScreen& screen = table->Screen();
  // The human may act only while the table is open and its input is not locked; the arrow, Enter
  // and digit keys all test this.
  const bool humanTurn = !table->Closed() && table->State().InputLocked == 0;
  const int cards = table->State().CardsLeft;
  // A slot can be chosen by the arrows only when it lies within the cards left, is shown and is
  // not marked as blocked.
  auto playable = [&](int slot) {
    return slot >= 1 && slot <= cards && screen.Images[slot].Visible && !screen.Images[slot].Marked;
  };
  switch (key) {
    case Qt::Key_H:
      // Again while the hint is shown: every card's average.
      Guarded(this, [this] { hintCard != kNoCard ? ShowHintCards(true) : AskHint(); });
      return true;
    case Qt::Key_S:
      Guarded(this, [this] { ShowHintCards(true); });
      return true;
    case Qt::Key_L:
      Guarded(this, [this] { table->ToggleLastTrick(); });
      return true;
    case Qt::Key_T:
      ShowWholeDeal(!WholeDeal->isVisible());
      return true;
    case Qt::Key_M:
      ToggleMute();
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
      // Outside the human's turn the arrows are swallowed and do nothing.
      if (!humanTurn) return true;
      const int step = key == Qt::Key_Left ? -1 : 1;
      // With nothing selected the walk starts just outside the row: with 5 cards, Right begins at
      // 0 and first tries 1, Left begins at 6 and first tries 5. It wraps at both ends and stops
      // after one round, leaving the selection unchanged when no card is playable.
      int slot = selectedSlot != 0 ? selectedSlot : (step > 0 ? 0 : cards + 1);
      for (int k = 0; k < cards; ++k) {
        slot += step;
        if (slot < 1) slot = cards;
        if (slot > cards) slot = 1;
        if (playable(slot)) {
          Select(slot);
          break;
        }
      }
      return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // Enter plays by the same path as a click on the selected card.
      if (humanTurn && selectedSlot != 0) ImageClick(selectedSlot);
      return true;
    default:
      if (key >= Qt::Key_1 && key <= Qt::Key_8) {
        // Qt's digit key codes run in order, so Key_3 minus Key_0 gives slot 3.
        const int slot = key - Qt::Key_0;
        if (humanTurn && slot <= cards && screen.Images[slot].Visible) {
          Select(slot);
          // A digit only selects; a blocked card is selected too, with the blocked sound and the
          // table's reason.
          if (screen.Images[slot].Marked) {
            AskSound(Sound::Blocked);
            Guarded(this, [this, slot] { table->ExplainBlocked(slot); });
          }
        }
        return true;
      }
      // Any other key is left unhandled here.
      return false;
  }
}

void PlayForm::Select(int slot) {
  selectedSlot = slot;
  ShowScreen();
  // After repainting with the new selection, the screen reader's focus moves to the card's image,
  // and the status bar's description names the selected card, announced by a DescriptionChanged
  // event.
  QAccessibleEvent focus(Images[slot], QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
  const ResultTexts words(texts);
  const QString selected = Q(FillText(words.Text(kTextSelected),
                                      {words.FullCardName(table->Screen().Images[slot].Picture)}));
  StatusBar1->setAccessibleDescription(selected);
  QAccessibleEvent changed(StatusBar1, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

// A click anywhere on the trick area shows the last trick, or goes back to the table.
bool PlayForm::eventFilter(QObject* watched, QEvent* event) {
  // Only a left-button release on the trick box is taken: it toggles the last trick and repaints
  // at once, and returning true keeps the click from going further.
  if (watched == TrickBox && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Guarded(this, [this] {
      table->ToggleLastTrick();
      ShowScreen();
    });
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void PlayForm::ShowAccessibleTexts() {
  const TableScreen& screen = table->Screen();
  const ResultTexts words(texts);
  const bool humanTurn = !table->Closed() && table->State().InputLocked == 0;
  for (int slot = 1; slot <= 8; ++slot) {
    const Card card = screen.Images[slot].Picture;
    // Hand slots with no card shown get empty texts, so no card that is gone is announced.
    if (!screen.Images[slot].Visible || card == kNoCard) {
      SetAccessible(Images[slot], QString(), QString());
      continue;
    }
    QString description = Q(words.FullCardName(card));
    if (IsTrump(card)) description += QStringLiteral(", ") + Text(kTextTrump);
    // Only on the human's turn does the description say whether the card can be played or give the
    // table's reason why not.
    if (humanTurn) {
      description += QStringLiteral(", ");
      description += screen.Images[slot].Marked
                         ? Q(FillText(words.Text(kTextCannotBePlayed), {table->BlockReason(slot)}))
                         : Text(kTextCanBePlayed);
    }
    SetAccessible(Images[slot], Q(words.FullCardName(card)), description);
  }
  for (int seat = 1; seat <= 4; ++seat) {
    // While the last trick is shown, the trick cards are read from it rather than from the trick
    // area.
    const Card card = screen.LastTrickShown ? screen.LastTrick.Cards[seat] : screen.TrickArea[seat];
    SetAccessible(TrickCards[seat], Q(words.FullCardName(card)), QString());
    SetAccessible(NameLabels[seat], NameLabels[seat]->Caption(), QString());
  }
  const auto& names = table->Strings();
  const Seat turn = table->TurnSeat();
  for (int seat = 1; seat <= 3; ++seat) {
    // names holds the computer seats at 0..2 and the human at 3, so seat n reads names[n - 1].
    const QString name = Q(names[seat - 1]);
    SetAccessible(
        PlayerImages[seat], name,
        turn == seat ? Q(FillText(words.Text(kTextToPlay), {names[seat - 1]})) : QString());
  }
  SetAccessible(HandFrame, Text(kTextYourCards),
                turn == kHumanSeat ? Q(FillText(words.Text(kTextToPlay), {names[3]})) : QString());
  // Builds a side's text from its two players' names and a value; seats 1 and 3 form one side, 4
  // and 2 the other.
  auto side = [&](int id, Seat a, Seat b, const std::string& value) {
    return Q(FillText(words.Text(id), {names[a - 1], names[b - 1], value}));
  };
  SetAccessible(Penalty13, Penalty13->Caption(),
                side(kTextPenaltyPointsOf, 1, 3, std::to_string(screen.Penalty13)));
  SetAccessible(Penalty24, Penalty24->Caption(),
                side(kTextPenaltyPointsOf, 4, 2, std::to_string(screen.Penalty24)));
  SetAccessible(Score1, Score1->Caption(), side(kTextCardPointsOf, 1, 3, screen.Score1));
  SetAccessible(Score2, Score2->Caption(), side(kTextCardPointsOf, 4, 2, screen.Score2));
  SetAccessible(TrickBox, screen.LastTrickShown ? Text(kTextLastTrick) : QString(),
                screen.LastTrickShown ? Q(screen.Notice) : QString());
  // An Alert is raised only when the turn changes: on the hand frame for the human, on the
  // portrait for a computer seat. A turn of 0 marks nothing but is still remembered.
  if (turn != shownTurn) {
    shownTurn = turn;
    QWidget* marked = turn == kHumanSeat ? static_cast<QWidget*>(HandFrame)
                      : turn != 0        ? static_cast<QWidget*>(PlayerImages[turn])
                                         : nullptr;
    if (marked) {
      QAccessibleEvent moved(marked, QAccessible::Alert);
      QAccessible::updateAccessibility(&moved);
    }
  }
}

}  // namespace orv
