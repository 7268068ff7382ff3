// A run records itself, races the stored ghost and keeps the better of the two.
#include <gtest/gtest.h>

#include "ghost/GhostBlob.h"
#include "ghost/GhostCarRenderer.h"
#include "ghost/GhostRun.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/MemoryGhostStore.h"
#include "vehicle/RunFixture.h"

namespace dh {
namespace {

// The key these tests load the stored ghost by. A run from MakeRun saves and races under the same
// name, so a prepared record has to carry it to be found.
constexpr const char* kScene = "Untitled";

// A stored run of kScene driving away at speed metres a second for seconds, then stopping.
GhostRecord StoredRun(float speed, float seconds, double distance)
{
    // Room for 2000 samples is 80 s at 25 a second. The longest run built here, 25 m/s for 30 s,
    // needs about 751 and ends near x 750, inside the 1000 m section.
    GhostTrack track(GhostBounds::ForSection(0.0f, 1000.0f, 0.0f, 0.0f), 2, 2000);
    for (float t = 0.0f; t <= seconds; t += 1.0f / GhostTrack::kSampleRate) {
        GhostPose pose;
        pose.body.position = {speed * t, 1.0f};
        pose.wheels[0].position = {speed * t - 1.0f, 0.4f};
        pose.wheels[1].position = {speed * t + 1.0f, 0.4f};
        track.Add(pose);
    }
    // The distance is taken as given, not worked out from the track, so callers pass a matching
    // one: 20 m/s for 20 s goes with 400.
    return {kScene, 3, "[1,2,3,0,0,0,0,0]", distance, seconds, GhostBlob::kFormatVersion, GhostBlob::Encode(track, "0.1.0")};
}

// Gives each test its own in-memory store and makes it the current one, so a run's saved ghost can
// be read back and prepared ghosts can be planted before a run is made.
class GhostRunTest : public test::RunFixture {
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        GhostStore::SetCurrent(&store);
    }
    void TearDown() override
    {
        // The store is a member of this fixture, so the global pointer is cleared before the
        // fixture is destroyed and would leave it dangling.
        GhostStore::SetCurrent(nullptr);
        RunFixture::TearDown();
    }
    // Calls the base versions by name on purpose: the overrides would detach the store, while a
    // second run has to find what the first one left there.
    void NewRun()
    {
        RunFixture::TearDown();
        RunFixture::SetUp();
    }

    // Drives for seconds on the flat and loses the run there.
    LevelController& DriveAndLose(float seconds)
    {
        LevelController& run = MakeRun(Flat());
        Input::PressButton("gas");
        Seconds(seconds);
        // Ends the run with the gas still held. Callers read the store straight after this helper,
        // with no further step, so the result has to be saved by then.
        run.GameLost();
        Input::ReleaseButton("gas");
        return run;
    }

    MemoryGhostStore store;
};

TEST_F(GhostRunTest, ARunBecomesTheGhostOnlyWhenItBeatsTheStoredOne)
{
    DriveAndLose(3.0f);
    const std::optional<GhostRecord> first = store.Load(kScene);
    ASSERT_TRUE(first) << "the first run of a section is its ghost";
    EXPECT_EQ(first->version, GhostBlob::kFormatVersion);
    EXPECT_EQ(first->levels, "[0,0,0,0,0,0,0,0]");
    EXPECT_GT(first->distance, 5.0);
    EXPECT_NEAR(first->seconds, 3.0, 0.1);
    std::string problem;
    const auto samples = GhostBlob::Decode(first->samples, problem);
    ASSERT_TRUE(samples) << problem;
    // A sample lasts 0.04 s, so the 0.05 tolerance covers a run that ends between two samples.
    EXPECT_NEAR(samples->track.Duration(), first->seconds, 0.05);
    EXPECT_NEAR(samples->track.Sample(samples->track.SampleCount() - 1).body.position.x, first->distance, 0.5);

    // The three second drive covers more than 5 m, as checked above, and so falls between the two
    // stored distances, 400 and 2.
    struct Case {
        const char* name;
        GhostRecord stored;
        bool replaced;
    } cases[] = {
        {"a stored run that went further stays", StoredRun(20.0f, 20.0f, 400.0), false},
        {"a stored run that stopped sooner goes", StoredRun(1.0f, 2.0f, 2.0), true},
    };
    for (const Case& c : cases) {
        NewRun();
        store.Put(c.stored);
        DriveAndLose(3.0f);
        const std::optional<GhostRecord> now = store.Load(kScene);
        ASSERT_TRUE(now) << c.name;
        // Compares the record itself, so a ghost that should stay must come back as it was put.
        EXPECT_EQ(*now == c.stored, !c.replaced) << c.name;
    }
}

TEST_F(GhostRunTest, AStoredGhostOfAnUnknownVersionOrDamagedIsDroppedWithALogLine)
{
    GhostRecord unknown = StoredRun(10.0f, 5.0f, 50.0);
    unknown.version = GhostBlob::kFormatVersion + 1;
    GhostRecord damaged = StoredRun(10.0f, 5.0f, 50.0);
    // An exclusive or with a non-zero value is sure to change the byte, while the blob keeps its
    // length.
    damaged.samples[damaged.samples.size() / 2] ^= 0x5a;
    GhostRecord empty = StoredRun(10.0f, 5.0f, 50.0);
    empty.samples.clear();
    for (const GhostRecord& stored : {unknown, damaged, empty}) {
        NewRun();
        store.Put(stored);
        // Capturing starts before MakeRun because the stored ghost is read, and refused, while the
        // run is being made.
        LogCapture log;
        LevelController& run = MakeRun(Flat());
        EXPECT_TRUE(log.Contains("ghost: dropping the ghost of Untitled")) << stored.version;
        EXPECT_FALSE(run.ghostRun->Racing());
        EXPECT_FALSE(store.Load(kScene)) << "the unreadable ghost is still stored";
    }
}

TEST_F(GhostRunTest, TheGhostDrivesAheadOfTheCarWithoutABodyAndTellsTheLead)
{
    // 25 m/s is meant to outrun the car, so the ghost leads for the whole test, and 30 s outlasts
    // the time driven.
    store.Put(StoredRun(25.0f, 30.0f, 750.0));
    LevelController& run = MakeRun(Flat());
    ASSERT_TRUE(run.ghostRun->Racing());
    GameObject* ghost = SceneManager::ActiveScene().Find("Ghost");
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->GetComponentInChildren<Rigidbody2D>(true), nullptr);
    EXPECT_EQ(ghost->GetComponentInChildren<Collider2D>(true), nullptr);
    const auto* picture = ghost->GetComponent<GhostCarRenderer>();
    ASSERT_NE(picture, nullptr);
    EXPECT_LT(picture->color.a, 1.0f);

    Seconds(1.0f);
    EXPECT_NEAR(picture->Pose().body.position.x, 0.0f, 0.01f) << "the ghost waits for the car's first move";
    Input::PressButton("gas");
    Seconds(2.0f);
    // Asked of the run instead of assumed to be 2 s: the race clock starts with the car's first
    // move, not with the test or the button.
    const float raced = run.ghostRun->Seconds();
    EXPECT_NEAR(picture->Pose().body.position.x, 25.0f * raced, 0.1f);
    EXPECT_NEAR(*run.ghostRun->GhostDistance(), 25.0f * raced, 0.1f);
    const float carX = Car().body->position().x;
    EXPECT_LT(carX, picture->Pose().body.position.x);

    // The lead is the car's x less the ghost's, so it is negative here. With 2 s raced the ghost
    // is at 50 m, and a car at 15 m would get -35.
    const std::optional<float> lead = run.ghostRun->End(carX);
    ASSERT_TRUE(lead);
    EXPECT_NEAR(*lead, carX - 25.0f * raced, 0.5f);
    Input::ReleaseButton("gas");
}

TEST_F(GhostRunTest, WithTheSwitchOffNoGhostShowsButTheRunStillRecords)
{
    // A stored run of only 2 m is easy to beat, so a longer distance at the end proves that the
    // hidden-ghost run was recorded and saved.
    store.Put(StoredRun(1.0f, 2.0f, 2.0));
    prefs.SetInt(GhostRun::kShowGhostKey, 0);
    LevelController& run = MakeRun(Flat());
    EXPECT_FALSE(run.ghostRun->Racing());
    EXPECT_EQ(SceneManager::ActiveScene().Find("Ghost"), nullptr);
    Input::PressButton("gas");
    Seconds(2.0f);
    run.GameLost();
    Input::ReleaseButton("gas");
    EXPECT_GT(store.Load(kScene)->distance, 2.0);
}

} // namespace
} // namespace dh
