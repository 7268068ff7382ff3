#pragma once
#include <string>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace dh {

class Button;
class LayoutGroup;
class QuestItem;
class RectTransform;
class Text;
class UIImage;

// The menu's quest window: the main row and the three slot rows, the confirmation of the
// two gem actions, the badge on the quests button and the first-time guide to collecting.
class QuestWindow : public Component {
public:
    enum class ConfirmationType { Reroll = 0, GetItNow = 1 };
    static QuestWindow* I;
    static constexpr float hiddenY = 1350.0f;

    std::vector<QuestItem*> questItems;  // entry i is the row with index i
    RectTransform* window = nullptr;
    RectTransform* rerollWindow = nullptr;
    Text* rerollTitleText = nullptr;
    Text* rerollMainText = nullptr;
    Text* rerollBtnText = nullptr;
    Button* rerollConfirmBtn = nullptr;
    Button* rerollCloseBtn = nullptr;
    Button* closeBtn = nullptr;
    Text* titleText = nullptr;
    // Reroll is also the starting value, so this field alone does not tell whether a confirmation
    // is open; rerollWindowOpened is kept for that.
    ConfirmationType confirmationType = ConfirmationType::Reroll;
    // Starts at -1, which is no index into questItems, so a real row must be set before it is used
    // as a subscript.
    int currentQuestInWindow = -1;
    int price_getItNow = 10;
    int price_reroll = 5;
    bool windowOpened = false;
    bool rerollWindowOpened = false;
    GameObject* questsVykricnik = nullptr;
    Text* questsVykricnikText = nullptr;
    UIImage* garageQuestsBtn = nullptr;
    std::string garageQuestsBtn_Normal;
    std::string garageQuestsBtn_Highlighted;
    Text* garageQuestsBtnText = nullptr;
    LayoutGroup* verticalLayoutGroup = nullptr;
    RectTransform* onboardingCollectHandOnTop = nullptr;
    std::vector<Routine> queue;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Init();
    void UpdateItems();
    void UpdateVykricnik();
    void UpdateBtnSprite();
    void ShowWindow();
    void HideWindow();
    void HideWindowImmediate();
    bool IsMoving() const;
    void ShowConfirmationWindow(ConfirmationType type);
    void HideConfirmationWindow();
    bool IsConfirmationMoving() const;
    void ConfirmationWindowConfirmClicked();
    // Moves the routine to the end of queue without starting it, so entries keep the order of the
    // calls.
    void AddQuestTimerToQueue(Routine routine) { queue.push_back(std::move(routine)); }
    void EndOnboarding();
    QuestItem* Item(int index) const;

private:
    Routine QueueDeployer();
    void StartOnboarding(int completedSlot);
};

} // namespace dh
