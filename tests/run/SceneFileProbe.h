#pragma once
#include <string>

namespace dh {

class Scene;

// Builds the objects of a scene file into `scene` and reads every component's properties
// through the component registry, the way a section is loaded. Returns the number of
// problems reported (unknown types and properties, bad values, references to nowhere).
class SceneFileProbe {
public:
    static int Load(const std::string& path, Scene& scene);
};

} // namespace dh
