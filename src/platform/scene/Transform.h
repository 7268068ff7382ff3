#pragma once
#include <cstddef>

#include "platform/math/Vector2.h"

namespace dh {

class GameObject;

// Position, rotation about the view axis (degrees, counter-clockwise) and scale of an
// object relative to its parent. The hierarchy itself lives in GameObject.
class Transform {
public:
    explicit Transform(GameObject& owner) : object(&owner) {}
    virtual ~Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 localPosition;
    float localRotation = 0.0f;
    Vector3 localScale = Vector3::One();

    GameObject& gameObject() const { return *object; }
    Transform* parent() const;

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const;

    Vector2 TransformPoint(Vector2 local) const;
    // TransformPoint for several points at once, in place: one walk up the hierarchy.
    void TransformPoints(Vector2* points, size_t count) const;
    Vector2 InverseTransformPoint(Vector2 world) const;
    Vector2 TransformDirection(Vector2 local) const;
    Vector2 right() const { return TransformDirection({1.0f, 0.0f}); }
    Vector2 up() const { return TransformDirection({0.0f, 1.0f}); }

    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(float degrees) { localRotation += degrees; }

protected:
    // Where this object's origin sits in its parent's space. Interface objects place
    // themselves by anchors instead of localPosition, and say so with placedByAnchors.
    virtual Vector3 LocalPlacement() const { return localPosition; }
    bool placedByAnchors = false;
    virtual void SetLocalPlacement(Vector3 local) { localPosition = local; }

private:
    // LocalPlacement without a virtual call for the many objects placed by localPosition.
    Vector3 Placement() const { return placedByAnchors ? LocalPlacement() : localPosition; }
    // The world depth of the origin: the z of position() without its x and y.
    float WorldZ() const;
    // Rotates v by this transform's own localRotation (or back by it), through the cosine
    // and sine of the last angle seen: the same transform is asked many times a frame.
    Vector2 RotateByLocal(Vector2 v) const;
    Vector2 RotateBackByLocal(Vector2 v) const;

    struct Turn {
        float degrees = 0.0f;
        float cos = 1.0f;
        float sin = 0.0f;
    };
    static Vector2 Rotate(Vector2 v, float degrees, Turn& cached);

    GameObject* object;
    mutable Turn forward;
    mutable Turn backward;
};

} // namespace dh
