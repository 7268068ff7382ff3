#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace dh {

// One component as a scene file describes it: its registered type and its properties.
struct ComponentData {
    std::string type;
    std::shared_ptr<const nlohmann::json> properties;  // a JSON object without "type"
};

struct RectData {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
};

// An object tree read from a scene or prefab file, prefab instances already expanded and
// their overrides applied. Immutable once read, so the loader's worker thread can make it
// and every copy made from it shares it.
struct ObjectData {
    std::string name;
    std::string file;  // where it was written, for messages
    int layer = 0;
    bool active = true;
    Vector3 position;
    float rotation = 0.0f;
    Vector3 scale = Vector3::One();
    bool hasRect = false;
    RectData rect;
    std::vector<ComponentData> components;
    std::vector<std::shared_ptr<ObjectData>> children;
};

// A whole scene file: its root objects and the problems found while reading it, which the
// main thread logs when it builds the scene (the log is not the worker's to write).
struct SceneDocument {
    std::string file;
    std::vector<std::shared_ptr<ObjectData>> roots;
    std::vector<std::string> problems;
    bool readable = false;  // false when the file is missing or not JSON at all
    // Every property text shaped like "atlas/sprite", sorted: what the loader reads ahead
    // (most such texts are art; object paths among them are harmless).
    std::vector<std::string> assetNames;
};

} // namespace dh
