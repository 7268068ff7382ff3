/*
 * Shows a level's chest progress and pays its gem reward. ChestsUIController chooses the state and
 * texts and passes them to UpdateUI, which switches between the claim button and the normal view
 * and applies the colours. A tap on the button runs Collect, which records the claim, pays and
 * redraws the panel as claimed. The record lives in the preferences under the card's car id, so it
 * lasts between runs.
 */
#include "map/MapChestPanel.h"

#include "core/BalanceManager.h"
#include "localization/TextManager.h"
#include "map/ChestsUIController.h"
#include "map/MapCardUIObject.h"
#include "menu/MenuController.h"
#include "menu/MenuMusicController.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/tween/WTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIParticleEmitter.h"
#include "run/obstacles/ChestsManager.h"

namespace dh {

DH_REGISTER_COMPONENT(MapChestPanel);

void MapChestPanel::ReadProperties(PropertyReader& reader)
{
    reader.Ref("card", card);
    reader.Ref("background", background);
    reader.Ref("progressText", progressText);
    reader.Ref("rewardText", rewardText);
    reader.Ref("claimButtonText", claimButtonText);
    reader.Ref("claimButton", claimButton);
    reader.Ref("normalAndClaimedGO", normalAndClaimedGO);
    reader.Ref("claimParticles", claimParticles);
}

void MapChestPanel::Awake()
{
    if (claimButton) claimButton->onClick.AddListener([this] { Collect(); });
}

bool MapChestPanel::Claimed() const { return card && Prefs::Current().GetBool(ClaimedKey(card->carId)); }

void MapChestPanel::SetClaimed(bool claimed)
{
    if (card) Prefs::Current().SetBool(ClaimedKey(card->carId), claimed);
}

void MapChestPanel::UpdateUI(State state, const std::optional<std::string>& reward, const std::optional<std::string>& progress,
                             const std::optional<std::string>& claim)
{
    shownState = state;
    const bool claimed = state == State::Claimed;
    // Kept without the picture tag so that Collect can pass it back: "3/3" is first shown with the
    // coin picture and then with the gem one. A call without progress empties it.
    progressTextCached = progress.value_or("");
    if (progressText && progress) progressText->text = *progress + std::string(claimed ? TextManager::gemTMP : TextManager::coinTMP);
    if (rewardText && reward) rewardText->text = *reward;
    if (claimButtonText && claim) claimButtonText->text = *claim;
    // Comes after the reward text on purpose: Collect passes no reward, and this line replaces the
    // one still on show.
    if (rewardText && claimed) rewardText->text = TextManager::CLAIMED;
    if (claimButton) claimButton->gameObject().SetActive(state == State::Claim);
    if (normalAndClaimedGO) normalAndClaimedGO->SetActive(state != State::Claim);
    const ChestsUIController* look = ChestsUIController::I;
    // The sprites and colours live in the controller; without it the texts and state are still set
    // and the look stays as it was.
    if (!look) return;
    if (background) background->SetSprite(claimed ? look->chestsPanelGreyscale : look->chestsPanelNormal);
    if (rewardText) rewardText->color = claimed ? look->claimedRewardColor : look->brownNormalColor;
    if (progressText) progressText->color = claimed ? look->claimedProgressColor : look->brownNormalColor;
}

void MapChestPanel::Collect()
{
    // The button hides on the first tap; a second tap in the same frame must not pay twice.
    if (!card || Claimed()) return;
    MenuMusicController::Click();
    // Lives until the function returns, so it spans both the claimed flag and the gem payment.
    PrefsTransaction claim;
    // Set before the payment, because this flag is what makes a second call return early.
    SetClaimed(true);
    WTween::DelayedCall(0.1f, [this] {
        if (claimParticles) {
            claimParticles->gameObject().SetActive(true);
            claimParticles->Play();
        }
        if (MenuMusicController::I) MenuMusicController::I->PlayChestClaimReward();
    }).SetTarget(TweenTag(*this));
    // The reward is looked up by level, counting from 0, while the claimed flag goes by car id.
    BalanceManager::AddGems(ChestsManager::GetLevelReward(card->levelID - 1));
    if (MenuController::I) MenuController::I->UpdateBalanceTexts();
    // Only the progress is passed, to have its picture changed; the reward text comes from the
    // Claimed state.
    UpdateUI(State::Claimed, std::nullopt, progressTextCached, std::nullopt);
}

} // namespace dh
