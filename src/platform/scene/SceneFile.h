#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ObjectData.h"

namespace dh {

// Reads scene and prefab files into ObjectData trees. Safe on a worker thread: it touches
// no live object and writes no log; problems are returned for the main thread to report.
class SceneFile {
public:
    // "scenes/menu.json" relative to the assets folder. progress (optional) goes 0..1.
    static std::shared_ptr<SceneDocument> ReadScene(std::string_view relativePath, std::atomic<float>* progress = nullptr);
    // The same from a text already read; file names it in problems.
    static std::shared_ptr<SceneDocument> ParseScene(std::string_view text, std::string file, std::atomic<float>* progress = nullptr);
    // A prefab by its name under prefabs/ without ".json"; cached, nested prefabs expanded.
    // nullptr when it cannot be read; problems receives what was wrong either way.
    static std::shared_ptr<const ObjectData> ReadPrefab(std::string_view name, std::vector<std::string>& problems);
    static std::string PrefabFile(std::string_view name);
    // One prefab's text, not cached; the prefabs it instantiates are read and cached.
    static std::shared_ptr<ObjectData> ParsePrefab(std::string_view text, const std::string& file, std::vector<std::string>& problems);
    static void ClearCache();
};

} // namespace dh
