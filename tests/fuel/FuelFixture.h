/*
 * Gives the fuel tests a known time and a known tank to start from. SetUp installs the clock and
 * the recorder as the current ones for the whole process and resets FuelController. Tests store
 * their values, open the menu, and read the results back through prefs and the singletons.
 */
#pragma once
#include "fuel/FuelController.h"
#include "menu/MenuFixture.h"
#include "platform/notify/RecordingNotifications.h"
#include "platform/time/ManualClock.h"

namespace dh::test {

// The real menu on a hand-set clock, with notifications recorded.
class FuelFixture : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        Clock::SetCurrent(&clock);
        Notifications::SetCurrent(&notifications);
        FuelController::Reset();
    }
    void TearDown() override
    {
        // The menu is torn down while the clock and recorder are still current. The pointers are
        // cleared afterwards, before the two members they refer to are destroyed.
        MenuFixture::TearDown();
        Notifications::SetCurrent(nullptr);
        Clock::SetCurrent(nullptr);
    }

    // A player who has seen the fuel onboarding, with this much in the tank.
    void OpenMenuWith(int fuel, int coins = 2000, int gems = 0, bool onboardingDone = true)
    {
        // Stored before OpenMenu, so that the menu starts with these values.
        prefs.SetInt("CurrentFuel", fuel);
        prefs.SetInt("gems", gems);
        prefs.SetBool(FuelController::onboardingKey, onboardingDone);
        OpenMenu(coins);
    }
    // The text holds whole seconds, so a fraction would be lost.
    void SaveLastRefill(DateTime at) { prefs.SetString(FuelController::lastRewardKey, at.ToString("MM/dd/yy H:mm:ss")); }
    std::string LastRefillText() const { return prefs.GetString(FuelController::lastRewardKey); }
    static std::string Text(DateTime at) { return at.ToString("MM/dd/yy H:mm:ss"); }

    FuelController& Fuel() { return *FuelController::I; }
    static int CurrentFuel() { return GameDataManager::I->CurrentFuel(); }
    const RecordingNotifications::Entry* FuelNotification() const
    {
        // -1 stands in when no ID has been saved.
        return notifications.Find(prefs.GetInt(FuelController::fullNotificationIdKey, -1));
    }
    void Settle(float seconds = 1.5f) { runner.StepSeconds(seconds); }

    ManualClock clock{DateTime(2027, 1, 2, 12, 0, 0)};
    RecordingNotifications notifications;
};

} // namespace dh::test
