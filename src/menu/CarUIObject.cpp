/*
 * Dresses one car picture in the menus to match its upgrade levels and plays its unlock and
 * upgrade animations. Set is the entry point: it records the scene's pose once, puts car or lock
 * back as needed, then SetUgrades picks armour plates, wheel sprites, turbo and gun from the
 * levels GameDataManager holds. UnlockAnimation throws the lock pieces off with physics and hands
 * over to SweepSheet, which dissolves the sheet and reports completion. AnimatePurchasedUpgrades
 * drops new parts into place and then dips the body. The moving tweens carry this object's tag, so
 * killing that tag before a pose is restored stops them from overwriting it.
 */
#include "menu/CarUIObject.h"

#include <algorithm>

#include "core/GameDataManager.h"
#include "menu/MenuMusicController.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/WTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/random/Random.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIParticleEmitter.h"

namespace dh {

DH_REGISTER_COMPONENT(CarUIObject);

namespace {
// Cars whose wheel art needs its own fit in the menus.
constexpr int nativeWheelCar = 4;
constexpr int widerWheelCar = 5;
constexpr int smallWheelCar = 8;
} // namespace

void CarUIObject::ReadProperties(PropertyReader& reader)
{
    reader.Read("carId", carId);
    reader.Ref("carBody", carBody);
    reader.Read("moveAnimationDistance", moveAnimationDistance);
    reader.Read("animationTime", animationTime);
    reader.Read("upgradeAnimationTime", upgradeAnimationTime);
    // Order matters: plate i is shown once the armour level exceeds i, so the list runs from the
    // first level upwards.
    reader.RefList("armors", armors);
    // The last entry counts as the front wheel when frontWheelSprites is filled.
    reader.RefList("wheelImgs", wheelImgs);
    reader.Ref("turbo", turbo);
    reader.Ref("gun", gun);
    reader.Ref("hook", hook);
    reader.Read("upgradedHookSprite", upgradedHookSprite);
    reader.RefList("rbsEnabledOnDrop", rbsEnabledOnDrop);
    reader.Read("wheelSprites", wheelSprites);
    reader.Read("frontWheelSprites", frontWheelSprites);
    reader.Read("isOnMap", isOnMap);
    reader.Read("automaticWheelAnchors", automaticWheelAnchors);
    reader.Ref("lockParentCG", lockParentCG);
    reader.Ref("lockBase", lockBase);
    reader.Ref("lockBeam", lockBeam);
    reader.Ref("sheetImg", sheetImg);
    reader.Ref("sheetTransitionEffect", sheetTransitionEffect);
    reader.Ref("sheetParticles", sheetParticles);
    reader.Ref("psStart", psStart);
    reader.Ref("psEnd", psEnd);
    reader.Read("dissolveDuration", dissolveDuration);
}

void CarUIObject::Awake() { CaptureRestingPose(); }

// The pose the scene gives the car, taken once: Set may run before the object wakes.
void CarUIObject::CaptureRestingPose()
{
    // A second capture would append duplicate poses and could record a car in mid-animation as its
    // resting state.
    if (poseCaptured) return;
    poseCaptured = true;
    // One slot per wheel, since SetWheelPictures writes by wheel index; the capture therefore has
    // to come before any wheel picture is set.
    wheelSpriteNames.assign(wheelImgs.size(), "");
    auto remember = [this](RectTransform* rect) {
        if (rect) restingPose.push_back({rect, rect->anchoredPosition, rect->localRotation});
    };
    remember(carBody);
    for (UIImage* wheel : wheelImgs) {
        if (wheel) remember(&wheel->rectTransform());
        // A missing wheel still gets an entry, which keeps the sizes lined up with wheelImgs for
        // RestoreRestingPose.
        wheelNativeSizes.push_back(wheel ? wheel->rectTransform().sizeDelta : Vector2{});
    }
    // Lock pieces go in a list of their own because ShowLock puts them back independently of the
    // car's pose.
    for (GameObject* piece : {lockBase, lockBeam}) {
        if (RectTransform* rect = piece ? piece->rectTransform() : nullptr) lockPose.push_back({rect, rect->anchoredPosition, rect->localRotation});
    }
}

// Looks the level up on every call instead of keeping a copy, so running Set again picks up a
// changed level.
int CarUIObject::Level(CarUpgrade kind) const { return GameDataManager::I->GetCarUpgradeLevel(carId, kind); }

// Can be called repeatedly. On the map it only refreshes the lock and the upgrades; elsewhere it
// first undoes whatever animation or physics did to the body and wheels.
void CarUIObject::Set()
{
    CaptureRestingPose();
    if (isOnMap) {
        ShowLock(!GameDataManager::I->IsCarUnlocked(carId));
    } else {
        RestoreRestingPose();
        // Has to follow the pose restore, because the anchors are worked out from where the wheels
        // and body stand now.
        if (automaticWheelAnchors) SetWheelAnchors();
        ToggleRigidbodies(false);
    }
    SetUgrades();
    // Runs after SetUgrades so the fit applies to the new sprite. The scales are assigned, not
    // multiplied, so repeated calls don't make the wheels grow or shrink further.
    if (Level(CarUpgrade::Tire) > 0) {
        for (UIImage* wheel : wheelImgs) {
            if (!wheel) continue;
            if (carId == widerWheelCar) wheel->transform().localScale = {1.1f, 1.1f, 1.0f};
            if (carId == smallWheelCar) {
                wheel->transform().localScale = {0.65f, 0.65f, 1.0f};
                wheel->SetNativeSize();
            }
        }
    }
}

void CarUIObject::RestoreRestingPose()
{
    // Stop the tweens first; one still running would move the body away from the pose written
    // below.
    WTween::Kill(TweenTag(*this));
    for (const Pose& pose : restingPose) {
        pose.rect->anchoredPosition = pose.anchoredPosition;
        pose.rect->localRotation = pose.rotation;
    }
    for (size_t i = 0; i < wheelImgs.size(); ++i) {
        if (!wheelImgs[i]) continue;
        // Undoes SetNativeSize from an earlier Set, just as the scale reset below undoes the
        // per-car wheel fit.
        wheelImgs[i]->rectTransform().sizeDelta = wheelNativeSizes[i];
        wheelImgs[i]->transform().localScale = {1.0f, 1.0f, 1.0f};
    }
}

// Places each wheel joint at its wheel's offset from the body, scaled by the body's parent. With a
// wheel at (120, -40), the body at (20, 10) and a scale of 0.01, the anchor is (1, -0.5).
void CarUIObject::SetWheelAnchors()
{
    if (!carBody) return;
    std::vector<WheelJoint2D*> joints;
    for (const auto& component : carBody->gameObject().Components()) {
        if (auto* joint = dynamic_cast<WheelJoint2D*>(component.get())) joints.push_back(joint);
    }
    const float scale = carBody->gameObject().parent() ? carBody->gameObject().parent()->transform().lossyScale().x : 1.0f;
    for (WheelJoint2D* joint : joints) {
        if (!joint->connectedBody()) continue;
        const auto* wheel = joint->connectedBody()->gameObject().rectTransform();
        // Joint anchors are world units in the body's frame: the picture's own scale applies.
        if (wheel) joint->SetAnchor((wheel->anchoredPosition - carBody->anchoredPosition) * scale);
    }
}

void CarUIObject::SetUgrades()
{
    CaptureRestingPose();
    const int armor = Level(CarUpgrade::Armor);
    for (size_t i = 0; i < armors.size(); ++i) {
        // Armour level 2 shows plates 0 and 1 and hides the rest; level 0 hides them all.
        if (armors[i]) armors[i]->gameObject().SetActive(static_cast<int>(i) < armor);
    }
    if (hook && armor == 3 && !upgradedHookSprite.empty()) hook->SetSprite(upgradedHookSprite);
    SetWheelPictures();
    if (turbo) turbo->gameObject().SetActive(Level(CarUpgrade::Turbo) > 0);
    if (gun) gun->gameObject().SetActive(Level(CarUpgrade::Weapon) > 0);
    gameObject().SetActive(true);
}

void CarUIObject::SetWheelPictures()
{
    const int tire = Level(CarUpgrade::Tire);
    for (size_t i = 0; i < wheelImgs.size(); ++i) {
        UIImage* wheel = wheelImgs[i];
        if (!wheel) continue;
        const bool front = i + 1 == wheelImgs.size() && !frontWheelSprites.empty();
        const std::vector<std::string>& sprites = front ? frontWheelSprites : wheelSprites;
        if (!sprites.empty()) {
            // A tire level beyond the list keeps the last sprite: level 5 with four sprites uses
            // index 3. The check for an empty list above keeps size() - 1 from wrapping round.
            wheelSpriteNames[i] = sprites[std::min<size_t>(static_cast<size_t>(tire), sprites.size() - 1)];
            wheel->SetSprite(wheelSpriteNames[i]);
        }
        if (carId == nativeWheelCar) wheel->SetNativeSize();
    }
}

// Collects the bodies of the car body, the wheels and the extra drop parts. Pieces without a
// Rigidbody2D come back as null and are erased, so callers can use each entry unchecked.
std::vector<Rigidbody2D*> CarUIObject::Bodies() const
{
    std::vector<Rigidbody2D*> bodies;
    if (carBody) bodies.push_back(carBody->gameObject().GetComponent<Rigidbody2D>());
    for (UIImage* wheel : wheelImgs) {
        if (wheel) bodies.push_back(wheel->gameObject().GetComponent<Rigidbody2D>());
    }
    bodies.insert(bodies.end(), rbsEnabledOnDrop.begin(), rbsEnabledOnDrop.end());
    std::erase(bodies, nullptr);
    return bodies;
}

void CarUIObject::ToggleRigidbodies(bool on)
{
    for (Rigidbody2D* body : Bodies()) body->SetSimulated(on);
}

void CarUIObject::LockCar() { ShowLock(true); }

// A lock shown again (a progress reset) is whole: pieces back in place, the sheet undissolved.
void CarUIObject::ShowLock(bool shown)
{
    for (GameObject* piece : {lockParentCG ? &lockParentCG->gameObject() : nullptr, lockBase, lockBeam, sheetImg}) {
        if (piece) piece->SetActive(shown);
    }
    if (!shown) return;
    // Cancels an unlock still in progress, whose delayed call would otherwise hide the overlay
    // again after it has been shown.
    WTween::Kill(TweenTag(*this));
    for (const Pose& pose : lockPose) {
        // Physics goes off before the piece is put back, or the simulation would carry it away
        // again.
        if (Rigidbody2D* body = pose.rect->gameObject().GetComponent<Rigidbody2D>()) body->SetSimulated(false);
        pose.rect->anchoredPosition = pose.anchoredPosition;
        pose.rect->localRotation = pose.rotation;
    }
    if (lockParentCG) lockParentCG->alpha = 1.0f;
    if (sheetTransitionEffect) sheetTransitionEffect->dissolveAmount = 0.0f;
    if (sheetParticles) sheetParticles->gameObject().SetActive(false);
}

Rigidbody2D* CarUIObject::BodyOf(GameObject* piece) { return piece ? piece->GetComponent<Rigidbody2D>() : nullptr; }

// Three things overlap: the overlay fades for 2.5 s and is switched off at 5 s, beam and base are
// flung off by physics at once, and the sheet sweep starts at 1.5 s. onComplete belongs to the
// sweep, so it can fire before the overlay is switched off.
void CarUIObject::UnlockAnimation(std::function<void()> onComplete)
{
    Log::Info("UnlockAnimation");
    if (MenuMusicController::I) MenuMusicController::I->PlayLockUnlockSound();
    if (lockParentCG) {
        WTween::FadeGroup(*lockParentCG, 0.0f, 2.5f).SetEase(Ease::InExpo).SetTarget(TweenTag(*this));
        GameObject* overlay = &lockParentCG->gameObject();
        WTween::DelayedCall(5.0f, [overlay] { overlay->SetActive(false); }).SetTarget(TweenTag(*this));
    }
    if (Rigidbody2D* beam = BodyOf(lockBeam)) {
        // Sends the beam to either the right or the left; the two ranges leave out small values
        // around zero, so it doesn't go straight up.
        const int side = Random::Range(0, 2) == 0 ? Random::Range(2, 7) : Random::Range(-7, -2);
        beam->SetSimulated(true);
        beam->AddForce({static_cast<float>(side), 80.0f});
        beam->AddTorque(-4.0f, ForceMode2D::Impulse);
    }
    if (Rigidbody2D* base = BodyOf(lockBase)) {
        base->SetSimulated(true);
        base->AddForce({0.0f, 50.0f});
        base->AddTorque(1.0f, ForceMode2D::Impulse);
    }
    WTween::DelayedCall(1.5f, [this, done = std::move(onComplete)]() mutable { SweepSheet(std::move(done)); }).SetTarget(TweenTag(*this));
}

void CarUIObject::SweepSheet(std::function<void()> onComplete)
{
    if (MenuMusicController::I) MenuMusicController::I->PlayPlachtaSound();
    // Without psStart the sweep begins at the origin, and without psEnd the emitter stays at its
    // start point while the dissolve still runs.
    const Vector2 from = psStart ? Vector2(psStart->position()) : Vector2{};
    const Vector2 to = psEnd ? Vector2(psEnd->position()) : from;
    if (sheetParticles) {
        sheetParticles->gameObject().SetActive(true);
        Vector3 at = sheetParticles->transform().position();
        at.x = from.x;
        sheetParticles->transform().SetPosition(at);
        sheetParticles->Play();
    }
    WTween::Float(0.0f, 1.0f, dissolveDuration, [this, from, to](float f) {
        if (sheetParticles) {
            const Vector2 at = Vector2::Lerp(from, to, f);
            sheetParticles->transform().SetPosition({at.x, at.y, sheetParticles->transform().position().z});
            // Emission ends at nine tenths of the sweep, while the sheet is still finishing its
            // dissolve.
            if (f > 0.9f && sheetParticles->isPlaying()) sheetParticles->Stop();
        }
        // The toolkit's dissolve counts the other way: 0 whole, 1 gone.
        if (sheetTransitionEffect) sheetTransitionEffect->dissolveAmount = f;
    })
        .SetDelay(0.1f * dissolveDuration)
        .SetTarget(TweenTag(*this))
        .OnComplete([done = std::move(onComplete)] {
            if (done) done();
        });
}

// purchased maps each upgrade to the number of levels just bought, and the stored levels must
// already include them, since the helpers subtract the count to find the level before. New parts
// fall together; the body dips afterwards.
void CarUIObject::AnimatePurchasedUpgrades(const std::map<CarUpgrade, int>& purchased, int carID)
{
    if (purchased.empty() || !carBody) return;
    Sequence parts = WTween::MakeSequence();
    parts.SetTarget(TweenTag(*this));
    Sequence dip = GetCarDownAnimation();
    for (const auto& [kind, count] : purchased) {
        switch (kind) {
        case CarUpgrade::Turbo: parts.Join(GetTurboAnimation(count)); break;
        // The wheels change when the downward move ends, animationTime into the dip, together with
        // the drill sound.
        case CarUpgrade::Tire: dip.Insert(0.0f, GetTireAnimation(animationTime)); break;
        case CarUpgrade::Armor: parts.Join(GetArmorAnimations(count, carID)); break;
        case CarUpgrade::Weapon: parts.Join(GetWeaponAnimation(count)); break;
        default: break;
        }
    }
    // Set only after the loop, when the length of all joined drops is known. With tires alone
    // nothing was joined, so there is no drop to wait for.
    dip.SetDelay(parts.Duration());
}

// Moves the body by moveAnimationDistance and back by the same amount, both relative, so it ends
// where it began. The springy return takes three times as long as the way out.
Sequence CarUIObject::GetCarDownAnimation()
{
    Sequence dip = WTween::MakeSequence();
    dip.SetTarget(TweenTag(*this));
    dip.Append(WTween::AnchorPos(*carBody, moveAnimationDistance, animationTime).SetRelative());
    dip.AppendCallback([] {
        if (MenuMusicController::I) MenuMusicController::I->PlayDrillSound();
    });
    dip.Append(WTween::AnchorPos(*carBody, -moveAnimationDistance, animationTime * 3.0f).SetRelative().SetEase(Ease::OutElastic));
    return dip;
}

// Lifts and shows the part immediately, then lets the returned tween bring it down. The height at
// the time of the call is taken as the resting place, so the part must not be in mid-fall.
Tween CarUIObject::DropPart(RectTransform& part)
{
    const float restingY = part.anchoredPosition.y;
    part.anchoredPosition.y = restingY + partDropHeight;
    part.gameObject().SetActive(true);
    return WTween::AnchorPosY(part, restingY, upgradeAnimationTime).SetTarget(TweenTag(*this));
}

Tween CarUIObject::GetTurboAnimation(int count)
{
    // The part drops only when this purchase is its first level: level 1 with count 1 gives 0 and
    // drops, level 2 with count 1 gives 1 and stays put. The empty call gives the caller something
    // to join either way.
    if (!turbo || Level(CarUpgrade::Turbo) - count > 0) return WTween::DelayedCall(0.0f, [] {});
    return DropPart(*turbo);
}

Tween CarUIObject::GetWeaponAnimation(int count)
{
    if (!gun || Level(CarUpgrade::Weapon) - count > 0) return WTween::DelayedCall(0.0f, [] {});
    return DropPart(*gun);
}

Tween CarUIObject::GetTireAnimation(float delay)
{
    return WTween::DelayedCall(delay, [this] {
        SetWheelPictures();
        if (carId != widerWheelCar) return;
        for (UIImage* wheel : wheelImgs) {
            if (wheel) wheel->transform().localScale = {1.1f, 1.1f, 1.0f};
        }
    }).SetTarget(TweenTag(*this));
}

Tween CarUIObject::GetArmorAnimation(int index)
{
    // The armour level may exceed the number of plates, so an index without a plate yields an
    // empty step.
    if (index < 0 || index >= static_cast<int>(armors.size()) || !armors[index]) return WTween::DelayedCall(0.0f, [] {});
    return DropPart(*armors[index]);
}

Sequence CarUIObject::GetArmorAnimations(int count, int carID)
{
    Sequence plates = WTween::MakeSequence();
    plates.SetTarget(TweenTag(*this));
    const int level = GameDataManager::I->GetCarUpgradeLevel(carID, CarUpgrade::Armor);
    // Covers just the plates bought now: level 3 with count 2 drops plates 1 and 2. The lower
    // bound keeps a count larger than the level from giving negative indices.
    for (int i = std::max(0, level - count); i < level; ++i) plates.Join(GetArmorAnimation(i));
    return plates;
}

// Unlock, sheet sweep and upgrade tweens share one tag, so this single query answers for all of
// them; the lock pieces' physics motion isn't counted.
bool CarUIObject::IsAnimating() const { return WTween::IsTweening(TweenTag(*this)); }

} // namespace dh
