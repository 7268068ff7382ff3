#include "RenderFixture.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/TextRenderer.h"

namespace dh {
namespace {

// 400 x 200 pixels at 100 a unit; the text's pixels map one to one.
class TextRendererTest : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        Screen::width = 400;
        Screen::height = 200;
        camera->orthographicSize = 1.0f;
        camera->backgroundColor = Color::Black();
        label = &GameObject::Create("Label").AddComponent<TextRenderer>();
        label->settings.fontSize = 60.0f;
        label->pivot = {0.0f, 0.5f};
        label->transform().localPosition = {-1.9f, 0.0f, 0.0f};
    }
    // Lit pixels in a column band of the target.
    int InkBetween(int x0, int x1)
    {
        int lit = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = x0; x < x1; ++x) lit += (target.PixelAt(x, y) >> 24) > 128;
        }
        return lit;
    }

    TextRenderer* label = nullptr;
    SoftwareBackend target{400, 200};
};

TEST_F(TextRendererTest, DrawsGlyphsAndKeepsUpWithNewWordsOnAKeptTarget)
{
    label->text = "HH";
    RenderSystem::RenderInto(target);
    const int firstWord = InkBetween(0, 120);
    EXPECT_GT(firstWord, 200);
    EXPECT_EQ(InkBetween(150, 400), 0);
    // The new word lands in the same glyph page, which the target must update.
    label->text = "HH MMM";
    RenderSystem::RenderInto(target);
    EXPECT_GT(InkBetween(150, 400), 200);

    Vector2 last;
    ASSERT_TRUE(label->LastCharacterWorldPosition(last));
    EXPECT_GT(last.x, 0.0f);
    EXPECT_NEAR(last.y, 0.0f, 0.3f);
    EXPECT_TRUE(label->bounds().Contains(last));
}

} // namespace
} // namespace dh
