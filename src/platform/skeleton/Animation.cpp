/*
 * Samples keyframes and blends them into a skeleton's bones and slots. Apply locates the keys
 * around a time, interpolates them, adds the set-up pose and mixes the result in by alpha.
 * BlendUnkeyedTowards handles channels that only one of two mixed animations keys, and relies on
 * the lookup built by IndexChannels.
 */
#include "platform/skeleton/Animation.h"

#include <algorithm>

#include "platform/math/Mathf.h"
#include "platform/skeleton/Skeleton.h"

namespace dh {

namespace {

// Stepped returns 0, which holds the earlier key's value until the next key is reached. Smooth
// eases at both ends: 0.25 becomes about 0.156.
float Shape(KeyCurve curve, float t)
{
    switch (curve) {
    case KeyCurve::Stepped: return 0.0f;
    case KeyCurve::Smooth: return t * t * (3.0f - 2.0f * t);
    case KeyCurve::Linear: break;
    }
    return t;
}

// The key pair around `time` and the blend factor between them.
template <class Key> float Locate(const std::vector<Key>& keys, float time, size_t& index)
{
    // Needs keys sorted by time. It finds the first key strictly later than time, so a time
    // exactly on a key selects that key. With keys at 0, 1 and 3, time 1.5 gives index 1 and a raw
    // factor of 0.25.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key& key) { return t < key.time; });
    if (after == keys.begin()) {
        index = 0;
        return 0.0f;
    }
    index = static_cast<size_t>(after - keys.begin()) - 1;
    if (after == keys.end()) return 0.0f;
    const Key& from = keys[index];
    float span = after->time - from.time;
    return span > 0.0f ? Shape(from.curve, (time - from.time) / span) : 0.0f;
}

// The list must not be empty, which Apply checks first. Times outside the keys hold the first or
// last value.
float Sample(const std::vector<FloatKey>& keys, float time)
{
    size_t i = 0;
    float t = Locate(keys, time, i);
    if (i + 1 >= keys.size()) return keys[i].value;
    return Mathf::LerpUnclamped(keys[i].value, keys[i + 1].value, t);
}

Vector2 Sample(const std::vector<Vector2Key>& keys, float time)
{
    size_t i = 0;
    float t = Locate(keys, time, i);
    if (i + 1 >= keys.size()) return keys[i].value;
    return Vector2::Lerp(keys[i].value, keys[i + 1].value, t);
}

// Turns the short way round: from 350 to 10 at alpha 0.5 gives 360, not 180.
float BlendAngle(float from, float to, float alpha) { return from + Mathf::DeltaAngle(from, to) * alpha; }

} // namespace

void Animation::Apply(Skeleton& skeleton, float time, float alpha) const
{
    auto& bonesOut = skeleton.Bones();
    for (const BoneTimeline& timeline : bones) {
        Bone& bone = bonesOut[static_cast<size_t>(timeline.bone)];
        const BoneData& setup = *bone.data;
        if (!timeline.rotate.empty()) {
            // With set-up 30, key 10 and current rotation 20, alpha 0.5 gives 30; alpha 1 gives
            // the full 40.
            bone.local.rotation = BlendAngle(bone.local.rotation, setup.rotation + Sample(timeline.rotate, time), alpha);
        }
        if (!timeline.translate.empty()) {
            bone.local.position = Vector2::Lerp(bone.local.position, setup.position + Sample(timeline.translate, time), alpha);
        }
        if (!timeline.scale.empty()) {
            bone.local.scale = Vector2::Lerp(bone.local.scale, Vector2::Scale(setup.scale, Sample(timeline.scale, time)), alpha);
        }
    }
    // Art switches are discrete: they follow whichever animation dominates the blend.
    if (alpha < 0.5f) return;
    for (const SlotTimeline& timeline : slots) {
        size_t i = 0;
        Locate(timeline.keys, time, i);
        // Locate also returns index 0 before the first key, so without this test the first
        // attachment would appear too early.
        if (time < timeline.keys[i].time) continue;
        skeleton.SetAttachment(timeline.slot, timeline.keys[i].attachment);
    }
}

void Animation::BlendUnkeyedTowards(Skeleton& skeleton, const std::vector<BonePose>& base, const Animation& over,
                                    float alpha) const
{
    auto& bonesOut = skeleton.Bones();
    for (const BoneTimeline& timeline : bones) {
        auto index = static_cast<size_t>(timeline.bone);
        // Channels that over keys are skipped, since applying it moves them already.
        int covered = over.KeyedChannels(timeline.bone);
        BonePose& pose = bonesOut[index].local;
        if (!timeline.rotate.empty() && !(covered & Rotate)) {
            pose.rotation = BlendAngle(pose.rotation, base[index].rotation, alpha);
        }
        if (!timeline.translate.empty() && !(covered & Translate)) {
            pose.position = Vector2::Lerp(pose.position, base[index].position, alpha);
        }
        if (!timeline.scale.empty() && !(covered & Scale)) {
            pose.scale = Vector2::Lerp(pose.scale, base[index].scale, alpha);
        }
    }
}

// Bones beyond the lookup count as unkeyed, and so do all bones until IndexChannels has run.
int Animation::KeyedChannels(int bone) const
{
    auto index = static_cast<size_t>(bone);
    return index < channelsByBone.size() ? channelsByBone[index] : 0;
}

// The half-open range lets successive calls share a boundary: an event at 0.4 is found in (0.2,
// 0.4] and not again in (0.4, 0.6]. The pointers refer into events, so they last only while that
// list is unchanged.
void Animation::EventsBetween(float from, float to, std::vector<const EventKey*>& out) const
{
    for (const EventKey& key : events) {
        if (key.time > to) break;
        if (key.time > from || (from < 0.0f && key.time >= 0.0f)) out.push_back(&key);
    }
}

// Every timeline's bone must be below boneCount. Masks are combined with OR, so several timelines
// for one bone add up.
void Animation::IndexChannels(int boneCount)
{
    channelsByBone.assign(static_cast<size_t>(std::max(boneCount, 0)), 0);
    for (const BoneTimeline& timeline : bones) {
        int& mask = channelsByBone[static_cast<size_t>(timeline.bone)];
        if (!timeline.rotate.empty()) mask |= Rotate;
        if (!timeline.translate.empty()) mask |= Translate;
        if (!timeline.scale.empty()) mask |= Scale;
    }
}

} // namespace dh
