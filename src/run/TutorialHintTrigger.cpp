/*
 * Shows a hold hint for one driving button when the car enters, and takes it down again after a
 * delay. Both steps go through the level HUD and name the same control.
 */
#include "run/TutorialHintTrigger.h"

#include "core/Layers.h"
#include "hud/LevelUIController.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/tween/WTween.h"
#include "run/AuthoredValues.h"
#include "run/TriggerArea.h"

namespace dh {

void TutorialHintTrigger::ReadProperties(PropertyReader& reader)
{
    reader.Read("control", control);
    reader.Read("seconds", seconds);
    AuthoredValues::ReadSize(reader, "size", size);
}

void TutorialHintTrigger::Awake() { TriggerArea::Add(gameObject(), size); }

void TutorialHintTrigger::OnTriggerEnter2D(Collider2D& other)
{
    // Unlike the turbo area, this one also checks the layer, so a crate rolling in does not spend
    // the hint.
    if (triggered || other.isTrigger() || other.layer() != Layers::CAR) return;
    triggered = true;
    Log::Info("tutorial: hold " + control);
    if (!LevelUIController::I) return;
    LevelUIController::I->ShowHoldHint(control);
    // Past the place it was meant for, an unused hint only clutters the screen.
    WTween::DelayedCall(seconds, [this] {
        // The HUD is looked up afresh, as it may have gone during the delay.
        if (LevelUIController::I) LevelUIController::I->HideHoldHint(control);
    }).SetUpdate(true).SetTarget(*this);
}

DH_REGISTER_COMPONENT(TutorialHintTrigger);

} // namespace dh
