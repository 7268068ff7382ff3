/*
 * Fires the turbo lesson once, when a solid body enters the box that Awake builds from the size
 * read earlier. The entry handler then drives the level HUD: slow motion first, then the hint
 * text, then the button.
 */
#include "run/TurboTutorialTrigger.h"

#include "hud/DriveButton.h"
#include "hud/LevelUIController.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"
#include "run/TriggerArea.h"

namespace dh {

void TurboTutorialTrigger::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadSize(reader, "size", size);
}

void TurboTutorialTrigger::Awake() { TriggerArea::Add(gameObject(), size); }

void TurboTutorialTrigger::OnTriggerEnter2D(Collider2D& other)
{
    // Other areas (the camera's look-ahead) overlap it without entering.
    if (triggered || other.isTrigger()) return;
    // Set before the HUD check, so an entry without a HUD still uses the trigger up.
    triggered = true;
    LevelUIController* hud = LevelUIController::I;
    if (!hud) return;
    Log::Info("tutorial: the turbo is shown");
    hud->SlowMotionEffect();
    // Without a turbo button the text is still requested, just with no target.
    hud->AnimateTextWithFade(0.0f, hud->turboButton ? hud->turboButton->gameObject().rectTransform() : nullptr, hud->turboHoldText);
    hud->RevealTurboButton(0.4f);
}

DH_REGISTER_COMPONENT(TurboTutorialTrigger);

} // namespace dh
