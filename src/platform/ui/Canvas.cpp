/*
 * Lays out, draws and hit-tests interface trees. Enabled canvases sit in one shared state, and a
 * single render overlay draws those that have a pass of their own, in sorting order. Drawing,
 * raycasting and the reach check share one walk, ForEachGraphic, which hands out alpha, clip and
 * hole for each element and notes the objects it passes. Positions depend on layout, so Draw,
 * RaycastAll and RefreshReach call Layout before they walk.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UIPainter.h"
#include "platform/ui/UIParticleEmitter.h"

namespace dh {

DH_REGISTER_COMPONENT(Canvas);

namespace {

struct CanvasState {
    std::vector<Canvas*> canvases;
    // Kept as a list whose capacity stays: walking the screen every frame allocates nothing.
    std::vector<const GameObject*> reached;
    // 0 means the overlay has not been added yet.
    int overlayId = 0;
};

// A root canvas, or a nested one drawn apart: each walks its own tree.
bool DrawsOwnPass(const Canvas& canvas)
{
    return canvas.isActiveAndEnabled() && (!canvas.IsNested() || canvas.overrideSorting);
}

CanvasState& State()
{
    static CanvasState state;
    return state;
}

void DrawAll(DrawList& list)
{
    for (Canvas* canvas : Canvas::Active()) canvas->Draw(list);
}

// Children come first so that a parent's controller works from sizes its children have already
// settled.
void RunLayout(GameObject& object)
{
    for (const auto& child : object.children()) {
        if (child->activeSelf()) RunLayout(*child);
    }
    for (const auto& component : object.Components()) {
        auto* controller = dynamic_cast<LayoutController*>(component.get());
        if (controller && component->enabled()) controller->ApplyLayout();
    }
}

// Alpha, clip and hole are passed by value, so what a group or mask changes reaches its own
// subtree but not its siblings.
struct Walker {
    const std::function<void(const Canvas::Visit&)>& visit;
    std::vector<const GameObject*>& reached;

    void Walk(GameObject& object, float alpha, std::optional<Rect> clip, std::optional<Rect> hole)
    {
        // Noted before any drawing test, so objects without a graphic count as reached too;
        // inactive and destroyed children never get here.
        reached.push_back(&object);
        if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha;
        const Mask* mask = object.GetComponent<Mask>();
        if (mask && mask->enabled()) {
            const Rect area = mask->WorldRect();
            if (mask->inverse) {
                hole = area;
            } else {
                // Nested masks clip to their overlap; none at all leaves an empty clip.
                Rect inside{area.x, area.y, 0.0f, 0.0f};
                if (!clip) inside = area;
                else UIPainter::Intersect(*clip, area, inside);
                clip = inside;
            }
        }
        // An inverse mask's own object draws nothing, though its children are still walked.
        const bool drawsSelf = !(mask && mask->enabled() && mask->inverse);
        for (const auto& component : object.Components()) {
            if (!drawsSelf || !component->enabled() || component->IsDestroyed()) continue;
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            auto* emitter = graphic ? nullptr : dynamic_cast<UIParticleEmitter*>(component.get());
            if (graphic || emitter) visit({graphic, emitter, alpha, clip, hole});
        }
        for (const auto& child : object.children()) {
            if (!child->activeSelf() || child->IsDestroyed()) continue;
            const Canvas* nested = child->GetComponent<Canvas>();
            // Active() lists this canvas separately; walking it here too would draw it twice.
            if (nested && nested->DrawnApart()) continue;
            Walk(*child, alpha, clip, hole);
        }
    }
};

} // namespace

void Canvas::Awake()
{
    if (!gameObject().rectTransform()) gameObject().MakeRectTransform();
    Layout(Screen::width, Screen::height);
}

bool Canvas::DrawnApart() const { return enabled() && overrideSorting && IsNested(); }

bool Canvas::IsNested() const
{
    // Starts at the parent, or the canvas would find itself.
    const GameObject* parent = gameObject().parent();
    return parent && parent->GetComponentInParent<Canvas>() != nullptr;
}

void Canvas::OnEnable()
{
    CanvasState& state = State();
    if (std::find(state.canvases.begin(), state.canvases.end(), this) == state.canvases.end()) state.canvases.push_back(this);
    if (state.overlayId == 0) state.overlayId = RenderSystem::AddOverlay(0, DrawAll);
    EventSystem::Install();
}

void Canvas::OnDisable() { std::erase(State().canvases, this); }

float Canvas::ScaleFactor(int screenWidth, int screenHeight) const
{
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0 || screenHeight <= 0) return 1.0f;
    const float logWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With the default reference and match of 0.5, a 3840 x 1080 screen has logs of 1 and 0, so
    // the scale is 2^0.5, about 1.41; match 0 would give 2 and match 1 would give 1.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void Canvas::Layout(int screenWidth, int screenHeight)
{
    RectTransform* rt = gameObject().rectTransform();
    if (!rt) return;
    // Its size belongs to the outer canvas, so only the layout groups run.
    if (IsNested()) {
        RunLayout(gameObject());
        return;
    }
    const float scale = ScaleFactor(screenWidth, screenHeight);
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.0f, 0.0f};
    rt->anchoredPosition = {};
    // Dividing by the scale undoes localScale below: 3840 x 1080 at 1.41 becomes about 2715 x 764
    // units, which scale back to the full screen.
    rt->sizeDelta = {static_cast<float>(screenWidth) / scale, static_cast<float>(screenHeight) / scale};
    rt->localScale = {scale, scale, 1.0f};
    rt->localRotation = 0.0f;
    RunLayout(gameObject());
}

void Canvas::ForEachGraphic(const std::function<void(const Visit&)>& visit)
{
    // The walk appends to the shared reached list; clearing it is left to RaycastAll and
    // RefreshReach.
    Walker walker{visit, State().reached};
    const GameObject* parent = gameObject().parent();
    // A canvas drawn apart starts in mid-tree: it takes the alpha of the groups above it, but no
    // mask from there. The walk applies the canvas's own group, so the product begins at the
    // parent.
    walker.Walk(gameObject(), parent ? CanvasGroup::AlphaOf(*parent) : 1.0f, std::nullopt, std::nullopt);
}

void Canvas::Draw(DrawList& list)
{
    Layout(list.width(), list.height());
    UIPainter painter(list, static_cast<float>(list.height()));
    ForEachGraphic([&painter](const Visit& v) {
        painter.alpha = v.alpha;
        painter.clip = v.clip;
        painter.hole = v.hole;
        if (v.graphic) v.graphic->Draw(painter);
        else v.emitter->DrawInto(painter);
    });
    // Events are routed at the screen's size; put the layout back for them.
    if (list.width() != Screen::width || list.height() != Screen::height) Layout(Screen::width, Screen::height);
}

// Canvases with equal order keep the order in which they were enabled. The list is a copy, so
// enabling or disabling a canvas does not disturb a loop over it.
std::vector<Canvas*> Canvas::Active()
{
    std::vector<Canvas*> sorted;
    for (Canvas* c : State().canvases) {
        if (DrawsOwnPass(*c)) sorted.push_back(c);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return sorted;
}

std::vector<GameObject*> Canvas::RaycastAll(Vector2 screenPoint)
{
    State().reached.clear();
    std::vector<GameObject*> hits;
    for (Canvas* canvas : Active()) {
        canvas->Layout(Screen::width, Screen::height);
        // If a lower canvas draws A then B and a higher one draws C, the hits come out as C, B, A.
        std::vector<GameObject*> canvasHits;
        canvas->ForEachGraphic([&](const Visit& v) {
            if (!v.graphic || !v.graphic->raycastTarget) return;
            if (v.clip && !v.clip->Contains(screenPoint)) return;
            if (v.hole && v.hole->Contains(screenPoint)) return;
            GameObject& object = v.graphic->gameObject();
            if (!CanvasGroup::BlocksRaycastsAt(object) || !v.graphic->Contains(screenPoint)) return;
            canvasHits.push_back(&object);
        });
        // Drawn last is on top; higher canvases come first.
        hits.insert(hits.begin(), canvasHits.rbegin(), canvasHits.rend());
    }
    return hits;
}

// Compares addresses only and never looks into the object, so a pointer kept from an earlier frame
// can be asked about.
bool Canvas::Reaches(const GameObject* object)
{
    const auto& reached = State().reached;
    return std::find(reached.begin(), reached.end(), object) != reached.end();
}

void Canvas::RefreshReach()
{
    State().reached.clear();
    // The canvases Active() lists, in any order: no list to build every frame.
    for (Canvas* canvas : State().canvases) {
        if (!DrawsOwnPass(*canvas)) continue;
        canvas->Layout(Screen::width, Screen::height);
        // The visitor does nothing; the walk itself fills the reached list.
        canvas->ForEachGraphic([](const Visit&) {});
    }
}

void Canvas::ReadProperties(PropertyReader& reader)
{
    reader.Read("sortingOrder", sortingOrder);
    reader.Read("overrideSorting", overrideSorting);
    reader.Read("referenceResolution", referenceResolution);
    reader.Read("matchWidthOrHeight", matchWidthOrHeight);
}

} // namespace dh
