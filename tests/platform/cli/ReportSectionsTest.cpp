/*
 * Registers callbacks by section name, then checks that WriteAll puts their values into a report
 * beside what it already holds.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/cli/ReportSections.h"

namespace dh {
namespace {

TEST(ReportSectionsTest, EachSectionFillsTheValueUnderItsName)
{
    ReportSections::Register("balances", [](nlohmann::json& s) { s = {{"coins", 390}, {"gems", 0}}; });
    ReportSections::Register("runs", [](nlohmann::json& s) { s = nlohmann::json::array(); });
    // A second callback under the same name gets the value the first one left, so the array ends
    // with one element. In reverse order the assignment would wipe it.
    ReportSections::Register("runs", [](nlohmann::json& s) { s.push_back({{"end", nullptr}}); });
    nlohmann::json report = {{"frames", 10}};
    ReportSections::WriteAll(report);
    EXPECT_EQ(report["balances"]["coins"], 390);
    ASSERT_EQ(report["runs"].size(), 1u);
    EXPECT_TRUE(report["runs"][0]["end"].is_null());
    EXPECT_EQ(report["frames"], 10);
    ReportSections::Unregister("balances");
    ReportSections::Unregister("runs");
}

} // namespace
} // namespace dh
