#include "hud/ResultScreenController.h"

#include <cstdio>
#include <string>

#include "core/BalanceManager.h"
#include "core/GameController.h"
#include "core/GameDataManager.h"
#include "platform/log/Log.h"

namespace dh {

float ResultScreenController::delay = 0.0f;
ResultScreenData ResultScreenController::lastShown;
bool ResultScreenController::open = false;

void ResultScreenController::Reset()
{
    delay = 0.0f;
    lastShown = {};
    open = false;
}

void ResultScreenController::ShowGameLostRS(const ResultScreenData& data) { Show(data, false); }
void ResultScreenController::ShowSectionFinishedRS(const ResultScreenData& data) { Show(data, true); }

// Without the menu, leaving the results goes straight on to the current section, as the
// menu's play button would (which also ends the tutorial phase).
void ResultScreenController::PressGarage()
{
    open = false;
    if (GameDataManager::ShowTutorial()) GameDataManager::SetTutorial(false);
    if (GameController::I) GameController::I->PlayGame();
}

void ResultScreenController::Show(const ResultScreenData& data, bool finished)
{
    lastShown = data;
    open = true;
    BalanceManager::AddCoins(data.totalCoins);
    char metres[32];
    std::snprintf(metres, sizeof metres, "%.1f m", data.distance);
    Log::Info(std::string(finished ? "section finished" : "run lost") + ": " + metres + ", " +
              std::to_string(data.totalCoins) + " coins (" + std::to_string(data.distanceCoins) + " for the distance, " +
              std::to_string(data.zombieCoins) + " for zombies, " + std::to_string(data.chestCoins) + " for chests)");
}

} // namespace dh
