/*
 * Gives the window an SDL renderer, trying the accelerated one with vsync first and software
 * second, and passes the result to the base class, which Present and the destructor then use
 * through it.
 */
#include "platform/render/WindowBackend.h"

#include <SDL.h>

#include <string>

#include "platform/log/Log.h"

namespace dh {

WindowBackend::WindowBackend(SDL_Window* window)
{
    SDL_SetWindowResizable(window, SDL_TRUE);
    SDL_Renderer* made = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!made) {
        Log::Warning(std::string("no hardware renderer, drawing in software: ") + SDL_GetError());
        made = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!made) Log::Error(std::string("cannot make a renderer: ") + SDL_GetError());
    // info is filled only when the call returns 0, so its name is read after both checks.
    SDL_RendererInfo info;
    if (made && SDL_GetRendererInfo(made, &info) == 0) Log::Info(std::string("window renderer: ") + info.name);
    SetRenderer(made);
    readPagesInBackground = true;
}

WindowBackend::~WindowBackend() { DestroyRenderer(); }

void WindowBackend::Present() { SDL_RenderPresent(sdlRenderer()); }

} // namespace dh
