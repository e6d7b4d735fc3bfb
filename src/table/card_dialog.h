// The card dialog: shows a seat's eight cards, either only to look at (a thrown-in hand)
// or for the human to choose the card he gives back in the exchange. Created for one
// use, shown modally, destroyed.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <array>

namespace orv {

class CardImage;
class EsLabel;

struct CardDialogSetup {
  QString caption;
  QString playerName;
  QString verb;
  QString what;
  QString ok;  // the closing label, empty while the human chooses
  bool viewOnly = true;
  bool verbSteel = false;            // the verb line in the steel scheme (while the human chooses)
  std::array<QPixmap, 9> pictures;   // slots 1..8; a null picture leaves its place empty
  std::array<bool, 9> seeThrough{};  // slots 1..8
  QString note;  // while choosing: what the human receives, or why a card was refused
};

// The Windows version's TShuffleForm.
class CardDialog : public QDialog {
  Q_OBJECT

 public:
  CardDialog(QWidget* parent, const CardDialogSetup& setup);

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
