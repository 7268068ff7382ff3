/*
 * Checks the translated texts in two ways: by their content, straight from the table, and by their
 * size, in the real loading scene. The first test compares the markers of each language with the
 * English text, because code that fills or cuts a text relies on them. The second puts each tip
 * into the scene's own Text and asks whether it overflows.
 */
#include <gtest/gtest.h>

#include <string>

#include "localization/LString.h"
#include "localization/LocalizationFixture.h"
#include "localization/LocalizationManager.h"
#include "platform/log/Log.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"

namespace dh {
namespace {

class TextTableTest : public test::LocalizationFixture {
protected:
    static std::vector<std::string> AllKeys()
    {
        // The tips are not part of LString::all. Their keys are the prefix and a number starting
        // at 1, so tipCount itself is included.
        std::vector<std::string> keys(LString::all.begin(), LString::all.end());
        for (int i = 1; i <= LString::tipCount; ++i) keys.push_back(std::string(LString::tipPrefix) + std::to_string(i));
        return keys;
    }
    static int Count(const std::string& text, std::string_view part)
    {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
};

TEST_F(TextTableTest, EveryLanguageHasEveryKeyAndTheShapesTheGameCutsItsTextsBy)
{
    // The capture has to exist before init, or lines logged during loading would be missed. The
    // message below calls front() only when the expectation fails, which means that there is a
    // line to read.
    LogCapture log;
    LocalizationManager& table = LocalizationManager::i();
    table.init("English");
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    for (std::string_view code : LocalizationManager::languages) {
        for (const std::string& key : AllKeys()) {
            const std::string& text = table.GetText(code, key);
            EXPECT_FALSE(text.empty()) << code << " " << key;
            // Markers are filled in by the game; a translation must keep every one.
            EXPECT_EQ(Count(text, "(x)"), Count(table.GetText("en", key), "(x)")) << code << " " << key;
            EXPECT_EQ(Count(text, "[]"), Count(table.GetText("en", key), "[]")) << code << " " << key;
        }
        // The shapes the game relies on: a full stop in the first text, a space in the second, two
        // (x) in the third and one [] in each pass text. These are fixed numbers, so an English
        // text that lost its marker fails too.
        EXPECT_NE(table.GetText(code, LString::NOT_ENOUGH_GEMS_WANT_MORE).find('.'), std::string::npos) << code;
        EXPECT_NE(table.GetText(code, LString::CHEST_WINDOW_TRACK).find(' '), std::string::npos) << code;
        EXPECT_EQ(Count(table.GetText(code, LString::RECHARGES_EVERY_MINUTES), "(x)"), 2) << code;
        for (std::string_view key : {LString::PASS_REWARD_INFO_1, LString::PASS_REWARD_INFO_2}) EXPECT_EQ(Count(table.GetText(code, key), "[]"), 1) << code << " " << key;
    }
}

// Every loading tip, in every language, fits the tip box of the loading screens.
TEST_F(TextTableTest, EveryTipFitsTheLoadingScreen)
{
    // Clears what an earlier test left in the runtime. The call at the end does the same for the
    // next one.
    HeadlessRunner::ResetRuntime();
    Screen::width = 1920;
    Screen::height = 1080;
    HeadlessRunner runner;
    SceneManager::LoadScene("menuToGameLoadingScene");
    runner.Step();
    GameObject* tipObject = SceneManager::FindObject("LoadingScreen/Canvas/TipPanel/Tip");
    ASSERT_NE(tipObject, nullptr);
    Text& tip = *tipObject->GetComponent<Text>();
    for (int language = 0; language < TextManager::languageCount; ++language) {
        // The language is changed before tips is read, since the loop needs the list of that
        // language.
        TextManager::ChangeLanguage(language);
        for (const std::string& text : TextManager::tips) {
            tip.text = text;
            EXPECT_FALSE(tip.Overflows()) << text << " at " << tip.shownFontSize();
        }
    }
    HeadlessRunner::ResetRuntime();
}

} // namespace
} // namespace dh
