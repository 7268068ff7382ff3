#pragma once

namespace dh {

// A scene load or unload in progress. progress runs 0..0.9 while the scene is prepared
// (read and parsed on a worker) and stays at 0.9 while allowSceneActivation is false;
// it is 1 and isDone true once the switch happened. A load that cannot happen (unknown
// scene, unreadable file) reports failed() and never finishes.
class AsyncOperation {
public:
    float progress() const { return done ? 1.0f : 0.9f * prepared; }
    bool isDone() const { return done; }
    bool failed() const { return fail; }

    bool allowSceneActivation = true;
    int priority = 0;  // accepted for callers; each load has its own worker

private:
    friend class SceneManager;
    float prepared = 0.0f;  // main thread only
    bool done = false;
    bool fail = false;
};

} // namespace dh
