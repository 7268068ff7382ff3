#include "run/obstacles/FlyingPiece.h"

#include "platform/physics/Rigidbody2D.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

void FlyingPiece::Awake()
{
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    if (!rb2D) rb2D = GetComponent<Rigidbody2D>();
}

void FlyingPiece::AddForce(Vector2 relativeVelocity)
{
    if (!rb2D) return;
    rb2D->SetVelocity(relativeVelocity * Random::Range(0.85f, 1.8f));
    rb2D->SetAngularVelocity(Random::Range(40.0f, 70.0f));
    if (gameObject().activeInHierarchy()) StartCoroutine(Vanish());
}

Routine FlyingPiece::Vanish()
{
    waiting = true;
    co_await WaitSeconds(lifetime);
    HidePart();
}

void FlyingPiece::Recall()
{
    StopAllCoroutines();
    waiting = false;
    gameObject().SetActive(false);
}

void FlyingPiece::OnBecameInvisible() { HidePart(); }

// Switching a piece off ends its vanish routine; it is no longer on its way.
void FlyingPiece::OnDisable() { waiting = false; }

void FlyingPiece::HidePart()
{
    // Only a piece still on its way counts, so a piece is never counted twice.
    if (!waiting) return;
    waiting = false;
    CountGone();
    gameObject().SetActive(false);
}

void FlyingPiece::Layout::Record(const FlyingPiece& piece)
{
    positions.push_back(piece.transform().localPosition);
    rotations.push_back(piece.transform().localRotation);
}

void FlyingPiece::Layout::Restore(FlyingPiece& piece, size_t index) const
{
    if (piece.rb2D) {
        piece.rb2D->Sleep();
        piece.rb2D->SetVelocity({});
        piece.rb2D->SetAngularVelocity(0.0f);
    }
    piece.transform().localRotation = rotations[index];
    piece.transform().localPosition = positions[index];
}

} // namespace dh
