// The sunken line between groups on the options screen's tabs.
#pragma once

class QWidget;

namespace orv {

void MakeBevel(QWidget* tab, int left, int top, int width);

}  // namespace orv
