#pragma once
#include <memory>
#include <string>

#include "platform/skeleton/SkeletonData.h"

namespace dh::test {

// Hip with a 1 m leg, two skins, a looping step with foot events and a one-shot kick.
inline const char* kLegSkeleton = R"({
  "name": "leg",
  "bones": [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": 1, "length": 0.5},
    {"name": "leg", "parent": "hip", "x": 0.5, "rotation": -90, "length": 1}
  ],
  "slots": [
    {"name": "body", "bone": "hip", "attachment": "torso"},
    {"name": "shin", "bone": "leg", "attachment": "shin"}
  ],
  "skins": [
    {"name": "default", "attachments": {
      "body": {"torso": {"image": "test/torso", "x": 0.25, "width": 0.5, "height": 0.2}},
      "shin": {"shin": {"image": "test/shin", "x": 0.5, "width": 1, "height": 0.2}}}},
    {"name": "green", "attachments": {
      "body": {"torso": {"image": "test/torso_green", "x": 0.25, "width": 0.5, "height": 0.2}}}}
  ],
  "events": ["down", "up"],
  "animations": {
    "step": {
      "bones": {"leg": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 40}, {"time": 1, "angle": 0}]}},
      "events": [{"time": 0.25, "name": "down"}, {"time": 0.75, "name": "up"}]
    },
    "kick": {
      "bones": {"leg": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.4, "angle": 80}]},
                "hip": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 0, "y": 0.2}]}}
    }
  }
})";

inline std::shared_ptr<const SkeletonData> LegSkeleton() { return SkeletonData::Parse(kLegSkeleton, "leg fixture"); }

} // namespace dh::test
