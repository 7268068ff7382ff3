// Writes every level section and the tutorial as scene files:
//   levelgen [--game-data assets/data/GameData.json] [--out assets/scenes]
#include <fstream>
#include <iostream>
#include <string>

#include "GameDataTable.h"
#include "SectionBuilder.h"

using namespace dh::levelgen;

namespace {

constexpr int levelCount = 12;
constexpr double tutorialLength = 180.0;

// Builds one scene and writes it as JSON, replacing an existing file of that name. The folder must
// already exist, since opening a stream does not create it.
bool WriteScene(const std::string& folder, const SectionPlan& plan)
{
    const std::string path = folder + "/" + SectionBuilder::SceneName(plan.level, plan.section) + ".json";
    std::ofstream out(path, std::ios::binary);
    out << SceneJson::Dump(SectionBuilder(plan).Build());
    // A failed open also leaves the stream in a failed state, so this one test covers it too.
    if (!out) {
        std::cerr << "levelgen: cannot write " << path << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::string gameData = "assets/data/GameData.json";
    std::string folder = "assets/scenes";
    // Arguments are read in flag and value pairs; the bound keeps argv[i + 1] valid.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--game-data") {
            gameData = argv[i + 1];
        } else if (flag == "--out") {
            folder = argv[i + 1];
        } else {
            std::cerr << "levelgen: unknown flag " << flag << "\n";
            return 2;
        }
    }
    // An even argc means a last flag without its value, which the loop above never looked at.
    if (argc % 2 == 0) {
        std::cerr << "usage: levelgen [--game-data FILE] [--out FOLDER]\n";
        return 2;
    }
    const GameDataTable table = GameDataTable::Load(gameData, levelCount * 3);
    bool ok = WriteScene(folder, {0, 1, tutorialLength, 0});
    for (int level = 1; level <= levelCount; ++level) {
        for (int section = 1; section <= 3; ++section) {
            // Tables are flat, three sections per level: level 2, section 3 reads index 5, and the
            // last is 35.
            const size_t index = static_cast<size_t>((level - 1) * 3 + section - 1);
            // WriteScene stands before ok so that an earlier failure does not short-circuit the
            // remaining writes.
            ok = WriteScene(folder, {level, section, table.sectionDistances[index], table.chestsCountPerLevel[index]}) && ok;
        }
    }
    return ok ? 0 : 1;
}
