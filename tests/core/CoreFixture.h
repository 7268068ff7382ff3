#pragma once
#include <gtest/gtest.h>

#include "core/AchievementsManager.h"
#include "core/BalanceManager.h"
#include "core/GameController.h"
#include "core/GameDataManager.h"
#include "core/SoundManager.h"
#include "core/TableLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/MemoryPrefs.h"

namespace dh {

// A fresh in-memory store and the core's statics at their start values.
class CoreFixture : public ::testing::Test {
protected:
    // Before any member is built: members may load the authored tables.

    void SetUp() override
    {
        Prefs::SetCurrent(&prefs);
        SceneManager::Reset();
        GameController::ResetSharedState();
        // The switcher's hook, which a fresh game keeps: these tests set their own.
        GameController::loadRunScene = nullptr;
        prefs.DeleteAll();
    }
    void TearDown() override
    {
        SceneManager::Reset();
        Prefs::SetCurrent(nullptr);
    }

    // The store of a player past the tutorial.
    void LeaveTutorial()
    {
        GameDataManager::SetTutorial(false);
    }

    static const GameData& AuthoredTable()
    {
        static const GameData table = TableLoader::LoadGameData();
        return table;
    }

    MemoryPrefs prefs;
};

} // namespace dh
