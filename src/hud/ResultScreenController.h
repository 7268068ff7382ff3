#pragma once
#include <optional>
#include <string>

#include "core/ResultScreenData.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace dh {

class Button;
class CanvasGroup;
class RectTransform;
class Text;
class UIImage;

// The results window at the end of every run: it pays the run's coins once, as the
// counting starts, then counts the rows up one after another. Its garage button skips the
// counting while it runs and leaves for the menu afterwards.
class ResultScreenController : public Component {
public:
    static ResultScreenController* I;
    // The wait before the window shows: the finish holds it while the car rolls out.
    static float delay;

    // Set in the scene.
    RectTransform* window = nullptr;
    GameObject* skipGO = nullptr;
    UIImage* fader = nullptr;
    Button* garageButton = nullptr;
    Text* garageButtonText = nullptr;
    Text* headerText = nullptr;
    Text* headerShinyText = nullptr;
    GameObject* headerShiny = nullptr;
    CanvasGroup* eyes1 = nullptr;
    CanvasGroup* eyes2 = nullptr;
    GameObject* eyes1PS = nullptr;
    GameObject* eyes2PS = nullptr;
    RectTransform* barBackground = nullptr;
    UIImage* fillPrimary = nullptr;
    UIImage* fillSecondary = nullptr;
    CanvasGroup* glow = nullptr;
    CanvasGroup* bestDistanceMarker = nullptr;
    Text* distanceText = nullptr;
    Text* distanceDiffText = nullptr;
    Text* distanceCoinsText = nullptr;
    Text* zombiesHitText = nullptr;
    Text* zombiesHitDiffText = nullptr;
    Text* zombiesHitCoinsText = nullptr;
    Text* chestsLabel = nullptr;
    Text* chestsText = nullptr;
    Text* chestsCoinsText = nullptr;
    Text* totalCoinsText = nullptr;
    Text* ghostLeadText = nullptr;
    CanvasGroup* doublerCoin = nullptr;
    Color neutralColor = Color::FromHex(0xD7BC7F);
    Color negativeColor = Color::FromHex(0xD8452E);
    Color positiveColor = Color::FromHex(0x95A637);

    ResultScreenData data;
    std::string distDiffPrefix;
    std::string zombiesHitPrefix;
    std::string chestsHitPrefix;
    bool finishedSection = false;
    bool finishedStage = false;
    bool countedAllMinorValues = false;
    bool canSkip = false;
    float distBarfillAmount = 0.0f;

    // A new run begins: nothing waits to be shown.
    static void Reset();

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnDestroy() override;

    void ShowSectionFinishedRS(const ResultScreenData& record);
    void ShowGameLostRS(const ResultScreenData& record);
    // How far ahead (+) or behind (-) the ghost the car ended, in metres; nothing hides the line.
    void ShowGhostLead(std::optional<float> metres);
    void SkipResultScreenAnimation();
    void EnableGarageButton(bool enable);
    void BackToGarageFromResultScreen();
    int GetTotalCoins() const;

    bool IsOpen() const;
    // Every row and the total (doubled too) have finished counting.
    bool IsCountingDone() const { return countingDone; }
    // Leaves the run for the menu, as the garage buttons do once their motions end.
    static void LeaveForMenu();

private:
    void SetHeader();
    void SetResultScreen();
    void ShowResultScreen();
    void ResultScreenIn();
    void AnimateResultScreen();
    float AnimateBar();
    void CelebrateNewBest(float at);
    void CountRows(float t);
    void CountTotal(float at);
    void DoubleTotal();
    void Pay();
    void FinishCounting();
    void ShowEyes();
    void ShowDoublerBadge();
    Tween CountText(Text* text, float to, float duration, float at, std::string prefix, std::string suffix,
                    bool coinSounds, bool coinFormat);
    Tween GrowFill(UIImage* fill, float from, float width, float at);
    void SetFillsColor(Color color);

    bool paid = false;
    bool countingDone = false;
    bool leaving = false;
};

} // namespace dh
