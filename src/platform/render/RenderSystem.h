#pragma once
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;

namespace dh {

class Camera;
class DrawList;
class RenderBackend;

struct Vector2Int {
    int x = 0;
    int y = 0;
};

// Owns the frame's backend and draws every loaded scene through the main camera in the
// loop's Render stage. Headless runs draw into the null backend and use the software
// backend only for the frames they save.
class RenderSystem {
public:
    static constexpr int ScreenshotWidth = 1920;
    static constexpr int ScreenshotHeight = 1080;

    // Draws into the window, or into the null backend when there is none (headless), from
    // the loop's Render stage. A window without any renderer is logged and drawn headless.
    // headlessSize is the screen a headless run pretends to have, and the saved frames' size.
    static void Init(SDL_Window* window, Vector2Int headlessSize = {ScreenshotWidth, ScreenshotHeight});
    static void Shutdown();
    static bool Initialised();
    static RenderBackend* Backend();

    // Draws the current frame into the active backend (the loop's Render stage does this).
    static void RenderFrame();
    // Renders the current frame with the software backend at 1920 x 1080 into a PNG.
    static bool SaveScreenshot(const std::string& path);

    // Drawing in pixels over the world (the interface canvases), lowest order first, after
    // every world renderer, in frames and screenshots alike. Returns an id for removal.
    using Overlay = std::function<void(DrawList& list)>;
    static int AddOverlay(int order, Overlay overlay);
    static void RemoveOverlay(int id);

    // The draw list of every loaded scene seen by camera in a width x height target.
    static void BuildDrawList(DrawList& list, const Camera& camera, int width, int height);
    // Draws the main camera's view into any backend (tests, benchmarks, screenshots).
    static void RenderInto(RenderBackend& backend);
};

} // namespace dh
