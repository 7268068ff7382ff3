/*
 * Runs the quest window: it opens and closes it, has the rows redraw, keeps the badge and the
 * garage button up to date, guides the first collection and asks before gems are spent. Quest
 * state is read from QuestManager, while each row draws itself and carries out its own changes.
 * For a paid action, ShowConfirmationWindow stores the type, and the confirm click charges the
 * price and calls the row that currentQuestInWindow names, so that index has to be set first.
 */
#include "quests/QuestWindow.h"

#include "core/BalanceManager.h"
#include "core/GameDataManager.h"
#include "localization/TextManager.h"
#include "menu/MenuController.h"
#include "menu/MenuMusicController.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/RectTransform.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/tween/WTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "presentation/UIAnimation.h"
#include "quests/QuestItem.h"
#include "quests/QuestManager.h"

namespace dh {

DH_REGISTER_COMPONENT(QuestWindow);

QuestWindow* QuestWindow::I = nullptr;

namespace {

// A hidden fader can have alpha 0, so the fades are given its colour with alpha 1 instead of its
// current one.
Color Opaque(const UIImage& image) { return {image.color.r, image.color.g, image.color.b, 1.0f}; }

void FadeIn(UIImage* fader, Color colour)
{
    if (fader) UIAnimation::FadeInImage(*fader, colour, 0.0f, MenuController::faderAlpha);
}

void FadeOut(UIImage* fader)
{
    if (fader && fader->gameObject().activeSelf()) UIAnimation::FadeOutImage(*fader, Opaque(*fader), 0.0f);
}

void SetShopInteractable(bool interactable)
{
    if (MenuController::I && MenuController::I->storeBtn) MenuController::I->storeBtn->interactable = interactable;
}

} // namespace

void QuestWindow::ReadProperties(PropertyReader& reader)
{
    reader.RefList("questItems", questItems);
    reader.Ref("window", window);
    reader.Ref("rerollWindow", rerollWindow);
    reader.Ref("rerollTitleText", rerollTitleText);
    reader.Ref("rerollMainText", rerollMainText);
    reader.Ref("rerollBtnText", rerollBtnText);
    reader.Ref("rerollConfirmBtn", rerollConfirmBtn);
    reader.Ref("rerollCloseBtn", rerollCloseBtn);
    reader.Ref("closeBtn", closeBtn);
    reader.Ref("titleText", titleText);
    reader.Read("price_getItNow", price_getItNow);
    reader.Read("price_reroll", price_reroll);
    reader.Ref("questsVykricnik", questsVykricnik);
    reader.Ref("questsVykricnikText", questsVykricnikText);
    reader.Ref("garageQuestsBtn", garageQuestsBtn);
    reader.Read("garageQuestsBtn_Normal", garageQuestsBtn_Normal);
    reader.Read("garageQuestsBtn_Highlighted", garageQuestsBtn_Highlighted);
    reader.Ref("garageQuestsBtnText", garageQuestsBtnText);
    reader.Ref("verticalLayoutGroup", verticalLayoutGroup);
    reader.Ref("onboardingCollectHandOnTop", onboardingCollectHandOnTop);
}

void QuestWindow::Awake()
{
    if (!I) I = this;
    if (closeBtn) closeBtn->onClick.AddListener([this] { HideWindow(); });
    if (rerollCloseBtn) rerollCloseBtn->onClick.AddListener([this] { HideConfirmationWindow(); });
    if (rerollConfirmBtn) rerollConfirmBtn->onClick.AddListener([this] { ConfirmationWindowConfirmClicked(); });
    if (garageQuestsBtn) {
        if (Button* button = garageQuestsBtn->GetComponent<Button>()) button->onClick.AddListener([this] { ShowWindow(); });
    }
}

void QuestWindow::OnEnable() { StartCoroutine(QueueDeployer()); }

void QuestWindow::OnDestroy()
{
    if (I == this) I = nullptr;
}

// Gives null for an index outside the list, so callers need only one check for a missing row. The
// negative test comes before the cast, which would turn -1 into a huge number.
QuestItem* QuestWindow::Item(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < questItems.size() ? questItems[static_cast<size_t>(index)] : nullptr;
}

// Countdowns made by the rows start here, so they live as long as the window object.
Routine QuestWindow::QueueDeployer()
{
    for (;;) {
        // The queue is emptied into a local list first, so a routine that queues another one while
        // starting does not disturb the loop; the new one starts on the next pass, about a second
        // later.
        std::vector<Routine> starting = std::move(queue);
        queue.clear();
        for (Routine& routine : starting) StartCoroutine(std::move(routine));
        co_await WaitSeconds(1.0f);
    }
}

void QuestWindow::Init()
{
    UpdateItems();
    UpdateVykricnik();
}

void QuestWindow::UpdateItems()
{
    // Titles are reloaded before the rows redraw, so the rows show the current TextManager
    // strings.
    if (QuestManager::I) QuestManager::I->LoadQuestTitles();
    if (titleText) titleText->text = TextManager::quests;
    for (QuestItem* item : questItems)
        if (item) item->UpdateUI();
    UpdateVykricnik();
}

void QuestWindow::UpdateVykricnik()
{
    const int count = QuestManager::I ? QuestManager::I->GetCompletedQuestsCount() : 0;
    if (questsVykricnik) questsVykricnik->SetActive(count > 0);
    // One finished quest shows "!", three show "3". At 0 a text is still set, but the badge itself
    // is hidden.
    if (questsVykricnikText) questsVykricnikText->text = count == 1 ? "!" : std::to_string(count);
    UpdateBtnSprite();
}

void QuestWindow::UpdateBtnSprite()
{
    // The button stays highlighted while at least one row shows a collect button that has not been
    // seen; ShowWindow marks those rows seen and then calls this again.
    bool allSeen = true;
    for (const QuestItem* item : questItems)
        if (item && item->CollectVisible() && !item->Seen()) allSeen = false;
    if (garageQuestsBtn) garageQuestsBtn->SetSprite(allSeen ? garageQuestsBtn_Normal : garageQuestsBtn_Highlighted);
    if (garageQuestsBtnText) garageQuestsBtnText->text = "<sprite=0 tint> " + (allSeen ? TextManager::quests : TextManager::COMPLETED);
}

bool QuestWindow::IsMoving() const { return window && MenuController::IsMoving(&window->gameObject()); }
bool QuestWindow::IsConfirmationMoving() const { return rerollWindow && MenuController::IsMoving(&rerollWindow->gameObject()); }

void QuestWindow::ShowWindow()
{
    // A click during the slide or the tutorial is dropped, so the move is not started twice.
    if (IsMoving() || GameDataManager::ShowTutorial()) return;
    const GameDataManager* progress = GameDataManager::I;
    if (progress && !progress->QuestsMenuOnboardingFinished() && QuestManager::I && QuestManager::I->GetCompletedQuestsCount() > 0) {
        const int slot = QuestManager::I->GetFirstCompletedQuestIndex();
        // The count above includes the main quest, so the slot can be -1; the window then opens
        // without the guiding hand.
        if (slot > 0) StartOnboarding(slot);
    }
    for (QuestItem* item : questItems)
        if (item && item->CollectVisible()) item->SetSeen(true);
    UpdateBtnSprite();
    windowOpened = true;
    SetShopInteractable(false);
    MenuMusicController::ClickAndPopUp();
    if (window) UIAnimation::MoveInRectTransform(*window, {0.0f, 0.0f}, 0.0f);
    MenuController* menu = MenuController::I;
    if (menu && menu->windowFader4) FadeIn(menu->windowFader4, Opaque(*menu->windowFader4));
}

// The hand points at the finished row's collect button; every other row is darkened.
void QuestWindow::StartOnboarding(int completedSlot)
{
    MenuController* menu = MenuController::I;
    QuestItem* target = Item(completedSlot);
    // Without a menu or a row to point at nothing has been changed yet, so the window simply opens
    // as usual.
    if (!menu || !target) return;
    FadeOut(menu->questOnboardingFader);
    if (menu->questOnboardingHand && target->handParent) {
        GameObject& hand = menu->questOnboardingHand->gameObject();
        hand.SetParent(&target->handParent->gameObject(), false);
        if (RectTransform* rect = hand.rectTransform()) rect->anchoredPosition = {0.0f, 0.0f};
        hand.SetActive(true);
        // On top of every row once the rows have been laid out.
        RectTransform* top = onboardingCollectHandOnTop;
        GameObject* handObject = &hand;
        // Reparenting with true keeps the hand's place on screen, so it stays over the button
        // while moving above the rows. Done at once, it would keep the place the button had before
        // the layout ran.
        if (top) WTween::DelayedCall(0.05f, [handObject, top] { handObject->SetParent(&top->gameObject(), true); }).SetTarget(hand).SetUpdate(true);
    }
    if (menu->questBtnOnboardingImpostor) menu->questBtnOnboardingImpostor->SetActive(false);
    if (menu->questsBtn) menu->questsBtn->SetActive(true);
    if (menu->questOnboardingCollectFader && menu->windowFader4) FadeIn(menu->questOnboardingCollectFader, Opaque(*menu->windowFader4));
    for (QuestItem* item : questItems)
        if (item && item->darkOverlay) item->darkOverlay->SetActive(item != target);
}

void QuestWindow::EndOnboarding()
{
    // Set before the menu check, so the onboarding counts as finished even when there is no menu
    // to tidy up.
    if (GameDataManager::I) GameDataManager::I->SetQuestsMenuOnboardingFinished(true);
    for (QuestItem* item : questItems)
        if (item && item->darkOverlay) item->darkOverlay->SetActive(false);
    MenuController* menu = MenuController::I;
    if (!menu) return;
    menu->questOnboardingOpened = false;
    FadeOut(menu->questOnboardingCollectFader);
    if (menu->questOnboardingGO) menu->questOnboardingGO->SetActive(false);
    if (UIImage* hand = menu->questOnboardingHand) {
        // Tweens still running on the hand are stopped first so that they do not compete with the
        // fade. The object is switched off only when the fade has ended.
        WTween::Kill(TweenTag(*hand));
        GameObject* object = &hand->gameObject();
        WTween::Fade(*hand, 0.0f, 0.5f).SetUpdate(true).OnComplete([object] { object->SetActive(false); });
    }
}

void QuestWindow::HideWindow()
{
    // A close click while the window is still sliding has no effect.
    if (IsMoving()) return;
    windowOpened = false;
    MenuMusicController::ClickAndPopUp();
    SetShopInteractable(true);
    if (window) UIAnimation::MoveOutRectTransform({0.0f, hiddenY}, *window, 0.0f);
    if (MenuController::I) FadeOut(MenuController::I->windowFader4);
}

void QuestWindow::HideWindowImmediate()
{
    windowOpened = false;
    if (window) {
        // The running move has to be killed before the position is set, or its next step would
        // overwrite it; the same goes for the fader's alpha below.
        WTween::Kill(TweenTag(window->gameObject().GetInstanceID()));
        window->anchoredPosition = {0.0f, hiddenY};
        window->gameObject().SetActive(false);
    }
    if (MenuController::I && MenuController::I->windowFader4) {
        UIImage& fader = *MenuController::I->windowFader4;
        WTween::Kill(TweenTag(fader));
        fader.color.a = 0.0f;
        fader.gameObject().SetActive(false);
    }
}

void QuestWindow::ShowConfirmationWindow(ConfirmationType type)
{
    // The confirm button's listener passes no argument, so the type is kept here for the click to
    // choose the price and the action.
    confirmationType = type;
    rerollWindowOpened = true;
    const bool getItNow = type == ConfirmationType::GetItNow;
    if (rerollTitleText) rerollTitleText->text = getItNow ? TextManager::GET_IT_NOW : TextManager::REPLACE_QUEST;
    if (rerollMainText) rerollMainText->text = getItNow ? TextManager::DO_YOU_WANT_TO_GET_NEW_QUEST : TextManager::DO_YOU_WANT_TO_REPLACE_THIS_QUEST;
    if (rerollBtnText) rerollBtnText->text = std::to_string(getItNow ? price_getItNow : price_reroll) + " <sprite=1>";
    MenuMusicController::ClickAndPopUp();
    if (rerollWindow) UIAnimation::MoveInRectTransform(*rerollWindow, {0.0f, 0.0f}, 0.0f);
    MenuController* menu = MenuController::I;
    if (menu && menu->windowFader3) FadeIn(menu->windowFader3, Opaque(*menu->windowFader3));
}

void QuestWindow::HideConfirmationWindow()
{
    rerollWindowOpened = false;
    MenuMusicController::ClickAndPopUp();
    if (rerollWindow) UIAnimation::MoveOutRectTransform({0.0f, hiddenY}, *rerollWindow, 0.0f);
    if (MenuController::I) FadeOut(MenuController::I->windowFader3);
}

void QuestWindow::ConfirmationWindowConfirmClicked()
{
    // Confirming ends by sliding the window out, so a quick second click is turned away here
    // instead of being charged again.
    if (IsConfirmationMoving()) return;
    MenuMusicController::Click();
    const bool getItNow = confirmationType == ConfirmationType::GetItNow;
    const int price = getItNow ? price_getItNow : price_reroll;
    // A balance equal to the price is enough: at a price of 10, 10 gems pass and 9 do not. On this
    // path nothing is spent, and the confirmation closes before the other window comes in.
    if (BalanceManager::gems < price) {
        HideConfirmationWindow();
        if (MenuController::I) MenuController::I->NotEnoughBalanceWindowIn(BalanceManager::BalanceType::Gems);
        return;
    }
    {
        // The inner block sets the transaction's lifetime: the payment and the row's change fall
        // inside it, and it ends before the balance texts are refreshed.
        PrefsTransaction purchase;
        BalanceManager::SpendGems(price);
        if (QuestItem* item = Item(currentQuestInWindow)) {
            // Replacing passes false for endWait, so it leaves the slot's wait alone, and false
            // for instant, so the row slides.
            if (getItNow) item->GetItNow();
            else item->Reroll(false, false);
        }
    }
    if (MenuController::I) MenuController::I->UpdateBalanceTexts();
    HideConfirmationWindow();
}

} // namespace dh
