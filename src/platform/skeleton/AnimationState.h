#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/skeleton/TrackEntry.h"

namespace dh {

class Skeleton;
class SkeletonData;

// Plays animations on numbered tracks; higher tracks pose over lower ones. Each track has
// a current entry and a queue; a new entry can blend in from the one it replaces.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> skeletonData);

    float timeScale = 1.0f;

    // State-wide callbacks, after the entry's own.
    std::function<void(TrackEntry&)> onStart;
    std::function<void(TrackEntry&)> onComplete;
    std::function<void(TrackEntry&)> onEnd;
    std::function<void(TrackEntry&, const SkeletonEvent&)> onEvent;

    // Replaces the track's entry and queue. An unknown name is logged and gives nullptr.
    TrackEntry* SetAnimation(int track, std::string_view animationName, bool loop, float mixDuration = 0.0f);
    // Queues after the track's last entry. delay > 0: seconds after that entry starts;
    // delay <= 0: when it ends (or finishes its current loop), minus the blend, plus delay.
    TrackEntry* AddAnimation(int track, std::string_view animationName, bool loop, float delay,
                             float mixDuration = 0.0f);
    // Blends the track out to the pose below it (the set-up pose on track 0).
    TrackEntry* SetEmptyAnimation(int track, float mixDuration);
    TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay);
    void ClearTrack(int track);
    void ClearTracks();

    TrackEntry* GetCurrent(int track) const;

    // Advances every track by delta seconds (times timeScale) and runs the callbacks due.
    void Update(float delta);
    // Poses the skeleton: set-up pose, then each track in order.
    void Apply(Skeleton& skeleton) const;

private:
    using EntryPtr = std::shared_ptr<TrackEntry>;
    enum class Notice { Start, Complete, End, Event };
    struct Pending {
        Notice notice;
        EntryPtr entry;
        const EventKey* event = nullptr;
    };

    const Animation* Find(std::string_view animationName) const;
    EntryPtr Make(int track, const Animation& animation, bool loop, float mixDuration) const;
    EntryPtr& Track(int track);
    TrackEntry* Enqueue(int track, EntryPtr entry, float delay);
    void SetCurrent(int track, EntryPtr entry);
    void EndChain(EntryPtr entry);
    void Advance(int track, float delta);
    void Report(TrackEntry& entry, float lastTime, float time);
    void Drain();
    void ApplyTrack(Skeleton& skeleton, const TrackEntry& entry) const;

    std::shared_ptr<const SkeletonData> data;
    std::vector<EntryPtr> tracks;
    std::vector<Pending> pending;
    bool draining = false;
};

} // namespace dh
