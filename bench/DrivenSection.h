// A section of the game on autopilot for bench programs: lvl_1_1 with its tuned first car and
// a few seconds of driving behind it, so what is measured is a frame of a run under way.
#pragma once

#include <box2d/box2d.h>

#include "app/Autopilot.h"
#include "core/GameController.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/physics/Box2DAccess.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/MemoryPrefs.h"

namespace dh::bench {

class DrivenSection {
public:
    static constexpr int warmUpFrames = 300;

    DrivenSection()
    {
        HeadlessRunner::ResetRuntime();
        Prefs::SetCurrent(&prefs);
        prefs.SetInt("showTutorial", 0);
        prefs.SetIntArray("car0", {8, 3, 3, 3, 8, 3, 6, 6});
        GameController::CreatePersistentObjects();
        SceneManager::LoadScene("lvl_1_1");
        Autopilot::Install();
        runner.Step(warmUpFrames);
    }
    ~DrivenSection()
    {
        Autopilot::Uninstall();
        HeadlessRunner::ResetRuntime();
        Prefs::SetCurrent(nullptr);
    }
    DrivenSection(const DrivenSection&) = delete;
    DrivenSection& operator=(const DrivenSection&) = delete;

    void Frame() const { runner.Step(1); }
    b2World& World() const { return Box2DAccess::World(SceneManager::ActiveScene().Service<PhysicsWorld>()); }

private:
    MemoryPrefs prefs;
    HeadlessRunner runner;
};

} // namespace dh::bench
