/*
 * Tests the application-wide queries and the frame-time statistics. The language tests turn locale
 * names into English language names, first directly and then through environment variables, which
 * a scope guard sets and restores. The statistics tests feed in frame times by hand, so that mean,
 * percentile, maximum and the split by scene can be worked out on paper.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/app/Application.h"
#include "platform/app/FrameStats.h"
#include "platform/loop/GameLoop.h"

namespace dh {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable for the duration of the scope.
    ScopedEnv(const char* n, const char* value) : name(n)
    {
        // The old value is copied before the variable changes, because the pointer from getenv may
        // not survive setenv.
        if (const char* old = std::getenv(n)) previous = old;
        if (value) setenv(n, value, 1);
        else unsetenv(n);
    }
    // A variable that was unset is removed again and not left empty. Guards in one scope are
    // destroyed in reverse order, so several on the same variable unwind correctly.
    ~ScopedEnv()
    {
        if (previous) setenv(name, previous->c_str(), 1);
        else unsetenv(name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; string literals do.
    const char* name;
    std::optional<std::string> previous;
};

TEST(ApplicationTest, LocaleNamesBecomeEnglishLanguageNames)
{
    struct Case {
        const char* locale;
        const char* name;
    };
    // Only the part before the first separator counts, in upper or lower case, so "pt-BR" and
    // "FR_fr" both resolve. A language outside the table gives "Unknown", as do "C", "POSIX" and
    // an empty name.
    for (const Case c : {Case{"en_US.UTF-8", "English"}, Case{"ru_RU.UTF-8", "Russian"}, Case{"tr_TR", "Turkish"},
                         Case{"pt-BR", "Portuguese"}, Case{"de", "German"}, Case{"FR_fr", "French"},
                         Case{"sr_RS@latin", "Unknown"}, Case{"ja_JP.eucJP", "Japanese"}, Case{"C", "Unknown"},
                         Case{"POSIX", "Unknown"}, Case{"", "Unknown"}}) {
        EXPECT_EQ(Application::LanguageNameOfLocale(c.locale), c.name) << c.locale;
    }
}

TEST(ApplicationTest, SystemLanguageFollowsTheEnvironmentInPosixOrder)
{
    // Removing the three stronger variables leaves LANG in charge, whatever the machine running
    // the test has set.
    ScopedEnv list("LANGUAGE", nullptr), all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", "es_ES.UTF-8");
    EXPECT_EQ(Application::SystemLanguage(), "Spanish");
    {
        ScopedEnv over("LC_ALL", "it_IT.UTF-8");
        EXPECT_EQ(Application::SystemLanguage(), "Italian");
        // LANGUAGE is a list in order of preference, and its first entry "tr" beats LC_ALL.
        ScopedEnv first("LANGUAGE", "tr:de");
        EXPECT_EQ(Application::SystemLanguage(), "Turkish");
        // With the locale set to "C" the list is ignored, although LANGUAGE still says "tr:de".
        ScopedEnv plain("LC_ALL", "C");
        EXPECT_EQ(Application::SystemLanguage(), "Unknown");
    }
    ScopedEnv none("LANG", nullptr);
    EXPECT_EQ(Application::SystemLanguage(), "Unknown");
}

TEST(ApplicationTest, ProductVersionMemoryAndQuit)
{
    EXPECT_EQ(Application::ProductName(), "Dead Hills");
    EXPECT_EQ(Application::Version(), DEADHILLS_VERSION);
    EXPECT_GT(Application::SystemMemorySize(), 0);
    // The quit request is static state, so it is cleared before the check and again afterwards for
    // the tests that follow.
    GameLoop::Reset();
    Application::Quit();
    EXPECT_TRUE(GameLoop::QuitRequested());
    GameLoop::Reset();
}

TEST(FrameStatsTest, MeanNearestRankP99AndMax)
{
    FrameStats stats;
    // Without frames the percentile is 0.
    EXPECT_EQ(stats.Percentile99(), 0.0);
    for (int i = 1; i <= 200; ++i) stats.Add(i);
    EXPECT_DOUBLE_EQ(stats.Mean(), 100.5);
    // The nearest rank is 0.99 * 200 = 198, and the 198th smallest of 1 to 200 is 198 itself.
    EXPECT_DOUBLE_EQ(stats.Percentile99(), 198.0);
    EXPECT_DOUBLE_EQ(stats.Max(), 200.0);
}

// A scene's set-up frame stands apart from the frames after it, and a scene entered again
// starts a stretch of its own.
TEST(FrameStatsTest, StretchesSplitAtEachSceneChange)
{
    FrameStats stats;
    const std::pair<double, const char*> frames[] = {{5, "menu"}, {1, "menu"}, {2, "menu"}, {90, "lvl_1_1"},
                                                     {3, "lvl_1_1"}, {7, "menu"}};
    // The six frames give three stretches: menu with 5, 1, 2, then lvl_1_1 with 90, 3, then menu
    // again with 7.
    for (const auto& [ms, scene] : frames) stats.Add(ms, scene);
    const std::vector<FrameStats::SceneStretch>& stretches = stats.Stretches();
    ASSERT_EQ(stretches.size(), 3u);
    EXPECT_EQ(stretches[0].scene, "menu");
    EXPECT_EQ(stretches[0].frames, 3);
    EXPECT_DOUBLE_EQ(stretches[0].firstMs, 5.0);
    EXPECT_DOUBLE_EQ(stretches[0].maxAfterFirstMs, 2.0);
    EXPECT_EQ(stretches[1].scene, "lvl_1_1");
    EXPECT_DOUBLE_EQ(stretches[1].firstMs, 90.0);
    EXPECT_DOUBLE_EQ(stretches[1].maxAfterFirstMs, 3.0);
    // The mean includes the first frame: (90 + 3) / 2 = 46.5.
    EXPECT_DOUBLE_EQ(stretches[1].MeanMs(), 46.5);
    EXPECT_EQ(stretches[2].frames, 1);
    // A stretch of one frame has nothing after its first, so this maximum stays 0.
    EXPECT_DOUBLE_EQ(stretches[2].maxAfterFirstMs, 0.0);
}

} // namespace
} // namespace dh
