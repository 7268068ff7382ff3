/*
 * Feeds JSON snippets to the render components through the same property reader type a scene uses,
 * then checks the fields they set. Good values must arrive converted to colours, enums and lists;
 * bad ones must be logged and leave the field at its default.
 */
#include <nlohmann/json.hpp>

#include "RenderFixture.h"
#include "platform/log/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/PropertyReader.h"

namespace dh {
namespace {

using RenderPropertiesTest = RenderFixture;

// Adds a fresh component to a new object, lets it read the parsed JSON, then has the reader report
// properties the component did not ask for. Passing a log demands that at least one line was
// written. The returned component stays in the scene, so it is valid until the scene is reset.
template <class T> T& Read(const char* properties, LogCapture* log = nullptr)
{
    GameObject& object = GameObject::Create("Object");
    T& component = object.AddComponent<T>();
    const nlohmann::json json = nlohmann::json::parse(properties);
    PropertyReader reader(json, object, "scene.json");
    component.ReadProperties(reader);
    reader.ReportUnread("component");
    if (log) {
        EXPECT_FALSE(log->Lines().empty()) << properties;
    }
    return component;
}

TEST_F(RenderPropertiesTest, SceneFieldsReachTheRenderers)
{
    auto& sprite = Read<SpriteRenderer>(
        R"({"sprite": "props/barrel", "color": "#FF000080", "flipX": true, "sortingLayer": "Foreground", "sortingOrder": 3})");
    EXPECT_EQ(sprite.spriteName(), "props/barrel");
    // The last two hex digits are alpha: 0x80 is 128 of 255, about 0.502.
    EXPECT_NEAR(sprite.color.a, 0.5f, 0.01f);
    EXPECT_TRUE(sprite.flipX);
    EXPECT_EQ(sprite.sortingLayer, Renderer::Foreground);
    EXPECT_EQ(sprite.sortingOrder, 3);

    auto& ground = Read<TerrainRenderer>(R"({"points": [[0, 0], [4, 1]], "edge": "snow", "sortingLayer": -5})");
    EXPECT_EQ(ground.points.size(), 2u);
    EXPECT_EQ(ground.edge, TerrainRenderer::Edge::Snow);
    // The layer may be given by name, as for the sprite above, or directly as a number.
    EXPECT_EQ(ground.sortingLayer, -5);

    auto& fx = Read<ParticleSystem>(
        R"({"bursts": [[0, 12], [0.5, 3]], "startColor": [[0, "#FFFFFF"], [1, "#FF0000"]], "startSize": [0.1, 0.4],
            "rateOverTime": 0, "playOnAwake": false})");
    ASSERT_EQ(fx.bursts.size(), 2u);
    EXPECT_EQ(fx.bursts[0].count, 12);
    // Halfway between the white key at 0 and the red key at 1, green and blue have dropped to 0.5.
    EXPECT_EQ(fx.startColor.Evaluate(0.5f), Color(1.0f, 0.5f, 0.5f, 1.0f));
    EXPECT_FLOAT_EQ(fx.startSize.y, 0.4f);

    auto& label = Read<TextRenderer>(R"({"text": "<sprite=1> 5", "alignment": "right", "bold": true, "fontSize": 48})");
    EXPECT_EQ(label.settings.alignment, TextLayout::Alignment::Right);
    EXPECT_EQ(label.settings.fontStyle, Font::Style::Bold);
}

TEST_F(RenderPropertiesTest, BadValuesAreReportedAndLeaveDefaults)
{
    LogCapture log;
    auto& sprite = Read<SpriteRenderer>(R"({"sortingLayer": "Ceiling"})", &log);
    EXPECT_EQ(sprite.sortingLayer, Renderer::Default);
    EXPECT_TRUE(log.Contains("sortingLayer"));
    // Clearing before each read stops an earlier message from passing as the report for the next
    // one.
    log.Clear();
    auto& ground = Read<TerrainRenderer>(R"({"edge": "lava"})", &log);
    EXPECT_EQ(ground.edge, TerrainRenderer::Edge::Grass);
    log.Clear();
    auto& fx = Read<ParticleSystem>(R"({"bursts": [[0]], "startColor": [[0, "red"]], "playOnAwake": false})", &log);
    // A burst without its count and a colour key without a hex value are dropped whole rather than
    // filled in.
    EXPECT_TRUE(fx.bursts.empty());
    EXPECT_TRUE(fx.startColor.keys.empty());
    log.Clear();
    Read<TextRenderer>(R"({"alignment": "middle"})", &log);
}

} // namespace
} // namespace dh
