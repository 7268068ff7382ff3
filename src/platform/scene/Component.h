#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/routine/Routine.h"

namespace dh {

class GameObject;
class Transform;
class PropertyReader;
class Collider2D;
struct Collision2D;

// A behaviour attached to a GameObject. Hooks are called as a Unity-style engine calls them:
// Awake once when the component first exists on an active object, OnEnable / OnDisable on
// every activation change, Start before the first Update or FixedUpdate, OnDestroy when the
// object or component is destroyed at the end of the frame.
class Component {
public:
    Component();
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyRequested; }

    template <class T> T* GetComponent() const;
    // Unique while the program runs; negative so it never meets the game's own positive ids.
    int GetInstanceID() const { return instanceId; }

    // Timed routines run by this component; deactivating or destroying its object stops
    // them. Refused (with a warning) while the object is inactive.
    RoutineHandle StartCoroutine(Routine&& routine);
    RoutineHandle StartCoroutine(Routine& routine);  // kept by the caller, resumable
    void StopCoroutine(RoutineHandle handle);
    void StopCoroutine(Routine& routine);
    void StopAllCoroutines();
    bool CanRunRoutines() const;

    // Reads this component's fields from a scene file or prefab.
    virtual void ReadProperties(PropertyReader&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnApplicationFocus(bool) {}

    // Set whenever a component that has not started yet is enabled, so the loop can skip
    // its start pass on the many frames where nothing new appeared.
    static inline bool startsPending = false;

    // The loop calls this before the component's first Update or FixedUpdate.
    void EnsureStarted()
    {
        if (started) return;
        started = true;
        Start();
    }

    // The per-frame calls a component's own type overrides; the loop leaves out the others,
    // which would do nothing, so a frame does not visit every collider and renderer.
    enum LoopCall : uint8_t { FixedUpdateCall = 1, UpdateCall = 2, LateUpdateCall = 4, AllLoopCalls = 7 };
    template <class T> static constexpr uint8_t LoopCallsOf()
    {
        using Plain = void (Component::*)();
        uint8_t calls = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Plain>) calls |= FixedUpdateCall;
        if constexpr (!std::is_same_v<decltype(&T::Update), Plain>) calls |= UpdateCall;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>) calls |= LateUpdateCall;
        return calls;
    }
    bool Overrides(LoopCall call) const { return (loopCalls & call) != 0; }

    bool HasStarted() const { return started; }
    bool IsAwake() const { return awoken; }

    // The registered type name (set when created through the registry).
    const std::string& TypeName() const { return typeName; }

private:
    friend class GameObject;
    friend class ComponentRegistry;
    friend class Routines;

    GameObject* owner = nullptr;
    std::string typeName;
    uint8_t loopCalls = AllLoopCalls;  // set from the concrete type where it is made
    bool isEnabled = true;
    bool awoken = false;
    bool started = false;
    bool enableSent = false;   // OnEnable delivered and OnDisable not yet
    bool destroyRequested = false;
    bool destroyDelivered = false;
    int runningRoutines = 0;
    int instanceId;
};

} // namespace dh

// GetComponent's body needs the whole GameObject; it is defined there.
#include "platform/scene/GameObject.h"
