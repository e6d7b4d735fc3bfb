// The message dialog: one or two lines that appear one character at a time, an accepting
// label, and on request a refusing one. Created for one message, shown modally, destroyed.
#pragma once

#include <QDialog>
#include <QFont>
#include <QHash>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "rules/language_texts.h"
#include "rules/ports.h"

class QTimer;

namespace orv {

class EsLabel;

class MessageForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kRevealMs = 200;
  static constexpr int kRefusedTag = 11;

  MessageForm(QWidget* parent, const QString& title, const QString& yesCaption,
              const QString& line1, const QString& line2);

  // The question form: the refusing label appears beside the accepting one.
  void ShowNoLabel(const QString& caption, int yesWidth);
  // Smaller lines under the first one, shown whole at once (results, a review); the
  // one-line form only. Call before the dialog is shown.
  void SetDetails(const QStringList& lines);
  // A key that does something while the message is open (F2: the review); one action a
  // key, as many keys as wanted.
  void SetKeyAction(int key, std::function<void()> action);
  // A view the key shows beside the message, widening the dialog to its right (over the
  // message when the screen is too narrow for both), and hides again (as a click on the
  // view does). `make` builds it on first use, at 100 %, in the dialog it is given; the
  // dialog's zoom applies to it.
  void SetBeside(int key, std::function<QWidget*(QWidget* dialog)> make);
  void ToggleBeside();
  QWidget* BesideView() const { return beside; }
  bool BesideShown() const { return besideShown; }
  bool Refused() const;
  bool OneLine() const { return line2.isEmpty(); }
  // Fits each line to its label with the fonts the machine has (done when the dialog is
  // first shown): see FitToLabel.
  void FitLongLines();

  EsLabel* MessageLabel;
  EsLabel* MessageLabel2;
  EsLabel* YesLabel;
  EsLabel* NoLabel;
  EsLabel* DetailLabel = nullptr;
  QTimer* Timer1;

 public slots:
  void Timer1Timer();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  void FormActivate();

  QString line1;
  QString line2;
  QStringList details;
  QHash<int, std::function<void()>> keyActions;
  int besideKey = 0;
  std::function<QWidget*(QWidget*)> makeBeside;
  QWidget* beside = nullptr;
  QSize besideUnzoomed;
  QSize narrowSize;  // the dialog without the view
  bool besideShown = false;
  int revealLength = 0;  // n: characters to reveal
  int shownCount = 0;
  bool activated = false;
  bool fitted = false;
};

// The text broken into lines no wider than `width` at the font, at blanks.
QStringList WrapToWidth(const QString& text, const QFont& font, int width);

// A message line as a label of that size shows it. Another machine's fonts can be wider
// than the ones the dialog was laid out with, and a file name or a reason from the system
// can be longer than the dialog is wide: a line that does not fit gets the largest
// smaller font at which it fits on one line or, broken at blanks, on two; one that fits
// neither (a long file name) is shown at the smallest size without its middle.
struct FittedLine {
  QString Text;  // lines separated by '\n'
  QFont Font;
};
FittedLine FitToLabel(const QString& line, const QFont& font, QSize label);

// What a message needs from the lobby: the texts of the module in the interface's language.
using MessageTexts = LanguageTexts;

// The lobby's texts for messages raised where no caller holds them (unexpected errors).
void SetDefaultMessageTexts(MessageTexts texts);
MessageTexts DefaultMessageTexts();

// Title text 61, accepting label 71, 72 or 73 drawn at random; returns when closed.
void ShowMessageDialog(QWidget* parent, const MessageTexts& texts, Random& random,
                       const QString& line1, const QString& line2);

// Where a view shown beside a message goes: to the message's right when the screen's free
// width holds the dialog's frame around both, otherwise over the message, the dialog as
// large as the larger of the two. The sizes are the insides, zoomed.
struct BesidePlace {
  QPoint At;
  QSize Dialog;
};
BesidePlace PlaceBeside(QSize message, QSize view, int freeWidth);

// The same with detail lines under line 1, a key action and a view beside the message.
struct MessageDetails {
  QStringList Lines;
  int Key = 0;
  std::function<void()> Action;
  int BesideKey = 0;
  std::function<QWidget*(QWidget* dialog)> Beside;              // see MessageForm::SetBeside
  std::vector<std::pair<int, std::function<void()>>> MoreKeys;  // further keys and actions
};
void ShowMessageDialog(QWidget* parent, const MessageTexts& texts, Random& random,
                       const QString& line1, const MessageDetails& details);

}  // namespace orv
