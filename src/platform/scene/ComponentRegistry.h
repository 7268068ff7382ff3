#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dh {

class Component;

// Component types by class name, so scene files and prefabs can name them. Each type
// registers itself next to its class:   DH_REGISTER_COMPONENT(CarController);
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static void Register(std::string name, Factory factory);
    // A new, unattached component of the named type, nullptr when the name is unknown.
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();

    template <class T> struct Registrar {
        explicit Registrar(const char* name)
        {
            Register(name, [] {
                std::unique_ptr<T> made(new T());
                made->loopCalls = T::template LoopCallsOf<T>();
                return std::unique_ptr<Component>(std::move(made));
            });
        }
    };
};

} // namespace dh

#define DH_REGISTER_COMPONENT(T) static const ::dh::ComponentRegistry::Registrar<T> dhRegisteredComponent_##T(#T)
#define DH_REGISTER_COMPONENT_AS(T, NAME) \
    static const ::dh::ComponentRegistry::Registrar<T> dhRegisteredComponent_##T(NAME)
