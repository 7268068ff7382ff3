/*
 * Keeps the balances in static variables and mirrors them to the preferences. Adding or spending
 * alters the number in memory, then goes through Changed, which saves and notifies; loading and
 * resetting do neither.
 */
#include "core/BalanceManager.h"

#include <nlohmann/json.hpp>

#include "platform/cli/ReportSections.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsTransaction.h"

namespace dh {

int32_t BalanceManager::coins = 0;
int32_t BalanceManager::gems = 0;
int32_t BalanceManager::coinDoubler = 1;
std::function<void()> BalanceManager::onBalanceChanged;

namespace {
// The comma operator discards Register's result and yields true, so initialising this constant
// performs the registration. The lambda reads the balances when it is called, not now.
const bool balancesInReport = (ReportSections::Register("balances",
                                                        [](nlohmann::json& section) {
                                                            section = {{"coins", BalanceManager::coins},
                                                                       {"gems", BalanceManager::gems}};
                                                        }),
                               true);
} // namespace

void BalanceManager::Reset()
{
    coins = 0;
    gems = 0;
    coinDoubler = 1;
    onBalanceChanged = nullptr;
}

void BalanceManager::LoadBalance()
{
    const Prefs& prefs = Prefs::Current();
    // A missing key leaves the value in memory as it was, 0 after a Reset.
    if (prefs.HasKey("coins")) coins = prefs.GetInt("coins");
    if (prefs.HasKey("gems")) gems = prefs.GetInt("gems");
}

void BalanceManager::SaveBalance()
{
    Prefs& prefs = Prefs::Current();
    // Lives until the function returns, spanning both writes.
    PrefsTransaction save(prefs);
    prefs.SetInt("coins", coins);
    prefs.SetInt("gems", gems);
}

void BalanceManager::Changed()
{
    SaveBalance();
    // Runs after the save, so a listener reading the preferences finds the new amounts.
    if (onBalanceChanged) onBalanceChanged();
}

void BalanceManager::AddCoins(int32_t amount)
{
    coins += amount;
    Changed();
}

void BalanceManager::AddGems(int32_t amount)
{
    gems += amount;
    Changed();
}

void BalanceManager::SpendCoins(int32_t price)
{
    // With 30 coins, a price of 50 would store -20.
    coins -= price;
    Changed();
}

void BalanceManager::SpendGems(int32_t price)
{
    gems -= price;
    Changed();
}

} // namespace dh
