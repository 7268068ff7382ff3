#pragma once
#include <string>
#include <string_view>

namespace dh {

// Upper-casing for the letters of the game's eight languages (Latin with accents,
// Cyrillic), with the Turkish dotted and dotless i. Rich-text tags are left as written.
class TextCase {
public:
    static std::string ToUpper(std::string_view utf8, std::string_view languageCode);
};

} // namespace dh
