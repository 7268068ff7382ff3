#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace dh {

class Text;
class UIImage;

// One item of a car's bundle on its map card: picture, amount and claim mark.
class SteelPassItemUIObject : public Component {
public:
    UIImage* icon = nullptr;
    Text* amountText = nullptr;
    UIImage* claimMark = nullptr;

    void ReadProperties(PropertyReader& reader) override;

    void Set(const std::string& sprite, const std::string& text);
    void SetClaimMark(const std::string& sprite);
};

} // namespace dh
