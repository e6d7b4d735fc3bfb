#include "table/card_dialog.h"

#include <QKeyEvent>

#include "table/card_image.h"
#include "widgets/es_label.h"
#include "widgets/help_hook.h"
#include "widgets/window_look.h"

namespace orv {

namespace {

constexpr int kOuterWidth = 380;
constexpr int kOuterHeight = 480;
constexpr int kCardColumns[4] = {16, 105, 194, 283};
constexpr int kCardRows[2] = {174, 290};

}  // namespace

CardDialog::CardDialog(QWidget* parent, const CardDialogSetup& setup)
    : QDialog(parent), viewOnly(setup.viewOnly) {
  setObjectName(QStringLiteral("CardDialog"));
  setWindowTitle(setup.caption);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  SetUpFixedWindow(this, InsideOf(kOuterWidth, kOuterHeight));
  PlNameLabel =
      MakeEsLabel(this, ColorScheme::Gold, QRect(14, 8, 341, 39), "PlNameLabel", SerifFont(27));
  const ColorScheme verbScheme = setup.verbSteel ? ColorScheme::Steel : ColorScheme::Plain;
  VerbLabel = MakeEsLabel(this, verbScheme, QRect(16, 56, 341, 39), "VerbLabel", SerifFont(27));
  WhatLabel =
      MakeEsLabel(this, ColorScheme::Steel, QRect(14, 112, 341, 39), "WhatLabel", SerifFont(27));
  OKLabel =
      MakeEsLabel(this, ColorScheme::Steel, QRect(16, 396, 341, 39), "OKLabel", SerifFont(27));
  PlNameLabel->SetCaption(setup.playerName);
  VerbLabel->SetCaption(setup.verb);
  WhatLabel->SetCaption(setup.what);
  OKLabel->SetCaption(setup.ok);
  for (int slot = 1; slot <= 8; ++slot) {
    auto* image = new CardImage(this, slot);
    image->setObjectName(QStringLiteral("Image%1").arg(20 + slot));
    image->setGeometry(kCardColumns[(slot - 1) % 4], kCardRows[(slot - 1) / 4], 71, 96);
    image->SetPicture(setup.pictures[slot]);
    image->SetSeeThrough(setup.seeThrough[slot]);
    connect(image, &CardImage::Clicked, this, [this](int tag) { ImageClick(tag); });
    Images[slot] = image;
  }
  connect(OKLabel, &EsLabel::Clicked, this, [this] { accept(); });
}

int CardDialog::ChosenSlot() const {
  return OKLabel->Tag();
}

void CardDialog::ImageClick(int slot) {
  if (viewOnly) return;
  OKLabel->SetTag(slot);
  if (!Images[slot]->IsSeeThrough()) accept();
}

void CardDialog::keyPressEvent(QKeyEvent* event) {
  HandleDialogKey(this, event, QStringLiteral("Rules"));
}

}  // namespace orv
