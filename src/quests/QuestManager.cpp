/*
 * Appends each report to one static list and logs it as text. The two entry points differ only in
 * the highscore flag, and the list grows until Clear is called.
 */
#include "quests/QuestManager.h"

#include <string>

#include "platform/log/Log.h"

namespace dh {

std::vector<QuestManager::Report> QuestManager::reports;

namespace {

// A highscore of 500 for CRATES and EXTRA_1 becomes "quest highscore 500 for types 2 10".
std::string Describe(const QuestManager::Report& report)
{
    std::string line = report.highscore ? "quest highscore " : "quest progress ";
    line += std::to_string(report.amount) + " for types";
    for (auto type : report.types) line += " " + std::to_string(static_cast<int>(type));
    return line;
}

} // namespace

void QuestManager::PotentionallyProgressedInQuest(int progressMade, std::initializer_list<QuestTypes> types)
{
    reports.push_back({false, progressMade, types});
    Log::Info(Describe(reports.back()));
}

void QuestManager::PotentionallySetHighscoreInQuest(int score, std::initializer_list<QuestTypes> types)
{
    reports.push_back({true, score, types});
    Log::Info(Describe(reports.back()));
}

} // namespace dh
