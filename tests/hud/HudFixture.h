/*
 * Gives HUD tests a loaded section and short ways to reach its HUD, its results screen and the
 * touch input. A test calls LoadSection first, since Hud and Results dereference singletons that
 * LoadSection checks after loading. Touches are aimed at the centre of a component, so tests need
 * no screen coordinates.
 */
#pragma once
#include <string>

#include "hud/LevelUIController.h"
#include "hud/ResultScreenController.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "vehicle/RunFixture.h"

namespace dh::test {

// A real section scene with the run rig's HUD and results screen, on a 16:9 screen.
class HudFixture : public RunFixture {
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        Screen::width = 1920;
        Screen::height = 1080;
    }

    void TearDown() override
    {
        // A test may have changed the screen size, so it is put back before the base fixture
        // clears up.
        Screen::width = 1920;
        Screen::height = 1080;
        RunFixture::TearDown();
    }

    void LoadSection(int level, int section)
    {
        // The ids are stored before the load and must agree with the scene name: level 1 and
        // section 2 go with lvl_1_2.
        GameDataManager::I->SetActualLevelID(level);
        GameDataManager::I->SetActualSectionID(section);
        SceneManager::LoadScene("lvl_" + std::to_string(level) + "_" + std::to_string(section));
        Step(3);
        // A failed assertion leaves LoadSection but not the test that called it, so the test goes
        // on to its next line.
        ASSERT_NE(LevelUIController::I, nullptr);
        ASSERT_NE(ResultScreenController::I, nullptr);
    }

    // The singleton is looked up on each call, so after a scene load this gives the current HUD,
    // whereas a reference taken earlier may belong to the former scene.
    LevelUIController& Hud() { return *LevelUIController::I; }
    ResultScreenController& Results() { return *ResultScreenController::I; }

    // The component's object must have a RectTransform. Its centre is taken in local space and
    // then transformed, so anchors, parents and scale are accounted for.
    static Vector2 CentreOf(const Component& c)
    {
        const RectTransform& rect = *c.gameObject().rectTransform();
        return rect.TransformPoint(rect.rect().center());
    }
    // The finger number identifies the touch: different numbers can be held at once, and FingerUp
    // needs the number given to FingerDown.
    void FingerDown(int finger, const Component& c) { Input::InjectPointerDown(finger, CentreOf(c)); }
    void FingerUp(int finger, const Component& c) { Input::InjectPointerUp(finger, CentreOf(c)); }
};

} // namespace dh::test
