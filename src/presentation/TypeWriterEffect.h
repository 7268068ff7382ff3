#pragma once
#include "platform/scene/Component.h"

namespace dh {

// Starts its text hidden, for whoever types it in character by character.
class TypeWriterEffect : public Component {
public:
    void Start() override;
};

} // namespace dh
