/*
 * Checks what the settings and quit windows do to stored and audible state. Slider and button
 * calls go through the menu controller, and the results are read back from SoundManager, Prefs,
 * the texts and the music source. Where a window slides or a volume is tweened, the runner is
 * stepped for a chosen time, either to let it settle or to act while it is still under way.
 */
#include "core/SoundManager.h"
#include "menu/MenuFixture.h"
#include "menu/MenuMusicController.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/store/Prefs.h"
#include "platform/tween/WTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

namespace dh {
namespace {

class SettingsTest : public test::MenuFixture {};

TEST_F(SettingsTest, MutingRemembersTheVolumeAndUnmutingBringsItBack)
{
    OpenMenu();
    Menu().musicSlider->SetValue(0.4f);
    // The same call mutes and unmutes. The first press stores 0.4 and sets the volume to 0; the
    // second finds it muted and restores 0.4.
    Menu().MusicButtonPressed(true);
    EXPECT_FLOAT_EQ(SoundManager::musicVolume, 0.0f);
    EXPECT_FLOAT_EQ(Prefs::Current().GetFloat("oldMusicSlider"), 0.4f);
    EXPECT_TRUE(Menu().musicBtnOff->activeSelf());
    Menu().MusicButtonPressed(true);
    EXPECT_FLOAT_EQ(SoundManager::musicVolume, 0.4f);
    EXPECT_FALSE(Menu().musicBtnOff->activeSelf());

    // Dragging to 0 keeps the volume it had; dragging up leaves the memory alone.
    Menu().soundSlider->SetValue(0.7f);
    // Reaching 0 stores the value the slider had just before, here 0.7. The later move from 0 to
    // 0.2 must not overwrite it.
    Menu().soundSlider->SetValue(0.0f);
    EXPECT_FLOAT_EQ(Prefs::Current().GetFloat("oldSoundSlider"), 0.7f);
    Menu().soundSlider->SetValue(0.2f);
    EXPECT_FLOAT_EQ(Prefs::Current().GetFloat("oldSoundSlider"), 0.7f);

    // Nothing (or 0) saved: unmuting goes to full volume.
    Prefs::Current().SetFloat("oldSoundSlider", 0.0f);
    Menu().soundSlider->SetValue(0.0f);
    // Dragging from 0.2 to 0 has just stored 0.2, so the 0 must be written again for the button to
    // find nothing worth restoring.
    Prefs::Current().SetFloat("oldSoundSlider", 0.0f);
    Menu().SoundButtonPressed(true);
    EXPECT_FLOAT_EQ(SoundManager::soundVolume, 1.0f);
}

TEST_F(SettingsTest, TheLanguageRollWrapsBothWaysAndShowsItsFlag)
{
    OpenMenu();
    // 7 is the last index, so one step right wraps to 0 and one step left from there wraps back to
    // 7.
    TextManager::ChangeLanguage(7);
    Tap("settingsBtn");
    runner.StepSeconds(0.5f);
    Tap("languageRightBtn");
    EXPECT_EQ(TextManager::languageIdx, 0);
    // The default of -1 tells a missing key apart from a saved index of 0.
    EXPECT_EQ(Prefs::Current().GetInt("languageIdx", -1), 0);
    EXPECT_EQ(Menu().languageImg->GetSprite()->name, "menu/flag_en");
    Tap("languageLeftBtn");
    EXPECT_EQ(TextManager::languageIdx, 7);
    EXPECT_EQ(Menu().languageImg->GetSprite()->name, "menu/flag_tr");
    EXPECT_EQ(Menu().stageText->text, TextManager::stageText + " 1-1");
}

TEST_F(SettingsTest, ResettingProgressIsLockedUntilTheGameIsFinished)
{
    OpenMenu();
    GameDataManager::I->IncreaseCarUpdateLevel(0, CarUpgrade::Engine, 2);
    EXPECT_FALSE(Menu().resetProgressBtn->interactable);
    // Called directly, past the disabled button, to show that the method itself also refuses while
    // the game is unfinished.
    Menu().ResetProgress();
    EXPECT_EQ(Level(CarUpgrade::Engine), 2);

    GameDataManager::I->FinishGame(true);
    // Runs the window's set-up again so that the button can take on the finished state.
    Menu().InitSettingsWindow();
    EXPECT_TRUE(Menu().resetProgressBtn->interactable);
    Menu().ResetProgress();
    EXPECT_EQ(Level(CarUpgrade::Engine), 0);
    EXPECT_FALSE(GameDataManager::I->GameFinished());
}

TEST_F(SettingsTest, SettingsShowTheNameAndVersionAndQuitIgnoresASecondPressWhileSliding)
{
    OpenMenu();
    EXPECT_EQ(Menu().gameNameText->text, "Dead Hills");
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with v.
    EXPECT_EQ(Menu().versionText->text.rfind("v", 0), 0u);
    Menu().ShowQuitWindow();
    // Two frames in, the window is still sliding, so the hide request is dropped and the window is
    // still there when the slide ends.
    runner.Step(2);
    Menu().HideQuitWindow();
    runner.StepSeconds(0.6f);
    EXPECT_TRUE(Shown(Menu().quitWindow));
}

TEST_F(SettingsTest, MenuMusicSettlesAtSeventyPercentAndOneVolumeTweenRuns)
{
    SoundManager::SetMusicVolume(1.0f);
    OpenMenu();
    runner.StepSeconds(0.2f);
    EXPECT_NEAR(MenuMusicController::I->musicSource->volume(), 0.7f, 1e-4f);
    // Three changes without a frame between them: the last one decides where the music settles,
    // 0.5 times the menu's share of 0.7, which is 0.35.
    for (float v : {0.2f, 0.9f, 0.5f}) Menu().musicSlider->SetValue(v);
    EXPECT_TRUE(WTween::IsTweening(TweenTag(MenuMusicController::musicTweenId)));
    runner.StepSeconds(0.7f);
    EXPECT_NEAR(MenuMusicController::I->musicSource->volume(), 0.35f, 1e-4f);
}

} // namespace
} // namespace dh
