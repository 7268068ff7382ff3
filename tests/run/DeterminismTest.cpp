// A recorded input script on a fixed section gives the run stored in
// tests/data/determinism/lvl_1_1.txt, bit for bit: a change of driving between commits, or
// between processors, fails here.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "support/TestFiles.h"
#include "vehicle/RunFixture.h"

using namespace dh;
using namespace dh::test;

namespace {

const std::string goldenFile = std::string(DEADHILLS_TEST_DATA) + "/determinism/lvl_1_1.txt";
constexpr const char* regenerate = "scripts/regenerate-determinism-hash";

struct Press {
    float at;
    const char* button;
    bool down;
};

// Gas past the first zombies, turbo on the first climb, a coast, gas again and a tap of
// each rotation that lands the car on its roof: the run is lost after about 19 s.
constexpr Press script[] = {{0.5f, "gas", true},    {3.0f, "turbo", true},  {4.0f, "turbo", false},
                            {7.0f, "gas", false},   {7.5f, "gas", true},    {10.0f, "left", true},
                            {10.2f, "left", false}, {11.5f, "right", true}, {11.7f, "right", false}};

class Determinism : public RunFixture {
protected:
    // The figures of the run when it ends (or after 40 s), in the text the golden file stores.
    std::string RecordedRun()
    {
        Random::InitState(12345);
        // The first chest's window would stop the run until someone closes it.
        prefs.SetBool("HasShowChestWindow", true);
        SceneManager::LoadScene("lvl_1_1");
        Step(3);
        size_t next = 0;
        int frame = 0;
        for (; frame < 60 * 40 && !Ended(); ++frame) {
            const float now = static_cast<float>(frame) / 60.0f;
            for (; next < std::size(script) && script[next].at <= now; ++next) {
                script[next].down ? Input::PressButton(script[next].button) : Input::ReleaseButton(script[next].button);
            }
            Step(1);
        }
        const RunReport::Run run = RunReport::Runs().empty() ? RunReport::Run{} : RunReport::Runs().front();
        CarController& car = Car();
        const Vector3 p = car.transform().position();
        uint64_t hash = 1469598103934665603ull;
        auto mix = [&hash](uint32_t bits) { hash = (hash ^ bits) * 1099511628211ull; };
        for (float v : {p.x, p.y, car.Angle(), car.FuelAmount(), run.distance}) mix(std::bit_cast<uint32_t>(v));
        for (int n : {frame, run.zombiesHit, run.chestsHit, run.totalCoins}) mix(static_cast<uint32_t>(n));
        for (char c : run.end) mix(static_cast<unsigned char>(c));
        char text[320];
        std::snprintf(text, sizeof text,
                      "hash %016llx\nend %s frame %d x %.6g y %.6g angle %.6g fuel %.6g distance %.6g zombiesHit %d "
                      "chestsHit %d totalCoins %d\n",
                      static_cast<unsigned long long>(hash), run.end.empty() ? "none" : run.end.c_str(), frame, p.x,
                      p.y, car.Angle(), car.FuelAmount(), run.distance, run.zombiesHit, run.chestsHit, run.totalCoins);
        return text;
    }

    static bool Ended() { return !RunReport::Runs().empty() && !RunReport::Runs().front().end.empty(); }
};

std::string HashLine(const std::string& figures) { return figures.substr(0, figures.find('\n')); }

TEST_F(Determinism, ARecordedScriptGivesTheStoredRun)
{
    const std::string run = RecordedRun();
    EXPECT_GT(Car().transform().position().x, 20.0f) << "the recorded run should go somewhere";
    if (std::getenv("DEADHILLS_WRITE_GOLDEN")) {
        std::ofstream(goldenFile) << "# The recorded run of Determinism.ARecordedScriptGivesTheStoredRun. Written by\n"
                                  << "# " << regenerate << "; say in the commit why driving changed.\n"
                                  << run;
        std::printf("wrote %s:\n%s", goldenFile.c_str(), run.c_str());
        return;
    }
    std::istringstream lines(ReadWholeFile(goldenFile));
    std::string stored, line;
    while (std::getline(lines, line)) {
        if (!line.starts_with("#")) stored += line + "\n";
    }
    EXPECT_EQ(HashLine(run), HashLine(stored))
        << "the recorded run on lvl_1_1 changed.\nstored: " << stored << "now:    " << run
        << "If the change of driving is intended, run " << regenerate << " and say why in the commit.";
}

} // namespace
