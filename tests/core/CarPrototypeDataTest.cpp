/*
 * Builds the component by its registered name, attaches it to an object and feeds it JSON
 * properties, then checks that the table path in "carData" was resolved into loaded car data.
 */
#include "CoreFixture.h"

#include <nlohmann/json.hpp>

#include "core/CarPrototypeData.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

using namespace dh;

namespace {

class CarPrototypeDataTest : public CoreFixture {};

TEST_F(CarPrototypeDataTest, TemplateNamesItsCarTable)
{
    GameObject& car = GameObject::Create("Car");
    std::unique_ptr<Component> made = ComponentRegistry::Create("CarPrototypeData");
    ASSERT_NE(made, nullptr);
    auto& prototype = static_cast<CarPrototypeData&>(car.Attach(std::move(made)));
    const nlohmann::json properties = {{"carData", "cars/car_5"}};
    PropertyReader reader(properties, car, "prefabs/cars/car_5.json");
    prototype.ReadProperties(reader);
    // The id comes from the table and not from the properties, so a 5 here shows that the table
    // was really read.
    EXPECT_EQ(prototype.carData.carId, 5);
    EXPECT_EQ(prototype.carData.rearWheels, 2);
    EXPECT_EQ(prototype.carData.maxSpeeds.size(), 7u);
}

} // namespace
