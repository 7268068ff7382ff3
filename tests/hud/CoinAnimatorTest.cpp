/*
 * Checks how a coin payout is shown: how many coins fly, when the counter starts and stops, how
 * amounts are written, and how a copied counter follows its original. The fixture builds a small
 * canvas by hand with two counters, a coin template and the animator, plus a music controller that
 * records the sounds. Tests move time on through the runner and then read the counter's text and
 * the number of sounds, which stands for the coins that have landed.
 */
#include <gtest/gtest.h>

#include "hud/CoinAnimator.h"
#include "hud/LevelMusicController.h"
#include "platform/audio/AudioSource.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "core/SoundManager.h"
#include "presentation/CoinTextImposter.h"

using namespace dh;

namespace {

class CoinAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The runtime is reset here and again in TearDown, so a test does not depend on objects
        // left by the one before it.
        HeadlessRunner::ResetRuntime();
        SoundManager::soundVolume = 1.0f;
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        from = &GameObject::Create("From", &canvas).AddComponent<Text>();
        to = &GameObject::Create("To", &canvas).AddComponent<Text>();
        GameObject& coin = GameObject::Create("Coin", &canvas);
        coin.AddComponent<UIImage>();
        coin.SetActive(false);
        animator = &GameObject::Create("Animator", &canvas).AddComponent<CoinAnimator>();
        animator->coinTemplate = &coin;
        animator->coinsHolder = &canvas.transform();
        GameObject& music = GameObject::Create("Music");
        AudioSource& effects = GameObject::Create("Effects", &music).AddComponent<AudioSource>();
        LevelMusicController& controller = music.AddComponent<LevelMusicController>();
        controller.soundSource = &effects;
        runner.Step(1);
    }
    void TearDown() override { HeadlessRunner::ResetRuntime(); }

    // Gives the repeat count of the last sound played, so it equals the number of landed coins as
    // long as no other sound comes in between.
    int CoinSounds() const { return LevelMusicController::I->LastPlayed().count; }

    HeadlessRunner runner;
    Text* from = nullptr;
    Text* to = nullptr;
    CoinAnimator* animator = nullptr;
};

TEST_F(CoinAnimatorTest, CoinCountsAndCountDurations)
{
    struct Case {
        int perCoin, amount, coins;
    };
    // The count is the amount divided by coinsPerFlyingCoin, held between 6 and 30: 42000 / 4200 =
    // 10, 500 / 4200 is raised to 6, and 200000 / 4200, about 47, is cut to 30. A divisor of zero
    // gives the minimum of 6. Two negative numbers give a positive count, -12 / -1 = 12.
    for (const Case c : {Case{4200, 500, 6}, Case{4200, 25199, 6}, Case{4200, 42000, 10}, Case{4200, 126000, 30},
                         Case{4200, 200000, 30}, Case{0, 200000, 6}, Case{-1, -12, 12}}) {
        animator->coinsPerFlyingCoin = c.perCoin;
        EXPECT_EQ(animator->CoinCount(c.amount), c.coins) << c.perCoin << " per coin, " << c.amount;
    }
    animator->coinsPerFlyingCoin = 4200;
    // The durations fit a tenth of a second between coins: 200000 flies 30 coins with 29 gaps,
    // which is 2.9 s, and 500 flies 6 coins with 5 gaps, which is 0.5 s.
    EXPECT_FLOAT_EQ(animator->AnimateCoinsText(to, 0, 200000, 0.0f).Duration(), 2.9f);
    EXPECT_FLOAT_EQ(animator->AnimateCoinsText(to, 1000, 1500, 0.0f).Duration(), 0.5f);
}

TEST_F(CoinAnimatorTest, FiveHundredCoinsFlySixCoinsAndCountAfterTheFlightTime)
{
    from->text = "500 <sprite=0>";
    to->text = "1 000 <sprite=0>";
    bool called = false;
    // The arguments are the amount and the final total, so the counter runs from 1500 - 500 = 1000
    // up to 1500.
    animator->AnimateCoinsFromTextToText(from, to, 500, 1500, false, [&called] { called = true; });
    runner.StepSeconds(0.6f);
    EXPECT_EQ(to->text, "1 000 <sprite=0>") << "the count waits for the first coin's flight";
    // The checks fall at 0.6, 0.9 and 1.3 s: before the count, in the middle of it and after it.
    // Changing the flight time or the gap between coins may shift these windows.
    runner.StepSeconds(0.3f);
    EXPECT_NE(to->text, "1 000 <sprite=0>");
    runner.StepSeconds(0.4f);
    EXPECT_EQ(to->text, "1 500 <sprite=0>");
    EXPECT_EQ(CoinSounds(), 6);
    EXPECT_TRUE(called);
}

TEST_F(CoinAnimatorTest, StoppingLandsEveryCoinAtOnce)
{
    // 200000 reaches the upper limit of 30 coins. Two frames are far too short for them to land by
    // themselves, so the 30 sounds have to come from the stop.
    animator->AnimateCoinsFromTextToText(from, to, 200000, 200000, true);
    runner.Step(2);
    animator->StopCoinAnimation();
    EXPECT_EQ(CoinSounds(), 30);
}

TEST_F(CoinAnimatorTest, NumbersGroupThousandsWithABlank)
{
    struct Case {
        double value;
        const char* text;
    };
    // Fractions are cut toward zero, not rounded: 999.9 shows 999 and -1500.7 shows -1 500. The
    // minus sign stays in front of the first group.
    for (const Case c : {Case{0, "0 <sprite=0>"}, Case{999.9, "999 <sprite=0>"}, Case{1000, "1 000 <sprite=0>"},
                         Case{2468, "2 468 <sprite=0>"}, Case{1234567, "1 234 567 <sprite=0>"},
                         Case{-1500.7, "-1 500 <sprite=0>"}}) {
        EXPECT_EQ(CoinAnimator::Format(c.value, " <sprite=0>"), c.text);
    }
}

TEST_F(CoinAnimatorTest, TheImposterMirrorsItsCounter)
{
    // The copy hangs under the other counter, so the text and position it shows at the end come
    // from the imposter and not from its parent.
    GameObject& copy = GameObject::Create("Copy", &from->gameObject());
    Text& text = copy.AddComponent<Text>();
    CoinTextImposter& imposter = copy.AddComponent<CoinTextImposter>();
    imposter.target = &to->transform();
    imposter.targetText = to;
    to->text = "42 <sprite=0>";
    to->transform().SetPosition({300.0f, 200.0f, 0.0f});
    runner.Step(1);
    EXPECT_EQ(text.text, "42 <sprite=0>");
    EXPECT_FLOAT_EQ(copy.transform().position().x, 300.0f);
}

} // namespace
