#pragma once

namespace dh {

class GameDataManager;
class Prefs;

// Saved values that no play can produce (a level 999, a section -5, a car 40, negative
// coins, an array of the wrong kind), whether from a damaged file or an edit by hand, are
// brought back to the nearest sound state before anything reads them: the furthest
// unlocked section and its car, zero, or what the rest of the save shows. One log line
// each; a sound save is left exactly as it is. Run once per start, before the load.
class SavedProgressCheck {
public:
    static void Run(Prefs& prefs, const GameDataManager& progress);
};

} // namespace dh
