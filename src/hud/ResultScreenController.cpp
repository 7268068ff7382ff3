/*
 * Shows a run's result and pays for it. A show method copies the record, resets all rows and
 * flags, then waits, dims the screen, brings the window in and starts counting. Payment comes
 * first; after that the bar and the rows run as tweens whose start times are worked out in
 * advance, each stage handing the next its start time. Skipping jumps to the same final texts and
 * colours, and leaving closes the window and loads the menu. The flags reset in SetResultScreen
 * tell these paths how far the counting has got.
 */
#include "hud/ResultScreenController.h"

#include <cmath>

#include "core/BalanceManager.h"
#include "core/GameDataManager.h"
#include "core/SoundManager.h"
#include "hud/CoinAnimator.h"
#include "hud/HudMotion.h"
#include "hud/LevelMusicController.h"
#include "hud/LevelUIController.h"
#include "localization/LString.h"
#include "localization/TextManager.h"
#include "platform/store/PrefsTransaction.h"
#include "scenes/SceneController.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Time.h"
#include "platform/tween/WTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "presentation/UIAnimation.h"
#include "run/CameraShake.h"
#include "run/LevelController.h"
#include "vehicle/CarController.h"

namespace dh {

DH_REGISTER_COMPONENT(ResultScreenController);

ResultScreenController* ResultScreenController::I = nullptr;
// Static, so it outlives the component and a value left by one run would hold back the next
// result; Reset clears it.
float ResultScreenController::delay = 0.0f;

namespace {

// Length of one fill's growth. The second fill starts when the first ends, so a two-part bar takes
// 1.6 s, and the times AnimateBar returns are built on this.
constexpr float kBarSeconds = 0.8f;
constexpr float kFaderAlpha = 0.65f;

// Can be null, so callers test it before playing a sound.
LevelMusicController* Music() { return LevelMusicController::I; }

std::string Coins(double value) { return CoinAnimator::Format(value, TextManager::coinTMP); }

// Cuts towards zero instead of rounding: 12.9 gives "12" and -3.7 gives "-3". A count therefore
// shows its last number only once it has reached it, and -0.4 gives "0" with no minus sign.
std::string Whole(double value) { return std::to_string(static_cast<long long>(std::trunc(value))); }

// This helper and the three below accept null, so a scene that leaves out a label, object or fill
// loses only that part of the display.
void SetText(Text* text, const std::string& value)
{
    if (text) text->text = value;
}

void SetActive(GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

void SetWidth(UIImage* fill, float width)
{
    if (fill) fill->rectTransform().sizeDelta.x = width;
}

void SetColor(Text* text, Color color)
{
    if (text) text->color = color;
}

} // namespace

void ResultScreenController::ReadProperties(PropertyReader& reader)
{
    reader.Ref("window", window);
    reader.Ref("skipGO", skipGO);
    reader.Ref("fader", fader);
    reader.Ref("garageButton", garageButton);
    reader.Ref("garageButtonText", garageButtonText);
    reader.Ref("headerText", headerText);
    reader.Ref("headerShinyText", headerShinyText);
    reader.Ref("headerShiny", headerShiny);
    reader.Ref("eyes1", eyes1);
    reader.Ref("eyes2", eyes2);
    reader.Ref("eyes1PS", eyes1PS);
    reader.Ref("eyes2PS", eyes2PS);
    reader.Ref("barBackground", barBackground);
    reader.Ref("fillPrimary", fillPrimary);
    reader.Ref("fillSecondary", fillSecondary);
    reader.Ref("glow", glow);
    reader.Ref("bestDistanceMarker", bestDistanceMarker);
    reader.Ref("distanceText", distanceText);
    reader.Ref("distanceDiffText", distanceDiffText);
    reader.Ref("ghostLeadText", ghostLeadText);
    reader.Ref("distanceCoinsText", distanceCoinsText);
    reader.Ref("zombiesHitText", zombiesHitText);
    reader.Ref("zombiesHitDiffText", zombiesHitDiffText);
    reader.Ref("zombiesHitCoinsText", zombiesHitCoinsText);
    reader.Ref("chestsLabel", chestsLabel);
    reader.Ref("chestsText", chestsText);
    reader.Ref("chestsCoinsText", chestsCoinsText);
    reader.Ref("totalCoinsText", totalCoinsText);
    reader.Ref("doublerCoin", doublerCoin);
    reader.Read("neutralColor", neutralColor);
    reader.Read("negativeColor", negativeColor);
    reader.Read("positiveColor", positiveColor);
}

// The first instance keeps the static pointer; a later one still wires its own buttons but does
// not replace it. OnDestroy clears the pointer only when it belongs to the instance being
// destroyed.
void ResultScreenController::Awake()
{
    if (!I) I = this;
    if (garageButton) garageButton->onClick.AddListener([this] { BackToGarageFromResultScreen(); });
    if (skipGO) {
        if (Button* skip = skipGO->GetComponent<Button>()) skip->onClick.AddListener([this] { SkipResultScreenAnimation(); });
    }
}

void ResultScreenController::OnDestroy()
{
    if (I == this) I = nullptr;
}

void ResultScreenController::Reset() { delay = 0.0f; }

bool ResultScreenController::IsOpen() const { return window && window->gameObject().activeInHierarchy(); }

// The amount Pay adds in total, with the doubler counted: a record of 150 coins gives 300 when
// coinDoubler is 2 and 150 otherwise.
int ResultScreenController::GetTotalCoins() const
{
    return BalanceManager::coinDoubler == 2 ? data.totalCoins * 2 : data.totalCoins;
}

void ResultScreenController::SetHeader()
{
    const GameDataManager* progress = GameDataManager::I;
    if (!progress) return;
    SetText(headerText, TextManager::stageText + " " + std::to_string(progress->LevelID()) + "-" +
                            std::to_string(progress->SectionID()));
}

void ResultScreenController::ShowSectionFinishedRS(const ResultScreenData& record)
{
    data = record;
    // A finished section counts as driven to its exact end, whatever distance the record holds, so
    // the bar's fraction comes out as 1.
    data.distance = data.sectionLength;
    SetHeader();
    // Must be set before SetResultScreen, which picks the garage button's label from it;
    // AnimateBar and the skip read it later.
    finishedSection = true;
    finishedStage = false;
    // Section 3 closes a stage, so only then is the stage-completed header switched on.
    if (GameDataManager::I && GameDataManager::I->SectionID() == 3) {
        finishedStage = true;
        SetText(headerShinyText, TextManager::stageCompletedText);
        SetActive(headerShiny, true);
    }
    SetResultScreen();
    ShowResultScreen();
}

void ResultScreenController::ShowGameLostRS(const ResultScreenData& record)
{
    data = record;
    SetHeader();
    finishedSection = finishedStage = false;
    SetResultScreen();
    ShowResultScreen();
}

void ResultScreenController::ShowGhostLead(std::optional<float> metres)
{
    if (!ghostLeadText) return;
    ghostLeadText->gameObject().SetActive(metres.has_value());
    if (!metres) return;
    // A lead of exactly 0 counts as ahead.
    const bool ahead = *metres >= 0.0f;
    // A sentence with a unit: kept in its own casing so metres stay "m".
    std::string line = TextManager::GetTextOriginalCasing(ahead ? LString::GHOST_AHEAD : LString::GHOST_BEHIND);
    // The translated sentence carries "(x)" where the number goes, and the 3 below is that
    // placeholder's length. A lead of -12.4 picks the "behind" sentence and puts in 12, as the
    // wording already gives the direction. A translation without the placeholder is shown
    // unchanged.
    const size_t at = line.find("(x)");
    if (at != std::string::npos) line.replace(at, 3, Whole(std::round(std::fabs(*metres))));
    ghostLeadText->text = line;
    ghostLeadText->color = ahead ? Color::FromHex(0xB5D24A) : Color::FromHex(0xE8744A);
}

// Puts every row, flag and fill back to its state before counting, and must run before
// ShowResultScreen. Clearing paid here is what lets each newly shown result be paid once.
void ResultScreenController::SetResultScreen()
{
    LevelUIController::MatchScreen(GetComponent<Canvas>());
    paid = countingDone = countedAllMinorValues = canSkip = leaving = false;
    // The driven share of the section, 0.6 for 600 of 1000 metres. It also serves as the counting
    // time in seconds, so a short run counts faster. A section length of 0 gives 0 instead of a
    // division by zero.
    distBarfillAmount = data.sectionLength > 0.0f ? data.distance / data.sectionLength : 0.0f;
    const bool tutorial = GameDataManager::ShowTutorial();
    SetText(garageButtonText, finishedSection && !tutorial ? TextManager::mapText : TextManager::garageText);
    EnableGarageButton(false);

    const float W = barBackground ? barBackground->rect().width : 0.0f;
    // Scales the best distance to the bar's width: with a bar 400 wide and a section of 1000
    // metres, a best of 750 puts the marker at 300.
    if (bestDistanceMarker && data.sectionLength > 0.0f) {
        if (auto* rect = bestDistanceMarker->gameObject().rectTransform()) {
            rect->anchoredPosition.x = data.bestDistance * W / data.sectionLength;
        }
    }
    SetWidth(fillPrimary, 0.0f);
    SetWidth(fillSecondary, 0.0f);

    SetText(distanceText, "0 m");
    SetText(zombiesHitText, "0");
    SetText(chestsText, "0");
    for (Text* coins : {distanceCoinsText, zombiesHitCoinsText, chestsCoinsText, totalCoinsText}) SetText(coins, Coins(0));

    // With the level's chests all collected before, the label says the level is completed and the
    // chest number is hidden.
    const bool allChestsBefore = LevelController::I && LevelController::I->hasCollectedAllChestsLevel;
    SetText(chestsLabel, allChestsBefore ? TextManager::levelCompletedText
                                         : TextManager::GetTextUpperCase(LString::CHESTS_COLLECTED));
    SetActive(chestsText ? &chestsText->gameObject() : nullptr, !allChestsBefore);

    // Picks the colour for a difference and the sign to put before it. Only gains get a "+",
    // because a negative number already prints its own minus. The prefix is kept in a member since
    // CountRows needs it again later.
    auto diffLook = [this](float diff, Text* text, std::string& prefix) {
        prefix.clear();
        if (diff < 0.0f) {
            SetColor(text, negativeColor);
        } else if (diff > 0.0f) {
            SetColor(text, positiveColor);
            prefix = "+";
        } else {
            SetColor(text, neutralColor);
        }
    };
    diffLook(data.distanceDiff, distanceDiffText, distDiffPrefix);
    diffLook(data.zombiesHitDiff, zombiesHitDiffText, zombiesHitPrefix);
    SetText(distanceDiffText, distDiffPrefix + "0 m");
    SetText(zombiesHitDiffText, zombiesHitPrefix + "0");
    if (doublerCoin) {
        doublerCoin->alpha = 0.0f;
        doublerCoin->gameObject().SetActive(false);
    }
}

void ResultScreenController::ShowResultScreen()
{
    WTween::DelayedCall(delay, [this] {
        if (!fader) {
            ResultScreenIn();
            return;
        }
        fader->color.a = 0.0f;
        HudMotion::Fade(fader, kFaderAlpha, 0.2f, 0.0f, [this] { ResultScreenIn(); });
    }).SetUpdate(true).SetTarget(TweenTag(*this));
}

void ResultScreenController::ResultScreenIn()
{
    if (Music()) Music()->PlayPopUpSound();
    // Clears tweens left from the run. It has to come before the window's own motion starts, or it
    // would kill that too.
    WTween::KillAll();
    SetActive(skipGO, true);
    // Without a window the counting still starts, so the coins are paid either way.
    if (!window) {
        AnimateResultScreen();
        return;
    }
    window->gameObject().SetActive(true);
    UIAnimation::MoveInRectTransform(*window, {0.0f, 0.0f}, 0.0f, [this] { AnimateResultScreen(); });
}

// Adds the coins once per result; the flag turns a second call into nothing. With the doubler the
// same amount is added twice, so 150 becomes 150 + 150, which matches GetTotalCoins and the total
// on screen.
void ResultScreenController::Pay()
{
    if (paid) return;
    paid = true;
    PrefsTransaction payout;
    BalanceManager::AddCoins(data.totalCoins);
    if (BalanceManager::coinDoubler == 2) BalanceManager::AddCoins(data.totalCoins);
    Log::Info("results: paid " + std::to_string(GetTotalCoins()) + " coins");
}

void ResultScreenController::AnimateResultScreen()
{
    // Paying comes before canSkip is set, so neither a skip nor an early exit from the counting
    // can lose the coins.
    Pay();
    canSkip = true;
    float t = AnimateBar();
    t += 0.2f;
    CountRows(t);
}

// Places the fill at from and grows it to width, which is a size and not an end position. The
// place is set at once, even when the growth waits for at; the fill has no width until then, so
// nothing shows early.
Tween ResultScreenController::GrowFill(UIImage* fill, float from, float width, float at)
{
    if (!fill) return {};
    RectTransform& rect = fill->rectTransform();
    rect.anchoredPosition.x = from;
    return WTween::SizeDelta(rect, {width, rect.sizeDelta.y}, kBarSeconds).SetEase(Ease::Linear).SetDelay(at).SetUpdate(true);
}

// Starts the bar's tweens and returns the second at which they are over, which is when the rows
// may follow. With a bar 400 wide and a 1000 metre section, p is 0.4: a run of 600 against a best
// of 800 grows the first fill to 240, then adds 80 in the negative colour for the missing part.
float ResultScreenController::AnimateBar()
{
    const float W = barBackground ? barBackground->rect().width : 0.0f;
    const float p = data.sectionLength > 0.0f ? W / data.sectionLength : 0.0f;
    if (data.distance < data.bestDistance) {
        if (fillSecondary) fillSecondary->color = negativeColor;
        GrowFill(fillPrimary, 0.0f, data.distance * p, 0.0f);
        GrowFill(fillSecondary, data.distance * p, (data.bestDistance - data.distance) * p, kBarSeconds);
        return 2 * kBarSeconds;
    }
    if (fillSecondary) fillSecondary->color = positiveColor;
    // Beyond the old best the first fill stops at that best and the second shows the gain: a best
    // of 500 and a run of 600 give widths of 200 and 40.
    if (data.distance > data.bestDistance) {
        GrowFill(fillPrimary, 0.0f, data.bestDistance * p, 0.0f);
        GrowFill(fillSecondary, data.bestDistance * p, (data.distance - data.bestDistance) * p, kBarSeconds);
        if (!finishedSection) return 2 * kBarSeconds;
        CelebrateNewBest(2 * kBarSeconds);
        // Leaves room for the celebration: the eyes start 0.9 s after the bar ends and 1.2 s more
        // is kept for them, so this returns 3.7 s.
        return 2 * kBarSeconds + 0.9f + 1.2f;
    }
    GrowFill(fillPrimary, 0.0f, data.bestDistance * p, 0.0f);
    return kBarSeconds;
}

void ResultScreenController::SetFillsColor(Color color)
{
    for (UIImage* fill : {fillPrimary, fillSecondary}) {
        if (fill) fill->color = color;
    }
    if (UIImage* image = glow ? glow->GetComponent<UIImage>() : nullptr) image->color = color;
}

// Runs only for a finished section that beat the old best. From at on, the marker fades out, the
// glow fades in and then pulses without end until a KillAll, and the fills flash to white and
// settle on the neutral colour.
void ResultScreenController::CelebrateNewBest(float at)
{
    if (bestDistanceMarker) WTween::FadeGroup(*bestDistanceMarker, 0.0f, 0.7f).SetDelay(at).SetUpdate(true);
    if (glow) {
        CanvasGroup* g = glow;
        g->gameObject().SetActive(true);
        WTween::FadeGroup(*g, 1.0f, 0.7f)
            .SetDelay(at)
            .SetUpdate(true)
            .OnStart([] {
                if (Music()) Music()->PlayStageCompleted();
            })
            .OnComplete([g] { WTween::FadeGroup(*g, 0.3f, 1.0f).SetLoops(-1, LoopType::Yoyo).SetUpdate(true); });
    }
    const Color neutral = neutralColor;
    Sequence flash = WTween::MakeSequence();
    flash.SetUpdate(true);
    flash.AppendInterval(at);
    // The getter reads the first fill only while the setter paints both fills and the glow, so the
    // second fill takes on the first one's colour as the flash begins.
    flash.Append(WTween::To([this] { return fillPrimary ? fillPrimary->color : Color::White(); },
                            [this](Color c) { SetFillsColor(c); }, Color::White(), 0.7f));
    flash.Append(WTween::To([this] { return fillPrimary ? fillPrimary->color : Color::White(); },
                            [this](Color c) { SetFillsColor(c); }, neutral, 0.7f));
    const float eyesAt = at + 0.9f;
    if (eyes1) WTween::FadeGroup(*eyes1, 1.0f, 0.6f).SetEase(Ease::InQuart).SetDelay(eyesAt).SetUpdate(true);
    if (eyes2) {
        WTween::FadeGroup(*eyes2, 1.0f, 0.6f).SetEase(Ease::InQuart).SetDelay(eyesAt).SetUpdate(true).OnStart([this] {
            ShowEyes();
        });
    } else {
        // The sound and particles normally hang on the second eye's fade; without that eye a plain
        // delayed call fires them at the same time.
        WTween::DelayedCall(eyesAt, [this] { ShowEyes(); }).SetUpdate(true);
    }
}

void ResultScreenController::ShowEyes()
{
    SetActive(eyes1PS, true);
    SetActive(eyes2PS, true);
    if (Music()) Music()->PlayRedEyes();
}

// Counts from 0 to the target, rewriting the label at each step. The strings are copied into the
// callback because the caller's arguments are gone by the time it runs. The suffix is dropped in
// coin format, and the coin sound stays silent while the shown whole number is 0.
Tween ResultScreenController::CountText(Text* text, float to, float duration, float at, std::string prefix,
                                        std::string suffix, bool coinSounds, bool coinFormat)
{
    return WTween::Float(0.0f, to, duration,
                         [text, prefix, suffix, coinSounds, coinFormat](float value) {
                             if (text) text->text = prefix + (coinFormat ? Coins(value) : Whole(value) + suffix);
                             if (coinSounds && std::trunc(value) != 0.0f && Music()) Music()->PlayCoinSound();
                         })
        .SetDelay(at)
        .SetUpdate(true)
        .SetTarget(TweenTag(*this));
}

// Schedules the rows one after another, each taking f seconds with a 0.5 s gap. With t = 1.8 and f
// = 0.6, distance starts at 1.8, zombies at 2.9, chests at 4.0 and the total at 5.1.
void ResultScreenController::CountRows(float t)
{
    const float f = distBarfillAmount;
    CountText(distanceText, data.distance, f, t, "", " m", false, false);
    CountText(distanceDiffText, data.distanceDiff, f, t, distDiffPrefix, " m", false, false);
    CountText(distanceCoinsText, static_cast<float>(data.distanceCoins), f, t, "", "", true, true);

    t += f + 0.5f;
    CountText(zombiesHitText, static_cast<float>(data.zombiesHit), f, t, "", "", false, false);
    CountText(zombiesHitDiffText, data.zombiesHitDiff, f, t, zombiesHitPrefix, "", false, false);
    CountText(zombiesHitCoinsText, static_cast<float>(data.zombieCoins), f, t, "", "", true, true);

    // With no chests hit this row runs alongside the zombies instead of taking a turn of its own.
    // It is still counted, because its completion is what unlocks the garage button.
    const float c = data.chestsHit == 0.0f ? t : t + f + 0.5f;
    CountText(chestsText, data.chestsHit, f, c, "", "", false, false).OnComplete([this] {
        countedAllMinorValues = true;
        SetActive(skipGO, false);
        EnableGarageButton(true);
    });
    if (data.chestCoins == 0) {
        SetText(chestsCoinsText, Coins(0));
    } else {
        CountText(chestsCoinsText, static_cast<float>(data.chestCoins), f, c, "", "", true, true);
    }
    CountTotal(c + f + 0.5f);
}

// Takes half as long again as a row, 0.9 s when a row takes 0.6. Counting is done here only
// without the doubler; otherwise DoubleTotal carries on and FinishCounting sets the flag.
void ResultScreenController::CountTotal(float at)
{
    CountText(totalCoinsText, static_cast<float>(data.totalCoins), 1.5f * distBarfillAmount, at, "", "", true, true)
        .OnComplete([this] {
            if (BalanceManager::coinDoubler == 2) {
                DoubleTotal();
            } else {
                countingDone = true;
            }
        });
}

// Stamps the badge on: it starts large, tilted and transparent and lands in 0.5 s. The delayed
// call waits the same 0.5 s, so the window shakes on impact and the total counts again from 0 to
// twice the amount.
void ResultScreenController::DoubleTotal()
{
    if (doublerCoin) {
        Transform& badge = doublerCoin->transform();
        badge.localRotation = 40.0f;
        badge.localScale = {6.0f, 6.0f, 1.0f};
        doublerCoin->alpha = 0.0f;
        doublerCoin->gameObject().SetActive(true);
        WTween::LocalRotate(badge, -10.0f, 0.5f).SetEase(Ease::InCubic).SetUpdate(true);
        WTween::Scale(badge, 1.0f, 0.5f).SetEase(Ease::InCubic).SetUpdate(true);
        WTween::FadeGroup(*doublerCoin, 1.0f, 0.5f).SetEase(Ease::InCubic).SetUpdate(true);
    }
    if (Music()) Music()->PlayDoubleRewardSound();
    WTween::DelayedCall(0.5f, [this] {
        if (window) {
            Transform* shaken = window;
            StartCoroutine(CameraShake::ShakeRotationTransform(shaken, shaken->localRotation, 0.9f, 20.0f, 2.6f, std::nullopt));
        }
        CountText(totalCoinsText, static_cast<float>(data.totalCoins * 2), 1.5f * distBarfillAmount, 0.0f, "", "", true,
                  true)
            .OnComplete([this] { FinishCounting(); });
    }).SetUpdate(true).SetTarget(TweenTag(*this));
}

void ResultScreenController::FinishCounting()
{
    countingDone = true;
    EnableGarageButton(true);
    SetActive(skipGO, false);
}

// Sets the pose DoubleTotal's tweens end in, tilt -10 and scale 1, so a skipped screen looks like
// one that was watched through.
void ResultScreenController::ShowDoublerBadge()
{
    if (!doublerCoin) return;
    doublerCoin->gameObject().SetActive(true);
    doublerCoin->alpha = 1.0f;
    doublerCoin->transform().localRotation = -10.0f;
    doublerCoin->transform().localScale = Vector3::One();
}

// Brings the screen to its final state. Completion handlers may start new tweens, as the total's
// does through DoubleTotal, so the end values are written directly and KillAll runs afterwards to
// remove what is left, the endless glow pulse included.
void ResultScreenController::SkipResultScreenAnimation()
{
    if (!canSkip) return;
    WTween::CompleteAll();
    if (finishedSection && data.distance > data.bestDistance) {
        ShowEyes();
        SetFillsColor(neutralColor);
    }
    if (BalanceManager::coinDoubler == 2) {
        ShowDoublerBadge();
        SetText(totalCoinsText, Coins(data.totalCoins * 2));
    }
    countedAllMinorValues = true;
    EnableGarageButton(true);
    WTween::KillAll();
    SetActive(skipGO, false);
    countingDone = true;
}

void ResultScreenController::EnableGarageButton(bool enable)
{
    if (garageButton) {
        garageButton->interactable = enable;
        garageButton->SetEnabled(enable);
    }
    if (garageButtonText) garageButtonText->color.a = enable ? 1.0f : 0.5f;
}

void ResultScreenController::BackToGarageFromResultScreen()
{
    // While the rows still count, a call here finishes the counting and stays on the screen; it
    // takes another call to leave.
    if (!countedAllMinorValues && IsOpen()) {
        SkipResultScreenAnimation();
        return;
    }
    // A second press during the exit motions would otherwise start them and the scene change
    // again.
    if (leaving) return;
    leaving = true;
    WTween::KillAll();
    if (Music()) {
        Music()->PlayClickSound();
        Music()->FadeOutBackgroundMusic();
    }
    EnableGarageButton(false);
    // Normal time is restored once the window has gone, so the menu does not inherit a slowed or
    // stopped clock.
    HudMotion::SlideOut(window, HudMotion::Away, 0.35f, [] { Time::timeScale = 1.0f; });
    if (CarController* car = LevelController::I ? LevelController::I->carController : nullptr) {
        car->StopEngineSound();
        car->StopTurboSound();
    }
    HudMotion::Fade(fader, 1.0f, 0.2f, 0.25f, [] {
        // Tweens hold plain pointers to objects of this scene, so they are stopped before the
        // scene is replaced.
        WTween::KillAll();
        LeaveForMenu();
    });
}

// The tutorial phase goes on into the garage's guided visit; the menu's play button ends it.
void ResultScreenController::LeaveForMenu()
{
    SceneController::LoadScene(SceneController::menuScene, SceneController::LoadingScene::GameToMenu);
}

} // namespace dh
