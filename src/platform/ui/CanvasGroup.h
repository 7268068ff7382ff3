#pragma once
#include "platform/scene/Component.h"

namespace dh {

// Alpha, interactability and touch blocking for a whole subtree; nested groups multiply.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Product of the alphas of every group from object up to its canvas.
    static float AlphaOf(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

    void ReadProperties(PropertyReader& reader) override;
};

} // namespace dh
