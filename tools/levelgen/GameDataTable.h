#pragma once
#include <string>
#include <vector>

namespace dh::levelgen {

// The two figures of the balance table the sections are built from: each section's
// length and its number of chests, one entry per section, level by level.
struct GameDataTable {
    std::vector<double> sectionDistances;
    std::vector<int> chestsCountPerLevel;

    // Reads GameData.json; a missing or damaged file gives the default figures (with a
    // warning on stderr) so the tool still runs on a fresh tree.
    static GameDataTable Load(const std::string& path, int sectionCount);
    static GameDataTable Defaults(int sectionCount);
};

} // namespace dh::levelgen
