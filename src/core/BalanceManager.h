#pragma once
#include <cstdint>
#include <functional>

namespace dh {

// The two currencies and the coin doubler. Every change saves both balances at once.
class BalanceManager {
public:
    enum class BalanceType : int32_t { Coins = 0, Gems = 1 };

    static int32_t coins;
    static int32_t gems;
    static int32_t coinDoubler;
    // Recolours the menu's price labels after a change; the menu sets it while it exists.
    static std::function<void()> onBalanceChanged;

    // Back to a fresh game's values: nothing in either currency, no doubler, nobody listening.
    static void Reset();
    static void LoadBalance();
    static void SaveBalance();
    static void AddCoins(int32_t amount);
    static void AddGems(int32_t amount);
    // No balance check: callers test IsEnoughCoins (or compare gems) first.
    static void SpendCoins(int32_t price);
    static void SpendGems(int32_t price);
    static bool IsEnoughCoins(int32_t price) { return coins >= price; }

private:
    static void Changed();
};

} // namespace dh
