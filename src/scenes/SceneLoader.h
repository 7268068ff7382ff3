#pragma once
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"

namespace dh {

class Text;
class UIImage;

// A loading screen: fades in, loads SceneController::sceneToLoad in the background while
// its bar shows the progress (never below 0.1 once started, 1 when ready), fades out and
// lets the new scene in. One in each loading scene and one in the splash.
class SceneLoader : public Component {
public:
    enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };
    static constexpr std::string_view lastTipKey = "LastTip";
    // The share of the bar shown as soon as the background load starts.
    static constexpr float startedFill = 0.1f;

    bool loadOnStart = true;
    GameObject* loadingIcon = nullptr;
    Text* loadingText = nullptr;
    UIImage* progressBar = nullptr;
    UIImage* fadeOverlay = nullptr;
    Text* tipText = nullptr;
    float waitOnLoadStart = 0.25f;
    float waitOnLoadEnd = 0.25f;
    float fadeInDuration = 0.25f;
    float fadeOutDuration = 0.25f;
    LoadSceneMode loadSceneMode = LoadSceneMode::Single;
    ThreadPriority loadThreadPriority = ThreadPriority::Normal;
    GameObject* audioListener = nullptr;
    std::shared_ptr<AsyncOperation> operation;
    std::string currentScene;
    std::string sceneToLoad;

    void ReadProperties(PropertyReader& reader) override;
    void Start() override;

    void LoadScene();
    // A loading tip, never the one shown last while there are two or more.
    static std::string GetRandomTip();

private:
    Routine LoadRoutine(std::string name);
    bool Ready() const;
    void SetFill(float fill);
    void Fade(float alpha, float duration);
    void FallBack(const std::string& failed);
};

} // namespace dh
