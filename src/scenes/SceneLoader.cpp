/*
 * Runs a loading screen as one coroutine, which loads the target in the background, covers the
 * screen and lets the new scene in. The target comes from SceneController::sceneToLoad, so that
 * must be set before LoadScene is called. In single mode the finished scene is held back until the
 * fade-out is over; in additive mode it opens beside this one, which is then unloaded. A failed
 * load starts the coroutine again with the menu as its target.
 */
#include "scenes/SceneLoader.h"

#include <cmath>

#include "localization/TextManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"
#include "platform/tween/WTween.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "scenes/SceneController.h"

namespace dh {

DH_REGISTER_COMPONENT(SceneLoader);

namespace {

// The platform holds a replacing load here until it may switch.
constexpr float kHeldBackProgress = 0.9f;

bool Approximately(float a, float b) { return std::fabs(a - b) < 1e-6f; }

} // namespace

void SceneLoader::ReadProperties(PropertyReader& reader)
{
    reader.Read("loadOnStart", loadOnStart);
    reader.Ref("loadingIcon", loadingIcon);
    reader.Ref("loadingText", loadingText);
    reader.Ref("progressBar", progressBar);
    reader.Ref("fadeOverlay", fadeOverlay);
    reader.Ref("tipText", tipText);
    reader.Read("waitOnLoadStart", waitOnLoadStart);
    reader.Read("waitOnLoadEnd", waitOnLoadEnd);
    reader.Read("fadeInDuration", fadeInDuration);
    reader.Read("fadeOutDuration", fadeOutDuration);
    reader.ReadEnum("loadSceneMode", loadSceneMode);
    reader.ReadEnum("loadThreadPriority", loadThreadPriority);
    reader.Ref("audioListener", audioListener);
}

void SceneLoader::Start()
{
    if (loadOnStart) LoadScene();
}

void SceneLoader::LoadScene()
{
    // A run may have left the game paused or in slow motion.
    Time::timeScale = 1.0f;
    SetFill(0.0f);
    if (tipText) tipText->text = GetRandomTip();
    if (fadeOverlay) fadeOverlay->gameObject().SetActive(true);
    sceneToLoad = SceneController::sceneToLoad;
    // Noted before the load begins, because additive mode unloads this scene by name at the end.
    currentScene = SceneManager::ActiveSceneName();
    Log::Info("loading screen: loading '" + sceneToLoad + "'");
    StartCoroutine(LoadRoutine(sceneToLoad));
}

Routine SceneLoader::LoadRoutine(std::string name)
{
    SetFill(0.0f);
    co_await NextFrame();
    Fade(0.0f, fadeInDuration);
    co_await WaitRealtime(waitOnLoadStart);

    operation = SceneManager::LoadSceneAsync(name, loadSceneMode);
    operation->priority = static_cast<int>(loadThreadPriority);
    // Without this the new scene would replace the loading screen as soon as it is ready, cutting
    // off the fade-out.
    if (loadSceneMode == LoadSceneMode::Single) operation->allowSceneActivation = false;
    SetFill(startedFill);
    float lastProgress = 0.0f;
    while (true) {
        // Tested on each pass before the progress, since a failed load might never become ready
        // and the loop would not end.
        if (operation->failed()) {
            FallBack(name);
            co_return;
        }
        const float progress = operation->progress();
        if (!Approximately(progress, lastProgress)) {
            // The bar never falls back below its starting share: a progress of 0.05 leaves it at
            // 0.1, and 0.4 moves it to 0.4.
            if (progress > startedFill) SetFill(progress);
            lastProgress = progress;
        }
        if (Ready()) break;
        co_await NextFrame();
    }

    if (loadSceneMode == LoadSceneMode::Additive && audioListener) audioListener->SetActive(false);
    SetFill(1.0f);
    co_await WaitRealtime(waitOnLoadEnd);
    Fade(1.0f, fadeOutDuration);
    co_await WaitRealtime(fadeOutDuration);
    if (loadSceneMode == LoadSceneMode::Additive) {
        SceneManager::UnloadSceneAsync(currentScene);
        co_return;
    }
    operation->allowSceneActivation = true;
    // The switch replaces this scene at the end of the frame; a file that turns out to be
    // broken only fails there.
    co_await NextFrame();
    if (operation->failed()) FallBack(name);
}

bool SceneLoader::Ready() const
{
    if (loadSceneMode == LoadSceneMode::Additive) return operation->isDone();
    // A held-back load is not done until it may activate, so waiting for isDone here would never
    // end.
    return operation->progress() >= kHeldBackProgress;
}

// A scene that cannot be loaded (a missing or broken file) must not leave the player on
// the loading screen: go on to the menu instead, once.
void SceneLoader::FallBack(const std::string& failed)
{
    const std::string fallback(SceneController::menuScene);
    Log::Error("loading screen: scene '" + failed + "' cannot be loaded");
    // If the menu itself is what failed, trying it again would loop for ever.
    if (fallback == failed) return;
    Log::Warning("loading screen: going on to '" + fallback + "' instead");
    sceneToLoad = fallback;
    StartCoroutine(LoadRoutine(fallback));
}

void SceneLoader::SetFill(float fill)
{
    if (progressBar) progressBar->fillAmount = fill;
}

void SceneLoader::Fade(float alpha, float duration)
{
    if (fadeOverlay) WTween::Fade(*fadeOverlay, alpha, duration).SetUpdate(true);
}

std::string SceneLoader::GetRandomTip()
{
    TextManager::EnsureLanguage();
    Prefs& prefs = Prefs::Current();
    // The default of -1 matches no index, so the first draw is free.
    const int last = prefs.GetInt(lastTipKey, -1);
    const int count = static_cast<int>(TextManager::tips.size());
    // With 2 shown last, a drawn 2 is thrown away and drawn again. A single tip skips that loop,
    // which could otherwise never finish.
    int index = Random::Range(0, count);
    while (count > 1 && index == last) index = Random::Range(0, count);
    prefs.SetInt(lastTipKey, index);
    return TextManager::tips[static_cast<size_t>(index)];
}

} // namespace dh
