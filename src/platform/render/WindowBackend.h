#pragma once
#include "platform/render/SdlBackend.h"

struct SDL_Window;

namespace dh {

// A resizable landscape window with the hardware renderer and vsync.
class WindowBackend : public SdlBackend {
public:
    WindowBackend(const char* title, int width, int height);
    ~WindowBackend() override;

    bool ok() const { return sdlRenderer() != nullptr; }

protected:
    void Present() override;

private:
    SDL_Window* window = nullptr;
    bool videoStarted = false;
};

} // namespace dh
