/*
 * Draws the loaded scenes and the overlays into a backend, once per frame from the game loop or on
 * demand for a screenshot. Init picks the backend and adds the loop hook; RenderFrame and
 * SaveScreenshot both go through RenderInto, which builds the draw list, lets the overlays add to
 * it and hands it to the backend. All of them share the one State, including its draw list and
 * sort buffer, so one render must finish before another begins.
 */
#include "platform/render/RenderSystem.h"


#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/loop/GameLoop.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Image.h"
#include "platform/render/NullBackend.h"
#include "platform/render/RenderService.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/WindowBackend.h"
#include "platform/scene/SceneManager.h"

namespace dh {

namespace {

// One visible renderer with its depth and image read once, so that sorting does not ask for them
// at each comparison.
struct SortEntry {
    const Renderer* renderer;
    float depth;
    const Image* image;
    size_t sequence;
};

struct OverlayEntry {
    int id;
    int order;
    RenderSystem::Overlay draw;
};

struct State {
    std::unique_ptr<RenderBackend> backend;
    DrawList frameList;
    int hook = -1;
    std::vector<OverlayEntry> overlays;
    int nextOverlayId = 1;
    Vector2Int shotSize{RenderSystem::ScreenshotWidth, RenderSystem::ScreenshotHeight};
    std::vector<SortEntry> sorted;  // kept between frames for its capacity
};

// Never destroyed at exit: by then the window that owns the renderer may be gone with SDL.
// The runner calls Shutdown() while both still exist.
State& Current()
{
    static State* state = new State;
    return *state;
}

uint32_t ImageOrder(const Image* image) { return image ? image->id() : 0; }

// Layer decides first, then order, then depth, where the larger z draws earlier: z 5 comes before
// z 1 and ends up underneath. Grouping by image comes after these, so it cannot change the
// layering they set. The sequence settles remaining ties, because std::sort does not keep equal
// entries in order.
bool DrawsBefore(const SortEntry& a, const SortEntry& b)
{
    if (a.renderer->sortingLayer != b.renderer->sortingLayer) return a.renderer->sortingLayer < b.renderer->sortingLayer;
    if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    // Ids, not addresses: the same scene must draw the same way on every run.
    if (a.image != b.image) return ImageOrder(a.image) < ImageOrder(b.image);
    return a.sequence < b.sequence;
}

void SyncScreenSize()
{
    State& state = Current();
    if (!state.backend) return;
    // A target that reports size 0 still gives a 1 x 1 screen, so an aspect ratio taken from it
    // stays finite.
    Screen::width = std::max(1, state.backend->width());
    Screen::height = std::max(1, state.backend->height());
}

} // namespace

void RenderSystem::Init(SDL_Window* window, Vector2Int headlessSize)
{
    // Clearing first lets Init run again: the old hook goes, and the old backend is destroyed
    // before another is made for the window.
    Shutdown();
    State& state = Current();
    // This size serves both the null backend and later screenshots, so it is stored even when
    // there is a window.
    state.shotSize = headlessSize;
    if (window) {
        auto drawn = std::make_unique<WindowBackend>(window);
        if (drawn->ok()) {
            state.backend = std::move(drawn);
        } else {
            Log::Error("the window has no renderer, drawing nothing");
        }
    }
    // Reached without a window and also when the window's backend failed, so a backend exists from
    // here on.
    if (!state.backend) state.backend = std::make_unique<NullBackend>(state.shotSize.x, state.shotSize.y);
    SyncScreenSize();
    state.hook = GameLoop::AddHook(GameLoop::Stage::Render, [] { RenderFrame(); });
    // A window draws every frame: a scene's art is read behind its loading screen, and what
    // no loaded scene names is let go. Headless runs read a page only for a saved frame.
    if (dynamic_cast<WindowBackend*>(state.backend.get())) SceneManager::SetAssetHooks({SpriteAtlas::Preload, SpriteAtlas::ReleaseAllBut});
}

void RenderSystem::Shutdown()
{
    State& state = Current();
    // A hook of -1 means none is installed, which makes a repeated call, or one before Init,
    // harmless. Overlays are left registered.
    if (state.hook >= 0) GameLoop::RemoveHook(state.hook);
    state.hook = -1;
    SceneManager::SetAssetHooks({});
    state.backend.reset();
}

bool RenderSystem::Initialised() { return Current().backend != nullptr; }

RenderBackend* RenderSystem::Backend() { return Current().backend.get(); }

void RenderSystem::RenderFrame()
{
    State& state = Current();
    if (!state.backend) return;
    // The target may have changed size since the last frame, and the camera's aspect follows
    // Screen, so this comes before rendering.
    SyncScreenSize();
    RenderInto(*state.backend);
}

int RenderSystem::AddOverlay(int order, Overlay overlay)
{
    State& state = Current();
    auto& overlays = state.overlays;
    // The upper bound puts a new overlay behind those of equal order, so equals draw in the order
    // they were added.
    const auto at = std::upper_bound(overlays.begin(), overlays.end(), order,
                                     [](int value, const OverlayEntry& entry) { return value < entry.order; });
    overlays.insert(at, {state.nextOverlayId, order, std::move(overlay)});
    return state.nextOverlayId++;
}

void RenderSystem::RemoveOverlay(int id)
{
    std::erase_if(Current().overlays, [id](const OverlayEntry& entry) { return entry.id == id; });
}

void RenderSystem::RenderInto(RenderBackend& backend)
{
    State& state = Current();
    const Camera* camera = Camera::main();
    const int w = backend.width(), h = backend.height();
    if (camera) {
        BuildDrawList(state.frameList, *camera, w, h);
    } else {
        // Without a main camera the list is still begun, at scale 1, so overlays appear over a
        // black background.
        state.frameList.Begin({}, 1.0f, 0.0f, w, h);
    }
    if (!state.overlays.empty()) {
        // A copy: an overlay may add or remove overlays.
        const std::vector<OverlayEntry> overlays = state.overlays;
        // An overlay removed during this loop is still drawn in this frame, and one added waits
        // for the next.
        for (const OverlayEntry& entry : overlays) entry.draw(state.frameList);
    }
    backend.Draw(state.frameList, camera ? camera->backgroundColor : Color::Black());
}

void RenderSystem::BuildDrawList(DrawList& list, const Camera& camera, int width, int height)
{
    const float size = std::max(camera.orthographicSize, 1e-4f);
    // The orthographic size is half the view's height in world units: size 5 in a 1080 pixel
    // target gives 1080 / 10 = 108 pixels per unit. The floor above keeps this finite.
    list.Begin(camera.transform().position(), height / (2.0f * size), camera.transform().rotation(), width, height);
    // The aspect comes from the target being drawn, not from Screen, so culling matches the list's
    // own size.
    const Rect view = camera.ViewBounds(static_cast<float>(width) / std::max(height, 1));
    list.SetView(view);

    std::vector<SortEntry>& entries = Current().sorted;
    // Must come before any use: the entries left from the previous build may point to renderers
    // that are gone.
    entries.clear();
    for (const auto& scene : SceneManager::LoadedScenes()) {
        const RenderService* service = scene->FindService<RenderService>();
        if (!service) continue;
        for (const Renderer* renderer : service->Renderers()) {
            if (!renderer->bounds().Overlaps(view)) continue;
            // The count before insertion serves as the sequence number: the first entry gets 0,
            // the next 1.
            entries.push_back({renderer, renderer->transform().position().z, renderer->BatchImage(), entries.size()});
        }
    }
    std::sort(entries.begin(), entries.end(), DrawsBefore);
    for (const SortEntry& entry : entries) entry.renderer->Draw(list);
}

bool RenderSystem::SaveScreenshot(const std::string& path)
{
    const auto start = std::chrono::steady_clock::now();
    // The camera's aspect follows the screen: frame the shot as the saved image is.
    const int savedWidth = Screen::width, savedHeight = Screen::height;
    const Vector2Int size = Current().shotSize;
    Screen::width = size.x;
    Screen::height = size.y;
    SoftwareBackend software(size.x, size.y);
    bool saved = software.ok();
    if (saved) {
        RenderInto(software);
        saved = software.SavePng(path);
    }
    // Restored whether or not the shot succeeded, so the running game gets its own screen size
    // back.
    Screen::width = savedWidth;
    Screen::height = savedHeight;
    if (saved) {
        const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        Log::Info("screenshot " + path + " saved in " + std::to_string(static_cast<int>(std::lround(ms))) + " ms");
    }
    // A failure is passed on through the result only; the log line above is for success.
    return saved;
}

} // namespace dh
