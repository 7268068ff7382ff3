/*
 * Drives sliders, scroll views, layout rows, masks, text and particles on a 1920 by 1080 canvas,
 * then reads back their values, their rectangles or the vertices they draw. Input goes in as
 * presses, moves and releases through the fixture, while the drawing tests redraw the canvas into
 * one DrawList and measure it. Elements are mostly placed by centre and size with y growing
 * upwards, so expected edges are the centre plus or minus half the size.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/RenderService.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIParticleEmitter.h"
#include "platform/ui/UiFixture.h"

namespace dh::test {
namespace {

class SliderTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        GameObject& track = Element("Track", {960, 540}, {1000, 60});
        slider = &track.AddComponent<Slider>();
        fill = &Element("Fill", {960, 540}, {0, 0}, &track).rectTransform()->anchorMin;
        slider->fillRect = Element("FillRect", {960, 540}, {0, 0}, &track).rectTransform();
        // Records each notification in order, so a test can tell a silent change from an announced
        // one.
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }
    Slider* slider = nullptr;
    Vector2* fill = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, SetWithoutNotifyMovesTheBarSilentlyAndSetNotifiesOnlyOnChange)
{
    slider->SetValueWithoutNotify(0.4f);
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
    // The bar is shown by moving the fill's right anchor to the value, so it stretches with the
    // track.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.4f);
    EXPECT_TRUE(heard.empty());

    slider->SetValue(0.4f);
    EXPECT_TRUE(heard.empty()) << "same value";
    // Values beyond the ends are clamped to 1 and 0 before listeners hear them.
    slider->SetValue(2.0f);
    slider->SetValue(-1.0f);
    EXPECT_EQ(heard, (std::vector<float>{1.0f, 0.0f})) << "clamped into range";
}

TEST_F(SliderTest, PressingAndDraggingFollowTheFingerAlongTheTrack)
{
    // The track is 1000 wide around 960, so it starts at 460: (710 - 460) / 1000 = 0.25, and 1160
    // gives 0.7 in the same way. The height of the finger does not matter.
    Down(0, {710, 540});
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    MoveTo(0, {1160, 560});
    EXPECT_NEAR(slider->value(), 0.7f, 1e-4f);
    // Beyond the right end at 1460, so the value is held at 1.
    MoveTo(0, {1800, 560});
    Up(0, {1800, 560});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    // The press and the two moves each changed the value; the release changed nothing and so adds
    // no fourth entry.
    ASSERT_EQ(heard.size(), 3u);
}

// Sets up a view 1000 wide over content 2000 wide, which leaves 1000 units of travel: the
// content's x runs from 0 at the start to -1000 at the end.
class ScrollTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        GameObject& view = Element("View", {960, 540}, {1000, 300});
        view.AddComponent<Mask>();
        scroll = &view.AddComponent<ScrollRect>();
        GameObject& content = Element("Content", {960, 540}, {2000, 300}, &view);
        RectTransform& rt = *content.rectTransform();
        // Anchor and pivot both sit on the left edge, so an anchored x of 0 lines up the left
        // edges of content and view.
        rt.anchorMin = rt.anchorMax = {0.0f, 0.5f};
        rt.pivot = {0.0f, 0.5f};
        rt.anchoredPosition = {};
        scroll->content = &rt;
        ButtonAt("Card", {560, 540}, {180, 250}, &content);
    }
    float ContentX() const { return scroll->content->anchoredPosition.x; }
    void Drag(Vector2 from, Vector2 to, int steps)
    {
        Down(0, from);
        // Moves in equal steps and lands exactly on the target at the last one, since i / steps is
        // then 1.
        for (int i = 1; i <= steps; ++i) MoveTo(0, Vector2::Lerp(from, to, static_cast<float>(i) / steps));
        Up(0, to);
    }
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, DraggingMovesTheContentAndTheNormalisedPositionFollows)
{
    // Without inertia the content stays where the finger left it, so its position can be compared
    // exactly.
    scroll->inertia = false;
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    Drag({1200, 540}, {900, 540}, 6);
    EXPECT_NEAR(ContentX(), -300.0f, 1e-3f);
    // 300 of the 1000 units of travel.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.3f, 1e-4f);
    EXPECT_EQ(clicks, "") << "a drag that starts on a card is not a click on it";

    scroll->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_NEAR(ContentX(), -1000.0f, 1e-3f);
    EXPECT_NEAR(scroll->ContentBounds().xMax(), scroll->ViewBounds().xMax(), 1e-3f);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentX(), -500.0f, 1e-3f);
}

TEST_F(ScrollTest, PastTheEdgeTheContentGivesLessAndSpringsBack)
{
    Down(0, {800, 540});
    // The finger goes 400 to the right while the content is already at its start, so the whole
    // drag is past the edge.
    for (int i = 1; i <= 4; ++i) MoveTo(0, {800.0f + 100.0f * i, 540});
    EXPECT_GT(ContentX(), 0.0f);
    EXPECT_LT(ContentX(), 400.0f) << "rubber band";
    Up(0, {1200, 540});
    // Released, the content needs time to spring back, and it is compared with half a unit of
    // tolerance.
    runner.StepSeconds(1.5f);
    EXPECT_NEAR(ContentX(), 0.0f, 0.5f);
}

TEST_F(ScrollTest, AFlungDragCoastsOnAndSlowsDown)
{
    Drag({1400, 540}, {1100, 540}, 3);
    const float released = ContentX();
    runner.Step(5);
    const float coasted = ContentX();
    // The content kept moving left after the release, by more than 10 units in five frames.
    EXPECT_LT(coasted, released - 10.0f);
    runner.StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(scroll->velocity.x, 0.0f);
    // A fling may not leave the content resting beyond its end at -1000.
    EXPECT_GE(ContentX(), -1000.0f - 0.5f);
}

TEST_F(UiFixture, HorizontalLayoutPlacesChildrenInOrderAndTheFitterSizesTheRow)
{
    GameObject& row = Element("Row", {960, 540}, {0, 200});
    RectTransform& rowRect = *row.rectTransform();
    // Pinned by its left edge at x 100, the row grows to the right when the fitter changes its
    // width, so the expected child positions stay put.
    rowRect.anchorMin = rowRect.anchorMax = {0.0f, 0.5f};
    rowRect.pivot = {0.0f, 0.5f};
    rowRect.anchoredPosition = {100.0f, 0.0f};
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.spacing = 10.0f;
    group.paddingLeft = 20.0f;
    group.paddingRight = 30.0f;
    row.AddComponent<ContentSizeFitter>();
    std::vector<GameObject*> items;
    for (float w : {100.0f, 150.0f, 50.0f}) items.push_back(&Element("Item", {0, 0}, {w, 80}, &row));
    // A preferred width replaces the item's own 150.
    items[1]->AddComponent<LayoutElement>().preferredWidth = 200.0f;
    GameObject& skipped = Element("Skipped", {0, 0}, {500, 80}, &row);
    skipped.AddComponent<LayoutElement>().ignoreLayout = true;

    canvas->Layout(1920, 1080);
    // Left padding, the three widths with two gaps, and right padding make 420. The skipped child
    // adds neither its 500 nor a gap.
    EXPECT_FLOAT_EQ(rowRect.sizeDelta.x, 20.0f + 100.0f + 10.0f + 200.0f + 10.0f + 50.0f + 30.0f);
    // Each left edge is the previous one plus its width and the spacing: 20 + 100 + 10 = 130, then
    // 130 + 200 + 10 = 340.
    const float lefts[] = {20.0f, 130.0f, 340.0f};
    for (int i = 0; i < 3; ++i) {
        const RectTransform& rt = *items[i]->rectTransform();
        const float left = items[i]->transform().position().x - rt.pivot.x * rt.sizeDelta.x;
        EXPECT_NEAR(left, 100.0f + lefts[i], 1e-3f) << i;
        EXPECT_NEAR(items[i]->transform().position().y, 540.0f, 1e-3f) << i;
    }
}

class DrawTest : public UiFixture {
protected:
    // Horizontal pixel extent of everything drawn.
    std::pair<float, float> DrawnSpan()
    {
        list.Begin({}, 1.0f, 0.0f, 1920, 1080);
        canvas->Draw(list);
        // With nothing drawn these bounds come back unchanged, low above high, so such cases look
        // at the vertex list instead. Tests also call this just to redraw after a change.
        float lo = 1e9f, hi = -1e9f;
        for (const DrawVertex& v : list.Vertices()) {
            lo = std::min(lo, v.x);
            hi = std::max(hi, v.x);
        }
        return {lo, hi};
    }
    DrawList list;
};

TEST_F(DrawTest, FillMasksAndDissolveChangeWhatIsDrawn)
{
    GameObject& bar = Element("Bar", {960, 540}, {400, 40});
    UIImage& image = *bar.GetComponent<UIImage>();
    image.type = UIImage::Type::Filled;
    image.fillAmount = 0.25f;
    // The bar spans 760 to 1160; a quarter of its 400 filled from the left ends at 860.
    EXPECT_EQ(DrawnSpan(), std::make_pair(760.0f, 860.0f));
    image.fillAmount = 0.0f;
    DrawnSpan();
    EXPECT_TRUE(list.Vertices().empty());

    image.type = UIImage::Type::Simple;
    GameObject& clip = Element("Clip", {960, 540}, {200, 200});
    // The clip's own image is switched off so the vertices counted below belong to the bar alone.
    clip.GetComponent<UIImage>()->SetEnabled(false);
    clip.AddComponent<Mask>();
    bar.SetParent(&clip);
    EXPECT_EQ(DrawnSpan(), std::make_pair(860.0f, 1060.0f)) << "clipped to the mask";
    clip.GetComponent<Mask>()->inverse = true;
    DrawnSpan();
    // The hole from 860 to 1060 splits the bar into a left and a right quad of four vertices each.
    EXPECT_EQ(list.Vertices().size(), 8u) << "the two pieces outside the hole";

    clip.GetComponent<Mask>()->SetEnabled(false);
    image.dissolveAmount = 0.5f;
    DrawnSpan();
    // Half dissolved, the bar is drawn as some but fewer than 144 quads; with no dissolve it is
    // one plain quad again.
    const size_t half = list.Vertices().size();
    image.dissolveAmount = 0.0f;
    DrawnSpan();
    EXPECT_GT(half, 0u);
    EXPECT_LT(half, 144u * 4u);
    EXPECT_EQ(list.Vertices().size(), 4u);
}

TEST_F(UiFixture, TextShowsOnlyItsVisibleCharactersCountingAnIconAsOne)
{
    GameObject& label = Element("Price", {960, 540}, {600, 100});
    auto& text = label.AddComponent<Text>();
    // The five characters are 1, 2, the blank, the icon and x; the colour tags do not count.
    text.text = "<color=#FFC929>12</color> <sprite=0>x";
    text.maxVisibleCharacters = 0;
    Vector2 last;
    EXPECT_FALSE(text.layout().LastCharacterPosition(last));
    float previous = -1e9f;
    for (int shown = 1; shown <= 5; ++shown) {
        text.maxVisibleCharacters = shown;
        ASSERT_TRUE(text.layout().LastCharacterPosition(last)) << shown;
        // The third character is the blank, so the last drawn position need not advance there.
        if (shown != 3) {
            EXPECT_GT(last.x, previous) << shown << " (a blank draws nothing)";
        }
        previous = last.x;
    }
    text.maxVisibleCharacters = -1;
    text.layout().LastCharacterPosition(last);
    EXPECT_FLOAT_EQ(last.x, previous) << "all five shown";
}

TEST_F(DrawTest, ParticlesOnACanvasDrawInSiblingOrderAndNotInTheWorld)
{
    Element("Back", {960, 540}, {400, 400});
    GameObject& sparkles = Element("Sparkles", {500, 300}, {10, 10});
    sparkles.GetComponent<UIImage>()->SetEnabled(false);
    auto& emitter = sparkles.AddComponent<UIParticleEmitter>();
    emitter.startSpeed = {0.0f, 0.0f};
    emitter.startSize = {20.0f, 20.0f};
    // With no steady emission, the three particles emitted by hand are the only ones, and zero
    // speed keeps them near the emitter.
    emitter.rateOverTime = 0.0f;
    emitter.Emit(3);
    Element("Front", {960, 540}, {100, 100});
    const RenderService* world = SceneManager::ActiveScene().FindService<RenderService>();
    EXPECT_TRUE(!world || world->Renderers().empty());

    DrawnSpan();
    const std::vector<DrawVertex>& v = list.Vertices();
    // Back image, three particles and front image, at four vertices each, in sibling order.
    ASSERT_EQ(v.size(), 4u + 12u + 4u);
    for (size_t i = 4; i < 16; ++i) {
        EXPECT_NEAR(v[i].x, 500.0f, 20.0f) << i;
        // Vertices count y from the top while elements count it from the bottom, hence the flip.
        EXPECT_NEAR(v[i].y, 1080.0f - 300.0f, 20.0f) << i;
    }
    // Vertex 17 is the second of the last quad, on the right edge of the front image: 960 + 50.
    EXPECT_FLOAT_EQ(v[17].x, 1010.0f) << "the front image comes last";
}

class TextFitTest : public UiFixture {};

TEST_F(TextFitTest, ACaptionTooBigForItsBoxShrinksUntilItFitsAndNoFurther)
{
    Text& caption = Element("Caption", {960, 540}, {300, 60}).AddComponent<Text>();
    caption.text = "A caption far too long for its little box";
    caption.fontSize = 48.0f;
    EXPECT_TRUE(caption.Overflows());
    caption.autoSize = true;
    caption.fontSizeMin = 12.0f;
    // The shown size is worked out apart from fontSize, which stays 48 and acts as the upper limit
    // when the text gets shorter.
    EXPECT_LT(caption.shownFontSize(), 48.0f);
    EXPECT_FALSE(caption.Overflows());
    caption.text = "Go";
    EXPECT_FLOAT_EQ(caption.shownFontSize(), 48.0f) << "a text that fits keeps its size";
    caption.text = "Unbreakablewordthatcannotfitatall";
    caption.fontSizeMin = 40.0f;
    EXPECT_FLOAT_EQ(caption.shownFontSize(), 40.0f);
    EXPECT_TRUE(caption.Overflows()) << "the floor holds even when the text still overflows";
}

} // namespace
} // namespace dh::test
