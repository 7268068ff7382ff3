#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "platform/log/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Image.h"
#include "platform/render/NullBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "support/AssetsRoot.h"
#include "support/TempDir.h"

namespace dh {
namespace {

// Pixels are packed with red in the highest byte and alpha in the lowest.
uint32_t Rgb(uint32_t rgba) { return rgba >> 8; }
uint32_t Alpha(uint32_t rgba) { return rgba & 0xFF; }

// The rasteriser may sample half a pixel off: accept the art's colour within one pixel.
bool MatchesArtNear(const Sprite& sprite, int artX, int artY, uint32_t rendered)
{
    // Looks at the 3 x 3 art pixels around the given one, in coordinates relative to the sprite's
    // rectangle in its atlas page. Alpha is left out of the comparison.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            uint32_t art = sprite.image->PixelAt(int(sprite.pixelRect.x) + artX + dx, int(sprite.pixelRect.y) + artY + dy);
            if (Rgb(art) == Rgb(rendered)) return true;
        }
    }
    return false;
}

// The camera sees 2 x 2 units on a 200 x 200 target: 100 pixels a unit, the art's own scale.
class SpriteRendererTest : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        Screen::width = 200;
        Screen::height = 200;
        camera->orthographicSize = 1.0f;
        camera->backgroundColor = Color::Black();
    }

    SpriteRenderer& AddSprite(const char* name, Vector3 position, const char* sprite)
    {
        GameObject& object = GameObject::Create(name);
        object.transform().localPosition = position;
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(sprite);
        return renderer;
    }

    SoftwareBackend target{200, 200};
};

TEST_F(SpriteRendererTest, SoftwareBackendDrawsTheSpritesPixels)
{
    SpriteRenderer& crate = AddSprite("Crate", {}, "props/crate");
    RenderSystem::RenderInto(target);
    const Sprite& sprite = crate.sprite();
    // A placeholder has none of the expected art, so the pixel comparison makes sense only after
    // this check.
    ASSERT_FALSE(sprite.placeholder);
    // The 100 x 100 crate covers pixels 50..149; sample opaque pixels across it.
    for (int y = 55; y < 150; y += 17) {
        for (int x = 55; x < 150; x += 19) {
            uint32_t art = sprite.image->PixelAt(int(sprite.pixelRect.x) + x - 50, int(sprite.pixelRect.y) + y - 50);
            // Pixels that are not fully opaque blend with the background and would not show the
            // art's own colour.
            if (Alpha(art) != 255) continue;
            EXPECT_TRUE(MatchesArtNear(sprite, x - 50, y - 50, target.PixelAt(x, y))) << x << "," << y;
        }
    }
    EXPECT_EQ(Rgb(target.PixelAt(20, 20)), 0u);  // background around it

    // The barrel's shading is lopsided: flipped, its left column shows on the right.
    crate.SetSprite("props/barrel");
    crate.flipX = true;
    RenderSystem::RenderInto(target);
    const Sprite& barrel = crate.sprite();
    // Half the barrel's size, 42 x 56, is taken from the centre, so its top left corner is (58,
    // 44). Art column 16 normally lands at 58 + 16 = 74; flipped, it lands at 58 + 83 - 16 = 125.
    // Checking both places shows that the image was mirrored and not merely drawn.
    const int left = 100 - 42, top = 100 - 56;
    EXPECT_TRUE(MatchesArtNear(barrel, 16, 60, target.PixelAt(left + 83 - 16, top + 60)));
    EXPECT_FALSE(MatchesArtNear(barrel, 16, 60, target.PixelAt(left + 16, top + 60)));

    crate.SetSprite("props/crate");
    crate.color = Color{1.0f, 0.0f, 0.0f, 0.5f};
    crate.flipX = false;
    RenderSystem::RenderInto(target);
    // Target pixel (100, 60) is art pixel (50, 10), as the crate starts at 50. The tint multiplies
    // green by 0, and an alpha of 0.5 over black halves the red; the tolerance of 3 covers
    // rounding.
    uint32_t tinted = target.PixelAt(100, 60);
    EXPECT_EQ((tinted >> 8) & 0xFF, 0u);  // green gone
    EXPECT_NEAR(double(tinted >> 24), ((sprite.image->PixelAt(int(sprite.pixelRect.x) + 50, int(sprite.pixelRect.y) + 10) >> 24) * 0.5), 3.0);
}

// Layer, order and depth for two sprites in the same place, and which of them must be visible.
struct OrderCase {
    int layerA, orderA;
    float zA;
    int layerB, orderB;
    float zB;
    bool aOnTop;
};

TEST_F(SpriteRendererTest, DrawOrderIsLayerThenOrderThenDepth)
{
    const OrderCase cases[] = {
        {1, 0, 0.0f, 0, 5, 0.0f, true},    // layer beats order
        {0, 2, 5.0f, 0, 1, 0.0f, true},    // order beats depth
        {0, 0, -1.0f, 0, 0, 1.0f, true},   // nearer (smaller z) on top
        {0, 0, 2.0f, 0, 0, 1.0f, false},
    };
    for (const OrderCase& c : cases) {
        // Each case needs a scene without the previous pair. The reset removes the camera too, so
        // SetUp runs again to create and aim a new one before the sprites are added.
        SceneManager::Reset();
        SetUp();
        SpriteRenderer& a = AddSprite("A", {0, 0, c.zA}, "fx/spark");
        SpriteRenderer& b = AddSprite("B", {0, 0, c.zB}, "fx/spark");
        a.color = {1, 0, 0, 1};
        b.color = {0, 0, 1, 1};
        a.sortingLayer = c.layerA;
        a.sortingOrder = c.orderA;
        b.sortingLayer = c.layerB;
        b.sortingOrder = c.orderB;
        RenderSystem::RenderInto(target);
        // Both sprites cover the centre, so the pixel there has the colour of whichever was drawn
        // last. In the second case A is farther away, at z = 5 against 0, yet wins through its
        // order.
        EXPECT_EQ(Rgb(target.PixelAt(100, 100)), c.aOnTop ? 0xFF0000u : 0x0000FFu)
            << c.layerA << " " << c.orderA << " " << c.zA;
    }
}

TEST_F(SpriteRendererTest, OneTextureSwitchPerAtlasWhenSortingAllows)
{
    for (int i = 0; i < 60; ++i) {
        // Neighbours alternate between two atlases but share layer, order and depth, so the
        // renderer is free to group them. Drawn strictly as created, the 60 sprites would need a
        // switch for each; grouped, they need 2.
        AddSprite("S", {0.01f * i, 0, 0}, i % 2 ? "props/crate" : "icons/coin");
    }
    NullBackend null(200, 200);
    RenderSystem::RenderInto(null);
    EXPECT_EQ(null.LastFrame().textureSwitches, 2);
    // Grouping must not lose anything: 60 quads are 120 triangles.
    EXPECT_EQ(null.LastFrame().triangles, 120);
    RenderSystem::RenderInto(target);
    EXPECT_EQ(target.LastFrame().textureSwitches, 2);
}

TEST_F(SpriteRendererTest, MissingArtDrawsAPlaceholderAndLogsOnce)
{
    LogCapture log;
    SpriteRenderer& ghost = AddSprite("Ghost", {}, "props/no_such_thing");
    // A second renderer asks for the same missing name, to show that the failure is reported once
    // per sprite and not once per user.
    AddSprite("Ghost2", {0.5f, 0, 1}, "props/no_such_thing");
    RenderSystem::RenderInto(target);
    EXPECT_TRUE(ghost.sprite().placeholder);
    uint32_t pixel = Rgb(target.PixelAt(100, 100));
    // The placeholder is made of magenta and black, so either colour may fall on the centre pixel.
    EXPECT_TRUE(pixel == 0xFF00FFu || pixel == 0u) << std::hex << pixel;
    int reports = 0;
    // Each line that mentions the name adds 1, as the comparison converts to 0 or 1.
    for (const auto& line : log.Lines()) reports += line.find("props/no_such_thing") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(SpriteRendererTest, BrokenAtlasFilesAreLoggedNotFatal)
{
    const test::TempDir folder;
    const std::filesystem::path dir = std::filesystem::path(folder.path) / "art";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "bad.atlas") << "page 0 bad_missing.png 64 64\nsprite x 0 0 0 8 8 100\nnonsense\n";
    std::ofstream(dir / "junk.png") << "not a png";
    std::ofstream(dir / "junk.atlas") << "page 0 junk.png 8 8\nsprite y 0 0 0 8 8 100\n";
    const test::ScopedAssetsRoot assets(folder.path);
    LogCapture log;
    EXPECT_TRUE(SpriteAtlas::Get("bad/x").placeholder);
    EXPECT_TRUE(SpriteAtlas::Get("absent/z").placeholder);
    EXPECT_TRUE(log.Contains("bad_missing.png"));
    EXPECT_TRUE(log.Contains("absent.atlas"));
    // A page that is there but unreadable is only found out when drawn: it shows the
    // checkerboard, once logged.
    const Sprite& junk = SpriteAtlas::Get("junk/y");
    EXPECT_FALSE(log.Contains("junk.png"));
    EXPECT_EQ(junk.image->PixelAt(0, 0), 0xFF00FFFFu);
    EXPECT_TRUE(log.Contains("junk.png"));
}

// An atlas of two 8 x 8 pages, one sprite on each: "two/red" and "two/blue".
class TwoPageAtlas {
public:
    TwoPageAtlas()
    {
        const std::filesystem::path dir = std::filesystem::path(folder.path) / "art";
        std::filesystem::create_directories(dir);
        SavePage((dir / "two.png").string(), 0xFF, 0x00);
        SavePage((dir / "two_1.png").string(), 0x00, 0xFF);
        std::ofstream(dir / "two.atlas") << "page 0 two.png 8 8\npage 1 two_1.png 8 8\n"
                                            "sprite red 0 0 0 8 8 100\nsprite blue 1 0 0 8 8 100\n";
    }

    static constexpr size_t PageBytes = 8 * 8 * 4;
    const test::TempDir folder;

private:
    static void SavePage(const std::string& file, Uint8 red, Uint8 blue)
    {
        SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, red, 0, blue, 255));
        IMG_SavePNG(page, file.c_str());
        SDL_FreeSurface(page);
    }
};

// Pages are read when first wanted, not when their atlas is: a scene reads only the pages
// holding what it names, and lets go of the rest when the scenes that wanted them are gone.
TEST_F(SpriteRendererTest, AtlasPagesAreReadWhenWantedAndLetGoWhenNoLongerNamed)
{
    const TwoPageAtlas atlas;
    const test::ScopedAssetsRoot assets(atlas.folder.path);
    LogCapture log;
    const Sprite& red = SpriteAtlas::Get("two/red");
    EXPECT_EQ(SpriteAtlas::ResidentBytes(), 0u) << "resolving a name reads no pixels";

    // Texts that name no atlas (object paths) are passed over without a word.
    SpriteAtlas::Preload({"two/red", "HUD/Gas", "two/missing"});
    EXPECT_EQ(SpriteAtlas::ResidentBytes(), TwoPageAtlas::PageBytes) << "only the red page";
    EXPECT_FALSE(log.Contains("HUD"));

    SpriteAtlas::ReleaseAllBut({"two/blue"});
    EXPECT_EQ(SpriteAtlas::ResidentBytes(), 0u);
    EXPECT_EQ(Rgb(red.image->PixelAt(3, 3)), 0xFF0000u) << "a page let go is read again when wanted";
    EXPECT_EQ(SpriteAtlas::ResidentBytes(), TwoPageAtlas::PageBytes);
}

// A drawing backend keeps a page in its texture, not twice: the pixels go once uploaded, and
// a texture left undrawn for long goes too. Drawn again, the page is read again.
TEST_F(SpriteRendererTest, ABackendLetsGoOfUploadedPagesAndOfTexturesLongUndrawn)
{
    const TwoPageAtlas atlas;
    const test::ScopedAssetsRoot assets(atlas.folder.path);
    const Sprite& red = SpriteAtlas::Get("two/red");
    auto drawRed = [&] {
        DrawList list;
        list.Begin({0.0f, 0.0f}, 100.0f, 0.0f, 200, 200);
        const Vector2 corners[4] = {{20.0f, 80.0f}, {80.0f, 80.0f}, {80.0f, 20.0f}, {20.0f, 20.0f}};
        list.AddPixelSprite(red, corners, Color::White());
        target.Draw(list, Color::Black());
    };
    drawRed();
    EXPECT_EQ(Rgb(target.PixelAt(50, 50)), 0xFF0000u);
    EXPECT_EQ(SpriteAtlas::ResidentBytes(), 0u) << "the texture holds the page now";
    // With its file gone, what is drawn tells whether the page was read again.
    std::filesystem::remove(std::filesystem::path(atlas.folder.path) / "art" / "two.png");
    drawRed();
    EXPECT_EQ(Rgb(target.PixelAt(50, 50)), 0xFF0000u) << "drawn from the texture";

    DrawList empty;
    empty.Begin({0.0f, 0.0f}, 100.0f, 0.0f, 200, 200);
    for (int frame = 0; frame < 700; ++frame) target.Draw(empty, Color::Black());
    LogCapture log;
    drawRed();
    EXPECT_NE(Rgb(target.PixelAt(50, 50)), 0xFF0000u) << "the texture went: the page was read again (and failed)";
    EXPECT_TRUE(log.Contains("two.png"));
}

// Pieces of one picture laid edge to edge at fractional pixels (a stretched panel's nine
// slices): what is behind must not show between them.
TEST_F(SpriteRendererTest, PiecesMeetingAtAFractionalPixelLeaveNoGap)
{
    Image white(8, 8);
    std::memset(white.surface()->pixels, 0xFF, static_cast<size_t>(white.surface()->pitch) * 8);
    white.Touch();
    const Sprite piece{"white", &white, {0.0f, 0.0f, 8.0f, 8.0f}};
    DrawList list;
    list.Begin({0.0f, 0.0f}, 100.0f, 0.0f, 200, 200);
    const float width = 7.3f;
    for (int k = 0; k < 20; ++k) {
        const float left = 10.4f + width * static_cast<float>(k), right = left + width;
        const Vector2 corners[4] = {{left, 80.6f}, {right, 80.6f}, {right, 50.2f}, {left, 50.2f}};
        list.AddPixelSprite(piece, corners, Color::White());
    }
    target.Draw(list, Color::Black());
    for (int x = 11; x < 155; ++x) EXPECT_NE(Rgb(target.PixelAt(x, 65)), 0u) << x;
}

} // namespace
} // namespace dh
