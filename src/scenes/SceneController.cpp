/*
 * Sends scene changes through a loading scene: the target's name is left in a static string and
 * the loading scene's SceneLoader picks it up. A start-up step installs the same route as
 * GameController's hook for starting runs.
 */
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
    switch (loadingScene) {
    case LoadingScene::MenuToGame: SceneManager::LoadScene(menuToGameLoadingScene); break;
    case LoadingScene::GameToMenu: SceneManager::LoadScene(gameToMenuLoadingScene); break;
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
