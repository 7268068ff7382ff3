/*
 * Builds physics objects from JSON the way scene data does and checks the values that arrive in
 * the components. Build makes each component by type name, lets it read its properties and
 * resolves references to other objects last, counting problems on the way. The tests then look up
 * the finished objects by name. One uses sound data and expects no problems, while the others
 * contain mistakes and check both the count and what remained in place.
 */
#include <nlohmann/json.hpp>

#include "PhysicsFixture.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/PropertyReader.h"

using namespace dh;
using namespace dh::test;
using nlohmann::json;

namespace {

// Builds objects the way a scene file does: registered types, properties, then references,
// all before Awake.
class PhysicsPropertiesTest : public PhysicsTest {
protected:
    struct Shape {
        const char* object;
        const char* type;
        json properties;
    };

    // Returns the number of problems reported (wrong shapes and unread names).
    static int Build(const std::vector<Shape>& shapes)
    {
        int problems = 0;
        // A reference such as "/Wheel" may name an object that a later shape creates, so
        // references are queued here and resolved after the loop.
        std::vector<PropertyReader::PendingRef> pending;
        // Lives until Build returns, so it is still in force when the queued references are filled
        // in. Ending it earlier would let components start without their connected bodies.
        LifecycleGuard guard;
        for (const Shape& shape : shapes) {
            // Shapes that name the same object add to it: the four Car entries below give one
            // object with four components.
            GameObject* object = SceneManager::ActiveScene().Find(shape.object);
            if (!object) object = &GameObject::Create(shape.object);
            auto made = ComponentRegistry::Create(shape.type);
            EXPECT_NE(made, nullptr) << shape.type;
            Component& component = object->Attach(std::move(made));
            PropertyReader reader(shape.properties, *object, "test.json");
            reader.SetPendingQueue(&pending);
            component.ReadProperties(reader);
            // Two kinds of mistake are added up: values the reader rejected, and property names
            // that the component never asked for.
            problems += reader.ErrorCount() + reader.ReportUnread(shape.type);
        }
        problems += PropertyReader::ResolvePending(pending, ObjectBuilder::Resolve);
        return problems;
    }
};

TEST_F(PhysicsPropertiesTest, ACarOnTerrainDescribedAsData)
{
    // In nlohmann's brace syntax a list made up of pairs that begin with a string becomes an
    // object, and other lists become arrays. So {{"mass", 4}} is an object, while {0, -0.2} is an
    // array of two numbers.
    int problems = Build({
        {"Ground", "Rigidbody2D", {{"bodyType", "static"}}},
        {"Ground", "ChainCollider2D", {{"points", {{-20, 0}, {0, 0}, {20, 0}}}, {"friction", 0.9}}},
        {"Car", "Rigidbody2D", {{"mass", 40}, {"centerOfMass", {0, -0.2}}, {"sleepMode", "neverSleep"}, {"angularDrag", 0.5}}},
        {"Car", "BoxCollider2D", {{"size", {2, 0.5}}, {"offset", {0, 0.1}}}},
        {"Car", "WheelJoint2D",
         {{"connectedBody", "/Wheel"}, {"anchor", {0.8, -0.5}}, {"frequency", 4}, {"dampingRatio", 0.6},
          {"useMotor", true}, {"motorSpeed", 0}, {"maxMotorTorque", 5000}}},
        {"Car", "HingeJoint2D", {{"connectedBody", "/Tail"}, {"anchor", {-0.8, -0.5}}, {"useLimits", true},
                                 {"lowerAngle", -10}, {"upperAngle", 10}, {"enableCollision", false}}},
        {"Wheel", "Rigidbody2D", {{"mass", 4}}},
        {"Wheel", "CircleCollider2D", {{"radius", 0.4}, {"bounciness", 0.1}}},
        {"Tail", "Rigidbody2D", {{"mass", 4}}},
        {"Tail", "CapsuleCollider2D", {{"size", {0.8, 0.8}}, {"direction", "horizontal"}}},
    });
    EXPECT_EQ(problems, 0);
    GameObject& car = *SceneManager::ActiveScene().Find("Car");
    GameObject& wheel = *SceneManager::ActiveScene().Find("Wheel");
    // The data gives no positions, so the parts are moved to their places here, before the first
    // frame.
    SceneManager::ActiveScene().Find("Car")->transform().SetPosition({0.8f, 1.0f});
    wheel.transform().SetPosition({0.8f, 0.5f});
    SceneManager::ActiveScene().Find("Tail")->transform().SetPosition({-0.8f, 0.5f});

    Rigidbody2D& body = *car.GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(body.mass(), 40.0f);
    EXPECT_EQ(body.sleepMode(), RigidbodySleepMode2D::NeverSleep);
    EXPECT_EQ(car.GetComponent<WheelJoint2D>()->connectedBody(), wheel.GetComponent<Rigidbody2D>());
    // An active joint shows that its reference was resolved and that both bodies are enabled.
    EXPECT_TRUE(car.GetComponent<WheelJoint2D>()->IsActive());
    EXPECT_TRUE(car.GetComponent<HingeJoint2D>()->IsActive());
    EXPECT_NEAR(body.centerOfMass().y, -0.2f, 1e-6f);
    EXPECT_FLOAT_EQ(wheel.GetComponent<CircleCollider2D>()->material().bounciness, 0.1f);

    Frames(120);
    // The ground lies at y = 0 and the wheel's radius is 0.4, so this is the height of a wheel at
    // rest on the chain.
    EXPECT_NEAR(wheel.transform().position().y, 0.4f, 0.05f);
    EXPECT_LT(body.velocity().Magnitude(), 0.1f);
}

TEST_F(PhysicsPropertiesTest, WrongValuesAreReportedAndLeaveTheDefaults)
{
    LogCapture log;
    int problems = Build({
        {"Box", "Rigidbody2D", {{"bodyType", "floating"}, {"mass", 0}, {"freeze", {"x", "sideways"}}, {"drag", "lots"}}},
        {"Box", "BoxCollider2D", {{"size", "big"}}},
    });
    // Each bad entry counts once and reading goes on after it, so one pass reports them all.
    EXPECT_EQ(problems, 5);  // bodyType, mass, freeze, drag, size
    EXPECT_TRUE(log.Contains("test.json: Box: mass must be positive"));
    Rigidbody2D& body = *SceneManager::ActiveScene().Find("Box")->GetComponent<Rigidbody2D>();
    EXPECT_EQ(body.bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(body.mass(), 1.0f);
    // The valid "x" in the list is kept although "sideways" next to it is rejected.
    EXPECT_EQ(body.constraints(), RigidbodyConstraints2D::FreezePositionX);
    EXPECT_FLOAT_EQ(body.drag(), 0.0f);
    // A size that can't be read leaves the default one, so the box still gets its shape.
    EXPECT_TRUE(SceneManager::ActiveScene().Find("Box")->GetComponent<BoxCollider2D>()->HasShapes());
}

TEST_F(PhysicsPropertiesTest, SceneSettingsSetGravityAndTheLayerMatrix)
{
    int problems = Build({{"Physics", "PhysicsSettings2D",
                           {{"gravity", {0, -4}}, {"ignoreLayerCollisions", {{8, 17}, {9, 40}, {11, 12}}}}}});
    // The bad pair stands in the middle of the list on purpose: the pairs before and after it must
    // still be applied, as the checks below confirm.
    EXPECT_EQ(problems, 1);  // layer 40 does not exist
    EXPECT_NEAR(World().gravity().y, -4.0f, 1e-6f);
    // Listed as 8, 17 and asked for the other way round.
    EXPECT_TRUE(World().GetIgnoreLayerCollision(17, 8));
    EXPECT_TRUE(World().GetIgnoreLayerCollision(11, 12));
    // Both layers occur in the list, but not as a pair with each other.
    EXPECT_FALSE(World().GetIgnoreLayerCollision(8, 9));
}

} // namespace
