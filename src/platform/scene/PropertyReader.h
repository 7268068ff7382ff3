#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"

namespace dh {

class GameObject;
class Transform;
class Component;

// Hands a component its fields from a scene file or prefab. A property that is present
// but of the wrong shape is reported with the file and object path and leaves the field
// as it was; properties no Read* call asked for are reported as unknown afterwards.
// References are paths to other objects ("../Buttons/Play", "/Root/Child" from the scene
// root), resolved once the whole tree exists.
class PropertyReader {
public:
    using Resolver = std::function<GameObject*(const GameObject& from, std::string_view path)>;

    PropertyReader(const nlohmann::json& properties, GameObject& object, std::string file);
    ~PropertyReader();
    PropertyReader(const PropertyReader&) = delete;
    PropertyReader& operator=(const PropertyReader&) = delete;

    bool Has(std::string_view name) const;

    void Read(std::string_view name, bool& value);
    void Read(std::string_view name, int& value);
    void Read(std::string_view name, float& value);
    void Read(std::string_view name, std::string& value);
    void Read(std::string_view name, Vector2& value);    // [x, y] or {"x":..,"y":..}
    void Read(std::string_view name, Vector3& value);    // [x, y, z]
    void Read(std::string_view name, Color& value);      // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] 0..1
    void Read(std::string_view name, Rect& value);       // [x, y, width, height]
    void Read(std::string_view name, std::vector<int>& value);
    void Read(std::string_view name, std::vector<float>& value);
    void Read(std::string_view name, std::vector<bool>& value);
    void Read(std::string_view name, std::vector<std::string>& value);
    void Read(std::string_view name, std::vector<Vector2>& value);
    template <class E> void ReadEnum(std::string_view name, E& value)
    {
        int raw = static_cast<int>(value);
        Read(name, raw);
        value = static_cast<E>(raw);
    }

    // The raw value, for component-specific shapes (nullptr when absent). Counts as read.
    const nlohmann::json* Raw(std::string_view name);

    // A reference to an object, its transform or a component on it.
    void Ref(std::string_view name, GameObject*& target);
    void Ref(std::string_view name, Transform*& target);
    void Ref(std::string_view name, RectTransform*& target);  // an interface object's rect
    template <class T> void Ref(std::string_view name, T*& target)
    {
        RefWith(name, [&target](GameObject* o) { target = o ? o->template GetComponent<T>() : nullptr; }, TypeLabel<T>());
    }
    template <class T> void RefList(std::string_view name, std::vector<T*>& targets)
    {
        RefListWith(name, [&targets](size_t count) { targets.assign(count, nullptr); },
                    [&targets](size_t i, GameObject* o) {
                        if constexpr (std::is_same_v<T, GameObject>) {
                            targets[i] = o;
                        } else if constexpr (std::is_same_v<T, Transform>) {
                            targets[i] = o ? &o->transform() : nullptr;
                        } else if constexpr (std::is_same_v<T, RectTransform>) {
                            targets[i] = o ? o->rectTransform() : nullptr;
                        } else {
                            targets[i] = o ? o->template GetComponent<T>() : nullptr;
                        }
                    });
    }

    // Reports a problem with this object's properties.
    void Error(std::string_view message) const;
    const std::string& File() const { return file; }
    GameObject& Object() const { return object; }

    // Called by the scene reader once the tree exists: resolves every queued reference,
    // reporting paths that lead nowhere. Returns the number of problems reported.
    struct PendingRef {
        GameObject* from;
        std::string path;
        std::string file;
        std::string property;
        std::function<void(GameObject*)> assign;
    };
    static int ResolvePending(std::vector<PendingRef>& pending, const Resolver& resolve);
    // The queue references go to while this reader lives (set by the scene reader).
    void SetPendingQueue(std::vector<PendingRef>* queue) { pendingQueue = queue; }
    // Reports properties nobody read; returns their count.
    int ReportUnread(std::string_view componentType) const;
    int ErrorCount() const { return errors; }

private:
    template <class T> static const char* TypeLabel() { return "component"; }
    void RefWith(std::string_view name, std::function<void(GameObject*)> assign, const char* label);
    void RefListWith(std::string_view name, std::function<void(size_t)> size, std::function<void(size_t, GameObject*)> assign);
    const nlohmann::json* Find(std::string_view name);
    void Queue(std::string_view property, std::string path, std::function<void(GameObject*)> assign);

    const nlohmann::json& properties;
    GameObject& object;
    std::string file;
    std::vector<std::string> readNames;
    std::vector<PendingRef>* pendingQueue = nullptr;
    mutable int errors = 0;
};

} // namespace dh
