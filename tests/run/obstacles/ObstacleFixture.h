#pragma once
#include "vehicle/RunFixture.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Prefab.h"
#include "run/obstacles/LevelObjectPooler.h"
#include "run/obstacles/ObjectPooler.h"

namespace dh::test {

// A run on flat ground with the section's obstacle pools, a camera over the start and
// helpers that hand a component the collision report an impact would make.
class ObstacleFixture : public RunFixture {
protected:
    void MakeObstacleRun()
    {
        MakeRun(Flat());
        GameObject& camera = GameObject::Create("Camera");
        camera.transform().SetPosition({0.0f, 2.0f, -10.0f});
        camera.AddComponent<Camera>().orthographicSize = 8.0f;
        ASSERT_NE(GameObject::Instantiate(Prefab::Load("run/obstacles")), nullptr);
        Step(1);
        ASSERT_NE(LevelObjectPooler::I, nullptr);
    }

    // Takes an object from a pool and puts it at x on the ground, active.
    static GameObject& Place(ObjectPooler* pool, float x, float y = 0.6f)
    {
        GameObject* object = pool->GetObject();
        EXPECT_NE(object, nullptr);
        object->transform().SetPosition({x, y, 0.0f});
        object->SetActive(true);
        return *object;
    }

    // A collider on the given layer that a report can name as the other side.
    Collider2D& Other(int layer)
    {
        GameObject& object = GameObject::Create("Other" + std::to_string(layer));
        object.layer = layer;
        object.transform().SetPosition({-40.0f, 20.0f, 0.0f});
        object.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
        return object.AddComponent<BoxCollider2D>();
    }

    static Collision2D Impact(Collider2D& other, float speed, Vector2 point = {})
    {
        Collision2D collision;
        collision.collider = &other;
        collision.gameObject = &other.gameObject();
        collision.relativeVelocity = {speed, 0.0f};
        ContactPoint2D contact;
        contact.point = point;
        contact.collider = &other;
        collision.contacts.push_back(contact);
        return collision;
    }
};

} // namespace dh::test
