/*
 * Builds the password dialog: three gold labels and a masked entry box of at most kMaxLength
 * characters, with key handling shared between the form and the box. Enter or the accepting label
 * sets YesLabel's tag to kConfirmedTag and accepts; the refusing label rejects; F1 opens the
 * "Intro" help topic. An event filter on MaskEdit runs FormKeyDown before the box sees a key, so
 * Enter confirms even while the box has the focus. Callers read Confirmed and Typed after exec.
 */
#include "widgets/password_form.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "widgets/es_label.h"
#include "widgets/guarded.h"
#include "widgets/help_hook.h"
#include "widgets/window_look.h"

namespace orv {

namespace {

constexpr int kOuterWidth = 350;
constexpr int kOuterHeight = 190;
const QColor kOlive(128, 128, 0);
const QColor kNavy(0, 0, 128);

// The labels are centred vertically; the olive plain colour only shows if a label is switched to
// the Plain scheme.
EsLabel* MakeLabel(QWidget* parent, QRect place, const char* name, Qt::Alignment alignment) {
  auto* label = MakeEsLabel(parent, ColorScheme::Gold, place, name, SerifFont(29),
                            alignment | Qt::AlignVCenter);
  label->SetPlainColour(kOlive);
  return label;
}

}  // namespace

PasswordForm::PasswordForm(QWidget* parent, const QString& title, const QString& prompt,
                           const QString& noCaption, const QString& yesCaption)
    : QDialog(parent) {
  setObjectName(QStringLiteral("PasswordForm"));
  setWindowTitle(title);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  SetUpFixedWindow(this, InsideOf(kOuterWidth, kOuterHeight));
  WhatLabel = MakeLabel(this, QRect(1, 6, 341, 39), "WhatLabel", Qt::AlignHCenter);
  NoLabel = MakeLabel(this, QRect(27, 108, 140, 39), "NoLabel", Qt::AlignLeft);
  YesLabel = MakeLabel(this, QRect(192, 108, 125, 39), "YesLabel", Qt::AlignRight);
  WhatLabel->SetCaption(prompt);
  NoLabel->SetCaption(noCaption);
  YesLabel->SetCaption(yesCaption);

  MaskEdit = new QLineEdit(this);
  MaskEdit->setObjectName(QStringLiteral("MaskEdit"));
  MaskEdit->setGeometry(108, 56, 121, 34);
  MaskEdit->setFont(SansFont(24, true));
  MaskEdit->setMaxLength(kMaxLength);
  MaskEdit->setEchoMode(QLineEdit::Password);
  // The platform's own bullet differs between styles; the mask is always '*'.
  MaskEdit->setStyleSheet(
      QStringLiteral("QLineEdit { color: rgb(0, 0, 128); "
                     "lineedit-password-character: 42; }"));
  // The filter lets FormKeyDown see MaskEdit's keys before the box handles them.
  MaskEdit->installEventFilter(this);
  // The entry box starts with the focus, so typing goes into it at once.
  MaskEdit->setFocus();

  connect(YesLabel, &EsLabel::Clicked, this,
          [this] { Guarded(this, [this] { YesLabelClick(); }); });
  connect(NoLabel, &EsLabel::Clicked, this, [this] { Guarded(this, [this] { NoLabelClick(); }); });
}

bool PasswordForm::Confirmed() const {
  return YesLabel->Tag() == kConfirmedTag;
}

QString PasswordForm::Typed() const {
  return MaskEdit->text();
}

// The tag, not the dialog result, carries the confirmation, and only this method sets it.
void PasswordForm::YesLabelClick() {
  YesLabel->SetTag(kConfirmedTag);
  accept();
}

void PasswordForm::NoLabelClick() {
  reject();
}

bool PasswordForm::FormKeyDown(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      YesLabelClick();
      return true;
    case Qt::Key_F1:
      OpenHelpTopic(QStringLiteral("Intro"));
      return true;
    default:
      return false;
  }
}

// Keys FormKeyDown does not handle go to QDialog, where Esc rejects.
void PasswordForm::keyPressEvent(QKeyEvent* event) {
  if (FormKeyDown(event->key())) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Only key presses on MaskEdit that FormKeyDown handles are consumed. Every other event reaches
// the box, so typing and editing work normally.
bool PasswordForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == MaskEdit && event->type() == QEvent::KeyPress &&
      FormKeyDown(static_cast<QKeyEvent*>(event)->key())) {
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace orv
