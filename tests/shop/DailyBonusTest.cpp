/*
 * Checks the daily bonus rules without a scene: how long the wait is, what a claim pays and how
 * the streak moves. Preferences and clock are fixture members installed as the current ones for
 * the length of a test. CollectAt claims in the order the tests rely on (move the clock, check the
 * wait, ask for the pay, record the claim), and the tests feed it dates and compare pay and
 * streak.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/log/Log.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/time/ManualClock.h"
#include "shop/DailyBonus.h"

namespace dh {
namespace {

class DailyBonusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Prefs::SetCurrent(&prefs);
        Clock::SetCurrent(&clock);
    }
    void TearDown() override
    {
        // Both globals are cleared while the members still exist, so neither is left pointing at a
        // destroyed object.
        Clock::SetCurrent(nullptr);
        Prefs::SetCurrent(nullptr);
    }

    // What the bonus card does when tapped at `when`, once the countdown has run out.
    int CollectAt(DateTime when)
    {
        clock.Set(when);
        // Zero or less means the bonus is ready.
        EXPECT_LE(DailyBonus::Remaining(when), TimeSpan()) << when.ToString();
        const int paid = DailyBonus::GetDailyBonusCoins(base);
        DailyBonus::RecordClaim(when);
        return paid;
    }
    int Streak() const { return prefs.GetInt(DailyBonus::bonusDaysKey); }

    MemoryPrefs prefs;
    ManualClock clock{DateTime(2027, 1, 1, 20, 0, 0)};
    int base = 300;
};

TEST_F(DailyBonusTest, TheFirstBonusWaitsAtOnceAndPaysTheBaseAtMost3500)
{
    // The cap applies to the base before the streak multiplies it: 5000 becomes 3500, so the
    // second day pays 2 x 3500 = 7000.
    for (const auto& [table, first, second] : {std::tuple{300, 300, 600}, {5000, 3500, 7000}}) {
        // Clears streak and claim time, so the second row can start again on the 1st.
        prefs.DeleteAll();
        base = table;
        EXPECT_EQ(CollectAt(DateTime(2027, 1, 1, 20, 0, 0)), first) << table;
        EXPECT_EQ(Streak(), 1);
        // The cap stays on the table value held in memory.
        EXPECT_EQ(CollectAt(DateTime(2027, 1, 2, 20, 0, 0)), second) << table;
    }
}

TEST_F(DailyBonusTest, TheNextBonusWaitsADayAndTheCountdownShowsWhatIsLeft)
{
    CollectAt(DateTime(2027, 1, 1, 20, 0, 0));
    EXPECT_EQ(DailyBonus::FormatCountdown(DailyBonus::Remaining(DateTime(2027, 1, 1, 20, 0, 1))), "23:59:59");
    EXPECT_EQ(DailyBonus::FormatCountdown(DailyBonus::Remaining(DateTime(2027, 1, 2, 19, 5, 30))), "00:54:30");
    // The wait ends exactly 24 hours after the claim: one second earlier it still runs.
    EXPECT_GT(DailyBonus::Remaining(DateTime(2027, 1, 2, 19, 59, 59)), TimeSpan());
    EXPECT_LE(DailyBonus::Remaining(DateTime(2027, 1, 2, 20, 0, 0)), TimeSpan());
}

TEST_F(DailyBonusTest, AMissedDayPaysTheOldStreakOnceAndStartsAgain)
{
    struct Step {
        DateTime when;
        int paid;
        int streakAfter;
    };
    // The pay is the base times the old streak plus one. The 27.5 hours from the 2nd to the 3rd
    // keep the series; the 5th pays 4 x 300 = 1200 and drops the streak to 0.
    const std::vector<Step> steps{
        {DateTime(2027, 1, 1, 20, 0, 0), 300, 1},
        {DateTime(2027, 1, 2, 20, 0, 0), 600, 2},
        {DateTime(2027, 1, 3, 23, 30, 0), 900, 3},
        // The 4th is skipped: the 5th still pays the streak of the 3rd.
        {DateTime(2027, 1, 5, 8, 0, 0), 1200, 0},
        {DateTime(2027, 1, 6, 9, 0, 0), 300, 1},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(CollectAt(step.when), step.paid) << step.when.ToString();
        EXPECT_EQ(Streak(), step.streakAfter) << step.when.ToString();
    }
}

TEST_F(DailyBonusTest, AnUnbrokenSeriesRisesToEightTimesTheBaseAndStaysThere)
{
    std::vector<int> paid;
    for (int day = 1; day <= 11; ++day) {
        paid.push_back(CollectAt(DateTime(2027, 3, day, 20, 0, 0)));
        EXPECT_LE(Streak(), DailyBonus::maxBonusDays);
    }
    // The streak stops at 7, so from the eighth day on the pay stays at 8 x 300 = 2400.
    EXPECT_EQ(paid, (std::vector<int>{300, 600, 900, 1200, 1500, 1800, 2100, 2400, 2400, 2400, 2400}));
    EXPECT_EQ(Streak(), 7);
}

TEST_F(DailyBonusTest, AClockSetBackLengthensTheWaitAndADamagedTimeOffersTheBonus)
{
    CollectAt(DateTime(2027, 1, 2, 20, 0, 0));
    const std::string saved = prefs.GetString(DailyBonus::lastClaimedKey);
    EXPECT_EQ(saved, "01/02/27 20:00:00");
    // The claim on the 2nd at 20:00 makes the next one due on the 3rd at 20:00, which is 48 hours
    // from the 1st at 20:00.
    EXPECT_EQ(DailyBonus::Remaining(DateTime(2027, 1, 1, 20, 0, 0)), TimeSpan::FromHours(48));
    EXPECT_EQ(prefs.GetString(DailyBonus::lastClaimedKey), saved);

    LogCapture log;
    prefs.SetString(DailyBonus::lastClaimedKey, "yesterday");
    EXPECT_LE(DailyBonus::Remaining(DateTime(2027, 1, 3, 9, 0, 0)), TimeSpan());
    EXPECT_TRUE(log.Contains("'lastClaimedBonus' holds 'yesterday'"));
    // Unreadable text is replaced by the asked time less one day, so the bonus is due at once: the
    // 3rd at 9:00 gives the 2nd at 9:00.
    EXPECT_EQ(prefs.GetString(DailyBonus::lastClaimedKey), "01/02/27 9:00:00");
}

} // namespace
} // namespace dh
