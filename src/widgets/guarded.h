// An unexpected error in a click, key or tick must not leave the event loop: it is shown
// as a message and the program goes on.
#pragma once

#include <QString>
#include <QWidget>
#include <exception>

namespace orv {

// Shows what went wrong in a plain message; never throws.
void ReportUnexpected(QWidget* parent, const QString& what) noexcept;

template <typename F>
void Guarded(QWidget* parent, F&& action) noexcept {
  try {
    action();
  } catch (const std::exception& error) {
    ReportUnexpected(parent, QString::fromLocal8Bit(error.what()));
  } catch (...) {
    ReportUnexpected(parent, QStringLiteral("?"));
  }
}

}  // namespace orv
