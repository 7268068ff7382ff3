#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/ObjectData.h"

namespace dh {

// A reusable object tree from assets/prefabs/<name>.json. Copies are made with
// GameObject::Instantiate(prefab, parent).
class Prefab {
public:
    Prefab() = default;
    // Problems in the file are logged; an unreadable prefab gives an invalid Prefab.
    static Prefab Load(std::string_view name);

    bool IsValid() const { return static_cast<bool>(data); }
    const std::string& Path() const { return name; }
    std::string File() const;
    const std::shared_ptr<const ObjectData>& Data() const { return data; }

private:
    std::string name;
    std::shared_ptr<const ObjectData> data;
};

} // namespace dh
