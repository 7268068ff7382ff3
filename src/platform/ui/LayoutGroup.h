#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/LayoutController.h"

namespace dh {

class RectTransform;

// Rows and columns: places the active children one after another from the top-left, each
// at its preferred size (its LayoutElement, else its rect's size), centred across the other
// axis. A content size fitter on the same object sizes it to the children first.
class LayoutGroup : public Component, public LayoutController {
public:
    enum class Axis { Horizontal, Vertical };

    explicit LayoutGroup(Axis direction = Axis::Horizontal) : axis(direction) {}

    Axis axis;
    float spacing = 0.0f;
    float paddingLeft = 0.0f, paddingRight = 0.0f, paddingTop = 0.0f, paddingBottom = 0.0f;

    // Padding plus the children and the spaces between them.
    Vector2 PreferredSize() const;
    void ApplyLayout() override;
    void ReadProperties(PropertyReader& reader) override;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}
};

// A child's size for its layout group, or left out of it.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;   // -1: the rect's own width
    float preferredHeight = -1.0f;

    static Vector2 PreferredSizeOf(const GameObject& object);
    void ReadProperties(PropertyReader& reader) override;
};

// Sizes its rect to its layout group's preferred size on the chosen axes.
class ContentSizeFitter : public Component, public LayoutController {
public:
    bool fitHorizontal = true;
    bool fitVertical = false;

    void ApplyLayout() override;
    void ReadProperties(PropertyReader& reader) override;
};

} // namespace dh
