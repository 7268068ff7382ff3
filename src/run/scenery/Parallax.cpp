/*
 * Keeps a row of background tiles around the camera while the whole layer moves at a share of the
 * camera's speed. Awake creates the tiles, Init places them and measures the view, and LateUpdate
 * then moves the root and recycles end tiles. The row is a ring: leftIndex and rightIndex name its
 * current ends, and a wrap moves one tile and shifts both indices. Until Init has found a camera
 * and tiles, LateUpdate does nothing.
 */
#include "run/scenery/Parallax.h"

#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"
#include "run/LevelLook.h"

namespace dh {

void Parallax::ReadProperties(PropertyReader& reader)
{
    // Read into a copy, so an empty authored list is reported and the earlier pictures stay.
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
        // Centres the row on the object: three tiles of width 40 sit at -40, 0 and 40. Pictures
        // repeat in turn when there are fewer of them than tiles.
        const float x = (static_cast<float>(i) - static_cast<float>(tiles - 1) / 2.0f) * tileSize.x;
        const LevelLook tile{sprites[static_cast<size_t>(i) % sprites.size()], tileSize, Color::White(), {x, 0.0f}};
        GameObject& look = tile.Show(gameObject(), Renderer::Background, sortingOrder);
        look.name = "Tile" + std::to_string(i);
        layers.push_back(&look.transform());
        backgrounds.push_back(look.GetComponent<SpriteRenderer>());
    }
}

void Parallax::Start()
{
    if (!initialised) Init();
}

void Parallax::Init()
{
    Camera* camera = Camera::main();
    // Returning before the flag is set leaves Init free to be called again later.
    if (!camera || layers.empty()) return;
    initialised = true;
    cameraTransform = &camera->transform();
    leftIndex = 0;
    rightIndex = static_cast<int>(layers.size()) - 1;
    const Vector3 c = cameraTransform->position();
    transform().SetPosition(c);
    backgroundWidth = tileSize.x;
    const float s = parallaxSpeed.x;
    // Makes up for the root moving to c.x * s in LateUpdate. With the camera at 100 and a share of
    // 0.5, the root goes to 50 and p is 50, so tile 1 lands at 100, on the camera.
    const float p = c.x - c.x * s;
    for (size_t i = 0; i < layers.size(); ++i) {
        layers[i]->localPosition = {p + (static_cast<float>(i) - 1.0f) * backgroundWidth, 0.0f, layers[i]->localPosition.z};
    }
    cameraBounds = camera->ViewBounds();
    offSet = 0.4f * cameraBounds.width;
}

void Parallax::LateUpdate()
{
    if (!initialised || !cameraTransform) return;
    const Vector3 c = cameraTransform->position();
    transform().SetPosition({c.x * parallaxSpeed.x, c.y, c.z});
    // Tests tile centres against 0.4 of the view width either side of the camera. With a width of
    // 20 and the camera at 100, a leftmost centre beyond 92 brings the right end over.
    if (layers[static_cast<size_t>(leftIndex)]->position().x > c.x - offSet) WrapLeft();
    if (layers[static_cast<size_t>(rightIndex)]->position().x < c.x + offSet) WrapRight();
}

void Parallax::WrapLeft()
{
    const int count = static_cast<int>(layers.size());
    Transform& right = *layers[static_cast<size_t>(rightIndex)];
    const Vector3 leftmost = layers[static_cast<size_t>(leftIndex)]->position();
    right.SetPosition({leftmost.x - backgroundWidth, leftmost.y, leftmost.z});
    leftIndex = rightIndex;
    // With three tiles, ends 0 and 2 become 2 and 1: the moved tile is the new left end and its
    // former neighbour the right.
    rightIndex = rightIndex - 1 < 0 ? count - 1 : rightIndex - 1;
}

void Parallax::WrapRight()
{
    const int count = static_cast<int>(layers.size());
    Transform& left = *layers[static_cast<size_t>(leftIndex)];
    const Vector3 rightmost = layers[static_cast<size_t>(rightIndex)]->position();
    left.SetPosition({rightmost.x + backgroundWidth, rightmost.y, rightmost.z});
    rightIndex = leftIndex;
    leftIndex = leftIndex + 1 >= count ? 0 : leftIndex + 1;
    // Index 2 at the left end means tile 1 has just moved right, so its differing picture has been
    // shown and is replaced once by that of tile 0.
    if (isFirstDiff && leftIndex == 2 && backgrounds.size() > 1) {
        backgrounds[1]->SetSprite(backgrounds[0]->spriteName());
        isFirstDiff = false;
    }
    if (hasMultipleBGs && !sprites.empty()) {
        const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(sprites.size())));
        // rightIndex already names the moved tile, so only that one changes picture.
        backgrounds[static_cast<size_t>(rightIndex)]->SetSprite(sprites[pick]);
    }
}

void Parallax::SetParallaxBacgroundSprites(const std::vector<std::string>& pictures)
{
    if (pictures.size() != 1 && pictures.size() != 2) {
        Log::Error("Sprites length has to be 1 or 2");
        return;
    }
    // Every tile gets the first picture; a second one goes to tile 1 alone, and only while
    // isFirstDiff holds.
    for (SpriteRenderer* background : backgrounds) background->SetSprite(pictures[0]);
    if (pictures.size() == 2 && isFirstDiff && backgrounds.size() > 1) backgrounds[1]->SetSprite(pictures[1]);
}

DH_REGISTER_COMPONENT(Parallax);

} // namespace dh
