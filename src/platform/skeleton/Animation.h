#pragma once
#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace dh {

class Skeleton;

// A bone's local transform relative to its parent.
struct BonePose {
    Vector2 position;
    float rotation = 0.0f;    // degrees
    Vector2 scale = Vector2::One();
};

// How a key blends towards the next one.
enum class KeyCurve { Linear, Smooth, Stepped };

struct FloatKey {
    float time = 0.0f;
    float value = 0.0f;
    KeyCurve curve = KeyCurve::Linear;
};

struct Vector2Key {
    float time = 0.0f;
    Vector2 value;
    KeyCurve curve = KeyCurve::Linear;
};

// Keys of one bone, relative to its set-up pose: degrees added to the rotation, metres
// added to the position, factors on the scale.
struct BoneTimeline {
    int bone = 0;
    std::vector<FloatKey> rotate;
    std::vector<Vector2Key> translate;
    std::vector<Vector2Key> scale;
};

struct AttachmentKey {
    float time = 0.0f;
    std::string attachment;   // empty hides the slot
    KeyCurve curve = KeyCurve::Stepped;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};

struct EventKey {
    float time = 0.0f;
    int event = 0;            // index into SkeletonData::events
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

// One named animation: keyframes of bone rotation, translation and scale, slot art
// switches, and named events at times.
class Animation {
public:
    enum Channel { Rotate = 1, Translate = 2, Scale = 4 };

    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventKey> events;   // sorted by time

    // Poses the skeleton at `time` (already wrapped into 0..duration), blending each keyed
    // channel from its current value by alpha.
    void Apply(Skeleton& skeleton, float time, float alpha) const;
    // Moves every channel this animation keys towards `base` by alpha, for channels the
    // animation mixed into does not key itself.
    void BlendUnkeyedTowards(Skeleton& skeleton, const std::vector<BonePose>& base,
                             const Animation& over, float alpha) const;
    // Channels (bit set of Channel) this animation keys on a bone.
    int KeyedChannels(int bone) const;
    // Keys with time in (from, to]; a `from` below 0 includes time 0.
    void EventsBetween(float from, float to, std::vector<const EventKey*>& out) const;

    // Rebuilds the per-bone channel lookup; the loader calls it once the timelines are set.
    void IndexChannels(int boneCount);

private:
    std::vector<int> channelsByBone;
};

} // namespace dh
