#pragma once

namespace dh {

// A component that places its own or its children's rects (layout groups, size fitters);
// the canvas runs them before drawing, children's before their parents'.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void ApplyLayout() = 0;
};

} // namespace dh
