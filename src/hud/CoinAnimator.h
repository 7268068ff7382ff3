#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace dh {

class Text;

// Counts a currency text from one value to another and flies a stream of coin pictures
// from one text to another while the target counts up.
class CoinAnimator : public Component {
public:
    using Callback = std::function<void()>;

    float coinSpeed = 0.65f;
    float coinAnimationDelay = 0.1f;
    int coinsPerFlyingCoin = 4200;
    int minFlyingCoins = 6;
    int maxFlyingCoins = 30;
    std::optional<Ease> ease = Ease::Linear;
    AnimationCurve animationCurve;
    bool doArc = false;
    Vector3 arcValue;
    std::optional<Ease> arcEase;
    AnimationCurve arcAnimationCurve;
    GameObject* coinTemplate = nullptr;
    Transform* coinsHolder = nullptr;
    std::string symbol = " <sprite=0>";

    void ReadProperties(PropertyReader& reader) override;
    void OnDestroy() override;

    // How many coins fly for an amount.
    int CoinCount(int amount) const;
    // "N0" with a blank between groups of three, cut toward zero, then the symbol.
    static std::string Format(double value, std::string_view symbol);

    Tween AnimateCoinsText(Text* text, int coinsFrom, int coinsTo, float delay, Callback callBack = {});
    Tween AnimateCoinsTextNoDelay(Text* text, int coinsFrom, int coinsTo, float delay, float duration, Callback callBack = {});
    Tween AnimateCoinsText(int coinsFrom, int coinsTo, Text* text, float duration);
    void AnimateCoinsFromTextToText(Text* from, Text* to, int coinsAdded, int finalCoins, bool animateFromText,
                                    Callback callBack = {}, bool isGems = false);
    void StopCoinAnimation();
    Vector3 GetLastCharPosition(Text* text) const;

private:
    Tween Count(Text* text, int coinsFrom, int coinsTo, float delay, float duration, Callback callBack);
    Tween FlyCoin(const Vector3& start, const Vector3& end);
    static void ApplyEase(Tween& tween, const std::optional<Ease>& ease, const AnimationCurve& curve);
    std::string FlightTag() const;
};

} // namespace dh
