#pragma once
#include "platform/render/SdlBackend.h"

struct SDL_Window;

namespace dh {

// Draws into the game's window (made resizable) with the hardware renderer and vsync,
// or SDL's software one where no hardware renderer exists. The window stays its owner's.
class WindowBackend : public SdlBackend {
public:
    explicit WindowBackend(SDL_Window* window);
    ~WindowBackend() override;

    bool ok() const { return sdlRenderer() != nullptr; }

protected:
    void Present() override;
};

} // namespace dh
