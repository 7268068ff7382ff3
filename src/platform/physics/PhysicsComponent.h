#pragma once
#include <cstdint>
#include <string_view>

#include "platform/scene/Component.h"

namespace dh {

class PhysicsWorld;

// Base of the components that own Box2D objects. Those objects follow the component's life:
// made when it is enabled on an active object, removed when it is disabled or destroyed.
// Every such change goes through the scene's PhysicsWorld, which defers it while the world
// steps or delivers collision reports, so no body or joint changes inside a Box2D callback.
class PhysicsComponent : public Component {
public:
    PhysicsComponent();
    ~PhysicsComponent() override;

    // Creation order, for a report order that does not depend on addresses.
    uint64_t Serial() const { return serial; }

    // Creates or removes the Box2D side so that it matches the component's state.
    virtual void SyncWithWorld() = 0;
    // The world is going away: drop every pointer into it without touching it.
    virtual void ForgetWorld() = 0;

    void OnEnable() override { RequestSync(); }
    void OnDisable() override { RequestSync(); }
    void OnDestroy() override { RequestSync(); }

protected:
    // Applies now, or after the step when the world is busy.
    void RequestSync();
    PhysicsWorld& World();
    PhysicsWorld* WorldIfMade() const { return ownerWorld; }
    // World units per Box2D metre of this component's world (1 until it has one).
    float UnitsPerMetre() const;
    // Logs refused input once per component: "<kind> on '<object path>': <what>".
    void RefuseOnce(std::string_view kind, std::string_view what);

private:
    friend class PhysicsWorld;
    PhysicsWorld* ownerWorld = nullptr;
    uint64_t serial;
    bool syncQueued = false;
    bool refused = false;
};

} // namespace dh
