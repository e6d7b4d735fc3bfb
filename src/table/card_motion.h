// Cards sliding across the table: a played card from its seat to its place in the trick,
// a finished trick to its taker. Each slide moves a control between two places given at
// 100 % over the frames of its timer; the controls end where a table without motion
// would have put them at once.
#pragma once

#include <QPoint>
#include <functional>
#include <vector>

#include "rules/ports.h"

class QWidget;

namespace orv {

class CardMotion {
 public:
  // `move` puts a control at a place given at 100 %.
  using Mover = std::function<void(QWidget* control, QPoint place)>;
  static constexpr int kFrameMs = 15;

  CardMotion(Timer& frames, Mover move);
  ~CardMotion();
  CardMotion(const CardMotion&) = delete;
  CardMotion& operator=(const CardMotion&) = delete;

  // Slides `control` from `from` to `to` in `durationMs`, starting after `delayMs` (till
  // then it stays where it is).
  void Slide(QWidget* control, QPoint from, QPoint to, int durationMs, int delayMs = 0);
  bool Moving() const { return !slides.empty(); }
  bool Moving(const QWidget* control) const;
  // The table at rest at once: the slides under way at their ends, the waiting ones
  // dropped.
  void Settle();
  // The control's slides dropped, where they are.
  void Drop(const QWidget* control);

 private:
  struct Move {
    QWidget* control;
    QPoint from, to;
    int delayMs, durationMs, elapsedMs;
  };
  void Frame();
  static QPoint At(const Move& move);

  Timer& frames;
  Mover move;
  std::vector<Move> slides;
};

}  // namespace orv
