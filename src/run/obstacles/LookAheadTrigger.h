#pragma once
#include "run/obstacles/ViewEdgeArea.h"

namespace dh {

// The camera's look-ahead just beyond the view's right edge: spawners fire before their
// markers come into sight.
class LookAheadTrigger : public ViewEdgeArea {
public:
    LookAheadTrigger();
};

} // namespace dh
