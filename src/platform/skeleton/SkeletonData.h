#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/skeleton/Animation.h"

namespace dh {

struct BoneData {
    std::string name;
    int parent = -1;          // always an earlier bone
    float length = 0.0f;      // along the bone's x axis; the ragdoll sizes bodies by it
    Vector2 position;
    float rotation = 0.0f;    // degrees, counter-clockwise
    Vector2 scale = Vector2::One();
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;   // shown in the set-up pose; empty for none
    Color color = Color::White();
};

// A picture placed in its bone's space: `image` names the art ("zombies/small_head").
struct Attachment {
    std::string name;
    std::string image;
    Vector2 position;
    float rotation = 0.0f;
    Vector2 scale = Vector2::One();
    float width = 1.0f;
    float height = 1.0f;
    Color color = Color::White();
};

// A skin maps (slot, attachment name) to art. Skins other than the first fall back to the
// first (the default skin) for what they leave out, so a variant lists only what changes.
struct SkinData {
    std::string name;
    using SlotMap = std::map<std::string, Attachment, std::less<>>;
    std::vector<SlotMap> slots;   // by slot index

    const Attachment* Find(int slot, std::string_view attachmentName) const;
};

struct EventData {
    std::string name;
};

// Everything authored about one skeleton, shared by every instance of it.
class SkeletonData {
public:
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;   // in draw order, back to front
    std::vector<SkinData> skins;   // index 0 is the default skin
    std::vector<EventData> events;
    std::vector<Animation> animations;

    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    int FindSkin(std::string_view skinName) const;
    int FindEvent(std::string_view eventName) const;
    const Animation* FindAnimation(std::string_view animationName) const;

    // Parses a skeleton file; problems are logged with `source` and give nullptr.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view text, const std::string& source);
    // Reads the asset skeletons/<name>.json once and keeps it for later instances.
    static std::shared_ptr<const SkeletonData> Load(const std::string& skeletonName);
    // A bare root bone with nothing to draw or play: what a skeleton that cannot load
    // becomes, so callers keep working (their calls log what is missing).
    static std::shared_ptr<const SkeletonData> Empty(const std::string& skeletonName);
};

} // namespace dh
