#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/skeleton/Animation.h"

namespace dh {

// An event key as it fires: its name and values.
struct SkeletonEvent {
    const std::string& name;
    const EventKey& key;
    float time;               // animation time of the key
};

// One animation playing (or queued) on a track. The entry stays valid while it is current,
// queued or being mixed out; the callbacks run on the main thread after the state's update.
class TrackEntry : public std::enable_shared_from_this<TrackEntry> {
public:
    const Animation* animation = nullptr;
    int trackIndex = 0;
    bool loop = false;
    float delay = 0.0f;        // queued: the previous entry's track time at which this starts
    float trackTime = 0.0f;    // seconds played, scaled by timeScale
    float timeScale = 1.0f;
    float mixDuration = 0.0f;  // blend in from the previous entry over this long
    float mixTime = 0.0f;

    std::function<void(TrackEntry&)> onStart;
    std::function<void(TrackEntry&)> onComplete;   // every loop, or once at the end
    std::function<void(TrackEntry&)> onEnd;        // replaced or cleared
    std::function<void(TrackEntry&, const SkeletonEvent&)> onEvent;

    const std::string& AnimationName() const { return animation->name; }
    // The animation's own clock: wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    bool IsComplete() const { return trackTime >= animation->duration; }

private:
    friend class AnimationState;
    std::shared_ptr<TrackEntry> next;
    std::shared_ptr<TrackEntry> mixingFrom;
    float lastTrackTime = -1.0f;   // < 0 until the first update
    bool started = false;
};

} // namespace dh
