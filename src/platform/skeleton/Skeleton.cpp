/*
 * Holds a pose that callers write and turns it into world transforms. Bones and slots sit at the
 * same indices as in the shared data they point to. Writers change local poses and attachment
 * names; ResolveAttachment turns a name into art for the current skin, and UpdateWorldTransform
 * carries local poses into the world. AttachmentWorld and Bounds read that result, so they lag
 * behind until it has run.
 */
#include "platform/skeleton/Skeleton.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"

namespace dh {

namespace {

BonePose SetupPose(const BoneData& bone) { return {bone.position, bone.rotation, bone.scale}; }

Transform2D LocalMatrix(const BonePose& pose) { return Transform2D::FromTRS(pose.position, pose.rotation, pose.scale); }

} // namespace

// The data must be non-null and hold at least one skin, since named slots are resolved here. Bones
// and slots keep pointers into it, which the shared pointer keeps valid.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> skeletonData) : data(std::move(skeletonData))
{
    bones.resize(data->bones.size());
    for (size_t i = 0; i < bones.size(); ++i) bones[i].data = &data->bones[i];
    slots.resize(data->slots.size());
    for (size_t i = 0; i < slots.size(); ++i) slots[i].data = &data->slots[i];
    SetToSetupPose();
    UpdateWorldTransform(root);
}

Bone* Skeleton::FindBone(std::string_view name)
{
    int index = data->FindBone(name);
    return index < 0 ? nullptr : &bones[static_cast<size_t>(index)];
}

void Skeleton::SetToSetupPose()
{
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose()
{
    for (Bone& bone : bones) bone.local = SetupPose(*bone.data);
}

void Skeleton::SetSlotsToSetupPose()
{
    for (Slot& slot : slots) {
        slot.color = slot.data->color;
        slot.attachmentName = slot.data->attachment;
        ResolveAttachment(slot);
    }
}

std::vector<BonePose> Skeleton::CaptureLocalPose() const
{
    std::vector<BonePose> pose(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) pose[i] = bones[i].local;
    return pose;
}

bool Skeleton::SetSkin(int index)
{
    if (index < 0 || index >= static_cast<int>(data->skins.size())) {
        Log::Error("Skeleton " + data->name + ": no skin at index " + std::to_string(index));
        return false;
    }
    skinIndex = index;
    // Slots keep their names, so the same name now picks this skin's art; a name without art here
    // can show again under another skin.
    for (Slot& slot : slots) ResolveAttachment(slot);
    return true;
}

bool Skeleton::SetSkin(std::string_view name)
{
    int index = data->FindSkin(name);
    if (index < 0) {
        Log::Error("Skeleton " + data->name + ": no skin named " + std::string(name));
        return false;
    }
    return SetSkin(index);
}

void Skeleton::SetAttachment(int slot, std::string_view attachmentName)
{
    Slot& target = slots[static_cast<size_t>(slot)];
    if (target.attachmentName == attachmentName) return;
    target.attachmentName = std::string(attachmentName);
    ResolveAttachment(target);
}

void Skeleton::ResolveAttachment(Slot& slot)
{
    // The index comes from the slot's address, so pass an element of slots, not a copy. Art
    // missing in the chosen skin is taken from skin 0.
    auto index = static_cast<int>(&slot - slots.data());
    slot.attachment = nullptr;
    if (slot.attachmentName.empty()) return;
    slot.attachment = Skin().Find(index, slot.attachmentName);
    if (!slot.attachment && skinIndex != 0) slot.attachment = data->skins[0].Find(index, slot.attachmentName);
}

void Skeleton::UpdateWorldTransform(const Transform2D& rootTransform)
{
    root = rootTransform;
    for (Bone& bone : bones) {
        // Relies on parents having lower indices: the parent's world must already be this pass's
        // value.
        const Transform2D& parent = bone.data->parent < 0 ? root : bones[static_cast<size_t>(bone.data->parent)].world;
        bone.world = parent * LocalMatrix(bone.local);
    }
}

// Only this bone's world changes; its children keep their old one until they are solved too or
// UpdateWorldTransform runs.
void Skeleton::SetBoneWorld(int boneIndex, Vector2 position, float degrees)
{
    Bone& bone = bones[static_cast<size_t>(boneIndex)];
    const Transform2D& parent = bone.data->parent < 0 ? root : bones[static_cast<size_t>(bone.data->parent)].world;
    Transform2D toParent = parent.Inverse();
    // Solve through the bone's x axis so a mirrored skeleton stays mirrored.
    float r = degrees * Mathf::Deg2Rad;
    // Under a parent turned 90 degrees, a world angle of 90 gives the axis (1, 0), hence local
    // rotation 0.
    Vector2 axis = toParent.ApplyVector({std::cos(r), std::sin(r)});
    bone.local.position = toParent.Apply(position);
    bone.local.rotation = Mathf::Atan2(axis.y, axis.x) * Mathf::Rad2Deg;
    bone.world = parent * LocalMatrix(bone.local);
}

// Needs a slot with art. Art of 2 by 1 at scale (1.5, 1) stretches the unit square to 3 by 1.
Transform2D Skeleton::AttachmentWorld(const Slot& slot) const
{
    const Attachment& art = *slot.attachment;
    const Bone& bone = bones[static_cast<size_t>(slot.data->bone)];
    Vector2 size = Vector2::Scale(art.scale, {art.width, art.height});
    return bone.world * Transform2D::FromTRS(art.position, art.rotation, size);
}

Rect Skeleton::Bounds() const
{
    Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    auto grow = [&lo, &hi](Vector2 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    };
    for (const Slot& slot : slots) {
        if (!slot.attachment) continue;
        Transform2D quad = AttachmentWorld(slot);
        for (Vector2 corner : {Vector2{-0.5f, -0.5f}, Vector2{0.5f, -0.5f}, Vector2{0.5f, 0.5f}, Vector2{-0.5f, 0.5f}}) {
            grow(quad.Apply(corner));
        }
    }
    // Limits that are still inverted mean nothing grew the box. Bones are tried next; with none,
    // the result is an empty box at the root.
    if (lo.x > hi.x) {
        for (const Bone& bone : bones) grow(bone.world.Translation());
    }
    if (lo.x > hi.x) return {root.tx, root.ty, 0.0f, 0.0f};
    return Rect::FromMinMax(lo, hi);
}

} // namespace dh
