// The password dialog: a prompt, an entry box that shows '*' for every character, and a
// refusing and an accepting label. Created for one question, shown modally, destroyed;
// the caller sets the title and the three captions and reads Confirmed() and Typed().
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

namespace orv {

class EsLabel;

class PasswordForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxLength = 11;
  static constexpr int kConfirmedTag = 1;

  PasswordForm(QWidget* parent, const QString& title, const QString& prompt,
               const QString& noCaption, const QString& yesCaption);

  // Closed with the accepting label or Enter; the close box, Esc and the refusing label
  // leave it unconfirmed.
  bool Confirmed() const;
  QString Typed() const;

  EsLabel* WhatLabel;
  QLineEdit* MaskEdit;
  EsLabel* NoLabel;
  EsLabel* YesLabel;

 public slots:
  void YesLabelClick();
  void NoLabelClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // The form sees the keys before the entry box does.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool FormKeyDown(int key);
};

}  // namespace orv
