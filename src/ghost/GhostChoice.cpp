/*
 * Decides whether an offered run replaces the stored one, by distance first, then time.
 */
#include "ghost/GhostChoice.h"

#include <cmath>

namespace dh {

bool GhostChoice::Replaces(const Result& offered, const Result& stored)
{
    if (std::fabs(offered.distance - stored.distance) >= kSameDistance) return offered.distance > stored.distance;
    return offered.seconds < stored.seconds;
}

} // namespace dh
