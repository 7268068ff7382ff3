#pragma once
#include <functional>
#include <string>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "quests/QuestWindow.h"

namespace dh {

class Button;
class RectTransform;
class Text;
class UIImage;

// One row of the quest window: the main quest (index 0) or a quest slot (1-3). Draws the
// row and carries out collect, replace and get-it-now.
class QuestItem : public Component {
public:
    using Action = std::function<void()>;
    static constexpr float slideDuration = 0.5f;

    int index = 0;
    float originalXPos = 0.0f;
    // The row's running countdown, 0 when none: a countdown whose number is no longer this
    // one ends at its next step.
    int nextQuestTimer = 0;
    bool animating = false;
    bool firstUpdate = true;

    Text* titleText = nullptr;
    UIImage* icon = nullptr;
    Text* progressText = nullptr;
    UIImage* progressBar = nullptr;
    GameObject* blankProgressBar = nullptr;
    Text* rewardText = nullptr;
    GameObject* rewardBG = nullptr;
    Button* btn_collect = nullptr;
    Text* text_collect = nullptr;
    GameObject* img_btn_collect_fading = nullptr;
    Button* btn_reroll = nullptr;
    Button* btn_getItNow = nullptr;
    Text* text_getItNow = nullptr;
    Text* nextQuestText = nullptr;
    GameObject* darkOverlay = nullptr;
    RectTransform* handParent = nullptr;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void Start() override;

    bool Seen() const;
    void SetSeen(bool seen);
    bool CollectVisible() const;

    void UpdateUI();
    void Collect();
    void CollectMainQuest();
    void RerollClicked();
    void GetItNowClicked();
    // A new quest in the slot (ending its wait first when asked): saved at once, shown as the row slides back.
    void Reroll(bool endWait, bool instant);
    void GetItNow();
    // The slot's one pending "new quest" notification, at the end of its wait.
    void SetNotification();
    void CancelScheduledNotif();

private:
    void OpenConfirmation(QuestWindow::ConfirmationType type);
    void UpdateUI_MainQuest();
    void UpdateUI_NormalQuest();
    void StartCountdown();
    void StopCountdown() { nextQuestTimer = 0; }
    void ShowContents(bool shown);
    void SaveReroll(bool endWait);
    Routine NextQuest_Timer(int timer);
    void ShowCountdownText(long long remainingSeconds);
    RectTransform& Rect() const;
    static inline int timersMade = 0;
};

} // namespace dh
