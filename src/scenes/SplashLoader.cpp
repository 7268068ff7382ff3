/*
 * Sets up the language, frame rate and physics step, plays the logo animation and then opens the
 * first scene. Awake picks the language before Start applies the rates and launches the coroutine.
 * With or without a logo, control ends in LoadFirstScene, which chooses between tutorial and menu.
 */
#include "scenes/SplashLoader.h"

#include "core/GameController.h"
#include "core/GameDataManager.h"
#include "localization/TextManager.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"
#include "platform/tween/WTween.h"
#include "platform/ui/UIImage.h"
#include "scenes/SceneController.h"
#include "scenes/SceneLoader.h"

namespace dh {

DH_REGISTER_COMPONENT(SplashLoader);

int SplashLoader::FrameRateForMemory(int systemMemoryMB)
{
    return systemMemoryMB >= highMemoryMB ? frameRate : lowMemoryFrameRate;
}

void SplashLoader::ReadProperties(PropertyReader& reader)
{
    reader.Ref("sceneLoader", sceneLoader);
    reader.Ref("logo", logo);
    reader.Ref("audioSource", audioSource);
}

void SplashLoader::Awake() { TextManager::InitLanguage(); }

void SplashLoader::Start()
{
    // Where the start-up objects came first, their start-up has already erased the store
    // of a pending tutorial; erasing it again would wipe what they wrote since (the quests).
    if (!GameController::I) GameDataManager::LoadTutorial();
    Application::SetTargetFrameRate(FrameRateForMemory(Application::SystemMemorySize()));
    Time::fixedDeltaTime = physicsStep;
    StartCoroutine(LogoAnimation());
}

// Timings are real time: nothing may hold the start of the game.
Routine SplashLoader::LogoAnimation()
{
    co_await WaitRealtime(0.3f);
    if (audioSource && audioSource->clip()) audioSource->PlayOneShot(audioSource->clip(), 0.5f);
    const bool showTutorial = Prefs::Current().GetBool("showTutorial", true);
    // The scene is opened by the last logo tween's completion, so without a logo it has to be
    // loaded directly.
    if (!logo) {
        Log::Warning("splash: no logo to show");
        LoadFirstScene(showTutorial);
        co_return;
    }
    // All delays count from here: the logo grows and fades in from 0.3 to 1.1 seconds, holds, and
    // fades out from 1.75 to 2.35.
    WTween::Scale(logo->transform(), 0.8f, 0.8f).SetDelay(0.3f).SetUpdate(true);
    WTween::Fade(*logo, 1.0f, 0.8f).SetDelay(0.3f).SetUpdate(true);
    WTween::Fade(*logo, 0.0f, 0.6f).SetDelay(1.75f).SetUpdate(true).OnComplete([this, showTutorial] {
        LoadFirstScene(showTutorial);
    });
}

void SplashLoader::LoadFirstScene(bool showTutorial)
{
    // Set before the loader starts, because it takes its target from this shared string.
    SceneController::sceneToLoad = showTutorial ? std::string(GameController::tutorialScene) : std::string(SceneController::menuScene);
    if (sceneLoader) sceneLoader->LoadScene();
    else SceneManager::LoadScene(SceneController::sceneToLoad);
}

} // namespace dh
