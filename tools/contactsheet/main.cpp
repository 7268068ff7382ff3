// Saves one picture of the opening view of every level section and the tutorial, side by
// side, to compare the themes at a glance:
//   contactsheet [--out sheet.png]
// Tiles run left to right, top to bottom: the tutorial, then level 1 sections 1-3, level 2...
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/GameDataManager.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Image.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/MemoryPrefs.h"

using namespace dh;

namespace {

constexpr int tileWidth = 384;
constexpr int tileHeight = 216;
constexpr int columns = 6;

std::vector<std::string> SceneNames()
{
    std::vector<std::string> names{"lvl_tutorial"};
    for (int level = 1; level <= 12; ++level) {
        for (int section = 1; section <= 3; ++section) names.push_back("lvl_" + std::to_string(level) + "_" + std::to_string(section));
    }
    return names;
}

// The tile's picture as one textured quad at its place on the sheet.
void AddTile(DrawList& sheet, const Image& picture, float x, float y)
{
    const Color white = Color::White();
    const DrawVertex corners[4] = {DrawList::MakeVertex({x, y}, white, {0.0f, 0.0f}),
                                   DrawList::MakeVertex({x + tileWidth, y}, white, {1.0f, 0.0f}),
                                   DrawList::MakeVertex({x + tileWidth, y + tileHeight}, white, {1.0f, 1.0f}),
                                   DrawList::MakeVertex({x, y + tileHeight}, white, {0.0f, 1.0f})};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    sheet.AddTriangles(&picture, corners, 4, indices, 6);
}

// Renders the opening view of a section the way a screenshot does, at tile size.
std::unique_ptr<Image> RenderTile(const std::string& name, const HeadlessRunner& runner, const std::string& scratch)
{
    HeadlessRunner::ResetRuntime();
    // A fresh progress store, so the run sets up and the car stands at the start.
    MemoryPrefs prefs;
    Prefs::SetCurrent(&prefs);
    prefs.SetInt("showTutorial", name == "lvl_tutorial" ? 1 : 0);
    GameController::CreatePersistentObjects();
    GameDataManager::SetTutorial(name == "lvl_tutorial");
    SceneManager::LoadScene(name);
    runner.Step(3);   // the load lands at the end of the first frame; the run sets up in the next
    if (!Camera::main()) {
        std::fprintf(stderr, "contactsheet: %s shows nothing (no camera)\n", name.c_str());
        return nullptr;
    }
    SoftwareBackend tile(tileWidth, tileHeight);
    RenderSystem::RenderInto(tile);
    const bool saved = tile.SavePng(scratch);
    HeadlessRunner::ResetRuntime();
    Prefs::SetCurrent(nullptr);
    return saved ? Image::Load(scratch) : nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string out = argc == 3 && std::string(argv[1]) == "--out" ? argv[2] : "contact_sheet.png";
    const std::vector<std::string> names = SceneNames();
    const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    Screen::width = tileWidth;
    Screen::height = tileHeight;

    const std::string scratch = (std::filesystem::temp_directory_path() / "deadhills_contact_tile.png").string();
    HeadlessRunner runner;
    std::vector<std::unique_ptr<Image>> tiles;
    for (const std::string& name : names) tiles.push_back(RenderTile(name, runner, scratch));
    HeadlessRunner::ResetRuntime();
    std::filesystem::remove(scratch);

    DrawList sheet;
    sheet.Begin({}, 1.0f, 0.0f, columns * tileWidth, rows * tileHeight);
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i]) AddTile(sheet, *tiles[i], static_cast<float>(i % columns * tileWidth), static_cast<float>(i / columns * tileHeight));
    }
    SoftwareBackend backend(columns * tileWidth, rows * tileHeight);
    if (!backend.ok()) {
        std::fprintf(stderr, "contactsheet: no software renderer\n");
        return 1;
    }
    backend.Draw(sheet, Color::Black());
    if (!backend.SavePng(out)) {
        std::fprintf(stderr, "contactsheet: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s: %zu sections\n", out.c_str(), names.size());
    return 0;
}
