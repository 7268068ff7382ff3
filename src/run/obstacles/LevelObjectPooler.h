#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace dh {

class ObjectPooler;

// The run's obstacle pools by kind; the first one of a scene is the one spawners use.
class LevelObjectPooler : public Component {
public:
    static LevelObjectPooler* I;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnDestroy() override;

    // nullptr for an index without a pool.
    static ObjectPooler* At(const std::vector<ObjectPooler*>& pools, int index);

    std::vector<ObjectPooler*> crateOPs;       // by crate kind
    std::vector<ObjectPooler*> woodPlankOPs;   // by plank number − 1
    std::vector<ObjectPooler*> barrelOPs;      // by barrel type
    std::vector<ObjectPooler*> brokenBeamOPs;  // beam crates by beam picture
    ObjectPooler* coneOP = nullptr;
    std::vector<std::string> dirtyBarrelSprites;  // by barrel type, for level 11
    ObjectPooler* chestOP = nullptr;
};

} // namespace dh
