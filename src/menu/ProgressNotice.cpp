/*
 * Shows one waiting line on the menu and hides it after a delay. The line is static, so text
 * announced in one scene survives until a later Start, which shows and clears it.
 */
#include "menu/ProgressNotice.h"

#include "localization/LString.h"
#include "localization/TextManager.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"

namespace dh {

DH_REGISTER_COMPONENT(ProgressNotice);

void ProgressNotice::Announce(std::string text) { pending = std::move(text); }

void ProgressNotice::ReadProperties(PropertyReader& reader)
{
    reader.Ref("panel", panel);
    reader.Ref("line", line);
    reader.Read("showSeconds", showSeconds);
}

void ProgressNotice::Start()
{
    // The store restores at most once, at start: the first menu tells it.
    const std::string restoredAt = Prefs::Current().RestoredBackupTime();
    if (!restoreAnnounced && !restoredAt.empty() && pending.empty()) {
        pending = TextManager::GetTextWithValue(LString::PROGRESS_RESTORED, restoredAt);
    }
    // Set even when another line was already waiting, so the restore message is then dropped, not
    // shown on a later menu.
    restoreAnnounced = restoreAnnounced || !restoredAt.empty();
    // Returning here leaves the line pending for a menu that has both objects.
    if (!panel || !line) return;
    panel->SetActive(!pending.empty());
    if (pending.empty()) return;
    line->text = pending;
    Log::Info("menu notice: " + pending);
    pending.clear();
    StartCoroutine(HideLater());
}

Routine ProgressNotice::HideLater()
{
    co_await WaitRealtime(showSeconds);
    panel->SetActive(false);
}

} // namespace dh
