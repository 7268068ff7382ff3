#pragma once

namespace dh {

// The kinds of explosive barrel; also the index of the barrel pools and pictures.
enum class BarrelType { Red = 0, Green = 1, RedAndGreen = 2, Fire = 3 };

} // namespace dh
