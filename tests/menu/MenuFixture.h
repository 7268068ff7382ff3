/*
 * Drives the real menu scene headless, one frame at a time. SetUp clears the static state of the
 * menu classes on top of what CoreFixture prepares. OpenMenu then writes the save, creates the
 * persistent objects, loads the scene and steps the runner until the menu reports itself ready.
 * Only after that do the accessors have singletons to dereference, so a test calls OpenMenu before
 * using them.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/CoreFixture.h"
#include "localization/TextManager.h"
#include "menu/CarUIObject.h"
#include "map/MapController.h"
#include "menu/MenuController.h"
#include "menu/UpgradePanelController.h"
#include "menu/UpgradeUIObject.h"
#include "menu/UpgradeWindow.h"
#include "platform/input/Input.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/random/Random.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "scenes/SceneController.h"

namespace dh::test {

// The real menu scene for a player past the tutorial, on a 16:9 screen.
class MenuFixture : public CoreFixture {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        HeadlessRunner::ResetRuntime();
        TextManager::Reset();
        SceneController::Reset();
        MenuController::Reset();
        UpgradePanelController::Reset();
        MapController::Reset();
        // A fixed seed gives every test the same random sequence.
        Random::InitState(3);
        Screen::width = 1920;
        Screen::height = 1080;
    }

    void TearDown() override
    {
        HeadlessRunner::ResetRuntime();
        Screen::width = 1920;
        Screen::height = 1080;
        CoreFixture::TearDown();
    }

    // Loads the menu and waits until it has entered one of its three ways.
    void OpenMenu(int coins = 2000)
    {
        LeaveTutorial();
        // The coins go into the store before the persistent objects are created, because the
        // start-up takes the balance from there.
        prefs.SetInt("coins", coins);
        GameController::CreatePersistentObjects();
        SceneManager::LoadScene("menu");
        // Stops at the first frame on which the menu is ready and gives up after 30.
        for (int frame = 0; frame < 30 && !Entered(); ++frame) runner.Step();
        ASSERT_TRUE(Entered()) << "the menu never finished its set-up";
        runner.StepSeconds(0.5f);
    }
    static bool Entered() { return MenuController::I && MenuController::I->elementsInited >= 2; }

    void Tap(const std::string& name)
    {
        // A failed assertion leaves only this helper, so the frame is not stepped but the calling
        // test carries on.
        ASSERT_TRUE(Input::Tap(name)) << name;
        runner.Step();
    }
    void Back()
    {
        Input::PressBack();
        runner.Step();
    }

    MenuController& Menu() { return *MenuController::I; }
    UpgradeWindow& Window() { return *UpgradeWindow::I; }
    UpgradePanelController& Panel() { return *UpgradePanelController::I; }
    // Dereferences without a check, so the panel must hold a card of this kind.
    UpgradeUIObject& Card(CarUpgrade kind) { return *Panel().GetUpgradeUIObject(kind); }
    CarUIObject& GarageCar() { return *Menu().GetCarUIObject(GameDataManager::I->CarID()); }
    static bool Shown(const RectTransform* window) { return window && window->gameObject().activeSelf(); }
    static int Level(CarUpgrade kind) { return GameDataManager::I->GetCarUpgradeLevel(GameDataManager::I->CarID(), kind); }

    HeadlessRunner runner;
};

} // namespace dh::test
