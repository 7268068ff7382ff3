/*
 * Runs the same typed tests against the in-memory store and the SQLite store, so that a difference
 * in behaviour fails for the store that causes it. StoreMaker hides how each one is built, and the
 * fixture creates a new empty store for every test. A separate death test covers access when no
 * store has been set.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/store/MemoryPrefs.h"
#include "platform/store/SqlitePrefs.h"
#include "support/TempDir.h"

namespace dh {
namespace {

// Both stores must behave the same to the game.
template <class Store> struct StoreMaker;

template <> struct StoreMaker<MemoryPrefs> {
    std::unique_ptr<Prefs> Make() { return std::make_unique<MemoryPrefs>(); }
};

template <> struct StoreMaker<SqlitePrefs> {
    // Lives as long as the maker, so the database file has a folder for the whole test.
    test::TempDir dir;
    std::unique_ptr<Prefs> Make() { return std::make_unique<SqlitePrefs>(dir.File("prefs.sqlite")); }
};

template <class Store> class PrefsContractTest : public ::testing::Test {
protected:
    // Must stay above prefs: it is needed to build the store, and as members are destroyed in
    // reverse order the store closes before its folder is removed.
    StoreMaker<Store> maker;
    std::unique_ptr<Prefs> prefs = maker.Make();
};

using Stores = ::testing::Types<MemoryPrefs, SqlitePrefs>;
TYPED_TEST_SUITE(PrefsContractTest, Stores);

TYPED_TEST(PrefsContractTest, EveryKindRoundTrips)
{
    // The base class depends on the template parameter, so its members are only found through
    // this->.
    Prefs& p = *this->prefs;
    // The zero byte is added as a separate char, because a literal converted to std::string would
    // end there. "after" then shows that the store uses the length and does not stop at the zero.
    const std::string awkward = std::string("Zombie \xC3\xBC\n'quote\"; DROP TABLE prefs;--") + '\0' + "after";
    // Written as a subtraction because 2147483648 does not fit an int, so the minimum has no
    // direct literal.
    p.SetInt("int", -2147483647 - 1);
    p.SetFloat("float", 0.1f);
    p.SetString("string", awkward);
    p.SetString("empty", "");
    p.SetIntArray("ints", {0, 3, -1, 2147483647});
    p.SetFloatArray("floats", {0.5f, 2.0f, 1e-7f, -3.25f});
    p.SetBoolArray("bools", {true, false, true});
    p.SetIntArray("noInts", {});
    p.SetBool("flag", true);

    EXPECT_EQ(p.GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(p.GetFloat("float"), 0.1f);
    EXPECT_EQ(p.GetString("string"), awkward);
    EXPECT_TRUE(p.HasKey("empty"));
    EXPECT_EQ(p.GetString("empty", "default"), "");
    EXPECT_EQ(p.GetIntArray("ints"), (std::vector<int>{0, 3, -1, 2147483647}));
    EXPECT_EQ(p.GetFloatArray("floats"), (std::vector<float>{0.5f, 2.0f, 1e-7f, -3.25f}));
    EXPECT_EQ(p.GetBoolArray("bools"), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(p.HasKey("noInts"));
    // A stored empty array counts as a value, so the default {7} must not be returned.
    EXPECT_EQ(p.GetIntArray("noInts", {7}), std::vector<int>{});
    EXPECT_TRUE(p.GetBool("flag"));
    // A bool is stored as the int 1 or 0 and shares the int kind.
    EXPECT_EQ(p.GetInt("flag"), 1);
}

TYPED_TEST(PrefsContractTest, MissingOrOtherKindGivesTheDefault)
{
    Prefs& p = *this->prefs;
    p.SetString("text", "12");
    p.SetInt("number", 5);
    p.SetFloatArray("floats", {1.0f});

    EXPECT_EQ(p.GetInt("absent", 9), 9);
    // Kinds are not converted: the text "12" is no int, and the int 5 below is no float.
    EXPECT_EQ(p.GetInt("text", 9), 9);
    EXPECT_EQ(p.GetFloat("number", 2.5f), 2.5f);
    EXPECT_EQ(p.GetString("number", "d"), "d");
    EXPECT_EQ(p.GetIntArray("floats", {4}), std::vector<int>{4});
    EXPECT_EQ(p.GetBoolArray("number", {true}), std::vector<bool>{true});
    // A bool is true only for exactly 1.
    p.SetInt("two", 2);
    // The default applies only to a missing key or another kind. The int 2 is present, so the
    // answer is false although the default is true.
    EXPECT_FALSE(p.GetBool("two", true));
    EXPECT_TRUE(p.GetBool("absent", true));
}

TYPED_TEST(PrefsContractTest, SetReplacesKindAndDeleteRemoves)
{
    Prefs& p = *this->prefs;
    p.SetInt("key", 1);
    p.SetString("key", "now text");
    // A key holds one value of one kind, so writing the text removed the int.
    EXPECT_EQ(p.GetInt("key", -1), -1);
    EXPECT_EQ(p.GetString("key"), "now text");

    p.SetInt("other", 2);
    p.DeleteKey("key");
    p.DeleteKey("never there");
    EXPECT_FALSE(p.HasKey("key"));
    EXPECT_EQ(p.GetInt("other"), 2);

    p.SetFloat("third", 3.0f);
    p.DeleteAll();
    EXPECT_FALSE(p.HasKey("other"));
    EXPECT_FALSE(p.HasKey("third"));
    p.SetInt("after", 4);
    EXPECT_EQ(p.GetInt("after"), 4);
}

// Code that saves without a store must not write into a quiet stand-in and lose it.
TEST(PrefsCurrentDeathTest, WithoutAStoreTheGameStopsLoudly)
{
    Prefs::SetCurrent(nullptr);
    // The statement runs in a child process, and the text is matched against what that process
    // writes to stderr.
    EXPECT_DEATH(Prefs::Current().SetInt("coins", 5), "no preferences store");
}

} // namespace
} // namespace dh
