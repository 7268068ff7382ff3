#include "platform/render/WindowBackend.h"

#include <SDL.h>

#include <string>

#include "platform/log/Log.h"

namespace dh {

WindowBackend::WindowBackend(const char* title, int width, int height)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("cannot start video: ") + SDL_GetError());
        return;
    }
    videoStarted = true;
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("cannot open the window: ") + SDL_GetError());
        return;
    }
    SDL_Renderer* made = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!made) {
        Log::Warning(std::string("no hardware renderer, drawing in software: ") + SDL_GetError());
        made = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!made) Log::Error(std::string("cannot make a renderer: ") + SDL_GetError());
    SetRenderer(made);
}

WindowBackend::~WindowBackend()
{
    DestroyRenderer();
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowBackend::Present() { SDL_RenderPresent(sdlRenderer()); }

} // namespace dh
