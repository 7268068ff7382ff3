#pragma once
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

// An object's own authored motion (the interface's "animation" of a panel or a hand
// pointer): clips of keyframed tracks for anchored position (or local position on world
// objects), scale, rotation and alpha (its canvas group, else its graphic), sampled linearly
// between keys. The default clip plays when the object turns active.
class KeyframeAnimation : public Component {
public:
    template <class T> struct Key {
        float time;
        T value;
    };
    struct Clip {
        std::string name;
        bool loop = false;
        std::vector<Key<Vector2>> position;
        std::vector<Key<Vector2>> scale;
        std::vector<Key<float>> rotation;
        std::vector<Key<float>> alpha;
        float Length() const;
    };

    std::vector<Clip> clips;
    std::string defaultClip;  // empty: the first clip
    bool playAutomatically = true;
    bool unscaledTime = true;

    bool Play(std::string_view clipName = {});
    void Stop();
    bool IsPlaying() const { return playing != nullptr; }
    const Clip* Current() const { return playing; }
    // Puts the object where the playing clip is at that time.
    void Sample(float time);

    void OnEnable() override;
    void Update() override;
    void ReadProperties(PropertyReader& reader) override;

private:
    const Clip* playing = nullptr;
    float elapsed = 0.0f;
};

} // namespace dh
