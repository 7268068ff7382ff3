#pragma once
#include "pass/SteelPassData.h"
#include "platform/scene/Component.h"

namespace dh {

class Text;
class UIImage;

// One row of the purchase window: what one item of the bundle gives.
class SteelPassWindowItemUIObject : public Component {
public:
    Text* headerText = nullptr;
    UIImage* icon = nullptr;
    SteelPassItem steelPassItem;

    void ReadProperties(PropertyReader& reader) override;

    void Set(const SteelPassItem& item, int carID);
    void SetText();
};

} // namespace dh
