#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/skeleton/Transform2D.h"
#include "platform/skeleton/SkeletonData.h"

namespace dh {

struct Bone {
    const BoneData* data = nullptr;
    BonePose local;
    Transform2D world;            // skeleton space to world, after UpdateWorldTransform
};

struct Slot {
    const SlotData* data = nullptr;
    std::string attachmentName;
    const Attachment* attachment = nullptr;   // from the current skin, nullptr when hidden
    Color color = Color::White();
};

// One posed instance of a SkeletonData: bone transforms, slot art and the current skin.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> skeletonData);

    const SkeletonData& Data() const { return *data; }
    std::vector<Bone>& Bones() { return bones; }
    const std::vector<Bone>& Bones() const { return bones; }
    std::vector<Slot>& Slots() { return slots; }
    const std::vector<Slot>& Slots() const { return slots; }
    Bone* FindBone(std::string_view name);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    std::vector<BonePose> CaptureLocalPose() const;

    // Selects a skin; an unknown index or name is logged and keeps the current skin.
    bool SetSkin(int index);
    bool SetSkin(std::string_view name);
    int SkinIndex() const { return skinIndex; }
    const SkinData& Skin() const { return data->skins[static_cast<size_t>(skinIndex)]; }
    // Shows the named attachment in a slot (empty hides it).
    void SetAttachment(int slot, std::string_view attachmentName);

    // Recomputes world transforms, parents first, under `root` (the object's transform).
    void UpdateWorldTransform(const Transform2D& root);
    // Gives a bone a world position and rotation by solving its local pose under its
    // parent's current world transform (the ragdoll drives bones this way, parents first).
    void SetBoneWorld(int bone, Vector2 position, float degrees);
    const Transform2D& Root() const { return root; }

    // World transform of a slot's attachment quad (unit square centred at the origin).
    Transform2D AttachmentWorld(const Slot& slot) const;
    // World box around every visible attachment, or around the bones when nothing shows.
    Rect Bounds() const;

private:
    void ResolveAttachment(Slot& slot);

    std::shared_ptr<const SkeletonData> data;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    int skinIndex = 0;
    Transform2D root;
};

} // namespace dh
