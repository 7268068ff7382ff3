/*
 * Drives one section button on the map road. Set stores the level and section and calls SetUI,
 * which asks GameDataManager whether the section is unlocked and shows either its picture with a
 * live click or a lock. A click makes the section current, then refreshes the menu, upgrade panel,
 * map marker and garage counter from that new state. SetLockImg and UnlockAnimation change the
 * look alone; the click stays as SetUI left it.
 */
#include "map/CheckpointUIObject.h"

#include "core/GameDataManager.h"
#include "map/ChestsUIController.h"
#include "map/MapController.h"
#include "menu/MenuController.h"
#include "menu/MenuMusicController.h"
#include "menu/UpgradePanelController.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/RectTransform.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/tween/WTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"

namespace dh {

DH_REGISTER_COMPONENT(CheckpointUIObject);

namespace {
constexpr size_t lockedSprite = 3;
constexpr size_t lockedLastSectionSprite = 4;
} // namespace

void CheckpointUIObject::ReadProperties(PropertyReader& reader)
{
    reader.Ref("checkpointImg", checkpointImg);
    reader.Read("checkpointSprites", checkpointSprites);
    reader.Ref("checkpointButton", checkpointButton);
}

void CheckpointUIObject::Awake() { rectTransform = gameObject().rectTransform(); }

std::string CheckpointUIObject::ButtonName(int level, int section)
{
    return "Checkpoint_" + std::to_string(level) + "_" + std::to_string(section);
}

void CheckpointUIObject::Set(int level, int section)
{
    levelId = level;
    sectionId = section;
    gameObject().name = ButtonName(level, section);
    SetUI();
}

void CheckpointUIObject::SetUI()
{
    if (!checkpointButton) return;
    checkpointButton->interactable = false;
    // SetUI runs again on a map reset; without this each run would add another listener and one
    // tap would call OnClick several times.
    checkpointButton->onClick.RemoveAllListeners();
    if (!isUnlocked()) {
        SetLockImg();
        return;
    }
    // Sections 1 to 3 use sprites 0 to 2. A section of 0 would wrap to a huge index, which
    // ShowSprite ignores.
    ShowSprite(static_cast<size_t>(sectionId - 1));
    checkpointButton->onClick.AddListener([this] { OnClick(); });
    checkpointButton->interactable = true;
}

bool CheckpointUIObject::isUnlocked() const { return GameDataManager::I->IsSectionUnlocked(levelId, sectionId); }

void CheckpointUIObject::SetLockImg() { ShowSprite(sectionId == 3 ? lockedLastSectionSprite : lockedSprite); }

void CheckpointUIObject::ShowSprite(size_t index)
{
    if (!checkpointImg || index >= checkpointSprites.size()) return;
    checkpointImg->SetSprite(checkpointSprites[index]);
    // Must follow SetSprite, since the size is taken from the picture now set.
    checkpointImg->SetNativeSize();
}

void CheckpointUIObject::UnlockAnimation(float delay, std::function<void()> onComplete)
{
    Sequence pop = WTween::MakeSequence();
    pop.SetTarget(TweenTag(*this));
    pop.SetDelay(delay);
    pop.Append(WTween::Scale(transform(), 0.2f, 0.2f));
    // The picture changes while the button is shrunk to a fifth, so the swap hardly shows; this is
    // 0.2 seconds after the delay ends.
    pop.AppendCallback([this] { ShowSprite(static_cast<size_t>(sectionId - 1)); });
    pop.Append(WTween::Scale(transform(), 1.0f, 0.2f).SetEase(Ease::OutBack));
    pop.AppendCallback([done = std::move(onComplete)] {
        if (done) done();
    });
}

void CheckpointUIObject::SetAnchoredPosition(Vector2 position)
{
    if (rectTransform) rectTransform->anchoredPosition = position;
}

void CheckpointUIObject::OnClick()
{
    // A tap now would change the current section and move the marker while the animation is still
    // using both.
    if (MapController::isUnlockAnimationPlaying) return;
    MenuMusicController::Click();
    GameDataManager& progress = *GameDataManager::I;
    {
        // The scope closes the transaction over the three writes before the screens below read the
        // new values.
        PrefsTransaction pick;
        progress.SetActualLevelID(levelId);
        progress.SetActualSectionID(sectionId);
        // Cars count from 0 and levels from 1, so level 3 selects car 2.
        progress.SetCarID(levelId - 1);
    }
    if (MenuController::I) {
        MenuController::I->SetActualCar();
        MenuController::I->SetStageName();
    }
    if (UpgradePanelController::I) UpgradePanelController::I->SetUpgradeUIObjects();
    if (MapController::I) MapController::I->SetActualCheckpointMarkerPosition(Index(levelId, sectionId));
    if (ChestsUIController::I) ChestsUIController::I->UpdateGarageText();
}

} // namespace dh
