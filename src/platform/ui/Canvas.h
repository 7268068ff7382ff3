#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

class DrawList;
class Graphic;
class UIParticleEmitter;

// The root of an interface tree, drawn over the world in screen pixels. The scaler maps
// the reference resolution onto the screen: matchWidthOrHeight 0 keeps the width's
// proportion, 1 the height's, in between a logarithmic mix. Its object becomes a rect that
// covers the screen in reference pixels, so children lay out by anchors in those units.
// A canvas inside another with overrideSorting draws its subtree apart, at its own
// sortingOrder: how an element is lifted above (or put below) the rest, e.g. a tutorial
// lifting one button over its dark overlay.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;
    Vector2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;

    float ScaleFactor(int screenWidth, int screenHeight) const;
    // Inside another canvas (laid out by it, not sized to the screen).
    bool IsNested() const;
    bool DrawnApart() const;
    // Sizes the root for the screen and runs layout groups (children before parents).
    void Layout(int screenWidth, int screenHeight);

    // Every drawn element in drawing order (sibling order, depth first), with the alpha of
    // its canvas groups and the clip of its masks.
    struct Visit {
        Graphic* graphic;             // or
        UIParticleEmitter* emitter;  // drawn in the same order
        float alpha;
        const std::optional<Rect>& clip;
        const std::optional<Rect>& hole;
    };
    void ForEachGraphic(const std::function<void(const Visit&)>& visit);
    void Draw(DrawList& list);

    // Enabled canvases, lowest sorting order first.
    static std::vector<Canvas*> Active();
    // Every interface element under a screen point that takes touches, topmost first.
    static std::vector<GameObject*> RaycastAll(Vector2 screenPoint);
    // The objects the canvases reached when last walked, for checks that a held object is
    // still shown; RefreshReach walks them again.
    static bool Reaches(const GameObject* object);
    static void RefreshReach();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ReadProperties(PropertyReader& reader) override;
};

} // namespace dh
