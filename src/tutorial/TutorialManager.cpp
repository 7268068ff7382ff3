/*
 * Runs the garage hints: each step puts the previous bouncing targets back, then sets its own
 * target hopping. The card and Play steps also aim the spotlight, which then follows its target
 * every frame. The list of bounces holds each target with its resting position, and the tweens
 * share one id, so a step can end them all without knowing which ran before. Targets are held as
 * plain pointers and must outlive their bounce.
 */
#include "tutorial/TutorialManager.h"

#include <algorithm>

#include "menu/MenuController.h"
#include "menu/UpgradeUIObject.h"
#include "menu/UpgradeWindow.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/WTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "presentation/UIAnimation.h"

namespace dh {

DH_REGISTER_COMPONENT(TutorialManager);

TutorialManager* TutorialManager::I = nullptr;

namespace {

constexpr const char* bounceId = "TutorialBounce";

// Passes null through, so a step whose menu or button is absent starts no bounce.
RectTransform* RectOf(Component* component) { return component ? component->gameObject().rectTransform() : nullptr; }

} // namespace

void TutorialManager::ReadProperties(PropertyReader& reader)
{
    reader.Ref("spotlight", spotlight);
    reader.Ref("dark", dark);
}

void TutorialManager::Awake() { I = this; }

void TutorialManager::OnDestroy()
{
    if (I == this) I = nullptr;
}

void TutorialManager::LateUpdate() { FollowLit(); }

void TutorialManager::Step_StartJumpingUpgradeCard()
{
    StopBounces();
    Log::Info("tutorial: the upgrade card bounces");
    RectTransform* card = RectOf(MenuController::I ? MenuController::I->tutorialUpgradeUIOBject : nullptr);
    Light(card);
    StartBounce(card);
}

// Does not move the light, which stays on whatever an earlier step lit.
void TutorialManager::Step_StartJumpingUpgradeBuyButton()
{
    StopBounces();
    Log::Info("tutorial: the buy button bounces");
    StartBounce(RectOf(UpgradeWindow::I ? UpgradeWindow::I->buyButton : nullptr));
}

void TutorialManager::Step_StartJumpingPlayButton()
{
    StopBounces();
    Log::Info("tutorial: the play button bounces");
    MenuController* menu = MenuController::I;
    RectTransform* play = RectOf(menu ? menu->playBtn : nullptr);
    // Lowered before StartBounce, so the lowered place is recorded as the rest.
    if (play) play->anchoredPosition.y -= playButtonDrop;
    // The holder stays put while the button hops and slides in with it.
    Light(menu && menu->playBtnBg ? menu->playBtnBg : play);
    StartBounce(play);
}

bool TutorialManager::IsBouncing(const RectTransform* target) const
{
    return std::any_of(bounces.begin(), bounces.end(), [target](const Bounce& b) { return b.target == target; });
}

// A bounce stopped half-way would leave its button off its place: each goes back to rest.
void TutorialManager::StopBounces()
{
    // The tweens die before the positions are restored, or a live one could move its target off
    // again.
    WTween::Kill(TweenTag(bounceId));
    for (const Bounce& b : bounces) b.target->anchoredPosition = b.rest;
    bounces.clear();
}

void TutorialManager::StartBounce(RectTransform* target)
{
    if (!target) return;
    // The rest is taken before the tween starts to move the target.
    bounces.push_back({target, target->anchoredPosition});
    // No swing past the rest and no vibration: one hop a second, for as long as it waits.
    WTween::PunchAnchorPos(*target, bounce, bounceSeconds, 0, 0.0f).SetLoops(-1).SetUpdate(true).SetId(bounceId);
}

void TutorialManager::Light(RectTransform* target)
{
    lit = target;
    if (!spotlight || !dark) return;
    // The fade runs only when the spotlight comes on; later steps just move the hole.
    if (!spotlight->gameObject().activeSelf()) {
        spotlight->gameObject().SetActive(true);
        UIAnimation::FadeInImage(*dark, {dark->color.r, dark->color.g, dark->color.b, 1.0f}, 0.0f, darkAlpha);
    }
    FollowLit();
}

// The hole is the lit thing's rect and a margin for its glow, wherever it moves.
void TutorialManager::FollowLit()
{
    if (!lit || !spotlight) return;
    const Rect r = lit->rect();
    // Two opposite corners in world space give the centre and size, whatever the target's own
    // scale.
    const Vector2 lo = lit->TransformPoint({r.x, r.y}), hi = lit->TransformPoint({r.xMax(), r.yMax()});
    const float scale = spotlight->lossyScale().x;
    if (scale <= 0.0f) return;
    spotlight->SetPosition({(lo.x + hi.x) / 2.0f, (lo.y + hi.y) / 2.0f, spotlight->position().z});
    // World size is divided by the spotlight's scale to get its own units, and the margin is added
    // on both sides. A target 200 wide at scale 2 gives 200 / 2 + 48 = 148.
    spotlight->sizeDelta = {std::abs(hi.x - lo.x) / scale + 2.0f * spotlightMargin, std::abs(hi.y - lo.y) / scale + 2.0f * spotlightMargin};
}

} // namespace dh
