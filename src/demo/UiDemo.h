#pragma once
#include "platform/scene/Component.h"

namespace dh {

class AudioSource;
class RectTransform;
class Scene;
class UIImage;

// The interface showcase: a menu with coin and gem counters whose supply window slides in
// over a dimmed backdrop (two buttons, a volume slider, a strip of cards, a progress bar,
// rich text). The window ignores taps while it moves.
class UiDemo : public Component {
public:
    RectTransform* window = nullptr;
    UIImage* backdrop = nullptr;
    AudioSource* sounds = nullptr;

    static constexpr float BackdropAlpha = 0.65f;

    void Open();
    void Close();
    bool Moving() const;
};

void BuildUiDemo(Scene& scene);

} // namespace dh
