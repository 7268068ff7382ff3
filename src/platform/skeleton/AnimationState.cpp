/*
 * Runs a playlist on each track and turns elapsed time into notices and poses. New entries are
 * either installed at once by SetCurrent or linked behind the last one by Enqueue. Update moves
 * the tracks on through Advance, where Report works out which events and loop ends were crossed.
 * Callbacks do not run at that point: notices collect in pending, and Drain delivers them once the
 * tracks are consistent. Apply only reads the entries and skips those that Update has not started
 * yet.
 */
#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"

namespace dh {

namespace {

const Animation& EmptyAnimation()
{
    static const Animation empty = [] {
        Animation animation;
        animation.name = "<empty>";
        return animation;
    }();
    return empty;
}

// A long frame on a looping animation still reports a bounded number of loops.
constexpr int kMaxLoopsPerUpdate = 4;

} // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> skeletonData) : data(std::move(skeletonData)) {}

const Animation* AnimationState::Find(std::string_view animationName) const
{
    const Animation* animation = data->FindAnimation(animationName);
    if (!animation) Log::Error("Skeleton " + data->name + ": no animation named " + std::string(animationName));
    return animation;
}

AnimationState::EntryPtr AnimationState::Make(int track, const Animation& animation, bool loop, float mixDuration) const
{
    auto entry = std::make_shared<TrackEntry>();
    entry->animation = &animation;
    entry->trackIndex = track;
    entry->loop = loop;
    entry->mixDuration = std::max(mixDuration, 0.0f);
    return entry;
}

// Grows the list on demand. Callers reject negative tracks first, because the cast would turn -1
// into a huge index. A later growth invalidates the reference.
AnimationState::EntryPtr& AnimationState::Track(int track)
{
    auto index = static_cast<size_t>(track);
    if (index >= tracks.size()) tracks.resize(index + 1);
    return tracks[index];
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animationName, bool loop, float mixDuration)
{
    const Animation* animation = Find(animationName);
    if (!animation || track < 0) return nullptr;
    EntryPtr entry = Make(track, *animation, loop, mixDuration);
    SetCurrent(track, entry);
    Drain();
    return entry.get();
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration)
{
    if (track < 0) return nullptr;
    EntryPtr entry = Make(track, EmptyAnimation(), false, mixDuration);
    SetCurrent(track, entry);
    Drain();
    return entry.get();
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view animationName, bool loop, float delay,
                                         float mixDuration)
{
    const Animation* animation = Find(animationName);
    if (!animation || track < 0) return nullptr;
    return Enqueue(track, Make(track, *animation, loop, mixDuration), delay);
}

TrackEntry* AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay)
{
    if (track < 0) return nullptr;
    return Enqueue(track, Make(track, EmptyAnimation(), false, mixDuration), delay);
}

TrackEntry* AnimationState::Enqueue(int track, EntryPtr entry, float delay)
{
    EntryPtr& current = Track(track);
    if (!current) {
        entry->delay = std::max(delay, 0.0f);
        SetCurrent(track, entry);
        Drain();
        return entry.get();
    }
    TrackEntry* last = current.get();
    while (last->next) last = last->next.get();
    // The stored delay is a point in the previous entry's track time. Example: a 2 s loop at
    // trackTime 5 ends its current cycle at 2 * (1 + 2) = 6; with a 0.5 s blend and delay 0 the
    // result is 5.5. A one-shot already past its end counts from its trackTime instead of its
    // duration.
    if (delay <= 0.0f) {
        float duration = last->animation->duration;
        if (duration > 0.0f) {
            delay += last->loop ? duration * (1.0f + std::floor(last->trackTime / duration))
                                : std::max(duration, last->trackTime);
            delay -= entry->mixDuration;
        } else {
            delay = last->trackTime;
        }
    }
    entry->delay = delay;
    last->next = entry;
    return entry.get();
}

// Queues notices without delivering them, so the caller must Drain. The queue behind the old entry
// is dropped, while entries linked behind the new one stay, which is how Advance keeps the rest of
// a playlist.
void AnimationState::SetCurrent(int track, EntryPtr entry)
{
    EntryPtr& slot = Track(track);
    EntryPtr old = std::move(slot);
    slot = entry;
    if (!old) return;
    old->next = nullptr;
    // An entry that never started has posed nothing, so there is nothing to blend from.
    if (entry->mixDuration > 0.0f && old->started) {
        // Only one blend per track: a blend still running is cut short.
        if (old->mixingFrom) EndChain(std::exchange(old->mixingFrom, nullptr));
        entry->mixingFrom = old;
        return;
    }
    EndChain(old);
}

// Unlinks the entry and whatever it was blending from, newest first. End goes only to entries that
// started, so it pairs with an earlier Start; null input does nothing.
void AnimationState::EndChain(EntryPtr entry)
{
    for (EntryPtr e = std::move(entry); e; e = std::exchange(e->mixingFrom, nullptr)) {
        e->next = nullptr;
        if (e->started) pending.push_back({Notice::End, e});
    }
}

void AnimationState::ClearTrack(int track)
{
    if (track < 0 || static_cast<size_t>(track) >= tracks.size()) return;
    EndChain(std::exchange(tracks[static_cast<size_t>(track)], nullptr));
    Drain();
}

void AnimationState::ClearTracks()
{
    for (EntryPtr& entry : tracks) EndChain(std::exchange(entry, nullptr));
    Drain();
}

TrackEntry* AnimationState::GetCurrent(int track) const
{
    if (track < 0 || static_cast<size_t>(track) >= tracks.size()) return nullptr;
    return tracks[static_cast<size_t>(track)].get();
}

void AnimationState::Update(float delta)
{
    float scaled = delta * timeScale;
    for (size_t i = 0; i < tracks.size(); ++i) Advance(static_cast<int>(i), scaled);
    Drain();
}

void AnimationState::Advance(int track, float delta)
{
    EntryPtr entry = Track(track);
    if (!entry) return;
    if (!entry->started) {
        entry->delay -= delta;
        if (entry->delay > 0.0f) return;
        // Time left after the countdown goes into the animation: delay 0.1 with delta 0.25 leaves
        // 0.15.
        delta = -entry->delay;
        entry->delay = 0.0f;
        entry->started = true;
        pending.push_back({Notice::Start, entry});
    }
    entry->trackTime += delta * entry->timeScale;
    Report(*entry, entry->lastTrackTime, entry->trackTime);
    entry->lastTrackTime = entry->trackTime;

    // The outgoing entry moves on without Report, so it raises no events or completions while it
    // fades. Blend time ignores the entry's own timeScale.
    if (EntryPtr& from = entry->mixingFrom) {
        from->trackTime += delta * from->timeScale;
        entry->mixTime += delta;
        if (entry->mixTime >= entry->mixDuration) EndChain(std::exchange(from, nullptr));
    }
    if (entry->next && entry->trackTime >= entry->next->delay) {
        EntryPtr next = std::exchange(entry->next, nullptr);
        // Turns track time past the switch back into seconds: 0.3 over at timeScale 2 is 0.15 s.
        // The recursive call spends it on the next entry, so several short entries can pass in one
        // frame.
        float overshoot = entry->timeScale > 0.0f ? (entry->trackTime - next->delay) / entry->timeScale : 0.0f;
        // The delay counted the old entry's track time; left in place, Advance would wait it out a
        // second time.
        next->delay = 0.0f;
        SetCurrent(track, next);
        Advance(track, overshoot);
    }
}

// A negative lastTime marks the first report; reading from -1 then puts time 0 inside the range.
// Notices are queued in playing order: a cycle's events, its Complete, then the next cycle.
void AnimationState::Report(TrackEntry& entry, float lastTime, float time)
{
    const Animation& animation = *entry.animation;
    float duration = animation.duration;
    std::vector<const EventKey*> fired;
    auto complete = [this, &entry, &fired] {
        for (const EventKey* key : fired) pending.push_back({Notice::Event, entry.shared_from_this(), key});
        fired.clear();
        pending.push_back({Notice::Complete, entry.shared_from_this()});
    };
    if (duration <= 0.0f) {
        if (lastTime < 0.0f) complete();
        return;
    }
    if (!entry.loop) {
        if (lastTime >= duration) return;
        animation.EventsBetween(lastTime < 0.0f ? -1.0f : lastTime, std::min(time, duration), fired);
        if (time >= duration) complete();
    } else {
        float lastCycle = lastTime < 0.0f ? 0.0f : std::floor(lastTime / duration);
        // Example with duration 1: going from 0.5 to 2.3 gives 2 loops, read as 0.5 to 1, -1 to 1,
        // then -1 to 0.3. Loops above the limit are not made up later.
        int loops = std::min(static_cast<int>(std::floor(time / duration) - lastCycle), kMaxLoopsPerUpdate);
        float from = lastTime < 0.0f ? -1.0f : std::fmod(lastTime, duration);
        for (int i = 0; i < loops; ++i, from = -1.0f) {
            animation.EventsBetween(from, duration, fired);
            complete();
        }
        animation.EventsBetween(from, std::fmod(time, duration), fired);
    }
    for (const EventKey* key : fired) pending.push_back({Notice::Event, entry.shared_from_this(), key});
}

void AnimationState::Drain()
{
    // A callback that calls back into the state ends up here; the outer loop delivers its notices,
    // which keeps them in order.
    if (draining) return;
    draining = true;
    // Callbacks may change tracks; what they cause is appended and delivered here too.
    for (size_t i = 0; i < pending.size(); ++i) {
        // Copied because a callback may grow pending and move its items; the copy also keeps a
        // replaced entry alive.
        Pending item = pending[i];
        TrackEntry& entry = *item.entry;
        switch (item.notice) {
        case Notice::Start:
            if (entry.onStart) entry.onStart(entry);
            if (onStart) onStart(entry);
            break;
        case Notice::Complete:
            if (entry.onComplete) entry.onComplete(entry);
            if (onComplete) onComplete(entry);
            break;
        case Notice::End:
            if (entry.onEnd) entry.onEnd(entry);
            if (onEnd) onEnd(entry);
            break;
        case Notice::Event: {
            SkeletonEvent event{data->events[static_cast<size_t>(item.event->event)].name, *item.event, item.event->time};
            if (entry.onEvent) entry.onEvent(entry, event);
            if (onEvent) onEvent(entry, event);
            break;
        }
        }
    }
    pending.clear();
    draining = false;
}

void AnimationState::Apply(Skeleton& skeleton) const
{
    // Only bones are reset here, not slot attachments, and world transforms are left to the
    // caller.
    skeleton.SetBonesToSetupPose();
    for (const EntryPtr& entry : tracks) {
        if (entry && entry->started) ApplyTrack(skeleton, *entry);
    }
}

void AnimationState::ApplyTrack(Skeleton& skeleton, const TrackEntry& entry) const
{
    const TrackEntry* from = entry.mixingFrom.get();
    if (!from) {
        entry.animation->Apply(skeleton, entry.AnimationTime(), 1.0f);
        return;
    }
    // SetCurrent links mixingFrom only for a positive mixDuration; keep it above zero during a
    // blend. 0.1 of 0.4 s gives 0.25.
    float alpha = Mathf::Clamp01(entry.mixTime / entry.mixDuration);
    // Taken before the outgoing animation writes, because the last call needs the pose left by the
    // lower tracks.
    std::vector<BonePose> below = skeleton.CaptureLocalPose();
    from->animation->Apply(skeleton, from->AnimationTime(), 1.0f);
    entry.animation->Apply(skeleton, entry.AnimationTime(), alpha);
    from->animation->BlendUnkeyedTowards(skeleton, below, *entry.animation, alpha);
}

} // namespace dh
