// The card dialog: shows a seat's eight cards, either only to look at (a thrown-in hand)
// or for the human to choose the card he gives back in the exchange. Created for one
// use, shown modally, destroyed.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <array>
#include <functional>

#include "match/table_ui.h"

namespace orv {

class CardImage;
class EsLabel;

// The picture of a card (kNoCard: a null picture, which leaves its place empty).
using CardPictures = std::function<QPixmap(Card)>;

// The Windows version's TShuffleForm, for the table's request (match/table_ui.h).
class CardDialog : public QDialog {
  Q_OBJECT

 public:
  CardDialog(QWidget* parent, const CardDialogRequest& request, const CardPictures& pictures);

  // The slot the human chose last, 0 for none (kept in the tag of OKLabel).
  int ChosenSlot() const;
  bool ViewOnly() const { return viewOnly; }
  // The card chosen by the keys so far (framed), 0 for none.
  int SelectedSlot() const { return selected; }

  EsLabel* PlNameLabel;
  EsLabel* VerbLabel;
  EsLabel* WhatLabel;
  EsLabel* OKLabel;
  EsLabel* NoteLabel;
  std::array<CardImage*, 9> Images{};  // Image21..Image28 as slots 1..8

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ImageClick(int slot);
  void Select(int slot);
  bool Choosable(int slot) const;

  bool viewOnly;
  int selected = 0;
};

}  // namespace orv
