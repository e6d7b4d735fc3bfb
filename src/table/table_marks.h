// Small marks drawn over the table: a name plate across the foot of a portrait, and the
// frame round the human's hand while it is his turn.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace orv {

// White text on a dark translucent band, shortened with an ellipsis when too long.
class NamePlate : public QWidget {
  Q_OBJECT

 public:
  explicit NamePlate(QWidget* parent);
  void SetName(const QString& text);
  QString Name() const { return name; }
  // The name as painted.
  QString ShownName() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString name;
};

// A rounded frame of one colour; it lets clicks through to what lies under it.
class MarkFrame : public QWidget {
  Q_OBJECT

 public:
  MarkFrame(QWidget* parent, const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour;
};

}  // namespace orv
