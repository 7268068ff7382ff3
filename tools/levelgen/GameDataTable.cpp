/*
 * Supplies section lengths and chest counts, either read from a JSON file or computed from a
 * formula. Load falls back to Defaults as a whole on a missing file, a parse error, a wrong type
 * or a short list, so figures from the two sources never mix in one table.
 */
#include "GameDataTable.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace dh::levelgen {

GameDataTable GameDataTable::Defaults(int sectionCount)
{
    GameDataTable table;
    for (int i = 0; i < sectionCount; ++i) {
        // 250 m for the first section growing evenly to 1200 m for the last.
        const double length = 250.0 + 950.0 * i / std::max(1, sectionCount - 1);
        table.sectionDistances.push_back(std::round(length / 10.0) * 10.0);
        // i % 3 picks the third section of a level: indices 2, 5 and 8 get two chests, their
        // neighbours one.
        table.chestsCountPerLevel.push_back(i % 3 == 2 ? 2 : 1);
    }
    return table;
}

GameDataTable GameDataTable::Load(const std::string& path, int sectionCount)
{
    std::ifstream in(path);
    if (!in) {
        std::cerr << "levelgen: no " << path << ", using the default section lengths and chest counts\n";
        return Defaults(sectionCount);
    }
    try {
        const nlohmann::json data = nlohmann::json::parse(in);
        GameDataTable table;
        table.sectionDistances = data.at("sectionDistances").get<std::vector<double>>();
        table.chestsCountPerLevel = data.at("chestsCountPerLevel").get<std::vector<int>>();
        const auto expected = static_cast<size_t>(sectionCount);
        // Longer lists pass and keep their surplus entries; an index up to sectionCount - 1 is
        // valid in both lists.
        if (table.sectionDistances.size() < expected || table.chestsCountPerLevel.size() < expected) {
            std::cerr << "levelgen: " << path << " has fewer than " << sectionCount << " sections, using defaults\n";
            return Defaults(sectionCount);
        }
        return table;
    } catch (const nlohmann::json::exception& e) {
        std::cerr << "levelgen: " << path << ": " << e.what() << ", using defaults\n";
        return Defaults(sectionCount);
    }
}

} // namespace dh::levelgen
