// With ORVANEL_START_LOG=1 in the environment the program prints to stderr how many
// milliseconds each step of its start took, up to the options screen's first paint with
// its texts, then the peak memory. One line a step:
//
//   orvanel: start: <step> <milliseconds of the step> ms, at <milliseconds since main> ms
//
// Without the variable every call here returns at once.
#pragma once

class QWidget;

namespace orv {

// The first call in main: starts the clock (and reports the time before main).
void BeginStartLog();
// Ends the step that began where the previous one ended.
void StartStep(const char* step);
// Resolves the options screen's fonts as a step of their own (otherwise they load with
// the first layout that needs them).
void StartStepFonts();
// Times the paints of form's window: the first one, and the first after ScreenReady.
void WatchStartPaints(QWidget* form);
// The start checks are done: the next paint shows the screen with its texts and ends the log.
void StartStepScreenReady();

}  // namespace orv
