/*
 * Maps type names to factories in one table, filled by Register and read by Create when a
 * component is wanted by name.
 */
#include "platform/scene/ComponentRegistry.h"

#include <map>

#include "platform/log/Log.h"
#include "platform/scene/Component.h"

namespace dh {

namespace {

// Function-local so registrations from other translation units' static initialisers work.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories()
{
    // The transparent comparison lets find take a string_view without building a string.
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}

} // namespace

void ComponentRegistry::Register(std::string name, Factory factory)
{
    // The first registration of a name stays in place. The name is copied into the map so that it
    // can still be logged.
    auto [it, inserted] = Factories().try_emplace(name, std::move(factory));
    if (!inserted) Log::Error("component type registered twice: " + name);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name)
{
    auto it = Factories().find(name);
    if (it == Factories().end()) return nullptr;
    std::unique_ptr<Component> made = it->second();
    // Create stamps the registered name, which may differ from the class name.
    made->typeName = it->first;
    return made;
}

bool ComponentRegistry::Has(std::string_view name) { return Factories().find(name) != Factories().end(); }

std::vector<std::string> ComponentRegistry::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, factory] : Factories()) names.push_back(name);
    return names;
}

} // namespace dh
