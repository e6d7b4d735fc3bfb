/*
 * Keeps a list of slides and moves each one step through the Mover on every timer tick; the timer
 * stops once the list is empty. The constructor takes over the timer's interval and callback. The
 * destructor stops the timer and swaps in an empty callback, so a late tick never reaches this
 * object.
 */
#include "table/card_motion.h"

#include <algorithm>
#include <cmath>

namespace orv {

CardMotion::CardMotion(Timer& frames, Mover move) : frames(frames), move(std::move(move)) {
  frames.SetInterval(kFrameMs);
  frames.SetCallback([this] { Frame(); });
}

CardMotion::~CardMotion() {
  frames.Stop();
  frames.SetCallback([] {});
}

void CardMotion::Slide(QWidget* control, QPoint from, QPoint to, int durationMs, int delayMs) {
  // A duration of at least 1 keeps At from dividing by zero.
  slides.push_back({control, from, to, std::max(0, delayMs), std::max(1, durationMs), 0});
  // A slide without delay jumps to its start at once; a delayed one leaves the control where it
  // is.
  if (delayMs <= 0) move(control, from);
  if (!frames.IsActive()) frames.Start();
}

bool CardMotion::Moving(const QWidget* control) const {
  return std::any_of(slides.begin(), slides.end(),
                     [control](const Move& m) { return m.control == control; });
}

// Eased: quick away, gentle at the end.
QPoint CardMotion::At(const Move& m) {
  const double t = std::clamp(double(m.elapsedMs - m.delayMs) / m.durationMs, 0.0, 1.0);
  // Ease-out: at t = 0.5 the control is 0.75 of the way.
  const double eased = 1.0 - (1.0 - t) * (1.0 - t);
  return QPoint(int(std::lround(m.from.x() + (m.to.x() - m.from.x()) * eased)),
                int(std::lround(m.from.y() + (m.to.y() - m.from.y()) * eased)));
}

void CardMotion::Frame() {
  std::vector<Move> going;
  // A later slide of the same control (the trick to its taker) waits for an earlier one.
  for (Move& m : slides) {
    m.elapsedMs += kFrameMs;
    if (m.elapsedMs >= m.delayMs) move(m.control, At(m));
    // A slide stays one frame past its end. With a duration of 30, it is at 0.75 after 15 ms and
    // at its end after 30 ms, then dropped.
    if (m.elapsedMs < m.delayMs + m.durationMs) going.push_back(m);
  }
  slides = std::move(going);
  if (slides.empty()) frames.Stop();
}

void CardMotion::Settle() {
  std::vector<Move> all = std::move(slides);
  slides.clear();
  frames.Stop();
  for (Move& m : all) {
    // Slides still waiting for their delay are dropped without moving.
    if (m.elapsedMs < m.delayMs) continue;
    m.elapsedMs = m.delayMs + m.durationMs;
    move(m.control, At(m));
  }
}

void CardMotion::Drop(const QWidget* control) {
  slides.erase(std::remove_if(slides.begin(), slides.end(),
                              [control](const Move& m) { return m.control == control; }),
               slides.end());
  if (slides.empty()) frames.Stop();
}

}  // namespace orv
