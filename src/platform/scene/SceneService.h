#pragma once

namespace dh {

class Scene;

// Per-scene machinery (the physics world, the renderer list, ...) that the frame loop
// drives. A scene makes each kind on first use: scene.Service<PhysicsWorld>().
class SceneService {
public:
    explicit SceneService(Scene& owner) : scene(owner) {}
    virtual ~SceneService() = default;
    SceneService(const SceneService&) = delete;
    SceneService& operator=(const SceneService&) = delete;

    // After every object's FixedUpdate in a fixed step.
    virtual void FixedStep(float) {}
    // After LateUpdate, once a frame.
    virtual void AfterLateUpdate() {}
    // After the end-of-frame destroys.
    virtual void EndOfFrame() {}

protected:
    Scene& scene;
};

} // namespace dh
