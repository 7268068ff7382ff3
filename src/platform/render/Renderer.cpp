/*
 * Reads a renderer's place in the draw order from its properties and keeps it known to its scene's
 * RenderService while it is enabled. OnEnable adds the renderer to the service and OnDisable takes
 * it out again, so the two must stay paired.
 */
#include "platform/render/Renderer.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/render/RenderService.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/Scene.h"

namespace dh {

// Matches the exact spelling, so "sky" is not Sky. An unknown name leaves layer as it was, which
// lets ReadProperties pass sortingLayer itself.
bool Renderer::SortingLayerFromName(std::string_view name, int& layer)
{
    static constexpr std::array<std::pair<std::string_view, int>, 6> Names{{{"Sky", Sky},
                                                                           {"Background", Background},
                                                                           {"Midground", Midground},
                                                                           {"Default", Default},
                                                                           {"Foreground", Foreground},
                                                                           {"Effects", Effects}}};
    for (auto [known, value] : Names) {
        if (known == name) {
            layer = value;
            return true;
        }
    }
    return false;
}

void Renderer::ReadProperties(PropertyReader& reader)
{
    if (const auto* raw = reader.Raw("sortingLayer")) {
        // A fraction such as 2.5 is neither an integer nor a string, so it ends in the error below
        // and the old layer stays.
        if (raw->is_number_integer()) {
            sortingLayer = raw->get<int>();
        } else if (!raw->is_string() || !SortingLayerFromName(raw->get<std::string>(), sortingLayer)) {
            reader.Error("sortingLayer must be a whole number or one of Sky, Background, Midground, Default, "
                         "Foreground, Effects");
        }
    }
    reader.Read("sortingOrder", sortingOrder);
}

void Renderer::OnEnable() { gameObject().scene().Service<RenderService>().Add(*this); }

void Renderer::OnDisable()
{
    // service can be null here, and then there is nothing to leave.
    if (service) service->Remove(*this);
    // Coming back into view after re-activation is a change again.
    visible = false;
}

} // namespace dh
