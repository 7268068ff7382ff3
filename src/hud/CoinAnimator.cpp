/*
 * Turns a change of currency into timed tweens: a number counting in a text and a stream of coins
 * flying between two texts. CoinCount sets how many coins fly, and that number also sets how long
 * the count lasts, so number and coins finish together. The flights share one tag per component,
 * by which they are completed or killed, while the counting tweens are tagged with their text.
 */
#include "hud/CoinAnimator.h"

#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "hud/LevelMusicController.h"
#include "menu/MenuMusicController.h"
#include "platform/math/Mathf.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/WTween.h"
#include "platform/ui/Text.h"

namespace dh {

DH_REGISTER_COMPONENT(CoinAnimator);

namespace {

// An easing by number, or null for "unset" (then the curve decides).
void ReadOptionalEase(PropertyReader& reader, std::string_view name, std::optional<Ease>& value)
{
    // A missing property keeps the field's default, while an explicit null clears it. Numbers past
    // InOutBack are reported as errors and leave the value as it was.
    const nlohmann::json* raw = reader.Raw(name);
    if (!raw) return;
    if (raw->is_null()) {
        value.reset();
    } else if (raw->is_number_integer() && raw->get<int>() >= 0 && raw->get<int>() <= static_cast<int>(Ease::InOutBack)) {
        value = static_cast<Ease>(raw->get<int>());
    } else {
        reader.Error(std::string(name) + " takes an easing number or null");
    }
}

// The menu's audio while the menu is loaded, else the level's.
void PlayCoinSound()
{
    if (MenuMusicController::I) MenuMusicController::I->PlayCoinSound();
    else if (LevelMusicController::I) LevelMusicController::I->PlayCoinSound();
}

} // namespace

void CoinAnimator::ReadProperties(PropertyReader& reader)
{
    reader.Read("coinSpeed", coinSpeed);
    reader.Read("coinAnimationDelay", coinAnimationDelay);
    reader.Read("coinsPerFlyingCoin", coinsPerFlyingCoin);
    reader.Read("minFlyingCoins", minFlyingCoins);
    reader.Read("maxFlyingCoins", maxFlyingCoins);
    ReadOptionalEase(reader, "ease", ease);
    reader.Read("doArc", doArc);
    reader.Read("arcValue", arcValue);
    ReadOptionalEase(reader, "arcEase", arcEase);
    reader.Ref("coinTemplate", coinTemplate);
    reader.Ref("coinsHolder", coinsHolder);
    reader.Read("symbol", symbol);
}

// The tag reaches the coin flights; a running count belongs to its text and is not ended here.
void CoinAnimator::OnDestroy() { WTween::Kill(FlightTag()); }

// The amount is divided by coinsPerFlyingCoin and clamped: with the defaults 42000 gives 10 coins,
// while 8400 gives 2 and is raised to 6. A divisor of -1 uses the negated amount, so spending 10
// gives 10; a divisor of 0 skips the division and gives the minimum.
int CoinAnimator::CoinCount(int amount) const
{
    int n = 0;
    if (coinsPerFlyingCoin == -1) {
        n = -amount;
    } else if (coinsPerFlyingCoin != 0) {
        n = amount / coinsPerFlyingCoin;
    }
    return Mathf::Clamp(n, minFlyingCoins, maxFlyingCoins);
}

std::string CoinAnimator::Format(double value, std::string_view symbol)
{
    const long long whole = static_cast<long long>(std::trunc(value));
    std::string digits = std::to_string(std::llabs(whole));
    // Going from right to left keeps the positions still to come valid: 1234567 gets a blank at 4,
    // then at 1, and reads 1 234 567.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), " ");
    return (whole < 0 ? "-" : "") + digits + std::string(symbol);
}

Tween CoinAnimator::Count(Text* text, int coinsFrom, int coinsTo, float delay, float duration, Callback callBack)
{
    if (!text) return {};
    // The symbol is copied so that the tween does not reach back into this component. The text is
    // held by plain pointer, and its tag as target lets the tween be found through it.
    const std::string suffix = symbol;
    Tween count = WTween::Float(static_cast<float>(coinsFrom), static_cast<float>(coinsTo), duration,
                                [text, suffix](float value) { text->text = Format(value, suffix); });
    count.SetDelay(delay).SetUpdate(true).SetTarget(TweenTag(*text));
    if (callBack) count.OnComplete(std::move(callBack));
    return count;
}

Tween CoinAnimator::AnimateCoinsText(Text* text, int coinsFrom, int coinsTo, float, Callback callBack)
{
    // The delay argument is ignored: counting starts after coinSpeed, when a first coin would
    // land. Ten coins leave nine gaps of 0.1, so it lasts 0.9 seconds.
    const float duration = coinAnimationDelay * static_cast<float>(CoinCount(coinsTo - coinsFrom) - 1);
    return Count(text, coinsFrom, coinsTo, coinSpeed, duration, std::move(callBack));
}

Tween CoinAnimator::AnimateCoinsTextNoDelay(Text* text, int coinsFrom, int coinsTo, float delay, float duration,
                                            Callback callBack)
{
    return Count(text, coinsFrom, coinsTo, delay, duration, std::move(callBack));
}

Tween CoinAnimator::AnimateCoinsText(int coinsFrom, int coinsTo, Text* text, float duration)
{
    return Count(text, coinsFrom, coinsTo, coinSpeed, duration, {});
}

Vector3 CoinAnimator::GetLastCharPosition(Text* text) const
{
    if (!text) return {};
    Vector2 local;
    // With no last character to measure, the middle of the text's box stands in.
    if (!text->LastCharacterLocalPosition(local)) local = text->rectTransform().rect().center();
    const Vector2 world = text->transform().TransformPoint(local);
    return {world.x, world.y, 0.0f};
}

// The instance ID keeps two animators from ending each other's flights.
std::string CoinAnimator::FlightTag() const { return "CoinFlight" + std::to_string(gameObject().GetInstanceID()); }

// A set easing wins over the curve; with neither, the tween keeps its own default.
void CoinAnimator::ApplyEase(Tween& tween, const std::optional<Ease>& ease, const AnimationCurve& curve)
{
    if (ease) {
        tween.SetEase(*ease);
    } else if (!curve.Keys().empty()) {
        tween.SetEase(curve);
    }
}

Tween CoinAnimator::FlyCoin(const Vector3& start, const Vector3& end)
{
    // Without a picture the flight is still a tween of the same length, so the sound and the
    // group's timing hold.
    if (!coinTemplate) return WTween::DelayedCall(coinSpeed, [] { PlayCoinSound(); });
    GameObject& coin = GameObject::Instantiate(*coinTemplate, coinsHolder ? &coinsHolder->gameObject() : nullptr);
    coin.SetActive(false);
    coin.transform().SetPosition(start);
    Transform* t = &coin.transform();
    GameObject* object = &coin;
    Sequence flight = WTween::MakeSequence();
    // The move is relative so that the arc can add its own offset to the same transform.
    Tween move = WTween::Move(*t, Vector3{end.x - start.x, end.y - start.y, 0.0f}, coinSpeed).SetRelative();
    ApplyEase(move, ease, animationCurve);
    flight.Insert(0.0f, move);
    if (doArc) {
        // Half the time out and half back, 0.325 seconds each at the default speed, so the arc
        // adds nothing to the end position.
        Tween arc = WTween::Move(*t, arcValue, coinSpeed * 0.5f).SetRelative().SetLoops(2, LoopType::Yoyo);
        ApplyEase(arc, arcEase, arcAnimationCurve);
        flight.Insert(0.0f, arc);
    }
    flight.SetUpdate(true).OnStart([object] { object->SetActive(true); }).OnComplete([object] {
        PlayCoinSound();
        object->SetActive(false);
        GameObject::Destroy(object);
    });
    return flight;
}

void CoinAnimator::AnimateCoinsFromTextToText(Text* from, Text* to, int coinsAdded, int finalCoins, bool animateFromText,
                                              Callback callBack, bool)
{
    // Both ends are read once, before the numbers start to change, so all the coins share one
    // path.
    const Vector3 start = GetLastCharPosition(from);
    const Vector3 end = GetLastCharPosition(to);
    const int n = CoinCount(coinsAdded);
    const float d = coinAnimationDelay * static_cast<float>(n - 1);
    // finalCoins is the total after the gain: 500 added to reach 1500 counts from 1000. With ten
    // coins and default timings it runs from 0.65 to 1.55 seconds, from the first landing to the
    // last.
    Count(to, finalCoins - coinsAdded, finalCoins, coinSpeed, d, {});
    if (animateFromText) Count(from, coinsAdded, 0, coinSpeed, d, {});
    Sequence group = WTween::MakeSequence();
    for (int i = 0; i < n; ++i) group.Insert(coinAnimationDelay * static_cast<float>(i), FlyCoin(start, end));
    group.SetId(FlightTag()).SetUpdate(true);
    if (callBack) group.OnComplete(std::move(callBack));
}

// Finishes the flights early, where OnDestroy kills them.
void CoinAnimator::StopCoinAnimation() { WTween::Complete(FlightTag()); }

} // namespace dh
