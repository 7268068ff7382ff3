/*
 * Draws ground, lines and still water into a 200 x 200 software target and checks single pixels of
 * the result. A test sets up components in the scene the fixture has reset, calls
 * RenderSystem::RenderInto and reads pixels back as RGBA with red in the top byte, so a shift
 * right by 8 drops alpha before colours are compared. A changed component shows only after another
 * RenderInto, so the tests draw again after such changes.
 */
#include "RenderFixture.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/water/Water2D.h"

namespace dh {
namespace {

int Red(uint32_t rgba) { return int(rgba >> 24); }
int Green(uint32_t rgba) { return int((rgba >> 16) & 0xFF); }
int Blue(uint32_t rgba) { return int((rgba >> 8) & 0xFF); }

// 100 pixels a unit on a 200 x 200 target; world y 0 is pixel row 100.
class GroundAndLineTest : public RenderFixture {
protected:
    void SetUp() override
    {
        // Must come first: it creates the camera and sets the screen to 1920 x 1080, which the
        // lines below replace.
        RenderFixture::SetUp();
        Screen::width = Screen::height = 200;
        camera->orthographicSize = 1.0f;
        camera->backgroundColor = Color::Black();
    }
    TerrainRenderer& FlatGround(bool rightToLeft)
    {
        auto& terrain = GameObject::Create("Ground").AddComponent<TerrainRenderer>();
        // The points run far past the visible x of -1 to 1. Reversing their order must not change
        // which side is filled.
        for (int i = -5; i <= 5; ++i) terrain.points.push_back({float(rightToLeft ? -i : i), 0.0f});
        terrain.groundColor = terrain.groundDeepColor = Color::FromHex(0x804020);
        return terrain;
    }
    SoftwareBackend target{200, 200};
};

TEST_F(GroundAndLineTest, GroundFillsBelowTheLineWithItsEdgeOnTop)
{
    for (bool rightToLeft : {false, true}) {
        TerrainRenderer& terrain = FlatGround(rightToLeft);
        RenderSystem::RenderInto(target);
        EXPECT_EQ(target.PixelAt(100, 40) >> 8, 0u) << rightToLeft;           // sky above
        EXPECT_GT(Green(target.PixelAt(100, 112)), Red(target.PixelAt(100, 112))) << rightToLeft;  // turf
        EXPECT_EQ(target.PixelAt(100, 180) >> 8, 0x804020u) << rightToLeft;  // ground body

        terrain.edge = TerrainRenderer::Edge::Snow;
        RenderSystem::RenderInto(target);
        // Row 92 is 8 pixels above the ground line, so the snow has to rise over it.
        const uint32_t snow = target.PixelAt(100, 92);
        EXPECT_GT(Red(snow), 200);
        EXPECT_GT(Blue(snow), 200);

        terrain.edge = TerrainRenderer::Edge::None;
        RenderSystem::RenderInto(target);
        EXPECT_EQ(target.PixelAt(100, 104) >> 8, 0x804020u);
        GameObject::Destroy(&terrain.gameObject());
        // Finishes the destroy before the next pass, so that the second ground is drawn without
        // the first.
        SceneManager::FlushDestroyed();
    }
}

TEST_F(GroundAndLineTest, LineCoversItsWidthAndBoundsIncludeIt)
{
    auto& line = GameObject::Create("Rope").AddComponent<LineRenderer>();
    line.points = {{-1.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, -0.5f}};
    line.width = 0.2f;
    line.color = Color::FromHex(0xFF0000);
    RenderSystem::RenderInto(target);
    // A width of 0.2 is 20 pixels: the level stretch at y 0.5 covers rows 40 to 60, which leaves
    // row 65 black.
    EXPECT_EQ(target.PixelAt(50, 50) >> 8, 0xFF0000u);
    EXPECT_EQ(target.PixelAt(100, 50) >> 8, 0xFF0000u);   // the joint
    EXPECT_EQ(target.PixelAt(100, 140) >> 8, 0xFF0000u);
    EXPECT_EQ(target.PixelAt(50, 65) >> 8, 0u);
    // The points span (-1, -0.5) to (0, 0.5). Half the width, 0.1, is added on each side, giving a
    // corner at (-1.1, -0.6) and a size of 1.2 by 1.2.
    EXPECT_EQ(line.bounds(), (Rect{-1.1f, -0.6f, 1.2f, 1.2f}));

    line.useWorldSpace = false;
    // In local space the points move with the object: the upright stretch goes from x 0 to 0.5,
    // pixel column 150.
    line.transform().localPosition = {0.5f, 0.0f, 0.0f};
    RenderSystem::RenderInto(target);
    EXPECT_EQ(target.PixelAt(150, 140) >> 8, 0xFF0000u);
}

// Flat pieces drawn from many quads (still water, level ground) at fractional pixels: no
// pixel column of what is behind may show between them.
TEST_F(GroundAndLineTest, FlatSurfacesOfManyPiecesHaveNoSeams)
{
    auto& ground = GameObject::Create("Ground").AddComponent<TerrainRenderer>();
    // A step of 0.1337 is 13.37 pixels, so the joints fall at changing fractions of a pixel.
    for (int i = -7; i <= 7; ++i) ground.points.push_back({float(i) * 0.1337f + 0.011f, -0.3f});
    ground.groundColor = ground.groundDeepColor = Color::White();
    ground.edge = TerrainRenderer::Edge::None;
    GameObject& pool = GameObject::Create("Pool");
    pool.transform().localPosition = {0.013f, 0.6f, 0.0f};
    auto& water = pool.AddComponent<Water2D>();
    water.width = 1.6f;
    water.depth = 0.5f;
    water.fillColor = water.edgeColor = Color::White();
    RenderSystem::RenderInto(target);
    for (const int row : {70, 150}) {
        for (int x = 25; x < 175; ++x) EXPECT_NE(target.PixelAt(x, row) >> 8, 0u) << "row " << row << " x " << x;
    }
}

} // namespace
} // namespace dh
