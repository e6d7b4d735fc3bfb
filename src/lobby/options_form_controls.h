// Controls the options screen's tabs build alike: a caption or switch label in one of
// the colour schemes, and the sunken line between groups.
#pragma once

#include <QRect>

#include "lobby/es_label.h"

class QWidget;

namespace orv {

EsLabel* MakeTabLabel(QWidget* tab, QRect place, const char* name, ColorScheme scheme, int pixels);
void MakeBevel(QWidget* tab, int left, int top, int width);

}  // namespace orv
