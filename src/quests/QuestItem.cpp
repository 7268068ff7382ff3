/*
 * Runs one row of the quest window: row 0 shows the main quest and pays gems, the other rows each
 * show a quest slot and pay coins. UpdateUI redraws a row from QuestManager's state, so a slot
 * appears as a countdown, an empty row, a quest in progress or a finished one. Collecting, an
 * expired countdown and a confirmed reroll first change the saved state and then refresh the view.
 * Reroll is the shared path to a new quest: it saves first, then slides the row out, refills it
 * off to the side and slides it back.
 */
#include "quests/QuestItem.h"

#include <algorithm>
#include <cstdio>

#include "core/BalanceManager.h"
#include "core/GameDataManager.h"
#include "fuel/NotificationPlanner.h"
#include "hud/CoinAnimator.h"
#include "localization/TextManager.h"
#include "menu/MenuController.h"
#include "menu/MenuMusicController.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/RectTransform.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/time/DateTime.h"
#include "platform/tween/WTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "quests/QuestManager.h"
#include "quests/QuestWindow.h"

namespace dh {

DH_REGISTER_COMPONENT(QuestItem);

namespace {

void Show(GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}
// Takes component pointers and switches their owning object. A GameObject pointer goes to the
// plain overload, because a non-template wins an equal match.
template <class T> void Show(T* element, bool shown)
{
    if (element) element->gameObject().SetActive(shown);
}

void OnClick(Button* button, std::function<void()> action)
{
    if (button) button->onClick.AddListener(std::move(action));
}

std::string WithoutExclamations(std::string text)
{
    std::erase(text, '!');
    return text;
}

std::string TwoDigits(long long value)
{
    // Room for the longest long long with its sign and terminator. The width of 2 only pads: 7
    // gives 07, while 123 stays 123.
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", value);
    return buffer;
}

std::string CountdownText(const std::string& time)
{
    // The colour tag closes before the time, so only the label is tinted.
    return "<color=#5E514A>" + TextManager::NEXT_QUEST + ": </color>" + time;
}

// Each slot has its own key, so one row's notification can be replaced or cancelled without
// touching the others.
std::string NotificationIdKey(int slot) { return "NewQuestLastNotifID" + std::to_string(slot); }

CoinAnimator* MenuCoins() { return MenuController::I ? MenuController::I->GetComponent<CoinAnimator>() : nullptr; }

} // namespace

void QuestItem::ReadProperties(PropertyReader& reader)
{
    // The index decides the row's kind and is part of its saved keys, so renumbering a row
    // attaches it to another row's saved state.
    reader.Read("index", index);
    reader.Ref("titleText", titleText);
    reader.Ref("icon", icon);
    reader.Ref("progressText", progressText);
    reader.Ref("progressBar", progressBar);
    reader.Ref("blankProgressBar", blankProgressBar);
    reader.Ref("rewardText", rewardText);
    reader.Ref("rewardBG", rewardBG);
    reader.Ref("btn_collect", btn_collect);
    reader.Ref("text_collect", text_collect);
    reader.Ref("img_btn_collect_fading", img_btn_collect_fading);
    reader.Ref("btn_reroll", btn_reroll);
    reader.Ref("btn_getItNow", btn_getItNow);
    reader.Ref("text_getItNow", text_getItNow);
    reader.Ref("nextQuestText", nextQuestText);
    reader.Ref("darkOverlay", darkOverlay);
    reader.Ref("handParent", handParent);
}

void QuestItem::Awake()
{
    // The handler is chosen once, here, so index has to be set before Awake runs.
    if (index == 0) OnClick(btn_collect, [this] { CollectMainQuest(); });
    else OnClick(btn_collect, [this] { Collect(); });
    OnClick(btn_reroll, [this] { RerollClicked(); });
    OnClick(btn_getItNow, [this] { GetItNowClicked(); });
}

// The resting x of the row; Reroll measures both slides from it rather than from the current
// position, which may be mid-slide.
void QuestItem::Start() { originalXPos = Rect().anchoredPosition.x; }

RectTransform& QuestItem::Rect() const { return *gameObject().rectTransform(); }

bool QuestItem::Seen() const { return Prefs::Current().GetBool("QuestItemSeen_" + std::to_string(index)); }
void QuestItem::SetSeen(bool seen) { Prefs::Current().SetBool("QuestItemSeen_" + std::to_string(index), seen); }
bool QuestItem::CollectVisible() const { return btn_collect && btn_collect->gameObject().activeSelf(); }

void QuestItem::UpdateUI()
{
    if (!QuestManager::I) return;
    if (index == 0) UpdateUI_MainQuest();
    else UpdateUI_NormalQuest();
}

void QuestItem::UpdateUI_MainQuest()
{
    const QuestManager& quests = *QuestManager::I;
    const int goal = quests.MainQuestGoal();
    const int reward = quests.MainQuestReward();
    // Capped so that extra points do not overshoot: 7 points towards a goal of 5 show 5/5 and a
    // full bar.
    const int points = std::min(quests.QUEST_MAIN(), goal);
    if (titleText) titleText->text = TextManager::QUEST_MAIN;
    if (progressText) progressText->text = std::to_string(points) + "/" + std::to_string(goal);
    if (progressBar) progressBar->fillAmount = static_cast<float>(points) / static_cast<float>(goal);
    if (rewardText) rewardText->text = "+" + std::to_string(reward) + " " + std::string(TextManager::gemTMP);
    if (text_collect)
        text_collect->text = TextManager::collectText + " +" + MenuController::FormatAmount(reward) + std::string(TextManager::gemTMP);
    // The two conditions are opposites, so the row shows either the reward or the collect button,
    // not both.
    Show(rewardBG, points < goal);
    Show(btn_collect, points >= goal);
}

// Called with false to blank the row, after which each state turns on just the elements it needs.
void QuestItem::ShowContents(bool shown)
{
    Show(titleText, shown);
    Show(icon, shown);
    Show(progressText, shown);
    Show(progressBar, shown);
    Show(blankProgressBar, shown);
    Show(rewardBG, shown);
    Show(btn_collect, shown);
    Show(btn_reroll, shown);
    Show(btn_getItNow, shown);
    Show(nextQuestText, shown);
}

void QuestItem::UpdateUI_NormalQuest()
{
    QuestManager& quests = *QuestManager::I;
    const QuestWindow* window = QuestWindow::I;
    const QuestItem* mainRow = window ? window->Item(0) : nullptr;
    // While the main quest's reward waits to be collected, the other rows' collect buttons are
    // locked. This reads row 0's button as last drawn, so row 0 has to be refreshed before the
    // others.
    const bool collectable = !(mainRow && mainRow->CollectVisible());
    if (btn_collect) btn_collect->interactable = collectable;
    Show(img_btn_collect_fading, collectable);
    if (text_getItNow) text_getItNow->text = WithoutExclamations(TextManager::GET_IT_NOW);

    const DateTime next = quests.GetNextQuestTime(index);
    if (quests.IsWaiting(index)) {
        // A countdown is already running and writes the text itself; going on would reset the text
        // and queue a second routine.
        if (nextQuestTimer != 0) return;
        ShowContents(false);
        Show(btn_getItNow, true);
        Show(nextQuestText, true);
        // Placeholder until the routine writes the real remaining time.
        if (nextQuestText) nextQuestText->text = CountdownText("08 : 00 : 00");
        StartCountdown();
        return;
    }
    if (next != QuestManager::minDate && firstUpdate) {
        // The wait ended while the game was closed.
        firstUpdate = false;
        Reroll(true, true);
        return;
    }
    const QuestDataItem* item = quests.SlotQuest(index);
    ShowContents(false);
    if (!item) return;  // generation found nothing: an empty row
    const int progress = std::min(quests.SlotProgress(index), item->goalQuantity);
    if (titleText) titleText->text = quests.GetTitle(*item);
    if (progressText) progressText->text = std::to_string(progress) + "/" + std::to_string(item->goalQuantity);
    if (progressBar) progressBar->fillAmount = static_cast<float>(progress) / static_cast<float>(item->goalQuantity);
    if (icon) icon->SetSprite(quests.GetIcon(item->generalType, item->type));
    if (rewardText) rewardText->text = "+" + MenuController::FormatAmount(item->reward) + std::string(TextManager::coinTMP);
    if (text_collect)
        text_collect->text = TextManager::collectText + " " + MenuController::FormatAmount(item->reward) + std::string(TextManager::coinTMP);
    Show(blankProgressBar, true);
    Show(titleText, true);
    Show(icon, true);
    Show(progressText, true);
    Show(progressBar, true);
    const bool finished = quests.IsComplete(index);
    Show(rewardBG, !finished);
    Show(btn_reroll, !finished);
    Show(btn_collect, finished);
}

void QuestItem::StartCountdown()
{
    // Every countdown gets a new number, so an older routine that wakes up later finds a mismatch
    // and ends instead of writing to the row.
    nextQuestTimer = ++timersMade;
    if (QuestWindow::I) QuestWindow::I->AddQuestTimerToQueue(NextQuest_Timer(nextQuestTimer));
}

Routine QuestItem::NextQuest_Timer(int timer)
{
    while (nextQuestTimer == timer && QuestManager::I) {
        // Worked out from the clock on each pass, so late or uneven ticks do not add up to a
        // drift.
        const TimeSpan remaining = QuestManager::I->GetNextQuestTime(index) - DateTime::Now();
        if (remaining <= TimeSpan()) {
            Reroll(true, false);
            StopCountdown();
            co_return;
        }
        ShowCountdownText(static_cast<long long>(remaining.TotalSeconds()));
        co_await WaitSeconds(1.0f);
    }
}

void QuestItem::ShowCountdownText(long long remainingSeconds)
{
    if (!nextQuestText) return;
    // Hours are not wrapped, minutes and seconds are: 3725 seconds give 01 : 02 : 05.
    nextQuestText->text = CountdownText(TwoDigits(remainingSeconds / 3600) + " : " + TwoDigits(remainingSeconds / 60 % 60) + " : " +
                                        TwoDigits(remainingSeconds % 60));
}

void QuestItem::Collect()
{
    QuestManager* quests = QuestManager::I;
    if (!quests || animating || (btn_collect && !btn_collect->interactable)) return;
    // Read before CollectQuest, so the counter's target is the old balance plus the reward
    // whatever that call does to the balance: 200 coins and a reward of 50 end at 250.
    const int coinsBefore = BalanceManager::coins;
    std::optional<int> reward;
    {
        // Groups the collected reward with the notification for the next quest; the inner scope
        // ends the transaction before any animation starts.
        PrefsTransaction collect;
        reward = quests->CollectQuest(index);
        if (reward) SetNotification();
    }
    if (!reward) return;
    MenuMusicController::Click();
    if (CoinAnimator* coins = MenuCoins(); coins && MenuController::I)
        coins->AnimateCoinsFromTextToText(text_collect, MenuController::I->coinText, *reward, coinsBefore + *reward, false,
                                          [] { if (MenuController::I) MenuController::I->UpdateBalanceTexts(); });
    else if (MenuController::I)
        MenuController::I->UpdateBalanceTexts();
    QuestWindow* window = QuestWindow::I;
    if (window && GameDataManager::I && !GameDataManager::I->QuestsMenuOnboardingFinished()) window->EndOnboarding();
    if (window) window->UpdateItems();
}

void QuestItem::CollectMainQuest()
{
    QuestManager* quests = QuestManager::I;
    if (!quests) return;
    if (!quests->CollectMainQuest()) return;
    MenuMusicController::Click();
    // The shared counter writes the coin picture; gems are shown at once with their own.
    if (MenuController::I) MenuController::I->UpdateBalanceTexts();
    if (QuestWindow::I) QuestWindow::I->UpdateItems();
}

void QuestItem::RerollClicked() { OpenConfirmation(QuestWindow::ConfirmationType::Reroll); }

void QuestItem::GetItNowClicked() { OpenConfirmation(QuestWindow::ConfirmationType::GetItNow); }

// Taps wait until the row, the confirmation and its fader have stopped moving.
void QuestItem::OpenConfirmation(QuestWindow::ConfirmationType type)
{
    QuestWindow* window = QuestWindow::I;
    const MenuController* menu = MenuController::I;
    if (!window || animating || window->IsConfirmationMoving()) return;
    if (menu && menu->windowFader3 && MenuController::IsMoving(&menu->windowFader3->gameObject())) return;
    // Set before the window opens, so that the confirmation knows which row it is about.
    window->currentQuestInWindow = index;
    window->ShowConfirmationWindow(type);
}

void QuestItem::GetItNow()
{
    // The quest arrives now, so the notice announcing it at the end of the wait has to go.
    CancelScheduledNotif();
    Reroll(true, false);
}

void QuestItem::SetNotification()
{
    using Planner = NotificationPlanner;
    const DateTime fireTime = Planner::NightShift(DateTime::Now().AddHours(QuestManager::waitHours), Planner::fuelAndQuestMorning);
    CancelScheduledNotif();
    const std::string* titles[] = {&TextManager::NOTIF_QUEST_4_TITLE, &TextManager::NOTIF_QUEST_5_TITLE, &TextManager::NOTIF_QUEST_6_TITLE};
    const std::string* texts[] = {&TextManager::NOTIF_QUEST_4_TEXT, &TextManager::NOTIF_QUEST_5_TEXT, &TextManager::NOTIF_QUEST_6_TEXT};
    // One index picks from both tables, which keeps a title with its own text; it must lie between
    // 0 and 2.
    const size_t text = static_cast<size_t>(Planner::NextTextIndex("QuestNotifTextIndex"));
    Planner::Replace(NotificationIdKey(index), Planner::Kind::Quest, Planner::Make(*titles[text], *texts[text], fireTime));
}

void QuestItem::CancelScheduledNotif() { NotificationPlanner::CancelSaved(NotificationIdKey(index)); }

// One transaction with whatever paid for it (gems): the quest is never paid for and not given.
void QuestItem::SaveReroll(bool endWait)
{
    PrefsTransaction save;
    if (!QuestManager::I) return;
    // minDate stands for no wait. A past time left here would look to UpdateUI_NormalQuest like a
    // wait that has just ended.
    if (endWait) QuestManager::I->SetNextQuestTime(index, QuestManager::minDate);
    SetSeen(false);
    QuestManager::I->RefillSlot(index);
}

void QuestItem::Reroll(bool endWait, bool instant)
{
    // An instant reroll is let through even during a slide, which is why the row's running tweens
    // are killed below.
    if (animating && !instant) return;
    // Saved before anything moves, so closing the game during the slide does not lose the new
    // quest.
    SaveReroll(endWait);
    QuestWindow* window = QuestWindow::I;
    // Off while the tweens drive the row's x, so the layout does not compete for its position; the
    // last tween switches it on again.
    if (window && window->verticalLayoutGroup) window->verticalLayoutGroup->SetEnabled(false);
    RectTransform& row = Rect();
    WTween::Kill(TweenTag(row));
    const GameObject* grandparent = gameObject().parent() ? gameObject().parent()->parent() : nullptr;
    const float width = grandparent && grandparent->rectTransform() ? grandparent->rectTransform()->rect().width : row.rect().width;
    const float duration = instant ? 0.0f : slideDuration;
    animating = true;
    // Captures by value because it usually runs after Reroll has returned, when the locals are
    // gone.
    auto slideBack = [this, width, duration, endWait] {
        if (endWait) {
            // The countdown and its text go while the row is out of place, before UpdateUI fills
            // in the new quest.
            StopCountdown();
            ShowContents(false);
        }
        UpdateUI();
        RectTransform& rect = Rect();
        // Jumps to the opposite side so the row seems to be a new one arriving: with a resting x
        // of 0 and a width of 800 it leaves to 800, reappears at -800 and slides to 0.
        rect.anchoredPosition.x = originalXPos - width;
        WTween::AnchorPosX(rect, originalXPos, duration).SetEase(Ease::InOutQuad).SetUpdate(true).OnComplete([this] {
            if (QuestWindow::I && QuestWindow::I->verticalLayoutGroup) QuestWindow::I->verticalLayoutGroup->SetEnabled(true);
            animating = false;
        });
    };
    if (instant) {
        slideBack();
        // Finishes the zero-length tween now rather than on a later tick, so the row is at rest
        // and no longer marked as animating when the caller continues.
        WTween::Complete(TweenTag(row));
        return;
    }
    WTween::AnchorPosX(row, originalXPos + width, duration).SetEase(Ease::InOutQuad).SetUpdate(true).OnComplete(slideBack);
}

} // namespace dh
