#pragma once
#include <memory>
#include <string>

#include "platform/skeleton/SkeletonData.h"
#include "support/TestFiles.h"

namespace dh::test {

// tests/data/skeletons/leg.json: a hip with a 1 m leg, two skins, a looping step with the
// foot events "down" (0.25 s) and "up" (0.75 s), and a 0.4 s kick.
inline std::shared_ptr<const SkeletonData> LegSkeleton()
{
    return SkeletonData::Parse(ReadWholeFile(std::string(DEADHILLS_TEST_DATA) + "/skeletons/leg.json"), "leg fixture");
}

} // namespace dh::test
