/*
 * Builds a small world behind a canvas that holds a menu and a supply window, then opens and
 * closes that window on button clicks. BuildUiDemo adds the UiDemo component before the menu and
 * the window, because their button handlers keep a reference to it and BuildWindow fills in its
 * window and backdrop. Open and Close share one state, whether the window object is active, and
 * both refuse to act while a tween runs on it. Siblings are created from back to front, so
 * reordering the builders changes what covers what.
 */
#include "demo/UiDemo.h"

#include <string>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneCatalog.h"
#include "platform/tween/WTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIParticleEmitter.h"
#include "presentation/ButtonTween.h"
#include "presentation/RealScaleTweener.h"
#include "presentation/Shine.h"
#include "presentation/UIAnimation.h"

namespace dh {

DH_REGISTER_SCENE("ui_demo", BuildUiDemo);

namespace {

// Used both for the window's first position and as the target of the slide out, so a reopened
// window starts from the same place as at first.
const Vector2 WindowHidden{0.0f, 900.0f};
const Color Sand = Color::FromHex(0xD7BC7F);
const Color Pale = Color::FromHex(0xC2B59B);

// Reuses the object's rect if it has one, so an object can be placed again. With equal anchors
// size is the real size; with stretched anchors it is added to the parent's size, so {} fills the
// parent and -16 leaves 8 free on each side.
RectTransform& Place(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 size)
{
    RectTransform& rt = object.rectTransform() ? *object.rectTransform() : object.MakeRectTransform();
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return rt;
}

RectTransform& Centered(GameObject& object, Vector2 position, Vector2 size)
{
    return Place(object, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

UIImage& AddImage(GameObject& object, const char* sprite, float border = 0.0f, Color color = Color::White())
{
    auto& image = object.AddComponent<UIImage>();
    image.SetSprite(sprite);
    image.color = color;
    // A border above 0 slices the sprite, so its corners keep their shape when the image is
    // stretched. With 0 the image keeps its default type.
    if (border > 0.0f) {
        image.type = UIImage::Type::Sliced;
        image.border = border;
    }
    return image;
}

Text& AddText(GameObject& parent, const char* name, std::string markup, float size, Vector2 position, Vector2 box,
              TextLayout::Alignment alignment = TextLayout::Alignment::Center)
{
    GameObject& object = GameObject::Create(name, &parent);
    Centered(object, position, box);
    auto& text = object.AddComponent<Text>();
    text.text = std::move(markup);
    text.fontSize = size;
    text.alignment = alignment;
    // Labels lie on top of buttons and tracks; as raycast targets they would catch taps meant for
    // those.
    text.raycastTarget = false;
    return text;
}

Button& AddButton(GameObject& parent, const char* name, const char* sprite, const char* label, Vector2 position, Vector2 size,
                  float border = 44.0f)
{
    GameObject& object = GameObject::Create(name, &parent);
    Centered(object, position, size);
    AddImage(object, sprite, border);
    auto& button = object.AddComponent<Button>();
    object.AddComponent<ButtonTween>();
    // An empty label creates no text object, which the close button uses. The label must not be
    // null, since its first character is read.
    if (label[0] != '\0') AddText(object, "Label", label, 64.0f, {0.0f, 6.0f}, size).outlineWidth = 4;
    return button;
}

void BuildWorld(Scene& scene)
{
    GameObject& cameraObject = GameObject::Create("Main Camera", scene);
    cameraObject.transform().localPosition = {4.0f, 3.0f, -10.0f};
    cameraObject.AddComponent<Camera>().orthographicSize = 5.4f;
    // Captures the scene by reference, which is fine because the lambda is called just within this
    // function.
    const auto sprite = [&](const char* name, const char* art, Vector3 at, Vector3 scale, int layer, int order) {
        GameObject& object = GameObject::Create(name, scene);
        object.transform().localPosition = at;
        object.transform().localScale = scale;
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(art);
        renderer.sortingLayer = layer;
        renderer.sortingOrder = order;
    };
    // Shares the camera's x and y, so the sky is centred in the view.
    sprite("Sky", "backgrounds/sky_day", {4.0f, 3.0f, 50.0f}, {70.0f, 1.05f, 1.0f}, Renderer::Sky, 0);
    sprite("Sun", "backgrounds/sun", {9.5f, 6.2f, 40.0f}, {1.0f, 1.0f, 1.0f}, Renderer::Sky, 1);
    for (int i = 0; i < 2; ++i) {
        sprite("HillsFar", "backgrounds/hills_far", {-6.0f + 20.0f * i, 1.6f, 20.0f}, {1, 1, 1}, Renderer::Background, 0);
        sprite("HillsNear", "backgrounds/hills_near", {-2.0f + 20.0f * i, -0.4f, 10.0f}, {1.0f, 1.3f, 1.0f}, Renderer::Background, 1);
    }
    sprite("Car", "cars/pickup_body", {2.6f, 1.2f, 0.0f}, {1.4f, 1.4f, 1.0f}, Renderer::Default, 10);
}

void BuildMenu(GameObject& canvas, UiDemo& demo)
{
    GameObject& top = GameObject::Create("TopBar", &canvas);
    // Anchored to the top right corner. The bar is 680 wide with its centre 370 from the edge, so
    // a margin of 30 remains on the right, whatever the canvas width.
    Place(top, {1.0f, 1.0f}, {1.0f, 1.0f}, {-370.0f, -80.0f}, {680.0f, 110.0f});
    const char* counters[2][2] = {{"Coins", "<sprite=0> 12 500"}, {"Gems", "<sprite=1> 85"}};
    for (int i = 0; i < 2; ++i) {
        GameObject& counter = GameObject::Create(counters[i][0], &top);
        // The centres fall at -170 and 170; at 320 wide, the two counters leave a gap of 20
        // between them.
        Centered(counter, {-170.0f + 340.0f * i, 0.0f}, {320.0f, 96.0f});
        AddImage(counter, "ui/panel", 40.0f, {1, 1, 1, 0.92f});
        // Without wrapping a longer amount stays on one line instead of breaking inside the
        // counter.
        AddText(counter, "Amount", counters[i][1], 52.0f, {0.0f, 2.0f}, {300.0f, 96.0f}).wrapping = false;
    }
    AddText(canvas, "Title", "<color=#D7BC7F>DEAD</color> HILLS", 120.0f, {-520.0f, 400.0f}, {800.0f, 160.0f}).outlineWidth = 6;
    // Created before the button with the same centre, so it shines out from behind: 90 at the left
    // and right, 80 above and below.
    GameObject& glow = GameObject::Create("Glow", &canvas);
    Centered(glow, {-600.0f, -380.0f}, {600.0f, 340.0f});
    AddImage(glow, "ui/glow", 0.0f, {1.0f, 0.9f, 0.5f, 0.45f}).raycastTarget = false;
    glow.AddComponent<RealScaleTweener>().finalScale = 1.12f;
    Button& open = AddButton(canvas, "OpenButton", "ui/button_green", "SHOP", {-600.0f, -380.0f}, {420.0f, 180.0f});
    // The handler keeps a reference to demo, so the component must outlive the button. It does so
    // by sitting on the canvas that is the button's parent.
    open.onClick.AddListener([&demo] { demo.Open(); });
}

void BuildCards(GameObject& window)
{
    // The view is the fixed window and content the long row that slides behind it; the mask cuts
    // off cards beyond the view's edges.
    GameObject& view = GameObject::Create("Cards", &window);
    Centered(view, {0.0f, 90.0f}, {1180.0f, 300.0f});
    AddImage(view, "ui/track", 22.0f, {1, 1, 1, 0.55f});
    view.AddComponent<Mask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = GameObject::Create("Content", &view);
    // Pinned to the left edge at full height with no width of its own, since the size fitter
    // supplies it. Six cards of 250, five gaps of 24 and two paddings of 24 make 1668, which
    // leaves 488 to scroll in a view of 1180.
    RectTransform& contentRect = Place(content, {0.0f, 0.0f}, {0.0f, 1.0f}, {}, {0.0f, 0.0f});
    // With the pivot on the left the row grows to the right, so the first card stays at the view's
    // edge.
    contentRect.pivot = {0.0f, 0.5f};
    auto& row = content.AddComponent<HorizontalLayoutGroup>();
    row.spacing = 24.0f;
    row.paddingLeft = row.paddingRight = 24.0f;
    content.AddComponent<ContentSizeFitter>();
    scroll.content = &contentRect;
    struct Card {
        const char* icon;
        const char* price;
        Vector2 iconSize;
    };
    const Card cards[] = {
        {"icons/coin", "<sprite=0> 1 500", {130, 130}},  {"icons/gem", "<sprite=1> 25", {130, 130}},
        {"cars/pickup_body", "<sprite=0> 9 900", {200, 100}}, {"icons/coin", "<sprite=0> 4 000", {130, 130}},
        {"icons/gem", "<sprite=1> 60", {130, 130}},      {"cars/pickup_wheel", "<sprite=0> 750", {120, 120}},
    };
    int index = 0;
    for (const Card& card : cards) {
        GameObject& object = GameObject::Create("Card" + std::to_string(index++), &content);
        // The position is left at zero because the layout group arranges the cards; the size is
        // what counts here.
        Centered(object, {}, {250.0f, 260.0f});
        AddImage(object, "ui/card", 36.0f);
        object.AddComponent<Button>();
        object.AddComponent<ButtonTween>();
        GameObject& icon = GameObject::Create("Icon", &object);
        Centered(icon, {0.0f, 30.0f}, card.iconSize);
        auto& picture = AddImage(icon, card.icon);
        // iconSize is a box to fit into, so art of another shape is not distorted.
        picture.preserveAspect = true;
        picture.raycastTarget = false;
        AddText(object, "Price", card.price, 40.0f, {0.0f, -82.0f}, {230.0f, 60.0f}).outlineWidth = 3;
    }
}

// Makes either a plain progress bar or a slider from the same track. The value is a fraction from
// 0 to 1, used directly as an anchor in the plain bar.
void BuildBar(GameObject& window, const char* name, const char* label, Vector2 at, float value, const char* fillSprite,
              bool slider)
{
    GameObject& row = GameObject::Create(name, &window);
    Centered(row, at, {540.0f, 110.0f});
    AddText(row, "Label", label, 42.0f, {0.0f, 34.0f}, {540.0f, 50.0f}, TextLayout::Alignment::Left).color = Pale;
    GameObject& track = GameObject::Create("Track", &row);
    Centered(track, {0.0f, -20.0f}, {540.0f, 52.0f});
    AddImage(track, "ui/track", 22.0f);
    GameObject& fill = GameObject::Create("Fill", &track);
    // A plain bar ends its fill at the value: 0.7 of a 540 track is 378 wide. For a slider the
    // right anchor is just a start, as the Slider receives this rect and sets it from its value.
    RectTransform& fillRect = Place(fill, {0.0f, 0.0f}, {slider ? 1.0f : value, 1.0f}, {}, {});
    AddImage(fill, fillSprite, 22.0f).raycastTarget = false;
    if (!slider) {
        // The cast drops the fraction, so 0.7 reads 70% and 0.999 reads 99%.
        AddText(track, "Percent", std::to_string(static_cast<int>(value * 100.0f)) + "%", 36.0f, {}, {540.0f, 52.0f});
        return;
    }
    GameObject& knob = GameObject::Create("Knob", &track);
    RectTransform& knobRect = Place(knob, {0.0f, 0.5f}, {0.0f, 0.5f}, {}, {80.0f, 80.0f});
    // Knob and fill let touches through to the track, which is the object that carries the Slider.
    AddImage(knob, "ui/knob").raycastTarget = false;
    auto& bar = track.AddComponent<Slider>();
    bar.fillRect = &fillRect;
    bar.handleRect = &knobRect;
    // Comes after both rects are assigned, so the starting value can reach them, and raises no
    // change event.
    bar.SetValueWithoutNotify(value);
}

void BuildWindow(GameObject& canvas, UiDemo& demo)
{
    // Stretched over the whole canvas and created between menu and window, so it dims the first
    // and not the second. Unlike the decorations it stays a raycast target, which keeps taps off
    // the menu while it is active.
    GameObject& backdrop = GameObject::Create("Backdrop", &canvas);
    Place(backdrop, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
    demo.backdrop = &AddImage(backdrop, "ui/white", 0.0f, {0.0f, 0.0f, 0.0f, 0.0f});
    backdrop.SetActive(false);

    GameObject& window = GameObject::Create("Window", &canvas);
    demo.window = &Centered(window, WindowHidden, {1320.0f, 860.0f});
    AddImage(window, "ui/panel", 44.0f);
    GameObject& header = GameObject::Create("Header", &window);
    // The centre is at 430, half of the window's 860, so the header straddles the top edge with 65
    // sticking out.
    Centered(header, {0.0f, 430.0f}, {760.0f, 130.0f});
    AddImage(header, "ui/header", 40.0f);
    AddText(header, "Title", "SUPPLY DEPOT", 72.0f, {0.0f, 4.0f}, {740.0f, 120.0f}).outlineWidth = 5;
    Button& close = AddButton(window, "CloseButton", "ui/close", "", {620.0f, 390.0f}, {160.0f, 160.0f}, 0.0f);
    close.onClick.AddListener([&demo] { demo.Close(); });
    AddText(window, "Blurb",
            "Stock up before the next run! Crates cost <color=#FFC929>1 500</color> <sprite=0> or "
            "<color=#5FE8F5>25</color> <sprite=1><size=70%>  (prices drop at dawn)</size>",
            44.0f, {0.0f, 300.0f}, {1180.0f, 100.0f});
    BuildCards(window);
    BuildBar(window, "Fuel", "FUEL TANK", {-310.0f, -150.0f}, 0.7f, "ui/fill_gold", false);
    BuildBar(window, "Volume", "SOUND VOLUME", {310.0f, -150.0f}, 0.55f, "ui/fill_green", true);
    Button& buy = AddButton(window, "BuyButton", "ui/button_green", "BUY", {-220.0f, -320.0f}, {400.0f, 160.0f});
    // Clips the shine to the button's face, 8 in from each edge, so the moving strip does not show
    // outside the button.
    GameObject& sweep = GameObject::Create("ShineMask", &buy.gameObject());
    Place(sweep, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-16.0f, -16.0f});
    sweep.AddComponent<Mask>();
    // The label is child 0, so the shine is drawn over the text.
    sweep.SetSiblingIndex(1);
    GameObject& strip = GameObject::Create("Shine", &sweep);
    // At 150 the strip is taller than the mask's 144, so no gap shows at the top or bottom.
    Place(strip, {0.0f, 0.5f}, {0.0f, 0.5f}, {}, {80.0f, 150.0f});
    AddImage(strip, "ui/shine").raycastTarget = false;
    auto& shine = strip.AddComponent<Shine>();
    shine.duration = 0.9f;
    shine.delay = 0.6f;
    // Half of the strip's 80 width, the distance its centre must pass the edge before the strip is
    // fully out of sight.
    shine.goBeyond = 40.0f;
    shine.ease = Ease::InOutSine;
    GameObject& sparkles = GameObject::Create("Sparkles", &window);
    Centered(sparkles, {0.0f, 330.0f}, {10.0f, 10.0f});
    auto& emitter = sparkles.AddComponent<UIParticleEmitter>();
    emitter.spriteName = "fx/spark";
    // Keeps the sparkles running when the time scale is 0, as in a paused game.
    emitter.useUnscaledTime = true;
    emitter.rateOverTime = 14.0f;
    emitter.shapeRadius = 520.0f;
    emitter.spread = 180.0f;
    emitter.startSpeed = {30.0f, 90.0f};
    emitter.startSize = {18.0f, 34.0f};
    emitter.startLifetime = {0.8f, 1.6f};
    emitter.startColor = Gradient::Between(Color::FromHex(0xFFE37A), Color::White());
    emitter.colorOverLifetime = Gradient::Between(Color::White(), {1.0f, 1.0f, 1.0f, 0.0f});
    emitter.randomSeed = 11;
    Button& later = AddButton(window, "LaterButton", "ui/button_sand", "LATER", {220.0f, -320.0f}, {400.0f, 160.0f});
    later.onClick.AddListener([&demo] { demo.Close(); });
    // Must start inactive, because Open returns early for an active window.
    window.SetActive(false);
}

} // namespace

// Asks about the window alone, so a backdrop fade still running after the slide does not block the
// buttons. No window counts as not moving.
bool UiDemo::Moving() const { return window && WTween::IsTweening(*window); }

void UiDemo::Open()
{
    // BuildWindow sets window and backdrop together, so the window test also covers the backdrop
    // used below.
    if (Moving() || !window || window->gameObject().activeSelf()) return;
    if (sounds) {
        sounds->PlayOneShot(AudioClips::Get("buttonClick"));
        sounds->PlayOneShot(AudioClips::Get("popUp"));
    }
    // Nothing here activates the objects. Open relies on the UIAnimation helpers for that, since
    // Close ignores an inactive window.
    UIAnimation::FadeInImage(*backdrop, Color::Black(), 0.0f, BackdropAlpha);
    UIAnimation::MoveInRectTransform(*window, {0.0f, 0.0f}, 0.0f);
}

void UiDemo::Close()
{
    if (Moving() || !window || !window->gameObject().activeSelf()) return;
    if (sounds) sounds->PlayOneShot(AudioClips::Get("buttonClick"));
    // In the same way the window has to be inactive once it has slid out, or the next Open would
    // do nothing.
    UIAnimation::MoveOutRectTransform(WindowHidden, *window, 0.0f);
    UIAnimation::FadeOutImage(*backdrop, Color::Black(), 0.2f);
}

void BuildUiDemo(Scene& scene)
{
    BuildWorld(scene);
    GameObject& canvasObject = GameObject::Create("Canvas", scene);
    canvasObject.MakeRectTransform();
    canvasObject.AddComponent<Canvas>();
    auto& demo = canvasObject.AddComponent<UiDemo>();
    demo.sounds = &canvasObject.AddComponent<AudioSource>();
    // The menu comes first so that the backdrop and window cover it.
    BuildMenu(canvasObject, demo);
    BuildWindow(canvasObject, demo);
}

} // namespace dh
