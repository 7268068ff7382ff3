/*
 * Gives vehicle and zombie tests a complete run without a window. SetUp clears the state that
 * outlives a test and creates the persistent objects; MakeRun then builds the ground, start,
 * finish and controllers and steps until the car exists. Tests move time with Step or Seconds and
 * reach the car through Car, which needs MakeRun to have been called first.
 */
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "core/GameController.h"
#include "core/GameDataManager.h"
#include "core/Layers.h"
#include "hud/LevelUIController.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/physics/ChainCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/time/Time.h"
#include "run/LevelController.h"
#include "run/RunReport.h"
#include "quests/QuestManager.h"
#include "vehicle/CarController.h"
#include "vehicle/CarLoader.h"

namespace dh::test {

// A headless run on a ground made of points: the progress store in memory, the car of
// the current car id placed at the start by a real run controller.
class RunFixture : public ::testing::Test {
protected:

    void SetUp() override
    {
        HeadlessRunner::ResetRuntime();
        // The store must be in place before anything below reads progress, and the persistent
        // objects come after the resets so that they start from cleared state.
        Prefs::SetCurrent(&prefs);
        prefs.DeleteAll();
        prefs.SetInt("showTutorial", 0);
        QuestManager::Clear();
        RunReport::Clear();
        GameController::ResetSharedState();
        LevelController::Reset();
        GameController::CreatePersistentObjects();
        GameDataManager::SetTutorial(false);
    }

    void TearDown() override
    {
        HeadlessRunner::ResetRuntime();
        // The store is a member and dies with the fixture, so the global pointer to it is dropped
        // first.
        Prefs::SetCurrent(nullptr);
    }

    // Ground through these points (left to right), the start at startX.
    LevelController& MakeRun(const std::vector<Vector2>& ground, float startX = 0.0f, float finishX = 1000.0f)
    {
        GameObject& terrain = GameObject::Create("Terrain");
        terrain.layer = Layers::ROAD;
        terrain.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
        // HeightAt relies on the points running left to right, while the collider receives them
        // right to left.
        std::vector<Vector2> reversed(ground.rbegin(), ground.rend());
        terrain.AddComponent<ChainCollider2D>().SetPoints(reversed);

        GameObject& start = GameObject::Create("Start");
        start.transform().SetPosition({startX, HeightAt(ground, startX) + 1.3f, 0.0f});
        GameObject& finish = GameObject::Create("Finish");
        finish.transform().SetPosition({finishX, HeightAt(ground, finishX), 0.0f});

        GameObject& rig = GameObject::Create("LevelController");
        auto& loader = rig.AddComponent<CarLoader>();
        loader.cars = {"cars/car_0"};
        loader.tutorialCar = "cars/tutorial_car";
        auto& run = rig.AddComponent<LevelController>();
        // References are filled in after AddComponent but before the Step below, whose frames
        // produce the car.
        run.startPosition = &start.transform();
        run.finishPosition = &finish.transform();
        run.levelUIController = &rig.AddComponent<LevelUIController>();
        Step(2);
        EXPECT_NE(run.carController, nullptr) << "the run has no car";
        return run;
    }

    // Interpolates on the first segment whose right end reaches x. Between (40, 0) and (80, 12), x
    // = 60 gives t = 0.5 and height 6. Left of the first point the first segment is extended;
    // right of the last point the last height is kept.
    static float HeightAt(const std::vector<Vector2>& ground, float x)
    {
        for (size_t i = 1; i < ground.size(); ++i) {
            if (x <= ground[i].x) {
                float t = (x - ground[i - 1].x) / (ground[i].x - ground[i - 1].x);
                return ground[i - 1].y + (ground[i].y - ground[i - 1].y) * t;
            }
        }
        return ground.back().y;
    }

    static std::vector<Vector2> Flat(float from = -50.0f, float to = 1000.0f) { return {{from, 0.0f}, {to, 0.0f}}; }

    void Step(int frames) { runner.Step(frames); }
    void Seconds(float seconds) { runner.StepSeconds(seconds); }
    CarController& Car() { return *LevelController::I->carController; }

    MemoryPrefs prefs;
    HeadlessRunner runner;
};

} // namespace dh::test
