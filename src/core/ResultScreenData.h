#pragma once
#include <cstdint>

namespace dh {

// What a finished or failed run hands to the results screen: a plain record both sides read.
struct ResultScreenData {
    float sectionLength = 0.0f;
    float bestDistance = 0.0f;
    float distance = 0.0f;
    float distanceDiff = 0.0f;
    int32_t zombiesHit = 0;
    float zombiesHitDiff = 0.0f;
    float chestsHit = 0.0f;
    float chestsHitDiff = 0.0f;
    int32_t distanceCoins = 0;
    int32_t zombieCoins = 0;
    int32_t chestCoins = 0;
    int32_t totalCoins = 0;
};

} // namespace dh
