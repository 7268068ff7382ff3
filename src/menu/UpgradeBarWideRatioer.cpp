/*
 * Reads the screen's aspect once on waking, pads both ends of the bar's layout group if the screen
 * is wide enough, and switches the group off a second later.
 */
#include "menu/UpgradeBarWideRatioer.h"

#include "platform/render/Screen.h"
#include "platform/routine/Routine.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutGroup.h"

namespace dh {

DH_REGISTER_COMPONENT(UpgradeBarWideRatioer);

// The comparison is strict and the product is truncated: an aspect equal to wideAspect gives 0,
// 2.0 gives 180 and 2.17 gives 195.
int UpgradeBarWideRatioer::SideMargin(float aspect) { return aspect > wideAspect ? static_cast<int>(aspect * marginPerAspect) : 0; }

void UpgradeBarWideRatioer::Awake()
{
    const int margin = SideMargin(Screen::aspect());
    auto* layout = gameObject().GetComponent<HorizontalLayoutGroup>();
    if (margin == 0 || !layout) return;
    layout->paddingLeft = static_cast<float>(margin);
    layout->paddingRight = static_cast<float>(margin);
    layout->SetEnabled(true);
    StartCoroutine(FreezeLayout());
}

Routine UpgradeBarWideRatioer::FreezeLayout()
{
    co_await WaitSeconds(1.0f);
    // Looked up again because the group found in Awake may be gone after the wait.
    if (auto* layout = gameObject().GetComponent<HorizontalLayoutGroup>()) layout->SetEnabled(false);
}

} // namespace dh
