// The same input on the same section gives the same run, bit for bit.
#include <bit>
#include <cstdint>
#include <cstdio>

#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "vehicle/RunFixture.h"

using namespace dh;
using namespace dh::test;

namespace {

class Determinism : public RunFixture {
protected:
    struct Press {
        float at;
        const char* button;
        bool down;
    };

    uint64_t RecordedRunHash()
    {
        SetUp();
        Random::InitState(12345);
        SceneManager::LoadScene("lvl_1_1");
        Step(3);
        const Press script[] = {{0.5f, "gas", true},   {6.0f, "left", true},  {6.4f, "left", false},
                                {9.0f, "right", true}, {9.3f, "right", false}, {14.0f, "gas", false},
                                {15.0f, "gas", true}};
        size_t next = 0;
        for (int frame = 0; frame < 60 * 20; ++frame) {
            const float now = static_cast<float>(frame) / 60.0f;
            while (next < std::size(script) && script[next].at <= now) {
                script[next].down ? Input::PressButton(script[next].button) : Input::ReleaseButton(script[next].button);
                ++next;
            }
            Step(1);
        }
        CarController& car = Car();
        Vector3 p = car.transform().position();
        EXPECT_GT(p.x, 20.0f) << "the recorded run should go somewhere";
        uint64_t hash = 1469598103934665603ull;
        for (float v : {p.x, p.y, car.Angle(), car.FuelAmount(), car.power, LevelController::distance}) {
            hash = (hash ^ std::bit_cast<uint32_t>(v)) * 1099511628211ull;
        }
        TearDown();
        return hash;
    }
};

TEST_F(Determinism, ARecordedScriptGivesTheSameRunEveryTime)
{
    const uint64_t first = RecordedRunHash();
    const uint64_t second = RecordedRunHash();
    EXPECT_EQ(first, second);
    std::printf("recorded run hash %016llx\n", static_cast<unsigned long long>(first));
}

} // namespace
