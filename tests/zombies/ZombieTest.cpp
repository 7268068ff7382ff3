/*
 * Drives zombies of several kinds through a short simulated run and checks how they wake, move,
 * die, pay coins and report to quests. The fixture builds the road, the parked car and the camera.
 * A test then places its zombies, steps the simulation so they start, brings about a death or a
 * movement, and steps again before reading the result. Results are mostly read from the shared
 * LevelController counters and the QuestManager reports, so tests with several cases compare
 * counter values before and after. Later tests cover balloons, joint limits of the ragdoll, and
 * which physics layers ignore each other.
 */
#include "vehicle/RunFixture.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/GameData.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRagdoll.h"
#include "zombies/BigZombie.h"
#include "zombies/BossZombie.h"
#include "zombies/FlyingZombie.h"
#include "zombies/GeyserZombieKill.h"
#include "zombies/HangingZombie.h"
#include "zombies/HangingZombieTrigger.h"
#include "zombies/RunningZombie.h"
#include "zombies/SmallZombie.h"
#include "zombies/ZombieBalloon.h"
#include "zombies/ZombieRagdollLimits.h"

using namespace dh;
using namespace dh::test;

namespace {

using QT = QuestManager::QuestTypes;
using Coins = GameData::ZombieCoinsIndexes;

// A run on flat ground with the car parked at x = 0 and a camera that sees 30 m either
// side of x = 20, so zombies placed there wake on the first frame.
class ZombieTest : public RunFixture {
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        MakeRun(Flat());
        // The name matters: the test that moves the view finds this object again by "Main Camera".
        GameObject& camera = GameObject::Create("Main Camera");
        camera.transform().SetPosition({20.0f, 5.0f, -10.0f});
        camera.AddComponent<Camera>().orthographicSize = 18.0f;
        // Reports sit in shared state, so they are emptied last. Otherwise a report from earlier
        // could satisfy Reported() or break the check that a death reports nothing.
        QuestManager::Clear();
    }

    // Creates a zombie that the scene owns and returns a reference to it. The animation name is
    // written only after AddComponent returns, so callers set any further fields and then step
    // before they look at behaviour. Passing null leaves the name to the zombie kind itself.
    template <class Kind> Kind& Place(float x, float y = 0.0f, const char* startAnimation = nullptr)
    {
        GameObject& object = GameObject::Create("Zombie" + std::to_string(placed++));
        object.layer = Layers::ZOMBIE;
        object.transform().SetPosition({x, y, 0.0f});
        Kind& zombie = object.AddComponent<Kind>();
        if (startAnimation) zombie.startAnimation = startAnimation;
        return zombie;
    }

    // A free box on a layer, moving at a speed.
    Rigidbody2D& Box(int layer, Vector2 at, Vector2 velocity)
    {
        GameObject& object = GameObject::Create("Box" + std::to_string(placed++));
        object.layer = layer;
        object.transform().SetPosition({at.x, at.y, 0.0f});
        auto& body = object.AddComponent<Rigidbody2D>();
        // Without gravity the box flies level. Centred at height 0.9 and 0.8 high, it covers 0.5
        // to 1.3 and so stays clear of the road at 0.
        body.SetGravityScale(0.0f);
        body.SetMass(5.0f);
        object.AddComponent<BoxCollider2D>().SetSize({0.8f, 0.8f});
        body.SetVelocity(velocity);
        return body;
    }

    // Reads the expected payment from the game data, so retuning a zombie's value does not break
    // these tests.
    static int Pay(Coins kind) { return GameDataManager::GetZombieCoins(static_cast<int>(kind)); }

    // One report can carry several quest types, hence the nested loops. This tells whether a type
    // was reported at least once, not how often; a test that needs the number must count for
    // itself.
    static bool Reported(QT type)
    {
        for (const auto& report : QuestManager::Reports()) {
            for (QT reported : report.types) {
                if (reported == type) return true;
            }
        }
        return false;
    }

    // Numbers the names of zombies, boxes and triggers alike, so no two objects made by these
    // helpers share a name.
    int placed = 0;
};

// Every kind is hit twice with no step in between, the way two contacts can land in one physics
// step. The second hit must add neither coins nor a kill: a double payment would show as a
// difference of 2 × Pay instead of Pay.
TEST_F(ZombieTest, EachKindPaysItsOwnValueOnceWhenHitTwiceInOneStep)
{
    struct Case {
        const char* kind;
        Coins coins;
        Zombie::ZombieType counted;
    };
    // The hanging and the flying zombie share one coin value and both count as Small, so a change
    // to the hanging value also moves what the flying one is expected to pay.
    const Case cases[] = {
        {"small", Coins::SmallZombie, Zombie::ZombieType::Small},
        {"big", Coins::BigZombie, Zombie::ZombieType::Big},
        {"running", Coins::RunningZombie, Zombie::ZombieType::Large},
        {"boss", Coins::BossZombie, Zombie::ZombieType::Boss},
        {"hanging", Coins::HangingZombie, Zombie::ZombieType::Small},
        {"flying", Coins::HangingZombie, Zombie::ZombieType::Small},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Zombie* zombie = nullptr;
        // Copied into a std::string so that == compares the text and not the pointers. A new row
        // in the table needs its own branch below, or zombie stays null and the first hit
        // dereferences it.
        const std::string kind = c.kind;
        if (kind == "small") zombie = &Place<SmallZombie>(20.0f);
        if (kind == "big") zombie = &Place<BigZombie>(22.0f);
        if (kind == "running") zombie = &Place<RunningZombie>(24.0f);
        if (kind == "boss") zombie = &Place<BossZombie>(26.0f);
        if (kind == "hanging") zombie = &Place<HangingZombie>(28.0f, 6.0f);
        if (kind == "flying") zombie = &Place<FlyingZombie>(30.0f, 4.0f);
        Step(2);
        // The counters keep growing over the cases, so each case notes its starting values and
        // checks only the difference.
        const int coinsBefore = LevelController::zombieCoins;
        const int hitsBefore = LevelController::zombiesHit;
        const int kindBefore = LevelController::I->zombiesHitCounter[static_cast<size_t>(c.counted)];
        // The car's touch and a bullet in the same step.
        zombie->HitZombie();
        zombie->HitZombie({300.0f, 100.0f});
        Step(1);
        EXPECT_TRUE(zombie->ragdollApplied);
        EXPECT_EQ(LevelController::zombieCoins - coinsBefore, Pay(c.coins));
        EXPECT_EQ(LevelController::zombiesHit - hitsBefore, 1);
        EXPECT_EQ(LevelController::I->zombiesHitCounter[static_cast<size_t>(c.counted)] - kindBefore, 1);
    }
    EXPECT_TRUE(Reported(QT::ZOMBIES_2)) << "the big zombie counts for the big-zombie quest";
}

// The zombie stands 8 m ahead. At 12 m/s, with a step of a sixtieth of a second, the 60 frames
// cover about 12 m, enough to reach it even if it hardly moves.
TEST_F(ZombieTest, TheCarRunsAZombieOverAndThrowsItForward)
{
    SmallZombie& zombie = Place<SmallZombie>(8.0f, 0.0f, "walk");
    zombie.setRandomAnimation = false;
    Step(2);
    Car().body->SetVelocity({12.0f, 0.0f});
    for (int frame = 0; frame < 60 && !zombie.ragdollApplied; ++frame) {
        // Restores the forward speed each frame against drag and contacts, but keeps the vertical
        // speed so the car still settles on its wheels.
        Car().body->SetVelocity({12.0f, Car().body->velocity().y});
        Step(1);
    }
    ASSERT_TRUE(zombie.ragdollApplied);
    Step(3);
    EXPECT_EQ(LevelController::zombiesHit, 1);
    EXPECT_EQ(LevelController::zombieCoins, Pay(Coins::SmallZombie));
    EXPECT_TRUE(Reported(QT::ZOMBIES_1));
    // The limit is half the car's 12 m/s, which leaves room for the speed lost in the three steps
    // since the hit.
    EXPECT_GT(zombie.skeletonRagdoll->RootRigidbody()->velocity().x, 6.0f) << "thrown along the car's motion";
    EXPECT_FALSE(zombie.body->simulated());
}

// The same box is tried with different speeds and layers. The first two rows differ only in speed
// and the last four only in layer, so a failing row shows which of the two conditions broke.
TEST_F(ZombieTest, OnlyAHeavyThingMovingFasterThanAWalkKills)
{
    struct Case {
        float speed;
        int layer;
        bool kills;
    };
    const Case cases[] = {
        {0.15f, Layers::CONTAINER, false},
        {4.0f, Layers::CONTAINER, true},
        {4.0f, Layers::WRECK, true},
        {4.0f, Layers::TREE, true},
        {4.0f, Layers::OBSTACLE, false},   // crates of the road only push
    };
    float x = 15.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.layer) + " at " + std::to_string(c.speed));
        SmallZombie& zombie = Place<SmallZombie>(x, 0.0f, "idle");
        Step(2);
        const int coinsBefore = LevelController::zombieCoins;
        Rigidbody2D& box = Box(c.layer, {x - 0.8f, 0.9f}, {c.speed, 0.0f});
        for (int frame = 0; frame < 40; ++frame) {
            // Pushing against the zombie would slow the box, so its speed is renewed each frame to
            // keep the case at the speed it names.
            box.SetVelocity({c.speed, 0.0f});
            Step(1);
        }
        EXPECT_EQ(zombie.ragdollApplied, c.kills);
        EXPECT_EQ(LevelController::zombieCoins - coinsBefore, c.kills ? Pay(Coins::SmallZombie) : 0);
        // Removes the box so that it cannot drift on into the zombie of the next case, which
        // stands only 5 m further along.
        GameObject::Destroy(&box.gameObject());
        x += 5.0f;
    }
}

// The saw's front edge starts at 17.4 and moves 2 m/s for half a second, so it sweeps to about
// 18.4, past the zombie's centre at 18. One kill must report both the saw quest and the ordinary
// zombie quest.
TEST_F(ZombieTest, TheSawKillsPaysAndCountsForTheSawQuest)
{
    SmallZombie& zombie = Place<SmallZombie>(18.0f, 0.0f, "idle");
    Step(2);
    Box(Layers::CIRCULAR, {17.0f, 0.9f}, {2.0f, 0.0f});
    Step(30);
    EXPECT_TRUE(zombie.ragdollApplied);
    EXPECT_EQ(LevelController::zombieCoins, Pay(Coins::SmallZombie));
    EXPECT_TRUE(Reported(QT::EXTRA_5));
    EXPECT_TRUE(Reported(QT::ZOMBIES_1));
}

// Unlike the solid box above, this blade is a trigger on a kinematic body and never moves. It
// appears around the standing zombie, spanning x from 17.2 to 18.8, so overlap alone has to kill.
TEST_F(ZombieTest, ALevelSawBladeCutsAsTheCarsSawDoesThoughItIsATrigger)
{
    SmallZombie& zombie = Place<SmallZombie>(18.0f, 0.0f, "idle");
    Step(2);
    GameObject& saw = GameObject::Create("Saw");
    saw.layer = Layers::CIRCULAR;
    saw.transform().SetPosition({18.0f, 1.0f, 0.0f});
    saw.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    auto& blade = saw.AddComponent<CircleCollider2D>();
    blade.SetRadius(0.8f);
    blade.SetTrigger(true);
    Step(10);
    EXPECT_TRUE(zombie.ragdollApplied);
    EXPECT_TRUE(Reported(QT::EXTRA_5));
}

// Three deaths that the player did not cause: a tilt of 80 degrees, a direct KillZombie and a
// geyser. None may touch the hit count, the coins or the quest reports, which is why the totals
// can be compared with zero.
TEST_F(ZombieTest, TippingOverDrowningAndGeysersKillWithoutPaying)
{
    SmallZombie& tipped = Place<SmallZombie>(15.0f, 0.0f, "Run");
    SmallZombie& drowned = Place<SmallZombie>(20.0f, 0.0f, "walk");
    SmallZombie& thrown = Place<SmallZombie>(26.0f, 0.0f, "Run");
    GameObject& jet = GameObject::Create("Jet");
    jet.layer = Layers::TRIGGER;
    jet.transform().SetPosition({24.5f, 2.5f, 0.0f});
    jet.AddComponent<GeyserZombieKill>();
    Step(2);
    tipped.body->SetRotation(80.0f);
    drowned.KillZombie();
    // The runner heads for the car, towards smaller x. It has 1.5 seconds to cover the 1.5 m from
    // 26 to the jet's centre at 24.5.
    Step(90);   // the runner reaches the jet
    EXPECT_TRUE(tipped.ragdollApplied);
    EXPECT_TRUE(drowned.ragdollApplied);
    ASSERT_TRUE(thrown.ragdollApplied);
    EXPECT_GT(thrown.skeletonRagdoll->RootRigidbody()->position().y, 1.5f) << "the jet throws it up";
    EXPECT_EQ(LevelController::zombiesHit, 0);
    EXPECT_EQ(LevelController::zombieCoins, 0);
    EXPECT_TRUE(QuestManager::Reports().empty());
}

// Both bounds are exclusive. Angles are taken modulo a full turn, so -280 counts as 80 and tips.
// The range lies on one side only: 270 is the same attitude as -90 and does not count.
TEST_F(ZombieTest, AWalkerTipsOverOnlyStrictlyBetweenSixtyAndAHundredDegrees)
{
    const std::pair<float, bool> cases[] = {{60.0f, false}, {60.5f, true}, {99.5f, true}, {100.0f, false},
                                            {-280.0f, true}, {0.0f, false}, {270.0f, false}};
    for (auto [degrees, tipped] : cases) EXPECT_EQ(WalkingZombie::HasTippedOver(degrees), tipped) << degrees;
}

// Fixed seeds make the random picks repeat from run to run. The set must hold exactly the two
// names, so the test fails both when another name appears and when one of the two is never picked
// within 40 seeds.
TEST_F(ZombieTest, TheDefaultNamesNeverStartASmallZombieIdle)
{
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Random::InitState(seed);
        SmallZombie& zombie = Place<SmallZombie>(10.0f + static_cast<float>(seed), 0.0f);
        Step(1);
        seen.insert(zombie.startAnimation);
        EXPECT_NE(zombie.routineKind(), WalkingZombie::Moving::Idle);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Run", "walk"}));
}

TEST_F(ZombieTest, AWalkingSmallZombieStandsStillWhileNoFootIsDown)
{
    SmallZombie& zombie = Place<SmallZombie>(20.0f, 0.0f, "walk");
    zombie.setRandomAnimation = false;
    zombie.walkSpeed = 1.5f;
    Step(30);
    // Frames in which the zombie may move but is slower than 0.3 count as neither. Requiring more
    // than ten of each kind keeps the test from passing on a zombie that never stops or never
    // walks.
    int still = 0;
    int moving = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step(1);
        if (!zombie.canMove) {
            ++still;
            EXPECT_FLOAT_EQ(zombie.body->velocity().x, 0.0f);
        } else if (zombie.body->velocity().x < -0.3f) {
            ++moving;
        }
    }
    EXPECT_GT(still, 10);
    EXPECT_GT(moving, 10);
    EXPECT_LT(zombie.transform().position().x, 19.8f) << "it still gets somewhere";
}

// Each trigger lies 6 m before its zombie, so for zombies at 12 and 30 the triggers are centred at
// 6 and 24. They reach from the road up to 4 m, below the zombies hanging at 6 m.
TEST_F(ZombieTest, AHangingZombieDropsOnlyWhenTheCarIsFirstIntoItsTrigger)
{
    auto hang = [this](float x) {
        HangingZombie& zombie = Place<HangingZombie>(x, 6.0f);
        GameObject& area = GameObject::Create("Trigger" + std::to_string(placed++));
        area.layer = Layers::TRIGGER;
        area.transform().SetPosition({x - 6.0f, 2.0f, 0.0f});
        auto& trigger = area.AddComponent<HangingZombieTrigger>();
        trigger.hangingZombie = &zombie;
        trigger.size = {1.0f, 4.0f};
        return std::pair{&zombie, &trigger};
    };
    auto [first, firstTrigger] = hang(12.0f);
    auto [second, secondTrigger] = hang(30.0f);
    Step(2);
    // A crate part flies into the second trigger before the car gets there.
    Box(Layers::CRATEPART, {secondTrigger->transform().position().x - 2.0f, 2.0f}, {8.0f, 0.0f});
    // The flag is taken by reference because it changes while the loop steps; a copy would stay
    // false. The limit of 300 frames, about 50 m at this speed, turns a missed trigger into a
    // failed expectation instead of an endless loop.
    auto driveUntil = [this](const bool& entered) {
        for (int frame = 0; frame < 300 && !entered; ++frame) {
            Car().body->SetVelocity({10.0f, Car().body->velocity().y});
            Step(1);
        }
    };
    // The car stops under the first trigger, so the zombie drops on the road ahead.
    driveUntil(firstTrigger->entered);
    Car().body->SetVelocity(Vector2::Zero());
    Step(120);
    driveUntil(secondTrigger->entered);
    Step(120);
    EXPECT_TRUE(firstTrigger->entered);
    EXPECT_TRUE(first->falling);
    EXPECT_TRUE(first->ragdollApplied);
    EXPECT_TRUE(secondTrigger->entered);
    EXPECT_FALSE(second->falling) << "used up by the crate part";
    EXPECT_EQ(LevelController::zombieCoins, 0) << "a drop pays nothing";
    // The order carries the check: hitting the zombie that still hangs raises the total from zero
    // to one payment, and hitting the dropped one afterwards must leave it there.
    second->HitZombie();
    EXPECT_EQ(LevelController::zombieCoins, Pay(Coins::HangingZombie)) << "hit before dropping, it pays";
    first->HitZombie();
    EXPECT_EQ(LevelController::zombieCoins, Pay(Coins::HangingZombie)) << "once dropped it pays nothing";
}

// Drop() is called directly, so no trigger is involved, and the zombie hangs straight above the
// car. The reports are counted by hand because Reported() could not tell one catch from several.
TEST_F(ZombieTest, ADroppedHangingZombieLandingOnTheCarCountsOneCatch)
{
    const Vector2 car = Car().body->position();
    // High enough that the attack ends before the body reaches the roof.
    HangingZombie& zombie = Place<HangingZombie>(car.x, car.y + 8.5f);
    Step(2);
    zombie.Drop();
    Step(150);
    ASSERT_TRUE(zombie.falling);
    EXPECT_TRUE(zombie.alreadyTouchedCar);
    int catches = 0;
    for (const auto& report : QuestManager::Reports()) {
        catches += static_cast<int>(std::count(report.types.begin(), report.types.end(), QT::ZOMBIES_3));
    }
    EXPECT_EQ(catches, 1) << "every bone lands, the catch counts once";
    EXPECT_EQ(LevelController::zombieCoins, 0);
}

class FlyingZombieTest : public ZombieTest {
protected:
    // Hangs a balloon 1.9 m above the zombie, at a height of 4.9. Zombie and balloon point at each
    // other, and both links are set before the first step, so either can reach the other when it
    // is hit.
    ZombieBalloon& Flying(float x)
    {
        FlyingZombie& zombie = Place<FlyingZombie>(x, 3.0f);
        GameObject& balloonObject = GameObject::Create("Balloon", &zombie.gameObject());
        balloonObject.transform().localPosition = {0.0f, 1.9f, 0.0f};
        ZombieBalloon& balloon = balloonObject.AddComponent<ZombieBalloon>();
        balloon.zombie = &zombie;
        zombie.zombieBalloon = &balloon;
        return balloon;
    }
};

// Looks at the balloon on both sides of its three seconds: after 2 seconds it must have risen and
// still be active, after 3.5 it must be switched off.
TEST_F(FlyingZombieTest, AZombieKilledUnderItsBalloonLetsTheBalloonRiseAway)
{
    ZombieBalloon& balloon = Flying(20.0f);
    Step(2);
    const float startY = balloon.transform().position().y;
    balloon.zombie->HitZombie();
    EXPECT_EQ(LevelController::zombieCoins, Pay(Coins::HangingZombie));
    Seconds(2.0f);
    EXPECT_GT(balloon.transform().position().y, startY + 2.0f);
    EXPECT_TRUE(balloon.gameObject().activeSelf());
    Seconds(1.5f);
    EXPECT_FALSE(balloon.gameObject().activeSelf()) << "gone after three seconds";
}

// The box runs at a height of 6.4 to 7.2, well above the zombie at 3, so the death and the payment
// can only come through the balloon. In 40 frames it travels 4 m, from 8 past the balloon at 10.
TEST_F(FlyingZombieTest, PoppingTheBalloonPaysForItsZombie)
{
    ZombieBalloon& balloon = Flying(10.0f);
    FlyingZombie& zombie = *balloon.zombie;
    Step(2);
    // The car's body passes through the balloon only.
    Rigidbody2D& carPart = Box(Layers::CAR, {8.0f, 6.8f}, {6.0f, 0.0f});
    for (int frame = 0; frame < 40 && !balloon.popped(); ++frame) {
        carPart.SetVelocity({6.0f, 0.0f});
        Step(1);
    }
    EXPECT_TRUE(balloon.popped());
    EXPECT_TRUE(zombie.ragdollApplied);
    EXPECT_EQ(LevelController::zombieCoins, Pay(Coins::HangingZombie));
    EXPECT_EQ(LevelController::zombiesHit, 1);
}

TEST_F(ZombieTest, OnlyTheElectricSmallSkinWearsTheElectricEffect)
{
    for (int skin : {static_cast<int>(Zombie::SmallZombieSkin::Electric), static_cast<int>(Zombie::SmallZombieSkin::Vampire)}) {
        SCOPED_TRACE(skin);
        // With a single skin in the list the random choice has one outcome. It is set before the
        // zombie is placed so that the zombie picks from it.
        LevelController::I->levelData.smallZombieSkins = {skin};
        SmallZombie& zombie = Place<SmallZombie>(20.0f, 0.0f, "idle");
        Step(2);
        EXPECT_EQ(zombie.skin, skin);
        EXPECT_EQ(zombie.skeletonAnimation->skeleton().SkinIndex(), skin);
        EXPECT_EQ(zombie.lightning != nullptr, skin == static_cast<int>(Zombie::SmallZombieSkin::Electric));
        if (zombie.lightning) {
            EXPECT_TRUE(zombie.lightning->activeSelf()) << "shown while in view";
            zombie.HitZombie();
            EXPECT_FALSE(zombie.lightning->activeSelf()) << "hidden by death";
        }
    }
}

// At 200 m the zombie is far outside the view, which ends near 50. The test moves the camera there
// to wake it, kills it in view, then moves the camera away, because being switched off takes both
// death and being out of sight.
TEST_F(ZombieTest, AZombieSleepsUntilSeenAndIsSwitchedOffOnceDeadAndGone)
{
    SmallZombie& far = Place<SmallZombie>(200.0f, 0.0f, "Run");
    Step(5);
    EXPECT_FALSE(far.body->simulated());
    EXPECT_FALSE(far.skeletonAnimation->enabled());
    EXPECT_FLOAT_EQ(far.transform().position().x, 200.0f);
    GameObject& camera = *SceneManager::ActiveScene().Find("Main Camera");
    camera.transform().SetPosition({200.0f, 5.0f, -10.0f});
    Step(10);
    EXPECT_TRUE(far.body->simulated());
    EXPECT_LT(far.transform().position().x, 200.0f) << "it runs at the car";
    far.HitZombie();
    camera.transform().SetPosition({20.0f, 5.0f, -10.0f});
    Step(3);
    EXPECT_FALSE(far.gameObject().activeSelf());
}

TEST_F(ZombieTest, KneesAndElbowsBendOneWayOnlyEvenMirrored)
{
    // Bones of one body overlap at the joints, and pushing each other apart would disturb the
    // angles measured here. No level is loaded in this test, so the rule is set by hand.
    Physics2D::IgnoreLayerCollision(Layers::ZOMBIEBONE, Layers::ZOMBIEBONE);
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "facing left");
        GameObject& object = GameObject::Create(mirrored ? "Mirrored" : "Plain");
        object.transform().SetPosition({mirrored ? 25.0f : 15.0f, 3.0f, 0.0f});
        object.transform().localScale = {mirrored ? -1.0f : 1.0f, 1.0f, 1.0f};
        SkeletonAnimation::AddTo(object, "small_zombie");
        auto& ragdoll = object.AddComponent<SkeletonRagdoll>();
        ragdoll.colliderLayer = Layers::ZOMBIEBONE;
        ragdoll.jointLimits = ZombieRagdollLimits::For(Zombie::ZombieType::Small);
        ragdoll.Apply({mirrored ? 4.0f : -4.0f, 5.0f});
        std::vector<HingeJoint2D*> hinges;
        object.GetComponentsInChildren(hinges);
        // Stops here if hinges are missing; the loops below skip unmatched names and would pass
        // without checking anything.
        ASSERT_EQ(hinges.size(), 14u);
        for (HingeJoint2D* hinge : hinges) {
            const std::string& bone = hinge->gameObject().name;
            if (bone != "shin_front" && bone != "arm_front_fore") continue;
            Vector2 expected = bone == "shin_front" ? Vector2{-3.0f, 130.0f} : Vector2{-110.0f, 10.0f};
            // Mirroring negates the angles, which also swaps the ends so that min stays below max:
            // -3 to 130 becomes -130 to 3, and -110 to 10 becomes -10 to 110.
            if (mirrored) expected = {-expected.y, -expected.x};
            EXPECT_FLOAT_EQ(hinge->limits().min, expected.x) << bone;
            EXPECT_FLOAT_EQ(hinge->limits().max, expected.y) << bone;
        }
        // Knees and elbows never fold the wrong way (the side whose limit is near the pose).
        for (int frame = 0; frame < 120; ++frame) {
            Step(1);
            for (HingeJoint2D* hinge : hinges) {
                const std::string& bone = hinge->gameObject().name;
                if (!bone.starts_with("shin") && bone.find("fore") == std::string::npos) continue;
                const JointAngleLimits2D range = hinge->limits();
                // The limit closer to zero is the side a joint must not fold to. A shin with -3 to
                // 130 is held above -13, and its mirror image with -130 to 3 below 13; the ten
                // degrees let the joint overshoot briefly.
                if (std::fabs(range.min) < std::fabs(range.max)) {
                    EXPECT_GE(hinge->jointAngle(), range.min - 10.0f) << bone;
                } else {
                    EXPECT_LE(hinge->jointAngle(), range.max + 10.0f) << bone;
                }
            }
        }
    }
}

TEST_F(ZombieTest, RagdollBonesPassThroughEachOtherAndTheLeftWallInTheLevels)
{
    SceneManager::LoadScene("lvl_1_1");
    Step(2);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(Layers::ZOMBIEBONE, Layers::ZOMBIEBONE));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(Layers::HANGINGZOMBINEBONE, Layers::HANGINGZOMBINEBONE));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(Layers::ZOMBIEBONE, Layers::HANGINGZOMBINEBONE));
    // Whatever the car leaves behind goes out of view instead of piling up at the left wall.
    for (int zombieLayer : {Layers::ZOMBIE, Layers::ZOMBIEBONE, Layers::HANGINGZOMBINEBONE}) {
        EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(zombieLayer, Layers::WALL)) << zombieLayer;
    }
    // The pairs that must still collide are checked too, since a matrix that ignored everything
    // would pass the checks above.
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(Layers::ZOMBIEBONE, Layers::CAR));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(Layers::ZOMBIEBONE, Layers::ROAD));
    // Bodies that have lain a while keep to the road and let the car roll over them.
    for (int other : {Layers::CAR, Layers::LYINGZOMBIEBONE, Layers::ZOMBIEBONE, Layers::HANGINGZOMBINEBONE, Layers::WALL}) {
        EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(Layers::LYINGZOMBIEBONE, other)) << other;
    }
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(Layers::LYINGZOMBIEBONE, Layers::ROAD));
}

// Samples the layer on both sides of the one-second mark: one step plus 0.9 s is about 0.92 s
// after death, and 0.2 s more makes about 1.12 s.
TEST_F(ZombieTest, ABodyLeavesTheCarsLayerASecondAfterItDies)
{
    SmallZombie& small = Place<SmallZombie>(8.0f);
    HangingZombie& hanging = Place<HangingZombie>(12.0f, 4.0f);
    Step(2);
    // The list type is spelled out because pointers to two different classes have no common type
    // to deduce.
    for (Zombie* zombie : std::initializer_list<Zombie*>{&small, &hanging}) {
        zombie->KillZombie();
        Step(1);
        // The first layer is read from the body instead of being fixed here, so the same check
        // serves both kinds of zombie.
        const int bornOn = zombie->skeletonRagdoll->RootRigidbody()->gameObject().layer;
        Seconds(0.9f);
        for (Rigidbody2D* bone : zombie->skeletonRagdoll->Bodies()) EXPECT_EQ(bone->gameObject().layer, bornOn);
        Seconds(0.2f);
        for (Rigidbody2D* bone : zombie->skeletonRagdoll->Bodies()) {
            EXPECT_EQ(bone->gameObject().layer, Layers::LYINGZOMBIEBONE) << bone->gameObject().Path();
        }
    }
}

} // namespace
