/*
 * Keeps a table of scene builders by name and works out which scenes can be loaded. A registered
 * builder is looked for before the scene's JSON file.
 */
#include "platform/scene/SceneCatalog.h"

#include <map>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace dh {

namespace {

// A local static, so the map exists by the time a Registrar in another source file uses it during
// static initialisation.
std::map<std::string, SceneCatalog::Builder, std::less<>>& Builders()
{
    static std::map<std::string, SceneCatalog::Builder, std::less<>> builders;
    return builders;
}

} // namespace

void SceneCatalog::Register(std::string name, Builder builder)
{
    // On a duplicate name the first builder stays and the second is dropped.
    if (!Builders().try_emplace(name, builder).second) Log::Error("scene registered twice: " + name);
}

SceneCatalog::Builder SceneCatalog::FindBuilder(std::string_view name)
{
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : it->second;
}

std::string SceneCatalog::FileOf(std::string_view name) { return "scenes/" + std::string(name) + ".json"; }

bool SceneCatalog::Has(std::string_view name)
{
    // The name check comes first, so a name with slashes or dots never becomes part of a file
    // path.
    return IsValidName(name) && (FindBuilder(name) || Resources::Exists(FileOf(name)));
}

bool SceneCatalog::IsValidName(std::string_view name)
{
    if (name.empty()) return false;
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

} // namespace dh
