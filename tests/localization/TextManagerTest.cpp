/*
 * Checks how the language is chosen, how texts are upper-cased and how the text slots are built
 * from the table. The choice goes from the saved index to the device's locale and then to English,
 * and ChangeLanguage fills the static slots the tests read. Further tests replace the shipped
 * table with a faulty, broken or missing one and expect empty texts and a log message instead of a
 * failure.
 */
#include <gtest/gtest.h>

#include "localization/LocalizationFixture.h"
#include "localization/LocalizationManager.h"
#include "localization/TextCase.h"
#include "platform/log/Log.h"

namespace dh {
namespace {

using test::DeviceLanguage;

class TextManagerTest : public test::LocalizationFixture {};

TEST_F(TextManagerTest, FirstStartFollowsTheDeviceLanguageWithoutSavingIt)
{
    struct Case {
        const char* locale;
        int index;
        const char* quests;
    };
    const Case cases[] = {
        {"tr_TR.UTF-8", 7, "GÖREVLER"}, {"de_DE.UTF-8", 1, "AUFGABEN"}, {"ja_JP.UTF-8", 0, "QUESTS"}, {"C.UTF-8", 0, "QUESTS"},
    };
    for (const Case& c : cases) {
        DeviceLanguage device(c.locale);
        // The slots and the index are static, so without this reset a case could pass on what the
        // previous one left behind.
        TextManager::Reset();
        TextManager::InitLanguage();
        EXPECT_EQ(TextManager::languageIdx, c.index) << c.locale;
        EXPECT_EQ(TextManager::quests, c.quests) << c.locale;
        // A language taken from the device must not be stored, or it would count as the player's
        // own choice at the next start.
        EXPECT_FALSE(prefs.HasKey("languageIdx")) << c.locale;
    }
}

TEST_F(TextManagerTest, ASavedChoiceWinsOverTheDeviceAndADamagedOneIsIgnored)
{
    DeviceLanguage device("ru_RU.UTF-8");
    TextManager::ChangeLanguage(3);
    TextManager::SaveLanguageIdx();
    // Clears the index held in memory, so the 3 expected below can come only from the store and
    // not from the ChangeLanguage call above.
    TextManager::Reset();
    TextManager::InitLanguage();
    EXPECT_EQ(TextManager::languageIdx, 3);
    EXPECT_EQ(TextManager::playText, "JOUER");

    // Written straight to the store, past ChangeLanguage, to stand for a damaged entry. 12 is no
    // valid index, so the Russian device locale decides and gives 6.
    prefs.SetInt("languageIdx", 12);
    TextManager::Reset();
    LogCapture log;
    TextManager::InitLanguage();
    EXPECT_EQ(TextManager::languageIdx, 6);
    EXPECT_EQ(TextManager::playText, "ИГРАТЬ");
    EXPECT_TRUE(log.Contains("saved language 12"));
    EXPECT_EQ(prefs.GetInt("languageIdx"), 12);  // left for the player's next choice
}

TEST_F(TextManagerTest, UpperCasingKnowsTheLettersOfEveryLanguage)
{
    struct Case {
        const char* text;
        const char* code;
        const char* upper;
    };
    // The same letters need the language code: "i" becomes "İ" in Turkish but "I" in English. The
    // result can be longer than the input, as "ß" turns into "SS". Markup tags keep their case,
    // and a byte that is not valid UTF-8 passes through unchanged.
    const Case cases[] = {
        {"istanbul ılık", "tr", "İSTANBUL ILIK"},
        {"istanbul ılık", "en", "ISTANBUL ILIK"},
        {"çağ şöyle ğ", "tr", "ÇAĞ ŞÖYLE Ğ"},
        {"straße öl", "de", "STRASSE ÖL"},
        {"ёлка и щит", "ru", "ЁЛКА И ЩИТ"},
        {"niño açaí à côté œuvre", "fr", "NIÑO AÇAÍ À CÔTÉ ŒUVRE"},
        {"the <color=#c2b59b>map</color> <sprite=0>", "en", "THE <color=#c2b59b>MAP</color> <sprite=0>"},
        {"bad \xff byte", "en", "BAD \xff BYTE"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextCase::ToUpper(c.text, c.code), c.upper) << c.text;
}

TEST_F(TextManagerTest, BuiltSlotsInEnglish)
{
    TextManager::ChangeLanguage(0);
    EXPECT_EQ(TextManager::CHEST_WINDOW_COLLECT, "Find them all for a reward  <sprite=0>");
    EXPECT_EQ(TextManager::CHEST_WINDOW_TRACK, "Track your progress on the <color=#C2B59B> map");
    EXPECT_EQ(TextManager::notEnoughGemsText, "Not enough gems");
    // This slot and the one above come from one text cut at its full stop. The stop is dropped,
    // but the space after it stays at the front here.
    EXPECT_EQ(TextManager::wantMoreGemsText, " Need more?");
    EXPECT_EQ(TextManager::GetUpgradeName(CarUpgrade::Transmission), "GEARBOX");
    EXPECT_EQ(TextManager::GetUpgradeInfo(CarUpgrade::Turbo), "LONGER, STRONGER BOOSTS");
    EXPECT_EQ(TextManager::GetUpgradeName(CarUpgrade::None), "");
    EXPECT_EQ(TextManager::coinTMP, " <sprite=0>");
    EXPECT_EQ(TextManager::gemTMP, " <sprite=1>");
}

TEST_F(TextManagerTest, FuelHintFromTheEnglishText)
{
    TextManager::ChangeLanguage(0);
    EXPECT_EQ(TextManager::RECHARGES_EVERY_MINUTES, "(X) REFILLS EVERY (X) MINUTES");
    // The first marker becomes the coloured "+1" with its sprite, the second becomes 5, and the
    // words between them get a colour of their own.
    EXPECT_EQ(MenuTextController::FuelHint(TextManager::RECHARGES_EVERY_MINUTES),
              "<color=#AFBD19>+1</color><sprite=0><color=#A58569> REFILLS EVERY </color> 5 MINUTES");
    // A translation that lost a marker keeps its words instead of cutting them apart.
    LogCapture log;
    EXPECT_EQ(MenuTextController::FuelHint("(X) REFILLS SOON"), "(X) REFILLS SOON");
    EXPECT_TRUE(log.Contains("no two (X) markers"));
}

// A document of the shipped shape with its faults: unread fields, a repeated key, a
// language missing, a two-word map hint.
constexpr const char* kSmallTable = R"(<?xml version="1.0" encoding="utf-8"?>
<stringresources><strings>
  <string id="Track your progress on the map"><en>Track map</en><sk>x</sk><es>Sigue mapa</es><pt>a b</pt><it>a b</it>
    <de>Karte ansehen</de><fr>a b</fr><ru>Карта мира</ru><chn>x</chn><chns>x</chns><tr>Harita izle</tr></string>
  <string id="PLAY1"><en>Play</en><es>Jugar</es><pt>Jogar</pt><it>Gioca</it><fr>Jouer</fr><ru>Играть</ru><tr>Oyna</tr></string>
  <string id="PLAY1"><en>Twice</en><de>Zweimal</de><es>x</es><pt>x</pt><it>x</it><fr>x</fr><ru>x</ru><tr>x</tr></string>
</strings></stringresources>)";

TEST_F(TextManagerTest, FaultsInTheTextTableAreLoggedAndReadAsEmpty)
{
    UseTextTable(kSmallTable);
    LogCapture log;
    TextManager::ChangeLanguage(1);
    // The colour tag goes in at the space between the words, which is why a text without a space
    // could not be cut this way.
    EXPECT_EQ(TextManager::CHEST_WINDOW_TRACK, "Karte <color=#C2B59B> ansehen");
    EXPECT_EQ(TextManager::playText, "");  // no German text for PLAY1
    EXPECT_TRUE(log.Contains("\"PLAY1\" has no <de> text"));
    EXPECT_TRUE(log.Contains("\"PLAY1\" appears twice"));
    // The first entry of a repeated key wins as a whole. "Twice" is ignored, and so is the German
    // "Zweimal", which is why the German slot above stays empty.
    EXPECT_EQ(LocalizationManager::i().GetText("en", "PLAY1"), "Play");
    EXPECT_EQ(LocalizationManager::i().GetText("no such key"), "");
    // The table has <sk> fields, but that language is not one the game reads, so nothing is kept
    // for it.
    EXPECT_EQ(LocalizationManager::i().localizedContent.count("sk"), 0u);
}

TEST_F(TextManagerTest, AMissingOrBrokenTableLeavesEmptyTexts)
{
    // Three faults in turn: a document cut off before its closing tags, a well-formed one with the
    // wrong root, and no file at all.
    for (const char* xml : {"<stringresources><strings><string id=\"MAP\"><en>Map</en>", "<other/>", ""}) {
        UseTextTable(xml);
        // The empty string marks the missing-file case: UseTextTable has just written an empty
        // file, and it is deleted here while the assets root stays redirected.
        if (!*xml) std::filesystem::remove(assets.File("localized_texts/text.xml"));
        LogCapture log;
        TextManager::ChangeLanguage(0);
        EXPECT_EQ(TextManager::mapText, "") << xml;
        EXPECT_TRUE(log.Contains("every text is empty")) << xml;
    }
}

} // namespace
} // namespace dh
