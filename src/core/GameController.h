#pragma once
#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace dh {

// The long-lived start-up object: loads every subsystem's saved state in order, starts runs
// and carries the flags that tell the menu how to open after a run.
class GameController : public Component {
public:
    static GameController* I;
    static bool isLevelUp;
    static bool justShowMap;
    // Loads a run scene through the menu-to-game loading screen; set by the scene switcher.
    // Unset, PlayGame loads the scene directly.
    static std::function<void(const std::string& sceneName)> loadRunScene;

    // Creates the objects that live for the whole application (progress store, then this),
    // before the first scene, whichever scene that is.
    static GameObject& CreatePersistentObjects();
    // The menu flags of a fresh game. loadRunScene stays: the scene switcher installs it from
    // a start-up step of its own, in no set order with the game's start.
    static void Reset();
    // Every shared static of the game (this, progress, currencies, sound, statistics) back
    // to a fresh game's values: at the game's start and in test fixtures.
    static void ResetSharedState();
    // Loads every subsystem's saved state: at start, and after the saved progress was replaced.
    static void RunStartUp();

    void Awake() override;
    void OnDestroy() override;

    void PlayGame();
    void PlayGame(const std::string& levelName);
    void PlayGame(int levelID, int sectionID);
    void ResetGameData();

    static std::string SectionSceneName(int levelID, int sectionID);
    // The scene the play button starts: the tutorial while it is pending, else the
    // player's current section.
    static std::string CurrentSectionScene();
    static constexpr const char* tutorialScene = "lvl_tutorial";
    static constexpr int tutorialCoinFloor = 50;
    // What a tutorial start leaves at least: the floor, or the first Fuel step of the
    // current car when that costs more, so the guided garage visit can always buy it.
    static int TutorialCoinFloor();

private:
    static void ApplyTutorialCoinFloor();
};

} // namespace dh
