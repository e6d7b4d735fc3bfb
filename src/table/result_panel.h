// The deal's result on the table (quick pace): the headline typed a letter at a time
// over the table, the result's lines under it. A key or a click completes the headline at
// once; once it is complete, a key or a click goes on. It paints at the window's zoom.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QTimer;

namespace orv {

class ResultPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kLetterMs = 25;

  explicit ResultPanel(QWidget* parent);

  // Shows the panel and starts typing its headline.
  void Start(const QString& headline, const QStringList& lines, const QString& goOn);
  // A key or a click: the headline complete, or (complete) going on: the panel hides.
  void Press();
  bool Typing() const { return shown < headline.size(); }
  QString ShownHeadline() const { return headline.left(shown); }
  QStringList Lines() const { return lines; }

 signals:
  void GoOn();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void TypeLetter();

  QTimer* typing;
  QString headline;
  QStringList lines;
  QString goOn;
  int shown = 0;
};

}  // namespace orv
