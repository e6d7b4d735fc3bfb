/*
 * Shows up to eight cards in two rows of four under caption labels and lets the user pick one by
 * click or key, unless the request is view only. The choice is stored as the OK label's tag: a
 * card click sets it and closes the dialog unless that card is see-through, a click on the OK
 * label closes it with the tag as it stands, and ChosenSlot reads it back.
 */
#include "table/card_dialog.h"

#include <QKeyEvent>

#include "table/card_image.h"
#include "widgets/es_label.h"
#include "widgets/help_hook.h"
#include "widgets/message_form.h"
#include "widgets/window_look.h"
#include "widgets/zoom.h"

namespace orv {

namespace {

constexpr int kOuterWidth = 380;
constexpr int kOuterHeight = 480;
// Card column lefts and row tops: slot 5 takes column (5-1)%4 = 0 at x 16 and row (5-1)/4 = 1 at y
// 290.
constexpr int kCardColumns[4] = {16, 105, 194, 283};
constexpr int kCardRows[2] = {174, 290};
const QColor kSelectionFrame(30, 80, 220);

}  // namespace

CardDialog::CardDialog(QWidget* parent, const CardDialogRequest& request,
                       const CardPictures& pictures)
    : QDialog(parent), viewOnly(request.ViewOnly) {
  const auto text = [](const std::string& utf8) { return QString::fromStdString(utf8); };
  setObjectName(QStringLiteral("CardDialog"));
  setWindowTitle(text(request.Caption));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  SetUpFixedWindow(this, InsideOf(kOuterWidth, kOuterHeight));
  PlNameLabel =
      MakeEsLabel(this, ColorScheme::Gold, QRect(14, 8, 341, 39), "PlNameLabel", SerifFont(27));
  const ColorScheme verbScheme = request.VerbSteel ? ColorScheme::Steel : ColorScheme::Plain;
  VerbLabel = MakeEsLabel(this, verbScheme, QRect(16, 56, 341, 39), "VerbLabel", SerifFont(27));
  WhatLabel =
      MakeEsLabel(this, ColorScheme::Steel, QRect(14, 112, 341, 39), "WhatLabel", SerifFont(27));
  OKLabel =
      MakeEsLabel(this, ColorScheme::Steel, QRect(16, 396, 341, 39), "OKLabel", SerifFont(27));
  PlNameLabel->SetCaption(text(request.PlayerName));
  VerbLabel->SetCaption(text(request.Verb));
  WhatLabel->SetCaption(text(request.What));
  OKLabel->SetCaption(text(request.Ok));
  const QFont noteFont = SerifFont(17, true);
  // Sits where the OK label is and shows only with a note and no OK text, so the two never show
  // together.
  NoteLabel = MakeEsLabel(this, ColorScheme::Plain, QRect(16, 396, 341, 60), "NoteLabel", noteFont);
  NoteLabel->SetPlainColour(QColor(0, 0, 128));
  NoteLabel->SetCaption(WrapToWidth(text(request.Note), noteFont, 335).join(QLatin1Char('\n')));
  NoteLabel->setVisible(!request.Note.empty() && request.Ok.empty());
  for (int slot = 1; slot <= 8; ++slot) {
    auto* image = new CardImage(this, slot);
    image->setObjectName(QStringLiteral("Image%1").arg(20 + slot));
    image->setGeometry(kCardColumns[(slot - 1) % 4], kCardRows[(slot - 1) / 4], 71, 96);
    image->SetPicture(request.Cards[slot] != kNoCard ? pictures(request.Cards[slot]) : QPixmap());
    image->SetSeeThrough(request.SeeThrough[slot]);
    // Each image reports its own slot as the tag.
    connect(image, &CardImage::Clicked, this, [this](int tag) { ImageClick(tag); });
    Images[slot] = image;
  }
  connect(OKLabel, &EsLabel::Clicked, this, [this] { accept(); });
  ZoomFixedWindow(this, ZoomOf(parent));
}

int CardDialog::ChosenSlot() const {
  return OKLabel->Tag();
}

void CardDialog::ImageClick(int slot) {
  if (viewOnly) return;
  OKLabel->SetTag(slot);
  // A see-through card is recorded but leaves the dialog open.
  if (!Images[slot]->IsSeeThrough()) accept();
}

bool CardDialog::Choosable(int slot) const {
  // Empty and see-through slots are passed over by the arrow keys.
  return slot >= 1 && slot <= 8 && !Images[slot]->IsEmpty() && !Images[slot]->IsSeeThrough();
}

void CardDialog::Select(int slot) {
  selected = slot;
  for (int s = 1; s <= 8; ++s) Images[s]->SetFrame(s == slot ? kSelectionFrame : QColor());
  if (slot != 0) Images[slot]->setFocus();
}

// Choosing by keys: Left and Right move the frame among the cards that may be given,
// 1..8 put it on a card by its place, Enter or Space gives the framed card (with none
// framed they close the dialog, as they always did).
void CardDialog::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (!viewOnly) {
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
      const int step = key == Qt::Key_Left ? -1 : 1;
      // At most eight steps, wrapping from 8 to 1 and below 1 to 8: with no frame (0), Right lands
      // on the first choosable card from slot 1, Left on the last from slot 8; with none choosable
      // nothing changes.
      for (int slot = selected + step, k = 0; k < 8; slot += step, ++k) {
        if (slot < 1) slot = 8;
        if (slot > 8) slot = 1;
        if (Choosable(slot)) {
          Select(slot);
          break;
        }
      }
      event->accept();
      return;
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_8) {
      // Qt's digit key codes are consecutive, so Key_3 minus Key_0 gives slot 3.
      Select(key - Qt::Key_0);
      event->accept();
      return;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && selected != 0) {
      ImageClick(selected);
      event->accept();
      return;
    }
  }
  // View-only dialogs and keys not handled above go here.
  HandleDialogKey(this, event, QStringLiteral("Rules"));
}

}  // namespace orv
