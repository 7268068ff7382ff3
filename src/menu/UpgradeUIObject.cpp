/*
 * Drives one upgrade card: it draws the card from the stored level of the current car and turns
 * taps into opening, closing or switching the upgrade window. Set is the full redraw that both
 * opening and closing go through, and a normal card's Set also pushes the same state into the
 * preview card. Which card is open is not kept here but in activeUpgrade of
 * UpgradePanelController, where -1 means none, so OnClick has to keep that number, the window and
 * the cards in step. GameDataManager must exist before a card is drawn.
 */
#include "menu/UpgradeUIObject.h"

#include "core/GameDataManager.h"
#include "localization/TextManager.h"
#include "menu/MenuController.h"
#include "menu/MenuMusicController.h"
#include "menu/UpgradePanelController.h"
#include "menu/UpgradeSpritesManager.h"
#include "menu/UpgradeWindow.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/WTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "tutorial/TutorialManager.h"

namespace dh {

DH_REGISTER_COMPONENT(UpgradeUIObject);

void UpgradeUIObject::ReadProperties(PropertyReader& reader)
{
    reader.ReadEnum("carUpgrade", carUpgrade);
    reader.RefList("upgradeBarImgs", upgradeBarImgs);
    reader.Ref("backgroundImg", backgroundImg);
    reader.Ref("upgradeImg", upgradeImg);
    reader.Ref("glowImg", glowImg);
    reader.Ref("upgradePriceText", upgradePriceText);
    std::vector<std::string> backgrounds;
    reader.Read("backgroundSprites", backgrounds);
    // Bounded by both sizes: surplus names are ignored, and a missing one leaves its slot empty,
    // which OpenUpgrade and CloseUpgrade take as no picture to swap in.
    for (size_t i = 0; i < backgrounds.size() && i < backgroundSprites.size(); ++i) backgroundSprites[i] = backgrounds[i];
    for (size_t i = 0; i < barColors.size(); ++i) reader.Read("barColor" + std::to_string(i), barColors[i]);
    reader.Ref("button", button);
    reader.Read("basicTextColor", basicTextColor);
    reader.Read("maxTextColor", maxTextColor);
    reader.Ref("inverseMask", inverseMask);
}

void UpgradeUIObject::Awake()
{
    // The window's preview card has no button of its own.
    if (button) button->onClick.AddListener([this] { OnClick(); });
}

// The pointer is dereferenced unchecked, so a card must sit on an object that has a RectTransform.
RectTransform& UpgradeUIObject::rectTransform() const { return *gameObject().rectTransform(); }

bool UpgradeUIObject::IsPreview() const
{
    return UpgradePanelController::I && UpgradePanelController::I->previewUIObject == this;
}

// Reads the level afresh, so call it after a level has changed. At level 2 of 5 with
// animateLastUpgrade true, segments 0 and 1 get the bought colour, segment 2 the next-to-buy
// colour and the pulse, and 3 and 4 the not-bought colour. With false, segment 2 looks like 3 and
// 4.
void UpgradeUIObject::Set(bool animateLastUpgrade)
{
    // Cleared first so that a maxed card, or one drawn without animation, keeps no index from an
    // earlier call.
    upgradedBarIndex = -1;
    // The preview follows whichever card was set last. The IsPreview test ends the recursion,
    // since MirrorInto calls Set on the preview itself.
    if (UpgradePanelController::I && UpgradePanelController::I->previewUIObject && !IsPreview()) {
        MirrorInto(*UpgradePanelController::I->previewUIObject, animateLastUpgrade);
    }
    const int car = GameDataManager::I->CarID();
    const int level = GameDataManager::I->GetCarUpgradeLevel(car, carUpgrade);
    const int max = GameDataManager::I->GetMaxUpdateLevel(carUpgrade);
    SetUpgradeIcon();
    SetUpgradePriceAttribs();
    // A full bar has no next segment to pulse, so a running pulse is stopped and the whole bar
    // takes the maxed colour.
    if (level == max) {
        StopActiveLineAnim();
        for (int i = 0; i < level && i < static_cast<int>(upgradeBarImgs.size()); ++i) {
            if (upgradeBarImgs[i]) upgradeBarImgs[i]->color = barColors[3];
        }
        return;
    }
    for (int i = 0; i < max && i < static_cast<int>(upgradeBarImgs.size()); ++i) {
        if (!upgradeBarImgs[i]) continue;
        upgradeBarImgs[i]->color = i < level ? barColors[1] : barColors[0];
        if (i == level && animateLastUpgrade) {
            upgradeBarImgs[i]->color = barColors[2];
            upgradedBarIndex = level;
        }
    }
    if (animateLastUpgrade) StartActiveLineAnim();
    else StopActiveLineAnim();
}

void UpgradeUIObject::MirrorInto(UpgradeUIObject& preview, bool animateLastUpgrade)
{
    // Preview segments beyond this card's count are hidden: a card with 3 segments and a preview
    // with 5 leaves 0 to 2 visible.
    for (size_t i = 0; i < preview.upgradeBarImgs.size(); ++i) {
        if (preview.upgradeBarImgs[i]) preview.upgradeBarImgs[i]->gameObject().SetActive(i < upgradeBarImgs.size());
    }
    // The kind goes first because the preview's Set looks up level, icon and price by it.
    preview.carUpgrade = carUpgrade;
    preview.Set(animateLastUpgrade);
}

void UpgradeUIObject::SetUpgradeIcon()
{
    if (!upgradeImg || !UpgradeSpritesManager::I) return;
    const std::string sprite = UpgradeSpritesManager::I->GetSprite(carUpgrade, GameDataManager::I->CarID());
    if (!sprite.empty()) upgradeImg->SetSprite(sprite);
}

void UpgradeUIObject::SetUpgradePriceAttribs()
{
    if (!upgradePriceText) return;
    const int car = GameDataManager::I->CarID();
    if (GameDataManager::I->CanUpgradeCar(car, carUpgrade)) {
        const int level = GameDataManager::I->GetCarUpgradeLevel(car, carUpgrade);
        // Uses the current level as the price index, the same lookup BuyUpgrade charges by, so the
        // card and the purchase agree.
        upgradePriceText->text = MenuController::FormatAmount(GameDataManager::I->gameData.GetUpgradePrice(car, carUpgrade, level)) +
                                 std::string(TextManager::coinTMP);
        upgradePriceText->color = basicTextColor;
    } else {
        upgradePriceText->text = "MAX";
        upgradePriceText->color = maxTextColor;
    }
}

// The pulse loops without end, so the tweens of all segments are killed first; otherwise the
// segment that was next to buy would go on pulsing after a purchase has moved the index.
void UpgradeUIObject::StartActiveLineAnim()
{
    for (UIImage* segment : upgradeBarImgs) {
        if (segment) WTween::Kill(TweenTag(segment->transform()));
    }
    if (upgradedBarIndex < 0 || upgradedBarIndex >= static_cast<int>(upgradeBarImgs.size())) return;
    if (UIImage* segment = upgradeBarImgs[upgradedBarIndex]) {
        WTween::Scale(segment->transform(), 1.2f, 0.4f).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
    }
}

void UpgradeUIObject::StopActiveLineAnim()
{
    for (UIImage* segment : upgradeBarImgs) {
        if (!segment) continue;
        WTween::Kill(TweenTag(segment->transform()));
        // A killed pulse can stop anywhere between 1.0 and 1.2, so the size is put back by hand.
        segment->transform().localScale = {1.0f, 1.0f, 1.0f};
    }
}

void UpgradeUIObject::OnClick()
{
    UpgradePanelController* panel = UpgradePanelController::I;
    UpgradeWindow* window = UpgradeWindow::I;
    MenuController* menu = MenuController::I;
    if (!panel || !window || window->IsMoving()) return;
    if (menu && MenuController::IsMoving(menu->playBtnBg ? &menu->playBtnBg->gameObject() : nullptr)) return;
    const bool tutorial = GameDataManager::ShowTutorial();
    // In the tutorial an opened Fuel card can be neither closed nor left for another by tapping.
    // BuyUpgrade closes it by calling CloseUpgrade directly, which does not pass this check.
    if (tutorial && panel->activeUpgrade == static_cast<int>(CarUpgrade::Fuel)) return;
    MenuMusicController::Click();
    if (tutorial) {
        for (UpgradeUIObject* card : panel->upgradeUIObjects) {
            if (card && card->inverseMask) card->inverseMask->SetActive(card == this);
        }
        if (TutorialManager::I) TutorialManager::I->Step_StartJumpingUpgradeBuyButton();
    }
    const int kind = static_cast<int>(carUpgrade);
    // With nothing open the tap opens the window, a tap on the open card closes it, and a tap on
    // another card swaps the content while the window stays in place.
    if (panel->activeUpgrade == -1) {
        panel->activeUpgrade = kind;
        window->ShowKind(carUpgrade);
        if (menu) menu->MapAndPlayButtonsOut(0.0f);
        window->ShowUpgradeWindow(0.45f, false);
        OpenUpgrade();
    } else if (panel->activeUpgrade == kind) {
        panel->activeUpgrade = -1;
        window->HideUpgradeWindow(0.0f, false);
        if (menu) menu->MapAndPlayButtonsIn(0.45f);
        CloseUpgrade();
    } else {
        // The old card must close before the new one opens: both mirror themselves into the
        // preview, so in the other order it would end up showing the closed card. The old card is
        // also fetched before activeUpgrade is overwritten.
        if (UpgradeUIObject* open = panel->ActiveCard()) open->CloseUpgrade();
        panel->activeUpgrade = kind;
        window->ShowKind(carUpgrade);
        OpenUpgrade();
    }
}

void UpgradeUIObject::ShowInverseMasks(bool show)
{
    if (!UpgradePanelController::I) return;
    for (UpgradeUIObject* card : UpgradePanelController::I->upgradeUIObjects) {
        if (card && card->inverseMask) card->inverseMask->SetActive(show);
    }
}

void UpgradeUIObject::MoveCardTo(float y)
{
    // Between closedY and openedY this is a lift of 40 units, from -140 to -100.
    WTween::AnchorPosY(rectTransform(), y, 0.2f).SetUpdate(true);
}

void UpgradeUIObject::OpenUpgrade()
{
    Set(true);
    if (backgroundImg && !backgroundSprites[0].empty()) backgroundImg->SetSprite(backgroundSprites[0]);
    // In the tutorial OnClick has already left the mask on for the tapped card alone, and
    // switching all of them on here would undo that.
    if (!GameDataManager::ShowTutorial()) ShowInverseMasks(true);
    MoveCardTo(openedY);
}

void UpgradeUIObject::CloseUpgrade()
{
    if (UpgradePanelController::I && UpgradePanelController::I->previewUIObject) {
        UpgradePanelController::I->previewUIObject->StopActiveLineAnim();
    }
    StopActiveLineAnim();
    Set(false);
    if (backgroundImg && !backgroundSprites[1].empty()) backgroundImg->SetSprite(backgroundSprites[1]);
    if (GameDataManager::ShowTutorial()) {
        if (MenuController::I && MenuController::I->tutorialUpgradeUIOBject && MenuController::I->tutorialUpgradeUIOBject->inverseMask) {
            MenuController::I->tutorialUpgradeUIOBject->inverseMask->SetActive(false);
        }
    } else {
        ShowInverseMasks(false);
    }
    MoveCardTo(closedY);
}

// Expects the level to be raised already, because the wave along the bar plays only when the
// stored level equals the maximum.
void UpgradeUIObject::BuyAnimation()
{
    // A purchase made during the pop replaces the running sequence, which is found by its tag; the
    // new one still ends at scale 1.0.
    WTween::Kill(TweenTag(transform()));
    Sequence pop = WTween::MakeSequence();
    pop.Append(WTween::Scale(transform(), 1.2f, 0.1f)).Append(WTween::Scale(transform(), 1.0f, 0.1f));
    pop.SetUpdate(true).SetTarget(TweenTag(transform()));
    if (glowImg) {
        WTween::Kill(TweenTag(*glowImg));
        Sequence glow = WTween::MakeSequence();
        glow.Append(WTween::Fade(*glowImg, 0.5f, 0.1f)).Append(WTween::Fade(*glowImg, 0.0f, 0.1f));
        glow.SetUpdate(true).SetTarget(TweenTag(*glowImg));
    }
    const int car = GameDataManager::I->CarID();
    if (GameDataManager::I->GetCarUpgradeLevel(car, carUpgrade) != GameDataManager::I->GetMaxUpdateLevel(carUpgrade)) return;
    const float count = static_cast<float>(upgradeBarImgs.size());
    for (size_t i = 0; i < upgradeBarImgs.size(); ++i) {
        UIImage* segment = upgradeBarImgs[i];
        if (!segment) continue;
        WTween::Kill(TweenTag(segment->transform()));
        segment->transform().localScale = {1.0f, 1.0f, 1.0f};
        // The wave runs along the bar twice. With 5 segments, segment 0 pulses at 0.15 and 0.35 s
        // and segment 4 at 0.35 and 0.55 s. Each pulse lasts 0.2 s, so here the second starts as
        // the first ends.
        const float first = 0.15f + 0.05f * static_cast<float>(i);
        for (const float start : {first, first + 0.04f * count}) {
            Sequence pulse = WTween::MakeSequence();
            pulse.Append(WTween::Scale(segment->transform(), 1.4f, 0.1f)).Append(WTween::Scale(segment->transform(), 1.0f, 0.1f));
            pulse.SetDelay(start).SetUpdate(true).SetTarget(TweenTag(segment->transform()));
        }
    }
}

void UpgradeUIObject::Disable()
{
    // The class has no counterpart that makes the button respond again.
    if (button) button->interactable = false;
}

} // namespace dh
