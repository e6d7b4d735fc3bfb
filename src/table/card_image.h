// One picture on the table: a card, a score card or a player's portrait. A card can be
// drawn see-through (its background colour left out) to mark it as not playable now.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace orv {

class CardImage : public QWidget {
  Q_OBJECT

 public:
  explicit CardImage(QWidget* parent = nullptr, int tag = 0);

  void SetPicture(const QPixmap& picture);
  void Clear();
  bool IsEmpty() const { return picture.isNull(); }

  // See-through leaves out the colour of the picture's lower-left pixel.
  void SetSeeThrough(bool on);
  bool IsSeeThrough() const { return seeThrough; }

  // A frame of this colour around the card (the hint's card); an invalid colour: none.
  void SetFrame(const QColor& colour);
  QColor Frame() const { return frame; }

  // Portraits fill the control; cards keep their size, centred.
  void SetStretched(bool on) { stretched = on; }

  int Tag() const { return tag; }
  void SetTag(int value) { tag = value; }

 signals:
  void Clicked(int tag);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap picture;
  QPixmap seeThroughPicture;  // made when first needed
  bool seeThrough = false;
  QColor frame;
  bool stretched = false;
  bool pressed = false;
  int tag;
};

// The picture with every pixel of its lower-left pixel's colour made transparent.
QPixmap SeeThroughOf(const QPixmap& picture);

}  // namespace orv
