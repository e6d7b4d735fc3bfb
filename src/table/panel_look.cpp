/*
 * Every panel gets its object name and no focus, so keys keep reaching the focused window. It
 * starts hidden and emits Clicked on a left release.
 */
#include "table/panel_look.h"

#include <QMouseEvent>

namespace orv {

ClosingPanel::ClosingPanel(QWidget* parent, const QString& objectName) : QWidget(parent) {
  setObjectName(objectName);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void ClosingPanel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) emit Clicked();
}

}  // namespace orv
