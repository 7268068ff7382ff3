/*
 * Poses one skeleton under its object's transform and emits a tinted quad for each visible slot.
 * Initialize builds the instance once, from Awake or from a caller that needs it sooner;
 * UpdateWorldTransform requires that instance, while drawing and bounds cope without it. Each
 * posing records the transform it used and drops the cached box, which bounds() measures again on
 * demand. Draw and BatchImage share a sprite cache tied to the atlas generation.
 */
#include "platform/skeleton/SkeletonRenderer.h"

#include "platform/log/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(SkeletonRenderer);

namespace {

Color Multiply(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

} // namespace

bool SkeletonRenderer::Initialize()
{
    // A failed load leaves an instance too, so later calls return the same false without loading
    // or logging again.
    if (skeletonInstance) return loaded;
    if (skeletonDataName.empty()) Log::Error("SkeletonRenderer on " + gameObject().Path() + ": no skeleton named");
    skeletonData = skeletonDataName.empty() ? nullptr : SkeletonData::Load(skeletonDataName);
    loaded = skeletonData != nullptr;
    if (!loaded) skeletonData = SkeletonData::Empty(skeletonDataName);
    skeletonInstance = std::make_unique<Skeleton>(skeletonData);
    if (loaded && !initialSkinName.empty()) skeletonInstance->SetSkin(initialSkinName);
    skeletonInstance->SetSlotsToSetupPose();
    // Poses at once, so bounds and drawing have world transforms before the first LateUpdate.
    UpdateWorldTransform();
    return loaded;
}

void SkeletonRenderer::Awake()
{
    // An empty name is passed over without an error, so code can set the name later and call
    // Initialize itself.
    if (!skeletonDataName.empty()) Initialize();
}

void SkeletonRenderer::LateUpdate()
{
    if (!skeletonInstance) return;
    const Affine2 axes = Affine2::Of(transform());
    const bool moved = axes.origin != posedUnder.origin || axes.xAxis != posedUnder.xAxis || axes.yAxis != posedUnder.yAxis;
    // A hook may move bones while neither the pose flag nor the transform changes, so its presence
    // alone forces a posing.
    if (poseChanged || moved || onBonesUpdated) UpdateWorldTransform();
}

void SkeletonRenderer::UpdateWorldTransform()
{
    posedUnder = Affine2::Of(transform());
    const Affine2& axes = posedUnder;
    // The axes are columns but the values go row by row: both x parts with the x offset last, and
    // likewise for y.
    skeletonInstance->UpdateWorldTransform({axes.xAxis.x, axes.yAxis.x, axes.xAxis.y, axes.yAxis.y, axes.origin.x, axes.origin.y});
    if (onBonesUpdated) onBonesUpdated(*skeletonInstance);
    // Cleared after the hook, so changing access from inside it does not cause another posing next
    // frame. The box is dropped here too, as the hook may have moved bones.
    poseChanged = false;
    cachedBounds.reset();
}

Rect SkeletonRenderer::bounds() const
{
    if (!skeletonInstance) {
        Vector3 p = transform().position();
        return {p.x, p.y, 0.0f, 0.0f};
    }
    // While a change waits to be posed, the box is measured on every call instead of being reused.
    if (!cachedBounds || poseChanged) cachedBounds = skeletonInstance->Bounds();
    return *cachedBounds;
}

const Sprite& SkeletonRenderer::SpriteOf(const Attachment& attachment) const
{
    // Cached sprite pointers are used within one atlas generation only; a new one empties the list
    // and the sprites are looked up again.
    if (spritesGeneration != SpriteAtlas::Generation()) {
        sprites.clear();
        spritesGeneration = SpriteAtlas::Generation();
    }
    for (const CachedSprite& cached : sprites) {
        if (cached.attachment == &attachment) return *cached.sprite;
    }
    const Sprite& sprite = SpriteAtlas::Get(attachment.image);
    sprites.push_back({&attachment, &sprite});
    return sprite;
}

void SkeletonRenderer::Draw(DrawList& list) const
{
    if (!skeletonInstance || color.a <= 0.0f) return;
    for (const Slot& slot : skeletonInstance->Slots()) {
        if (!slot.attachment) continue;
        // Tints multiply, so a renderer at alpha 0.5 with a slot at 0.5 and an opaque attachment
        // draws at 0.25.
        Color tint = Multiply(Multiply(color, slot.color), slot.attachment->color);
        if (tint.a <= 0.0f) continue;
        Transform2D quad = skeletonInstance->AttachmentWorld(slot);
        // The corners of a unit square centred on the origin, in order around its edge.
        const Vector2 corners[4] = {quad.Apply({-0.5f, -0.5f}), quad.Apply({0.5f, -0.5f}), quad.Apply({0.5f, 0.5f}),
                                    quad.Apply({-0.5f, 0.5f})};
        list.AddSprite(SpriteOf(*slot.attachment), corners, tint);
    }
}

const Image* SkeletonRenderer::BatchImage() const
{
    if (!skeletonInstance) return nullptr;
    // The first filled slot in draw order answers for the whole skeleton, even if its tint is
    // fully transparent.
    for (const Slot& slot : skeletonInstance->Slots()) {
        if (slot.attachment) return SpriteOf(*slot.attachment).image;
    }
    return nullptr;
}

void SkeletonRenderer::ReadProperties(PropertyReader& reader)
{
    Renderer::ReadProperties(reader);
    reader.Read("skeletonDataName", skeletonDataName);
    reader.Read("initialSkinName", initialSkinName);
    reader.Read("color", color);
}

} // namespace dh
