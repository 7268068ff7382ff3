#pragma once
#include <map>
#include <string>

#include "platform/routine/Routine.h"
#include "zombies/Zombie.h"

namespace dh {

// The walkers: they idle, run or walk toward the car (to the left) by their start
// animation. A walk can be gated by its cycle's "nohadole" / "nohahore" events so the
// zombie only advances with a foot down. A walker that tips over backwards dies unpaid.
class WalkingZombie : public Zombie {
public:
    enum class Moving { None, Idle, Run, Walk };

    float walkSpeed = 1.0f;
    float runSpeed = 1.0f;
    bool canMove = false;
    Vector2 m_Velocity;   // the smoothing's rate, carried between steps

    // Start or resume the moving routine (scene wiring), unless dead; stop it.
    void StartMove();
    void StopAnimation();
    Moving routineKind() const { return chosen; }

    void Start() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    // Tipped over backwards: more than 60 and less than 100 degrees.
    static bool HasTippedOver(float degrees);

protected:
    struct Gait {
        std::map<std::string, Moving, std::less<>> routines;   // start animation → routine
        bool walkGated;                                         // walks only with a foot down
        bool idleGrips;                                         // idle ones get a high-friction body
        float centreOfMassDrop;
    };
    WalkingZombie(Kind kindOf, Gait gaitOf);
    // The kind's own choice of start animation before the routine is picked.
    virtual void ChooseStartAnimation() {}
    void ReadSpeeds(PropertyReader& reader, bool hasWalk);
    void StopMovement() override { StopAnimation(); }

private:
    dh::Routine Move(Moving which);
    void StepToward(float speed);
    void OnAnimationEvent(const std::string& name);

    Gait gait;
    Moving chosen = Moving::None;
    dh::Routine moving;
};

} // namespace dh
