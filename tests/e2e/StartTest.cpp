/*
 * Starts the game on an empty data directory under a Turkish locale and checks the scene it
 * reaches, the language it logs and the store it leaves. ScopedLocale changes the environment of
 * the test process itself, because the child inherits it through fork. It therefore has to exist
 * before the game is started, and its destructor puts the former values back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>
#include <string>

#include "e2e/RunDeadhills.h"
#include "e2e/SavedStore.h"

namespace dh {
namespace {

using test::RunDeadhills;

// The game's language comes from the environment the child process inherits.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* locale)
    {
        // These variables take precedence over LANG, so one set on the developer's machine would
        // hide the locale under test.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            // The value is copied before unsetenv, after which the pointer from getenv may no
            // longer be valid.
            if (std::getenv(name)) kept.emplace_back(name, std::getenv(name));
            unsetenv(name);
        }
        const char* lang = std::getenv("LANG");
        // An unset LANG is kept apart from an empty one, so that the destructor can remove the
        // variable again instead of leaving it empty.
        previousLang = lang ? std::optional<std::string>(lang) : std::nullopt;
        setenv("LANG", locale, 1);
    }
    ~ScopedLocale()
    {
        // Variables that were not set at the start are not in the list and simply stay unset.
        for (const auto& [name, value] : kept) setenv(name.c_str(), value.c_str(), 1);
        if (previousLang) setenv("LANG", previousLang->c_str(), 1);
        else unsetenv("LANG");
    }

private:
    std::vector<std::pair<std::string, std::string>> kept;
    std::optional<std::string> previousLang;
};

// A first start opens on the splash, then the tutorial, in the device's language,
// and leaves that language unsaved.
TEST(StartTest, AFreshInstallGoesFromTheSplashIntoTheTutorialInTheDeviceLanguage)
{
    ScopedLocale turkish("tr_TR.UTF-8");
    test::TempDir dir;
    const std::string data = dir.File("data"), report = dir.File("report.json");
    const test::RunResult run = RunDeadhills({"--headless", "--data-dir", data, "--seconds", "8", "--report", report});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(test::ReadWholeFile(report))["scene"], "lvl_tutorial");
    EXPECT_NE(test::ReadWholeFile(data + "/deadhills.log").find("language: Turkish"), std::string::npos);
    EXPECT_EQ(test::SavedStore::ReadAll(data + "/prefs.sqlite").count("languageIdx"), 0u);
}

} // namespace
} // namespace dh
