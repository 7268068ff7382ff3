#pragma once
#include <string>

namespace dh {

class Text;

// One caption a text controller writes: the label and the words it gets.
struct LabelText {
    Text* label;
    std::string text;
};

} // namespace dh
