#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UIEvent.h"

namespace dh {

class ScrollRect;

// Pages a horizontal scroll view: a released drag settles on the nearest child of the
// content (or the next one when flicked), eased into place.
class ScrollSnap : public Component, public PointerHandler {
public:
    float snapDuration = 0.25f;
    float flickSpeed = 800.0f;  // canvas units per second that count as a flick
    UIEvent<int> onPageChanged;

    int CurrentPage() const { return page; }
    int PageCount() const;
    void GoToPage(int index, bool animate = true);

    void Awake() override;
    bool WantsDrag() const override { return true; }
    void OnBeginDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    // The content x that puts child index at the view's left edge.
    float PageX(int index) const;
    int NearestPage() const;

    ScrollRect* scroll = nullptr;
    int page = 0;
};

} // namespace dh
