#pragma once
#include <string_view>

#include "platform/math/Color.h"

namespace dh {

// "#RRGGBB" or "#RRGGBBAA" (either case); false leaves color as it was.
bool ParseHexColor(std::string_view text, Color& color);

} // namespace dh
