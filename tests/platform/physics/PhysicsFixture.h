/*
 * Base for the physics tests: it gives each test an empty scene, helpers that build bodies and a
 * component that records reports. The helpers create objects in the active scene and hand back
 * references, so a test can adjust them before it steps the world with Frames. ReportLog turns the
 * engine's callbacks into short texts that a test can compare as one list.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/loop/GameLoop.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/ChainCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace dh::test {

// Writes every collision and trigger report its object receives.
class ReportLog : public Component {
public:
    // In order of arrival, each entry naming the object on the other side.
    std::vector<std::string> events;
    // Copies of the reports. The pointers inside them still refer to scene objects, so read them
    // only while those objects live.
    std::vector<Collision2D> enters;

    void OnCollisionEnter2D(const Collision2D& c) override
    {
        events.push_back("enter " + c.collider->gameObject().name);
        enters.push_back(c);
    }
    void OnCollisionExit2D(const Collision2D& c) override { events.push_back("exit " + c.collider->gameObject().name); }
    void OnTriggerEnter2D(Collider2D& other) override { events.push_back("trigger enter " + other.gameObject().name); }
    void OnTriggerExit2D(Collider2D& other) override { events.push_back("trigger exit " + other.gameObject().name); }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scene and loop state is static and would otherwise carry over from one test to the
        // next.
        SceneManager::Reset();
        GameLoop::Reset();
    }
    void TearDown() override { SceneManager::Reset(); }

    static void Frames(int count)
    {
        // Each frame lasts exactly one fixed step, so a count of frames is also a count of physics
        // steps.
        for (int i = 0; i < count; ++i) GameLoop::RunFrame(Time::fixedDeltaTime);
    }

    static Rigidbody2D& Body(GameObject& object, RigidbodyType2D type = RigidbodyType2D::Dynamic)
    {
        auto& body = object.AddComponent<Rigidbody2D>();
        body.SetBodyType(type);
        return body;
    }

    static GameObject& Object(const std::string& name, Vector2 position, int layer = 0, GameObject* parent = nullptr)
    {
        GameObject& object = GameObject::Create(name, parent);
        object.layer = layer;
        object.transform().SetPosition(position);
        return object;
    }

    // A dynamic box, 1 m wide unless told.
    static GameObject& Crate(const std::string& name, Vector2 position, int layer = 0, Vector2 size = {1.0f, 1.0f})
    {
        GameObject& object = Object(name, position, layer);
        object.AddComponent<BoxCollider2D>().SetSize(size);
        // The collider comes first here and the body first in Floor; both orders have to work.
        Body(object);
        return object;
    }

    // A static floor whose top is y = 0, from x = -50 to 50.
    static GameObject& Floor(int layer = 0)
    {
        GameObject& object = Object("Floor", {0.0f, -0.5f}, layer);
        Body(object, RigidbodyType2D::Static);
        object.AddComponent<BoxCollider2D>().SetSize({100.0f, 1.0f});
        return object;
    }

    // Looked up on each call because the active scene can change during a test.
    static PhysicsWorld& World() { return SceneManager::ActiveScene().Service<PhysicsWorld>(); }
};

} // namespace dh::test
