/*
 * Assembles a still landscape from sprites, lines, terrain, particles and text. BuildRenderDemo
 * makes the camera first, because the backdrop and the caption become its children; the other
 * builders put their objects in the world. Terrain, car, crates, barrels, post and gem take their
 * heights from one ground function, so a change to its curve moves them together.
 */
#include "demo/RenderDemo.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneCatalog.h"

namespace dh {

DH_REGISTER_SCENE("render_demo", BuildRenderDemo);

namespace {

// The two waves add at most 1.15 to either side of 0.9, so heights stay between -0.25 and 2.05.
float GroundHeight(float x) { return 0.9f + 0.8f * std::sin(0.33f * x) + 0.35f * std::sin(0.9f * x + 1.0f); }

// Higher orders draw over lower ones within a layer. In the Default layer the hanging barrel has
// 4, crates 5, coins and gem 6, the car body 10 and its wheels 11, so new art needs a number that
// fits between these.
SpriteRenderer& AddSprite(GameObject& object, const char* sprite, int layer, int order)
{
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.sortingLayer = layer;
    renderer.sortingOrder = order;
    return renderer;
}

// The position is relative to the parent when there is one; without a parent the object goes
// straight into the scene.
GameObject& Place(Scene& scene, const char* name, Vector3 position, GameObject* parent = nullptr)
{
    GameObject& object = parent ? GameObject::Create(name, parent) : GameObject::Create(name, scene);
    object.transform().localPosition = position;
    return object;
}

void BuildBackdrop(Scene& scene, GameObject& cameraObject)
{
    // Sky, sun and clouds hang from the camera and keep their place in the view if it moves. The
    // hills below have no parent and stay in the world.
    GameObject& sky = Place(scene, "Sky", {0.0f, 0.0f, 50.0f}, &cameraObject);
    sky.transform().localScale = {70.0f, 1.05f, 1.0f};
    AddSprite(sky, "backgrounds/sky_day", Renderer::Sky, 0);
    GameObject& sun = Place(scene, "Sun", {6.2f, 3.0f, 40.0f}, &cameraObject);
    AddSprite(sun, "backgrounds/sun", Renderer::Sky, 1);
    const Vector3 clouds[] = {{-6.0f, 3.6f, 30.0f}, {1.5f, 4.1f, 30.0f}, {-1.0f, 2.7f, 30.0f}};
    for (const Vector3& at : clouds) {
        GameObject& cloud = Place(scene, "Cloud", at, &cameraObject);
        // Clouds above y 3 keep full size and the one at 2.7 shrinks to 0.7, which makes it look
        // farther away.
        cloud.transform().localScale = {at.y > 3.0f ? 1.0f : 0.7f, at.y > 3.0f ? 1.0f : 0.7f, 1.0f};
        AddSprite(cloud, "backgrounds/cloud", Renderer::Sky, 2);
    }
    for (int i = 0; i < 3; ++i) {
        // The strips repeat every 20 units, far ones at x -12, 8 and 28 and near ones at -8, 12
        // and 32, so the seams of the two rows do not line up.
        GameObject& far = Place(scene, "HillsFar", {-12.0f + 20.0f * i, 1.9f, 20.0f});
        AddSprite(far, "backgrounds/hills_far", Renderer::Background, 0);
        GameObject& near = Place(scene, "HillsNear", {-8.0f + 20.0f * i, 0.6f, 10.0f});
        AddSprite(near, "backgrounds/hills_near", Renderer::Background, 1);
    }
}

void BuildGround(Scene& scene)
{
    GameObject& ground = Place(scene, "Terrain", {});
    auto& terrain = ground.AddComponent<TerrainRenderer>();
    // A step of 0.5 is exact in binary, so x does not drift and the end at 40 is included, giving
    // 113 points.
    for (float x = -16.0f; x <= 40.0f; x += 0.5f) terrain.points.push_back({x, GroundHeight(x)});
    terrain.groundColor = Color::FromHex(0xA8743F);
    terrain.groundDeepColor = Color::FromHex(0x5C3B22);
}

void BuildCar(Scene& scene, float x)
{
    // The slope is measured 1.2 to each side, close to where the wheels stand. At x 5.2 the
    // heights are about 1.33 and 1.75, so the slope is about 0.17 and the car tilts by about 10
    // degrees once atan's radians become degrees.
    const float slope = (GroundHeight(x + 1.2f) - GroundHeight(x - 1.2f)) / 2.4f;
    GameObject& car = Place(scene, "Car", {x, GroundHeight(x) + 1.15f, 0.0f});
    car.transform().localRotation = std::atan(slope) * 57.2958f;
    AddSprite(car, "cars/pickup_body", Renderer::Default, 10);
    for (float wheelX : {-1.14f, 1.18f}) {
        GameObject& wheel = Place(scene, "Wheel", {wheelX, -0.55f, 0.0f}, &car);
        // Turns the wheels by -45.6 and 47.2 degrees, so they do not look like copies of each
        // other.
        wheel.transform().localRotation = wheelX * 40.0f;
        AddSprite(wheel, "cars/pickup_wheel", Renderer::Default, 11);
    }
    GameObject& dust = Place(scene, "Dust", {-1.5f, -1.0f, 0.0f}, &car);
    auto& puffs = dust.AddComponent<ParticleSystem>();
    puffs.spriteName = "fx/puff";
    puffs.randomSeed = 7;
    puffs.rateOverTime = 28.0f;
    puffs.startLifetime = {0.6f, 1.1f};
    puffs.startSpeed = {1.0f, 2.6f};
    puffs.startSize = {0.3f, 0.6f};
    puffs.sizeOverLifetime = {0.6f, 1.8f};
    puffs.direction = 150.0f;
    puffs.spread = 40.0f;
    puffs.gravityModifier = -0.05f;
    puffs.drag = 1.2f;
    puffs.angularVelocity = {-90.0f, 90.0f};
    puffs.startColor = Gradient::Between(Color::FromHex(0xD9B98A), Color::FromHex(0xB08A5C));
    puffs.colorOverLifetime = Gradient::Between(Color::White(), Color::White().WithAlpha(0.0f));
    puffs.sortingOrder = 12;
}

// Draws one path twice, a dark line and a coloured one as its child. The extra 0.06 of width
// leaves a rim of 0.03 on each side.
void AddOutlinedLine(Scene& scene, const char* name, std::vector<Vector2> points, float width, Color color, int order)
{
    GameObject& object = Place(scene, name, {});
    auto& outline = object.AddComponent<LineRenderer>();
    // This has to be a copy, because the fill takes the vector by move further down.
    outline.points = points;
    outline.width = width + 0.06f;
    outline.color = Color::FromHex(0x2B1D14);
    outline.sortingOrder = order;
    auto& line = Place(scene, "Fill", {}, &object).AddComponent<LineRenderer>();
    line.points = std::move(points);
    line.width = width;
    line.color = color;
    line.sortingOrder = order;
    // Both lines share one sortingOrder, so this small step toward the camera at z -10 is what
    // sets the fill in front of its outline.
    line.transform().localPosition.z = -0.01f;
}

void BuildProps(Scene& scene)
{
    const float crateX = 11.5f;
    // The ground is sampled once at the middle of the stack, so both lower crates stand level even
    // where the ground slopes.
    const float base = GroundHeight(crateX) + 0.42f;
    const Vector3 crates[] = {{crateX - 0.52f, base, 0.0f}, {crateX + 0.5f, base, 0.0f}, {crateX, base + 0.99f, 0.0f}};
    for (const Vector3& at : crates) {
        GameObject& crate = Place(scene, "Crate", at);
        // The lower crates hold exactly the value of base, so the comparison picks out the top one
        // without a tolerance.
        crate.transform().localRotation = at.y > base ? 4.0f : -2.0f;
        AddSprite(crate, "props/crate", Renderer::Default, 5);
    }
    GameObject& barrel = Place(scene, "Barrel", {14.6f, GroundHeight(14.6f) + 0.5f, 0.0f});
    AddSprite(barrel, "props/barrel", Renderer::Default, 5);

    // A barrel hanging from a post on a rope; each line sits on a darker, wider one.
    const float postX = 1.4f, top = GroundHeight(postX) + 3.6f;
    // The post starts 0.2 below the ground to hide its foot, rises to top and then turns right
    // into an arm 1.8 long.
    AddOutlinedLine(scene, "Post", {{postX, GroundHeight(postX) - 0.2f}, {postX, top}, {postX + 1.8f, top}}, 0.18f,
                    Color::FromHex(0x8B5A2B), 2);
    AddOutlinedLine(scene, "Rope", {{postX + 1.6f, top}, {postX + 1.62f, top - 1.3f}}, 0.05f, Color::FromHex(0xC9A66B), 3);
    // The rope ends 2.3 above the ground and the barrel's centre is at 1.78, so the barrel hangs
    // just under the rope's end. Its x matches the rope's lower point and must move with it.
    GameObject& hanging = Place(scene, "HangingBarrel", {postX + 1.62f, GroundHeight(postX) + 1.78f, 0.0f});
    AddSprite(hanging, "props/barrel", Renderer::Default, 4);

    for (int i = 0; i < 6; ++i) {
        const float x = 12.6f + 0.72f * i;
        // The angle runs from 0 to 3.1, almost half a wave, so the row rises from 3.3 to about
        // 3.78 in the middle and returns to about 3.32. The arc does not follow the ground.
        GameObject& coin = Place(scene, "Coin", {x, 3.3f + 0.5f * std::sin(i * 0.62f), 0.0f});
        coin.transform().localScale = {0.8f, 0.8f, 1.0f};
        AddSprite(coin, "icons/coin", Renderer::Default, 6);
    }
    GameObject& gem = Place(scene, "Gem", {8.4f, GroundHeight(8.4f) + 2.6f, 0.0f});
    AddSprite(gem, "icons/gem", Renderer::Default, 6);
    auto& sparkle = Place(scene, "Sparkle", {}, &gem).AddComponent<ParticleSystem>();
    sparkle.spriteName = "fx/spark";
    sparkle.randomSeed = 11;
    sparkle.rateOverTime = 10.0f;
    sparkle.shapeRadius = 0.45f;
    sparkle.startSpeed = {0.1f, 0.4f};
    sparkle.startLifetime = {0.5f, 0.9f};
    sparkle.startSize = {0.15f, 0.32f};
    sparkle.spread = 360.0f;
    sparkle.sizeOverLifetime = {1.0f, 0.0f};
    sparkle.startColor = Gradient::Between(Color::FromHex(0xFFFFFF), Color::FromHex(0xA5F3FC));
    sparkle.sortingOrder = 7;
}

void BuildCaption(Scene& scene, GameObject& cameraObject)
{
    // The view reaches 5.4 above the camera, so 4.45 keeps the line just below the top edge.
    GameObject& caption = Place(scene, "Caption", {0.0f, 4.45f, 0.0f}, &cameraObject);
    auto& text = caption.AddComponent<TextRenderer>();
    // The literals join into one string, so the spaces ending the first two are the gaps between
    // the groups.
    text.text = "Coins <sprite=0> <color=#FFD23A>1 250</color>   "
                "Кристаллы <sprite=1> <color=#67E8F9>35</color>   "
                "Altın <sprite=0 tint> İğne ışık <size=70%>şöç</size>";
    text.settings.fontSize = 54.0f;
    text.settings.fontStyle = Font::Style::Bold;
    text.settings.outlineWidth = 3;
    text.settings.alignment = TextLayout::Alignment::Center;
    text.sortingLayer = Renderer::Effects;
}

} // namespace

void BuildRenderDemo(Scene& scene)
{
    GameObject& cameraObject = Place(scene, "Main Camera", {8.0f, 3.2f, -10.0f});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 5.4f;
    BuildBackdrop(scene, cameraObject);
    BuildGround(scene);
    BuildCar(scene, 5.2f);
    BuildProps(scene);
    BuildCaption(scene, cameraObject);
}

} // namespace dh
