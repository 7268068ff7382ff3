#pragma once
#include <string>
#include <string_view>

namespace dh {

// Moves between the menu and the runs through the matching loading scene, which loads
// the target in the background while it shows a progress bar and a tip.
class SceneController {
public:
    enum class LoadingScene { MenuToGame = 0, GameToMenu = 1 };

    // The scene the next loading screen loads.
    static inline std::string sceneToLoad;
    static constexpr std::string_view menuToGameLoadingScene = "menuToGameLoadingScene";
    static constexpr std::string_view gameToMenuLoadingScene = "gameToMenuLoadingScene";
    static constexpr std::string_view menuScene = "menu";

    // Remembers the target and switches at once to the loading scene of that direction.
    static void LoadScene(std::string_view target, LoadingScene loadingScene);
    // Every run the game starts goes through the menu-to-game loading scene.
    static void InstallRunSceneLoader();

    static void Reset();
};

} // namespace dh
