#pragma once
#include "core/ResultScreenData.h"

namespace dh {

// The results screen's side of a run's end: it pays the run's coins. Its window, counters
// and buttons arrive with the results-screen work; the record already reaches the report.
class ResultScreenController {
public:
    // 1 while the finish sequence runs: the screen waits before showing itself.
    static float delay;

    // Nothing shown yet: a new run begins.
    static void Reset();
    static void ShowGameLostRS(const ResultScreenData& data);
    static void ShowSectionFinishedRS(const ResultScreenData& data);

    static const ResultScreenData& LastShown() { return lastShown; }
    static bool IsOpen() { return open; }
    static void Close() { open = false; }
    // The garage button.
    static void PressGarage();

private:
    static void Show(const ResultScreenData& data, bool finished);
    static ResultScreenData lastShown;
    static bool open;
};

} // namespace dh
