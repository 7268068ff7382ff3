#pragma once
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace dh {

// A decoration that animates itself in a routine: started when its object turns active
// (with startOnAwake) or on demand, stopped when the object turns inactive.
class TweenedBehaviour : public Component {
public:
    float duration = 1.0f;
    float delay = 0.0f;
    float addRandomDelay = 0.0f;
    bool startOnAwake = true;
    bool loop = true;

    void StartAnimation(bool loopIt);
    bool IsAnimating() const;

    void OnEnable() override;
    void OnDisable() override;
    void ReadProperties(PropertyReader& reader) override;

protected:
    virtual Routine Animation(bool loopIt);
    // Kills this behaviour's tweens when it stops.
    virtual void StopTweens() {}
    // A wait in game time, or in real time (running on while paused).
    struct Wait {
        float seconds;
        bool realtime;
        bool await_ready() const noexcept { return seconds <= 0.0f; }
        void await_suspend(Routine::Frame frame) const;
        void await_resume() const noexcept {}
    };
    float RandomExtraDelay() const;

private:
    RoutineHandle running;
};

} // namespace dh
