/*
 * Keeps the ghost's on/off choice in Prefs and not in the component, so a toggle writes the stored
 * value and the off mark is then redrawn from it.
 */
#include "ghost/GhostSwitch.h"

#include "ghost/GhostRun.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"

namespace dh {

DH_REGISTER_COMPONENT(GhostSwitch);

bool GhostSwitch::IsOn() { return Prefs::Current().GetInt(GhostRun::kShowGhostKey, 1) != 0; }

void GhostSwitch::Set(bool on) { Prefs::Current().SetInt(GhostRun::kShowGhostKey, on ? 1 : 0); }

void GhostSwitch::ReadProperties(PropertyReader& reader)
{
    reader.Ref("button", button);
    reader.Ref("offMark", offMark);
}

void GhostSwitch::Awake()
{
    if (button) button->onClick.AddListener([this] { Toggle(); });
}

// Set is static and can change the value while this is hidden, so the mark is refreshed here too.
void GhostSwitch::OnEnable() { ShowState(); }

void GhostSwitch::Toggle()
{
    Set(!IsOn());
    ShowState();
}

void GhostSwitch::ShowState()
{
    if (offMark) offMark->SetActive(!IsOn());
}

} // namespace dh
