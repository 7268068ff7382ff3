#include "scenes/SceneController.h"

#include "core/GameController.h"
#include "platform/app/AppRunner.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"

namespace dh {

namespace {
// The bool exists only so that the step is registered during static initialisation.
const bool runSceneLoaderAtStartUp = (AppRunner::AddStartUpStep([] { SceneController::InstallRunSceneLoader(); }), true);
} // namespace

void SceneController::LoadScene(std::string_view target, LoadingScene loadingScene)
{
    sceneToLoad = std::string(target);
    // In the background like what it loads: its own art is read before it shows, so its first
    // frame draws at once (the scene it replaces stays up under its fader until then).
    switch (loadingScene) {
    case LoadingScene::MenuToGame: SceneManager::LoadSceneAsync(menuToGameLoadingScene); break;
    case LoadingScene::GameToMenu: SceneManager::LoadSceneAsync(gameToMenuLoadingScene); break;
    default: Log::Warning("SceneController: no loading scene " + std::to_string(static_cast<int>(loadingScene)));
    }
}

void SceneController::InstallRunSceneLoader()
{
    GameController::loadRunScene = [](const std::string& sceneName) { LoadScene(sceneName, LoadingScene::MenuToGame); };
}

void SceneController::Reset()
{
    sceneToLoad.clear();
    GameController::loadRunScene = nullptr;
}

} // namespace dh
