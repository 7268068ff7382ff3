/*
 * Handles the breaking of a chest: Destroy saves it as collected, counts it for the run and then
 * breaks it into parts. The flag goes under the key that ChestID reads when a section loads, so
 * both must build it with ChestsManager::ChestKey.
 */
#include "run/obstacles/Chest.h"

#include "core/GameDataManager.h"
#include "hud/LevelUIController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/store/Prefs.h"
#include "run/LevelController.h"
#include "run/obstacles/ChestsManager.h"

namespace dh {

namespace {

constexpr const char* chestWindowKey = "HasShowChestWindow";

} // namespace

void Chest::ReadProperties(PropertyReader& reader)
{
    Obstacle::ReadProperties(reader);
    reader.Ref("particles", particles);
    reader.Ref("coinParticles", coinParticles);
    reader.Ref("coinParticlesChild", coinParticlesChild);
}

void Chest::OnEnable()
{
    if (particles) particles->Play();
}

void Chest::SetChestDestroyed(bool destroyed) const
{
    // The key needs the current level and section, so without the manager nothing is saved.
    if (!GameDataManager::I) return;
    Prefs::Current().SetBool(ChestsManager::ChestKey(GameDataManager::I->LevelID(), GameDataManager::I->SectionID(), chestID),
                             destroyed);
}

void Chest::Destroy()
{
    if (coinParticles) coinParticles->Play();
    SetChestDestroyed(true);
    // The saved number makes the chest window a one-time event across runs: it opens at 0 and is
    // then set to 1.
    if (Prefs::Current().GetInt(chestWindowKey, 0) == 0) {
        if (LevelUIController::I) LevelUIController::I->OpenChestWindow();
        Prefs::Current().SetInt(chestWindowKey, 1);
    }
    if (particles) particles->Stop();
    if (LevelController::I) LevelController::I->ChestHit();
    BreakIntoParts();
}

DH_REGISTER_COMPONENT(Chest);

} // namespace dh
