/*
 * Parses a hex colour digit by digit and writes the result only once the whole text has proved
 * valid.
 */
#include "platform/render/HexColor.h"

namespace dh {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

bool ParseHexColor(std::string_view text, Color& color)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    unsigned value = 0;
    for (char c : text.substr(1)) {
        const int digit = HexDigit(c);
        if (digit < 0) return false;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    // "#FF000080" splits into FF0000 and alpha 128 / 255, about 0.5. Eight digits just fill 32
    // bits.
    color = text.size() == 7 ? Color::FromHex(value) : Color::FromHex(value >> 8, (value & 0xFF) / 255.0f);
    return true;
}

} // namespace dh
