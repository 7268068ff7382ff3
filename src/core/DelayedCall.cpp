/*
 * Runs an action later by starting a coroutine on a host component: the progress store while it
 * can run routines, otherwise a DelayedCall object in the persistent scene, which is found again
 * by name on later calls.
 */
#include "core/DelayedCall.h"

#include "core/GameDataManager.h"
#include "platform/scene/SceneManager.h"

namespace dh {

namespace {

class DelayedCallHost : public Component {};

Component& Host()
{
    if (GameDataManager::I && GameDataManager::I->CanRunRoutines()) return *GameDataManager::I;
    Scene& persistent = SceneManager::PersistentScene();
    GameObject* object = persistent.Find("DelayedCall");
    if (!object) object = &GameObject::Create("DelayedCall", persistent);
    if (auto* host = object->GetComponent<DelayedCallHost>()) return *host;
    return object->AddComponent<DelayedCallHost>();
}

} // namespace

// Taking action by value keeps it alive in the coroutine frame during the wait.
Routine DelayedCall::Wait(std::function<void()> action, float delay)
{
    co_await WaitSeconds(delay);
    if (action) action();
}

RoutineHandle DelayedCall::Call(std::function<void()> action, float delay)
{
    return Host().StartCoroutine(Wait(std::move(action), delay));
}

} // namespace dh
