#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace dh {

class Component;
class GameObject;
class Transform;

enum class LoopType { Restart, Yoyo, Incremental };

// What tweens are found by: a whole-number id, a text id or a target object.
class TweenTag {
public:
    enum class Kind : uint8_t { None, Number, Text, Target };

    TweenTag() = default;
    TweenTag(int number) : kind(Kind::Number), numberValue(number) {}
    TweenTag(const char* text) : kind(Kind::Text), textValue(text) {}
    TweenTag(std::string_view text) : kind(Kind::Text), textValue(text) {}
    TweenTag(const std::string& text) : kind(Kind::Text), textValue(text) {}
    TweenTag(const GameObject& target) : kind(Kind::Target), targetValue(&target) {}
    TweenTag(const Component& target) : kind(Kind::Target), targetValue(&target) {}
    TweenTag(const Transform& target) : kind(Kind::Target), targetValue(&target) {}
    TweenTag(const GameObject* target) : kind(target ? Kind::Target : Kind::None), targetValue(target) {}
    TweenTag(const Component* target) : kind(target ? Kind::Target : Kind::None), targetValue(target) {}
    TweenTag(const Transform* target) : kind(target ? Kind::Target : Kind::None), targetValue(target) {}

    Kind kind = Kind::None;
    int numberValue = 0;
    std::string textValue;
    const void* targetValue = nullptr;
};

// A running tween, by handle: every call on a tween that has ended does nothing.
// Settings chain: WTween::Scale(t, 1.2f, 0.4f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo).
class Tween {
public:
    Tween() = default;
    Tween(uint32_t slotIndex, uint32_t slotGeneration) : slot(slotIndex), generation(slotGeneration) {}

    bool IsActive() const;   // not yet completed or killed
    bool IsPlaying() const;  // active, not paused and past its delay

    Tween& SetEase(Ease ease, float overshoot = Easing::kDefaultOvershoot, float period = 0.0f);
    Tween& SetEase(AnimationCurve curve);
    Tween& SetDelay(float seconds);
    // -1 loops without end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is added to the start value.
    Tween& SetRelative(bool relative = true);
    Tween& SetId(int id);
    Tween& SetId(std::string_view id);
    Tween& SetTarget(TweenTag target);
    // true: unscaled time, running on while the game is paused.
    Tween& SetUpdate(bool independentOfTimeScale);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    Tween& Pause();
    Tween& Play();

    // Jumps to the end and fires the end actions (no effect on endless loops).
    void Complete();
    void Kill(bool complete = false);
    // One loop, or every loop with includeLoops (infinite for endless loops).
    float Duration(bool includeLoops = true) const;

    uint32_t slot = UINT32_MAX;
    uint32_t generation = 0;
};

// Tweens and callbacks placed on one timeline, played as one tween.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Tween made) : Tween(made) {}

    Sequence& Append(Tween tween);           // after everything so far
    Sequence& Join(Tween tween);             // together with the last appended
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
};

} // namespace dh
