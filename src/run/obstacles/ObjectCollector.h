#pragma once
#include "run/obstacles/ViewEdgeArea.h"

namespace dh {

// The area that trails the view's left edge: obstacles, zombies and beam crates left
// behind are switched off; a geyser only falls silent.
class ObjectCollector : public ViewEdgeArea {
public:
    ObjectCollector();
    void OnTriggerEnter2D(Collider2D& other) override;
};

} // namespace dh
