#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "run/obstacles/FlyingPiece.h"

namespace dh {

class AudioSource;
class BoxCollider2D;
class BrokenBeamShard;
class Rigidbody2D;
class SpriteRenderer;

// One segment of a replaced beam, taken from a pool: it rests until the car touches it,
// then falls, and breaks into shards on a hard landing or on a wreck. A fallen segment is
// debris the car drives through, back in its pool once out of sight.
class BrokenBeamCrate : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnDisable() override;
    void OnBecameInvisible() override;

    void Fall();
    void Break(Vector2 force);
    void AddDestroyedPart();
    void ResetCrate();

    SpriteRenderer* spriteRenderer = nullptr;
    Rigidbody2D* rb2D = nullptr;
    BoxCollider2D* boxColl2D = nullptr;
    std::vector<BrokenBeamShard*> brokenBeamShards;
    float brakeForce = 15.0f;
    AudioSource* audioSource = nullptr;
    std::vector<AudioClipPtr> audiClips;   // 0: fall, 1: break
    FlyingPiece::Layout shards;            // each shard's starting local position and rotation
    int32_t shardsCount = 0;
    int32_t destroyedParts = 0;
    bool isDestroyed = false;
    bool isActivated = false;
};

} // namespace dh
