#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace dh {

// The inline markup of displayed texts: <sprite=N> (icon N of the label's icon set,
// <sprite=N tint> takes the text colour), <color=#RRGGBB>...</color>, <size=70%>...</size>.
// A tag left open runs to the end; anything that is not a known tag stays as text.
namespace RichText {

struct Run {
    std::string text;       // empty for an icon
    Color color;
    float sizeScale = 1.0f;
    int sprite = -1;        // icon index, or -1 for text
    bool tint = false;
};

std::vector<Run> Parse(std::string_view markup, Color baseColor);

} // namespace RichText
} // namespace dh
