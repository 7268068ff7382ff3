/*
 * Supplies the run screen's fixed labels, and its warnings by number, as plain strings with no
 * state behind them.
 */
#include "hud/HudTexts.h"

namespace dh {

std::string HudTexts::Warning(int id)
{
    switch (id) {
    case 1: return "OUT OF FUEL!";
    case 2: return "OUT OF TURBO!";
    case 3: return "TOO SLOW!";
    // An unknown id gives an empty text, not an error.
    default: return "";
    }
}

std::string HudTexts::Stage() { return "STAGE"; }
std::string HudTexts::StageCompleted() { return "STAGE COMPLETED!"; }
std::string HudTexts::Map() { return "MAP"; }
std::string HudTexts::Garage() { return "GARAGE"; }
std::string HudTexts::LevelCompleted() { return "LEVEL COMPLETED"; }
std::string HudTexts::ChestsCollected() { return "CHESTS COLLECTED"; }
// The leading blank keeps the picture off the amount.
std::string HudTexts::Coin() { return " <sprite=0>"; }

} // namespace dh
