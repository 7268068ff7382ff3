#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/CarUpgrade.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace dh {

class CanvasGroup;
class RectTransform;
class Rigidbody2D;
class UIImage;
class UIParticleEmitter;

// One car drawn as a layered interface picture: body, wheels and the parts its saved
// upgrade levels bring. The garage instance stands on the floor and can drop in from
// above through the canvas physics world; the map instance sits under a lock and a sheet
// until the car is unlocked.
class CarUIObject : public Component {
public:
    int carId = 0;
    RectTransform* carBody = nullptr;
    Vector2 moveAnimationDistance{0.0f, -40.0f};
    float animationTime = 0.5f;
    float upgradeAnimationTime = 0.2f;
    std::vector<RectTransform*> armors;
    std::vector<UIImage*> wheelImgs;  // the last one is the front wheel
    RectTransform* turbo = nullptr;
    RectTransform* gun = nullptr;
    UIImage* hook = nullptr;
    std::string upgradedHookSprite;
    std::vector<Rigidbody2D*> rbsEnabledOnDrop;
    std::vector<std::string> wheelSprites;
    std::vector<std::string> frontWheelSprites;
    bool isOnMap = false;
    bool automaticWheelAnchors = true;
    CanvasGroup* lockParentCG = nullptr;
    GameObject* lockBase = nullptr;
    GameObject* lockBeam = nullptr;
    GameObject* sheetImg = nullptr;
    UIImage* sheetTransitionEffect = nullptr;  // the sheet's picture, dissolved away on unlock
    UIParticleEmitter* sheetParticles = nullptr;
    RectTransform* psStart = nullptr;
    RectTransform* psEnd = nullptr;
    float dissolveDuration = 5.0f;

    // Height the bought parts fall from; the menu sets it to its car canvas's height.
    static inline float partDropHeight = 1080.0f;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;

    void Set();
    void SetUgrades();
    void ToggleRigidbodies(bool on);
    void LockCar();
    // On a map card: the lock flies off, then dust sweeps over the sheet as it dissolves.
    void UnlockAnimation(std::function<void()> onComplete);
    // Fits the parts bought since the upgrade window opened: parts fall into place, then
    // the car dips, drills and springs back.
    void AnimatePurchasedUpgrades(const std::map<CarUpgrade, int>& purchased, int carID);

    Sequence GetCarDownAnimation();
    Tween GetTurboAnimation(int count);
    Tween GetWeaponAnimation(int count);
    Tween GetTireAnimation(float delay);
    Tween GetArmorAnimation(int index);
    Sequence GetArmorAnimations(int count, int carID);

    bool IsAnimating() const;
    const std::string& WheelSpriteName(size_t wheel) const { return wheelSpriteNames.at(wheel); }

private:
    int Level(CarUpgrade kind) const;
    void SetWheelPictures();
    void AdjustWheelsForCar();
    void SetWheelAnchors();
    void CaptureRestingPose();
    void RestoreRestingPose();
    Tween DropPart(RectTransform& part);
    std::vector<Rigidbody2D*> Bodies() const;
    void ShowLock(bool shown);
    void SweepSheet(std::function<void()> onComplete);
    static Rigidbody2D* BodyOf(GameObject* piece);

    struct Pose {
        RectTransform* rect;
        Vector2 anchoredPosition;
        float rotation;
    };
    bool poseCaptured = false;
    std::vector<Pose> restingPose;
    std::vector<Pose> lockPose;
    std::vector<Vector2> wheelNativeSizes;
    std::vector<std::string> wheelSpriteNames;
};

} // namespace dh
