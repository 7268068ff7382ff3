/*
 * Reads a prefab by name, logs the problems found and keeps the resulting tree for later copies.
 */
#include "platform/scene/Prefab.h"

#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/SceneFile.h"

namespace dh {

Prefab Prefab::Load(std::string_view prefabName)
{
    Prefab prefab;
    // Set before reading, so Path and File still answer for an invalid prefab.
    prefab.name = std::string(prefabName);
    std::vector<std::string> problems;
    prefab.data = SceneFile::ReadPrefab(prefabName, problems);
    for (const std::string& line : problems) Log::Error(line);
    return prefab;
}

std::string Prefab::File() const { return SceneFile::PrefabFile(name); }

} // namespace dh
