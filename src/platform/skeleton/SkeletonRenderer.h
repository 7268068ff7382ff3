#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Affine2.h"
#include "platform/render/Renderer.h"
#include "platform/skeleton/Skeleton.h"

namespace dh {

struct Sprite;

// Draws a skeleton's slots, back to front, from the art atlas. Its bounds are the box around
// the posed attachments, so a tumbling ragdoll far from its object is still seen (or not).
class SkeletonRenderer : public Renderer {
public:
    std::string skeletonDataName;   // assets/skeletons/<name>.json
    std::string initialSkinName;    // empty: the default skin
    Color color = Color::White();

    // Loads the data and builds the skeleton (once). False, with a logged reason, when the
    // data cannot load; the skeleton is then an empty one, which draws nothing.
    bool Initialize();
    bool valid() const { return loaded; }
    // Changing access: the pose (and the box around it) is worked out again at LateUpdate.
    Skeleton& skeleton()
    {
        poseChanged = true;
        return *skeletonInstance;
    }
    const Skeleton& skeleton() const { return *skeletonInstance; }
    std::shared_ptr<const SkeletonData> data() const { return skeletonData; }

    // Poses the bones under the object's transform, then lets the ragdoll (or anything that
    // drives bones) move them. Runs after animation and physics each frame.
    void UpdateWorldTransform();
    std::function<void(Skeleton&)> onBonesUpdated;

    Rect bounds() const override;
    void Draw(DrawList& list) const override;
    const Image* BatchImage() const override;
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void LateUpdate() override;

private:
    const Sprite& SpriteOf(const Attachment& attachment) const;

    std::shared_ptr<const SkeletonData> skeletonData;
    std::unique_ptr<Skeleton> skeletonInstance;
    bool loaded = false;
    struct CachedSprite {
        const Attachment* attachment;
        const Sprite* sprite;
    };
    mutable std::vector<CachedSprite> sprites;
    mutable uint32_t spritesGeneration = 0;
    // A still skeleton under a still object (a zombie asleep out of view) is not posed
    // again, and its box is kept.
    bool poseChanged = true;
    Affine2 posedUnder;
    mutable std::optional<Rect> cachedBounds;
};

} // namespace dh
