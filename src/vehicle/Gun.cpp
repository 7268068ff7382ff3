/*
 * Fires at zombies from a trigger area, with no aiming or input. Awake makes the area and the
 * muzzle flash if the template lacks them; after that each zombie collider that enters leads to
 * Shoot, which spends a bullet, updates the counter and sound, pushes the zombie along the gun's
 * right axis and reports quest progress. The bullet count ties it together: at zero both the area
 * and the flash are switched off.
 */
#include "vehicle/Gun.h"

#include "core/Layers.h"
#include "hud/LevelMusicController.h"
#include "hud/LevelUIController.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/tween/WTween.h"
#include "quests/QuestManager.h"
#include "zombies/Zombie.h"

namespace dh {

namespace {

constexpr float flashSeconds = 0.05f;
// Multiplied by the zombie's mass: 2 gives 6000 and 0.5 gives 1500, so as a force it would
// accelerate both alike.
constexpr float shotForcePerKilogram = 3000.0f;

} // namespace

void Gun::ReadProperties(PropertyReader& reader)
{
    reader.Ref("gunTrigger", gunTrigger);
    reader.Ref("muzzleFlash", muzzleFlash);
    reader.Read("triggerSize", triggerSize);
    reader.Read("triggerOffset", triggerOffset);
}

void Gun::Awake()
{
    // The sensing area meets only zombies: it lives on the gun's own layer.
    gameObject().layer = Layers::GUN;
    // A trigger from the template is kept as it is; triggerSize and triggerOffset apply only to
    // one made here.
    if (!gunTrigger) {
        gunTrigger = &gameObject().AddComponent<BoxCollider2D>();
        gunTrigger->SetSize(triggerSize);
        gunTrigger->SetOffset(triggerOffset);
        gunTrigger->SetTrigger(true);
    }
    if (!muzzleFlash) {
        GameObject& flash = GameObject::Create("MuzzleFlash", &gameObject());
        flash.transform().localPosition = {0.75f, 0.08f, 0.0f};
        muzzleFlash = &flash.AddComponent<SpriteRenderer>();
        muzzleFlash->SetSprite("fx/spark");
        // Alpha 0 keeps the flash invisible until the first shot.
        muzzleFlash->color = Color::FromHex(0xFFD45A, 0.0f);
        muzzleFlash->sortingOrder = 12;
    }
}

void Gun::OnTriggerEnter2D(Collider2D& other)
{
    if (other.gameObject().layer != Layers::ZOMBIE) return;
    if (Zombie* zombie = Zombie::Of(other)) Shoot(*zombie);
}

void Gun::Flash()
{
    // A fade still running from the last shot would pull the alpha against the new one, so it is
    // stopped first. The flash then takes 0.05 seconds up and 0.05 down.
    WTween::Kill(TweenTag(*muzzleFlash));
    SpriteRenderer* flash = muzzleFlash;
    WTween::Fade(*flash, 1.0f, flashSeconds).OnComplete([flash] { WTween::Fade(*flash, 0.0f, flashSeconds); });
}

void Gun::Shoot(Zombie& zombie)
{
    // Several zombies may arrive in the step that spends the last bullet: an empty gun
    // never fires.
    if (bullets <= 0) return;
    --bullets;
    if (LevelUIController::I) LevelUIController::I->UpdateBulletCounterText(bullets);
    if (LevelMusicController::I) LevelMusicController::I->PlayShotSound();
    // The last shot shows no flash, because its object is switched off here instead.
    if (bullets == 0) {
        muzzleFlash->gameObject().SetActive(false);
        gunTrigger->SetEnabled(false);
    } else {
        Flash();
    }
    // A zombie without a body counts as mass 1, so the push is never zero for lack of one.
    const float mass = zombie.body ? zombie.body->mass() : 1.0f;
    zombie.HitZombie(transform().right() * mass * shotForcePerKilogram);
    QuestManager::PotentionallyProgressedInQuest(1, {QuestManager::QuestTypes::ZOMBIES_4});
    // A boss counts towards both quests.
    if (zombie.type == Zombie::ZombieType::Boss) {
        QuestManager::PotentionallyProgressedInQuest(1, {QuestManager::QuestTypes::EXTRA_4});
    }
}

DH_REGISTER_COMPONENT(Gun);

} // namespace dh
