/*
 * Checks that the level's music, its one-shot sounds and a magnet's hum obey the two volume
 * settings in a loaded section. Each test sets a volume through SoundManager or a HUD slider, acts
 * on the controller or the magnet, lets frames pass where a fade is expected, and then reads the
 * audio source or the LastPlayed record.
 */
#include "hud/HudFixture.h"

#include "core/SoundManager.h"
#include "hud/LevelMusicController.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Slider.h"
#include "run/Magnet.h"

using namespace dh;
using namespace dh::test;

namespace {

class LevelMusicTest : public HudFixture {
protected:
    LevelMusicController& Music() { return *LevelMusicController::I; }
};

TEST_F(LevelMusicTest, MusicPlaysAtSeventyPercentAndFollowsTheSlider)
{
    SoundManager::SetMusicVolume(1.0f);
    LoadSection(1, 1);
    Seconds(0.7f);
    EXPECT_NEAR(Music().musicSource->volume(), 0.7f, 1e-4f);
    Hud().musicSlider->SetValue(0.5f);
    Seconds(0.3f);
    // The new target is 0.7 * 0.5 = 0.35. Still being above 0.36 after 0.3 s shows that the volume
    // fades there instead of jumping; it has arrived by 0.65 s.
    EXPECT_GT(Music().musicSource->volume(), 0.36f);
    Seconds(0.35f);
    EXPECT_NEAR(Music().musicSource->volume(), 0.35f, 1e-4f);
}

TEST_F(LevelMusicTest, NoOneShotPlaysWithSoundOff)
{
    LoadSection(1, 1);
    SoundManager::SetSoundVolume(0.0f);
    const int before = Music().LastPlayed().count;
    Music().PlayClickSound();
    Music().PlayShotSound();
    Music().PlayZombieRoarSound();
    EXPECT_EQ(Music().LastPlayed().count, before);
}

TEST_F(LevelMusicTest, ShotsVaryInVolumeAndPickOneOfTwoClips)
{
    LoadSection(1, 1);
    SoundManager::SetSoundVolume(1.0f);
    bool first = false, second = false;
    // If the pick is even, sixty shots make it practically certain that both clips turn up; the
    // volume range is checked on each of them.
    for (int i = 0; i < 60; ++i) {
        Music().PlayShotSound();
        const auto& played = Music().LastPlayed();
        EXPECT_GE(played.volume, 0.9f);
        EXPECT_LE(played.volume, 1.4f);
        first |= played.clip == Music().shot1.get();
        second |= played.clip == Music().shot2.get();
    }
    EXPECT_TRUE(first && second);
    Music().PlayZombieRoarSound();
    EXPECT_FLOAT_EQ(Music().LastPlayed().volume, 0.25f);
}

TEST_F(LevelMusicTest, AMagnetHumsOnlyInViewAndWithSoundOn)
{
    LoadSection(1, 1);
    Hud().soundSlider->SetValue(0.0f);
    Magnet& magnet = GameObject::Create("Magnet").AddComponent<Magnet>();
    Step(1);
    magnet.OnBecameVisible();
    EXPECT_FALSE(magnet.audioSource->isPlaying()) << "silent with sound off, even in view";

    Hud().soundSlider->SetValue(1.0f);  // the setting switches it on at once
    EXPECT_TRUE(magnet.audioSource->isPlaying());
    // A repeated call while the hum is already playing must not disturb its fade to 0.7.
    magnet.OnBecameVisible();
    Seconds(0.4f);
    EXPECT_NEAR(magnet.audioSource->volume(), 0.7f, 1e-4f);
    magnet.OnBecameInvisible();
    Seconds(0.4f);
    EXPECT_FALSE(magnet.audioSource->isPlaying());
    EXPECT_FLOAT_EQ(magnet.audioSource->volume(), 0.0f);
}

} // namespace
