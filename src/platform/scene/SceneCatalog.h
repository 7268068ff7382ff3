#pragma once
#include <string>
#include <string_view>

namespace dh {

class Scene;

// The scenes that can be loaded by name: a C++ builder registered under the name (demos,
// tests), else the file assets/scenes/<name>.json.
class SceneCatalog {
public:
    // Fills a fresh scene. It runs under a LifecycleGuard, as scene files are built: the
    // components it adds wake (Awake, OnEnable) once it returns.
    using Builder = void (*)(Scene&);

    static void Register(std::string name, Builder builder);
    static Builder FindBuilder(std::string_view name);
    static std::string FileOf(std::string_view name);
    static bool Has(std::string_view name);
    // Scene names are plain words (letters, digits, '_', '-'), never paths.
    static bool IsValidName(std::string_view name);

    struct Registrar {
        Registrar(const char* name, Builder builder) { Register(name, builder); }
    };
};

} // namespace dh

#define DH_SCENE_CONCAT_INNER(a, b) a##b
#define DH_SCENE_CONCAT(a, b) DH_SCENE_CONCAT_INNER(a, b)
// DH_REGISTER_SCENE("render_demo", BuildRenderDemo);  in the builder's .cpp
#define DH_REGISTER_SCENE(NAME, BUILDER) \
    static const ::dh::SceneCatalog::Registrar DH_SCENE_CONCAT(dhRegisteredScene_, __LINE__)(NAME, BUILDER)
