#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace dh {

class Button;
class Text;
class UIImage;

// One card of the shop: the daily bonus, the coin doubler or a pack. The card itself is
// the button that buys it.
class StoreCard : public Component {
public:
    enum class Type { Other = 0, Coins = 1, Gems = 2 };

    Type type = Type::Other;
    std::string productID;
    Text* title = nullptr;
    Text* valueText = nullptr;
    Text* btnText = nullptr;
    UIImage* image = nullptr;
    GameObject* particle = nullptr;
    GameObject* shine = nullptr;
    Button* button = nullptr;
    UIImage* buttonImage = nullptr;  // the price plate
    Color buttonColor = Color::White();
    Color purchasedColor = Color::White();

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;

    // A pack's texts: what it gives and what it costs, each with its currency picture.
    void SetUI(int value, int costInGems, int costInCoins);
    // The doubler card: the price while it can be bought, the purchased mark after.
    void SetCashDoublerUI(bool purchased, const std::string& priceText);
    void ShowParticle(bool show);
};

} // namespace dh
