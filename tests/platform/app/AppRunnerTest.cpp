#include <gtest/gtest.h>
#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/app/AppRunner.h"
#include "platform/app/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "support/TempDir.h"

namespace dh {
namespace {

std::vector<bool> focusSeen;

class FocusProbe : public Component {
public:
    void OnApplicationFocus(bool focused) override { focusSeen.push_back(focused); }
};

void Push(Uint32 type, Uint8 windowEvent = 0)
{
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
}

// The frame loop's side of SDL: focus changes reach components once each, every event
// reaches the input hooks, and a quit event ends the run after its frame.
TEST(AppRunnerTest, EventsReachFocusHooksAndHandlersAndQuitEndsTheRun)
{
    focusSeen.clear();
    std::vector<Uint32> handled;
    const int handler = AppRunner::AddEventHandler([&handled](const SDL_Event& e) { handled.push_back(e.type); });
    AppRunner::SetSceneStarter([](const std::string&) {
        GameObject::Create("Probe").AddComponent<FocusProbe>();
        Push(SDL_APP_WILLENTERBACKGROUND);
        Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST); // already unfocused: no second call
        Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
        Push(SDL_KEYDOWN);
        Push(SDL_QUIT);
        return true;
    });

    test::TempDir dir;
    Options options;
    options.headless = true;
    options.frames = 100;
    options.dataDir = dir.path;
    EXPECT_EQ(AppRunner(options).Run(), 0);
    AppRunner::SetSceneStarter(nullptr);
    AppRunner::RemoveEventHandler(handler);

    EXPECT_EQ(focusSeen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Application::IsFocused());
    EXPECT_NE(std::find(handled.begin(), handled.end(), Uint32{SDL_KEYDOWN}), handled.end());
    EXPECT_EQ(Time::frameCount, 1);
    EXPECT_EQ(Application::PersistentDataPath(), dir.path);
}

} // namespace
} // namespace dh
