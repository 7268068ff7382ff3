// The game is killed (SIGKILL) at 200 seeded moments of a player's sessions: garage
// upgrades, coin packs bought with gems, sections played on autopilot. Most kills land
// right after a random one of the session's store writes (the game stops itself there:
// --kill-after-writes), the rest at a random wall-clock moment from outside. After each
// kill the store must be sound, hold only whole changes and keep everything saved before.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <numeric>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>

#include "e2e/RunDeadhills.h"
#include "e2e/SavedStore.h"

namespace dh {
namespace {

namespace fs = std::filesystem;
using test::SavedStore;

constexpr int kRounds = 200;
constexpr int kStartCoins = 3000;
constexpr int kStartGems = 4000;
const char* const kKinds[] = {"Turbo", "Tire", "Armor", "Weapon", "Fuel", "Weight", "Engine", "Transmission"};

// What coins the store's upgrade levels cost, and what a coin pack trades.
struct Prices {
    std::vector<std::vector<int>> basePerKind;
    std::vector<int> carMultiplier;
    std::vector<int> maxPerKind;
    int packGems = 0;
    int packCoins = 0;

    static Prices Load()
    {
        const std::string data = std::string(DEADHILLS_BUILD_ASSETS) + "/data/";
        const nlohmann::json game = nlohmann::json::parse(test::ReadWholeFile(data + "GameData.json"));
        Prices prices;
        for (const char* key : {"basicTurboUpgradePrices", "basicWheelUpgradePrices", "basicArmorgradePrices",
                                "basicWeaponUpgradePrices", "basicFuelUpgradePrices", "basicWeightUpgradePrices",
                                "basicEngineUpgradePrices", "basicTransmissionUpgradePrices"}) {
            prices.basePerKind.push_back(game[key].get<std::vector<int>>());
            prices.maxPerKind.push_back(static_cast<int>(prices.basePerKind.back().size()));
        }
        prices.carMultiplier = game["carUpgradePricesMultipliers"].get<std::vector<int>>();
        const nlohmann::json shop = nlohmann::json::parse(test::ReadWholeFile(data + "store.json"));
        for (const auto& item : shop["storeItems"]) {
            if (item["id"] != "coins_small_pack") continue;
            prices.packGems = item["costInGems"];
            prices.packCoins = item["value"];
        }
        return prices;
    }

    int UpgradesCost(int car, const std::vector<int>& levels) const
    {
        int coins = 0;
        for (size_t kind = 0; kind < levels.size(); ++kind) {
            for (int level = 0; level < levels[kind]; ++level) coins += basePerKind[kind][level] * carMultiplier[car];
        }
        return coins;
    }
};

// The store as the checks read it.
struct Save {
    std::map<std::string, std::string> raw;
    std::map<int, std::vector<int>> cars;
    int coins = 0, gems = 0, level = 1, section = 1, car = 0;
    std::vector<float> best;
    float totalDistance = 0.0f;

    int Section() const { return (level - 1) * 3 + section - 1; }
    bool Bool(const std::string& key) const { return raw.contains(key) && raw.at(key) == "1"; }

    static Save Read(const std::string& file)
    {
        Save save;
        save.raw = SavedStore::ReadAll(file);
        const auto number = [&](const char* key, int fallback) { return save.raw.contains(key) ? std::stoi(save.raw[key]) : fallback; };
        save.coins = number("coins", 0);
        save.gems = number("gems", 0);
        save.level = number("actualStageId", 1);
        save.section = number("actualSectionId", 1);
        save.car = number("actualCarIndex", 0);
        for (int car = 0; car < 12; ++car) {
            const std::string key = "car" + std::to_string(car);
            if (save.raw.contains(key)) save.cars[car] = nlohmann::json::parse(save.raw[key]).get<std::vector<int>>();
        }
        if (save.raw.contains("bestResults")) save.best = nlohmann::json::parse(save.raw["bestResults"]).get<std::vector<float>>();
        if (save.raw.contains("achievement_totalDistance")) save.totalDistance = std::stof(save.raw["achievement_totalDistance"]);
        return save;
    }
};

// The amounts of the log's "results: paid N coins" lines; a line the kill cut short is not one.
std::vector<int> Payouts(const std::string& log)
{
    std::vector<int> paid;
    std::istringstream lines(log);
    const std::string mark = "results: paid ";
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(mark);
        if (at == std::string::npos || line.size() < 6 || line.substr(line.size() - 6) != " coins") continue;
        paid.push_back(std::stoi(line.substr(at + mark.size())));
    }
    return paid;
}

long long SessionWrites(const std::string& log)
{
    const std::string mark = "prefs: ";
    const size_t at = log.rfind(" writes this session");
    if (at == std::string::npos) return 0;
    const size_t start = log.rfind(mark, at);
    return std::stoll(log.substr(start + mark.size(), at - start - mark.size()));
}

std::string IntegrityOf(const std::string& file)
{
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) {
            answer = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return answer;
}

// Starts the game; after killAfter (when given) kills it from outside. True when the
// process ended by SIGKILL, from either side.
bool RunUntilKilled(const std::vector<std::string>& args, std::optional<std::chrono::microseconds> killAfter)
{
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char*> argv{const_cast<char*>(DEADHILLS_BINARY)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (killAfter) {
        std::this_thread::sleep_for(*killAfter);
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "exit status " << status;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class CrashSafetyTest : public ::testing::Test {
protected:
    test::TempDir dir;
    std::string data = dir.File("data");
    std::string store = data + "/prefs.sqlite";
    Prices prices = Prices::Load();
    int startValue = 0;  // coins plus the worth of the upgrades at the start
    std::mt19937 random{2027};

    void SetUp() override
    {
        fs::create_directories(data);
        SavedStore saved(store);
        saved.Put("showTutorial", "int", "0");
        saved.Put("QuestsMenuOnboardingFinished", "int", "1");
        saved.Put("coins", "int", std::to_string(kStartCoins));
        saved.Put("gems", "int", std::to_string(kStartGems));
        // Enough for the autopilot to finish the first sections.
        saved.Put("car0", "int[]", "[4,1,1,1,4,1,3,3]");
        startValue = kStartCoins + prices.UpgradesCost(0, {4, 1, 1, 1, 4, 1, 3, 3});
    }

    enum class Session { Upgrades, Shop, Section };

    static Session SessionOf(int round)
    {
        if (round % 4 == 3) return Session::Section;
        return round % 2 == 0 ? Session::Upgrades : Session::Shop;
    }

    // Two upgrades of the current car; a coin pack bought with gems; a section on autopilot.
    std::string Script(Session session)
    {
        switch (session) {
        case Session::Upgrades: {
            std::uniform_int_distribution<int> kind(0, 7);
            const std::string first = kKinds[kind(random)], second = kKinds[kind(random)];
            return dir.Write("script.txt", "0.6 tap Upgrade_" + first + "\n1.2 tap buyButton\n2.0 tap Upgrade_" + second +
                                               "\n2.6 tap buyButton\n3.0 quit\n");
        }
        case Session::Shop:
            return dir.Write("script.txt", "0.6 tap storeBtn\n1.2 tap CategoryTitle_1\n1.6 tap Pack_0\n"
                                           "2.2 tap coinsPackConfirmButton\n2.6 quit\n");
        case Session::Section: return dir.Write("script.txt", "0.5 tap playBtn\n");
        }
        return {};
    }

    std::vector<std::string> Args(int round, Session session)
    {
        // Each start three hours on, so the tank refills between the runs.
        char now[32];
        std::snprintf(now, sizeof now, "2027-01-%02d %02d:00:00", 2 + round * 3 / 24, round * 3 % 24);
        std::vector<std::string> args{"--headless", "--scene", "menu", "--data-dir", data, "--now", now,
                                      "--seed", std::to_string(round), "--script", Script(session)};
        if (session == Session::Section) args.insert(args.end(), {"--autopilot", "--runs", "1", "--seconds", "70"});
        else args.insert(args.end(), {"--seconds", "4"});
        return args;
    }

    // Coins the store holds beyond what the start, the packs bought and the payouts explain,
    // counting what its upgrade levels cost. Zero for a save of whole changes.
    int Unexplained(const Save& now, int paid) const
    {
        int upgrades = 0;
        for (const auto& [car, levels] : now.cars) upgrades += prices.UpgradesCost(car, levels);
        const int packs = (kStartGems - now.gems) / prices.packGems;
        return now.coins + upgrades - packs * prices.packCoins - paid - startValue;
    }

    // Every check of a store left by a kill; before is the store at the start of the round.
    void ExpectSound(const Save& before, const Save& now, int paid)
    {
        // Whole changes only: the coins, what they bought and what was won add up.
        for (const auto& [car, levels] : now.cars) {
            ASSERT_EQ(levels.size(), 8u) << "car" << car;
            for (size_t kind = 0; kind < 8; ++kind) {
                EXPECT_GE(levels[kind], 0);
                EXPECT_LE(levels[kind], prices.maxPerKind[kind]) << "car" << car << " " << kKinds[kind];
            }
        }
        ASSERT_EQ((kStartGems - now.gems) % prices.packGems, 0) << "gems " << now.gems;
        EXPECT_EQ(Unexplained(now, paid), 0) << "coins " << now.coins << ", gems " << now.gems << ", " << paid << " paid";

        // A finished section moves the current one on with its unlock, its car and its best.
        const int section = now.Section();
        EXPECT_GE(section, before.Section()) << "progress went back";
        EXPECT_EQ(now.car, now.level - 1);
        if (section > 0) {
            const int last = section - 1;
            const std::string lastName = std::to_string(last / 3 + 1) + "-" + std::to_string(last % 3 + 1);
            EXPECT_TRUE(now.Bool("level_" + std::to_string(now.level) + "_" + std::to_string(now.section) + "unlocked"));
            EXPECT_EQ(now.raw.contains("LastFinishedLevel") ? now.raw.at("LastFinishedLevel") : "", lastName);
            ASSERT_EQ(now.best.size(), 144u);
            EXPECT_GT(now.best[static_cast<size_t>(last / 3 * 9 + last % 3 * 3)], 0.0f) << lastName;
        }
        if (now.level > 1) {
            ASSERT_TRUE(now.raw.contains("unlockedCars"));
            const auto unlocked = nlohmann::json::parse(now.raw.at("unlockedCars")).get<std::vector<bool>>();
            ASSERT_EQ(unlocked.size(), 12u);
            EXPECT_TRUE(unlocked[static_cast<size_t>(now.level - 1)]) << "the level's car comes with it";
        }
        float bestSum = 0.0f;
        for (size_t i = 0; i < now.best.size(); i += 3) bestSum += now.best[i];
        EXPECT_GE(now.totalDistance + 0.01f, bestSum) << "statistics and best results land together";

        // Nothing saved before the round went.
        EXPECT_GE(now.totalDistance, before.totalDistance);
        EXPECT_LE(now.gems, before.gems);
        for (const auto& [car, levels] : before.cars) {
            ASSERT_TRUE(now.cars.contains(car));
            for (size_t kind = 0; kind < 8; ++kind) EXPECT_GE(now.cars.at(car)[kind], levels[kind]) << "car" << car;
        }
        for (size_t i = 0; i < before.best.size(); ++i) EXPECT_GE(now.best[i], before.best[i]) << "best " << i;
    }
};

TEST_F(CrashSafetyTest, TwoHundredKillsLeaveASoundStoreOfWholeChanges)
{
    // The first session of each kind runs uninterrupted: it gives its writes and its length.
    std::map<Session, long long> writes;
    std::map<Session, double> seconds;
    int kills = 0, outside = 0, sections = 0;
    std::vector<int> counted;  // the payouts the store holds
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const Session session = SessionOf(round);
        const bool fromOutside = round % 5 == 2;
        const bool uninterrupted = !writes.contains(session);
        std::vector<std::string> args = Args(round, session);
        std::optional<std::chrono::microseconds> killAfter;
        if (!uninterrupted && fromOutside) {
            killAfter = std::chrono::microseconds(std::uniform_int_distribution<long long>(
                20'000, static_cast<long long>(seconds[session] * 1e6))(random));
        } else if (!uninterrupted) {
            args.insert(args.end(), {"--kill-after-writes",
                                     std::to_string(std::uniform_int_distribution<long long>(1, writes[session])(random))});
        }
        const Save before = Save::Read(store);
        const std::string logBefore = test::ReadWholeFile(data + "/deadhills.log");
        const auto start = std::chrono::steady_clock::now();
        const bool killed = RunUntilKilled(args, killAfter);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        kills += killed ? 1 : 0;
        outside += killed && fromOutside ? 1 : 0;

        const std::string log = test::ReadWholeFile(data + "/deadhills.log");
        const std::string roundLog = log.substr(std::min(logBefore.size(), log.size()));
        ASSERT_EQ(roundLog.find("damaged"), std::string::npos) << roundLog;
        ASSERT_EQ(roundLog.find("cannot save"), std::string::npos) << roundLog;
        ASSERT_EQ(IntegrityOf(store), "ok");
        if (!killed) {
            writes[session] = std::max(writes[session], SessionWrites(roundLog));
            seconds[session] = std::max(seconds[session], took);
            ASSERT_GT(writes[session], 0) << roundLog;
        }

        // The round's payouts reach the store with their log line, except the one a kill
        // from outside may catch between the line and its commit: the change in flight.
        const Save now = Save::Read(store);
        std::vector<int> paidNow = counted;
        for (int amount : Payouts(roundLog)) paidNow.push_back(amount);
        const auto total = [](const std::vector<int>& amounts) { return std::accumulate(amounts.begin(), amounts.end(), 0); };
        if (killed && fromOutside && paidNow.size() > counted.size() && Unexplained(now, total(paidNow)) == -paidNow.back()) {
            paidNow.pop_back();
        }
        counted = paidNow;
        ExpectSound(before, now, total(counted));
        sections += now.Section() - before.Section();
        if (HasFailure()) {
            ADD_FAILURE() << "stopping at the first unsound round; its log:\n" << roundLog;
            return;
        }
    }
    std::printf("%d of %d rounds killed (%d from outside), %d sections finished, %zu payouts, writes per session %lld/%lld/%lld\n",
                kills, kRounds, outside, sections, counted.size(), writes[Session::Upgrades], writes[Session::Shop],
                writes[Session::Section]);
    EXPECT_GE(kills, kRounds * 3 / 4);
    EXPECT_GE(sections, 3) << "the sessions must finish sections for the kills to land in their saves";
    EXPECT_FALSE(counted.empty());
}

} // namespace
} // namespace dh
