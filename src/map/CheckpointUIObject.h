#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

class Button;
class RectTransform;
class UIImage;

// One section's button on the map road: the section's picture when unlocked (and a
// click that makes it the current section), a lock picture otherwise.
class CheckpointUIObject : public Component {
public:
    UIImage* checkpointImg = nullptr;
    // Unlocked sections 1, 2, 3; locked sections 1 and 2; locked section 3.
    std::vector<std::string> checkpointSprites;
    Button* checkpointButton = nullptr;
    RectTransform* rectTransform = nullptr;
    int levelId = 1;
    int sectionId = 1;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;

    void Set(int level, int section);
    void SetUI();
    bool isUnlocked() const;
    void SetLockImg();
    void UnlockAnimation(float delay, std::function<void()> onComplete);
    void SetAnchoredPosition(Vector2 position);

    // The flat index of a section in level-then-section order.
    static int Index(int level, int section) { return section + level * 3 - 4; }
    // Tap name of the checkpoint of a level and section.
    static std::string ButtonName(int level, int section);

private:
    void ShowSprite(size_t index);
    void OnClick();
};

} // namespace dh
