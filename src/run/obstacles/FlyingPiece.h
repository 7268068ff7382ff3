#pragma once
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace dh {

class Rigidbody2D;
class SpriteRenderer;

// A piece a broken thing scatters: launched with a random share of a velocity and a spin,
// it vanishes after 3 seconds or as soon as it leaves the view, and tells its owner once.
class FlyingPiece : public Component {
public:
    static constexpr float lifetime = 3.0f;

    void Awake() override;
    void OnBecameInvisible() override;
    void OnDisable() override;

    void AddForce(Vector2 relativeVelocity);
    // Takes the piece back without counting it (its owner is being put away).
    void Recall();
    bool IsWaiting() const { return waiting; }

    SpriteRenderer* spriteRenderer = nullptr;
    Rigidbody2D* rb2D = nullptr;

    // Where each piece sits in its owner, recorded once and put back on reassembly.
    struct Layout {
        std::vector<Vector3> positions;
        std::vector<float> rotations;
        template <class Piece> void Record(const std::vector<Piece*>& pieces)
        {
            positions.clear();
            rotations.clear();
            for (const Piece* piece : pieces) Record(*piece);
        }
        template <class Piece> void Restore(const std::vector<Piece*>& pieces) const
        {
            for (size_t i = 0; i < pieces.size() && i < positions.size(); ++i) Restore(*pieces[i], i);
        }
        void Record(const FlyingPiece& piece);
        void Restore(FlyingPiece& piece, size_t index) const;
    };

protected:
    // Counts this piece gone at its owner.
    virtual void CountGone() = 0;

private:
    Routine Vanish();
    void HidePart();

    bool waiting = false;
};

} // namespace dh
