// Marks of the program's start-up steps taken inside the windows (each tab, the records
// grid). The start log (app/start_log.h) installs the sink that times them; without a sink
// a mark only tests one pointer.
#pragma once

namespace orv {

using StartMarkSink = void (*)(const char* step);

inline StartMarkSink startMarkSink = nullptr;

inline void MarkStartStep(const char* step) {
  if (startMarkSink != nullptr) startMarkSink(step);
}

}  // namespace orv
