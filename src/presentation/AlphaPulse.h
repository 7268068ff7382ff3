#pragma once
#include "platform/tween/Tween.h"
#include "platform/ui/UIEvent.h"
#include "presentation/TweenedBehaviour.h"

namespace dh {

// A highlight that fades up to alphaEnd, holds, fades back to alphaStart and rests; the
// kinds differ in what they fade, the clock they use and where a pass rests.
class AlphaPulse : public TweenedBehaviour {
public:
    float alphaStart = 0.0f;
    float alphaEnd = 1.0f;
    float timeAtTheEnd = 0.0f;

    void Awake() override;
    void ReadProperties(PropertyReader& reader) override;

protected:
    struct Style {
        bool realtime;
        bool delayEveryPass;    // rest delay + random after each pass, else only the random part
        bool raisesLoopStart;
    };
    virtual Style PulseStyle() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual Tween FadeTo(float alpha, float seconds) = 0;
    virtual void RaiseLoopStart() {}
    Routine Animation(bool loopIt) override;
};

// An image's pulse in real time, unaffected by pausing; onLoopStart is raised every pass.
class PulsingAlpha : public AlphaPulse {
public:
    UIEvent<> onLoopStart;

protected:
    Style PulseStyle() const override { return {true, false, true}; }
    void SetAlpha(float alpha) override;
    Tween FadeTo(float alpha, float seconds) override;
    void RaiseLoopStart() override { onLoopStart.Invoke(); }
    void StopTweens() override;
};

// A canvas group's pulse in game time.
class PulsingAlphaCG : public AlphaPulse {
protected:
    Style PulseStyle() const override { return {false, true, false}; }
    void SetAlpha(float alpha) override;
    Tween FadeTo(float alpha, float seconds) override;
    void StopTweens() override;
};

// An image's (a gradient strip's) pulse in game time.
class PulsingGradient : public AlphaPulse {
protected:
    Style PulseStyle() const override { return {false, true, false}; }
    void SetAlpha(float alpha) override;
    Tween FadeTo(float alpha, float seconds) override;
    void StopTweens() override;
};

} // namespace dh
