#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/CarData.h"
#include "core/GameData.h"
#include "core/LevelData.h"

namespace dh {

// Reads the authored balance tables under assets/data. Paths name a table without its
// extension ("GameData", "cars/car_3", "levels/level_1"). A missing field, a wrong shape or a
// wrong array length is logged with the file and field and never leaves an array shorter
// than its look-ups expect.
class TableLoader {
public:
    static GameData LoadGameData(const std::string& path = "GameData");
    static CarData LoadCarData(const std::string& path);
    static LevelData LoadLevelData(const std::string& path);

    // The same from a text already read; file names the source in log lines.
    static GameData ParseGameData(std::string_view text, const std::string& file);
    static CarData ParseCarData(std::string_view text, const std::string& file);
    static LevelData ParseLevelData(std::string_view text, const std::string& file);

    // Overwrites gameData.fuelCosts from its defaultFuelCostsJSON text. A text that cannot be
    // read is logged and its level keeps the authored costs.
    static void FillFuelCosts(GameData& gameData);

private:
    static std::optional<std::string> ReadTable(const std::string& path, std::string& file);
};

} // namespace dh
