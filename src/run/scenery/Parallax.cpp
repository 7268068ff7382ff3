#include "run/scenery/Parallax.h"

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"
#include "run/LevelLook.h"

namespace dh {

void Parallax::ReadProperties(PropertyReader& reader)
{
    std::vector<std::string> names = sprites;
    reader.Read("sprites", names);
    if (names.empty()) {
        reader.Error("a parallax layer needs at least one picture");
    } else {
        sprites = std::move(names);
    }
    AuthoredValues::ReadAtLeast(reader, "tiles", 1, tiles);
    AuthoredValues::ReadSize(reader, "tileSize", tileSize);
    reader.Read("parallaxSpeed", parallaxSpeed);
    reader.Read("hasMultipleBGs", hasMultipleBGs);
    reader.Read("isFirstDiff", isFirstDiff);
    reader.Read("sortingOrder", sortingOrder);
}

void Parallax::Awake()
{
    if (sprites.empty()) return;
    for (int i = 0; i < tiles; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(tiles - 1) / 2.0f) * tileSize.x;
        const LevelLook tile{sprites[static_cast<size_t>(i) % sprites.size()], tileSize, Color::White(), {x, 0.0f}};
        tile.Show(gameObject(), Renderer::Background, sortingOrder).name = "Tile" + std::to_string(i);
    }
}

// The layer follows a share of the camera's motion, so it seems to lie further away, and
// tiles that fall behind the view move ahead so the strip never ends.
void Parallax::LateUpdate()
{
    const Camera* camera = Camera::main();
    if (!camera || tiles <= 0) return;
    const Vector3 cameraPosition = camera->transform().position();
    if (!following) {
        following = true;
        lastCameraX = cameraPosition.x;
    }
    Transform& layer = transform();
    layer.localPosition.x += (cameraPosition.x - lastCameraX) * parallaxSpeed.x;
    lastCameraX = cameraPosition.x;

    const Rect view = camera->ViewBounds();
    const float stripWidth = static_cast<float>(tiles) * tileSize.x;
    for (const auto& tile : gameObject().children()) {
        Transform& t = tile->transform();
        if (t.position().x + tileSize.x * 0.5f < view.x) t.localPosition.x += stripWidth;
        if (t.position().x - tileSize.x * 0.5f > view.xMax()) t.localPosition.x -= stripWidth;
    }
}

DH_REGISTER_COMPONENT(Parallax);

} // namespace dh
