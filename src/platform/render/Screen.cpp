/*
 * Gives the screen size its starting value, the 1920 x 1080 reference.
 */
#include "platform/render/Screen.h"

namespace dh {

int Screen::width = 1920;
int Screen::height = 1080;

} // namespace dh
