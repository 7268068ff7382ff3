/*
 * Turns the JSON of scenes and prefabs into ObjectData trees, gathering problems as text beside
 * the result. ParseScene has a Reader walk the roots through Object, Components and Children. An
 * entry with a 'prefab' key goes to Instance instead, which gets the tree from ReadPrefab, copies
 * it and lays its own keys over the copy. ReadPrefab comes back here through ParsePrefab, so
 * nested prefabs unfold by recursion. Threads share the prefab cache under a mutex, while the list
 * of prefabs in progress belongs to each thread.
 */
#include "platform/scene/SceneFile.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/resources/Resources.h"

namespace dh {

using nlohmann::json;

namespace {

// One prefab's outcome, good or bad: a null tree records a failed read, and the problems are kept
// so later uses report them again.
struct CachedPrefab {
    std::shared_ptr<const ObjectData> tree;
    std::vector<std::string> problems;
};

// Held only for the lookup and the insertion, not while a file is read: a nested prefab calls
// ReadPrefab again on the same thread, and locking a std::mutex twice there is undefined.
std::mutex cacheMutex;
std::map<std::string, CachedPrefab, std::less<>>& Cache()
{
    static std::map<std::string, CachedPrefab, std::less<>> cache;
    return cache;
}

// Prefabs being read on this thread, to stop one that contains itself.
thread_local std::vector<std::string> prefabsInProgress;

// out needs room for maxCount. Entries past the array's length keep what the caller put there,
// which is how Vector supplies a default z. On false, out may be partly written, so callers pass a
// scratch array.
bool ReadFloats(const json& j, float* out, size_t minCount, size_t maxCount)
{
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

// Reads one file's objects; every problem is prefixed with the file and object path.
class Reader {
public:
    Reader(std::string fileName, std::vector<std::string>& out) : file(std::move(fileName)), problems(out) {}

    std::shared_ptr<ObjectData> Object(const json& j, const std::string& parentPath);

    void Problem(const std::string& path, const std::string& message)
    {
        problems.push_back(file + ": " + (path.empty() ? std::string("(top)") : path) + ": " + message);
    }

private:
    std::shared_ptr<ObjectData> Instance(const json& j, const std::string& parentPath);
    // Fields an object and an instance share; false when the key is not one of them.
    bool Field(const std::string& key, const json& value, ObjectData& data, const std::string& path);
    void Rect(const json& j, RectData& rect, const std::string& path);
    void Components(const json& j, ObjectData& data, const std::string& path);
    void Children(const json& j, ObjectData& data, const std::string& path);
    void Overrides(const json& j, ObjectData& root, const std::string& path);
    void Vector(const json& value, Vector3& out, float defaultZ, const char* key, const std::string& path);

    std::string file;
    std::vector<std::string>& problems;
};

std::string Join(const std::string& parentPath, const std::string& name)
{
    return parentPath.empty() ? name : parentPath + "/" + name;
}

// Copying the ObjectData copies only the child pointers, so each is then replaced by a clone;
// otherwise changing an instance's child would change the cached prefab. Component properties stay
// shared, which works because they are const and Overrides swaps the pointer instead of editing
// the JSON.
std::shared_ptr<ObjectData> Clone(const ObjectData& original)
{
    auto copy = std::make_shared<ObjectData>(original);
    for (auto& child : copy->children) child = Clone(*child);
    return copy;
}

// Walks down by child names; an empty path is root itself, whose own name is not part of the path.
// For Buttons/Play the first round takes Buttons and leaves Play. Among siblings of the same name
// the first wins, and a name not found gives nullptr.
ObjectData* FindData(ObjectData& root, std::string_view path)
{
    ObjectData* current = &root;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        auto it = std::find_if(current->children.begin(), current->children.end(),
                               [&](const auto& c) { return c->name == part; });
        current = it == current->children.end() ? nullptr : it->get();
    }
    return current;
}

// The name is checked before the other keys because it makes the path their problems are reported
// under. nullptr means the entry is skipped; a bad key or value inside a named object is reported
// and the object is kept.
std::shared_ptr<ObjectData> Reader::Object(const json& j, const std::string& parentPath)
{
    if (!j.is_object()) {
        Problem(parentPath, "an object should be a JSON object");
        return nullptr;
    }
    if (j.contains("prefab")) return Instance(j, parentPath);
    auto name = j.find("name");
    if (name == j.end() || !name->is_string()) {
        Problem(parentPath, "an object without a text 'name' is skipped");
        return nullptr;
    }
    auto data = std::make_shared<ObjectData>();
    data->file = file;
    std::string path = Join(parentPath, name->get<std::string>());
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (Field(it.key(), it.value(), *data, path)) continue;
        if (it.key() == "components") {
            Components(it.value(), *data, path);
        } else if (it.key() == "children") {
            Children(it.value(), *data, path);
        } else {
            Problem(path, "unknown object key '" + it.key() + "'");
        }
    }
    return data;
}

// Applies the instance's keys to a copy of the prefab. nlohmann's default object iterates in
// sorted key order, not file order, so children and components are added before overrides run, and
// an override can reach them. position, rect, rotation and scale come later and so win over an
// override of the root.
std::shared_ptr<ObjectData> Reader::Instance(const json& j, const std::string& parentPath)
{
    const json& prefab = j["prefab"];
    std::string label = Join(parentPath, j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "(prefab)");
    if (!prefab.is_string()) {
        Problem(label, "'prefab' should be a prefab name");
        return nullptr;
    }
    std::string prefabName = prefab.get<std::string>();
    std::shared_ptr<const ObjectData> tree = SceneFile::ReadPrefab(prefabName, problems);
    if (!tree) {
        Problem(label, "prefab '" + prefabName + "' could not be read; the instance is skipped");
        return nullptr;
    }
    std::shared_ptr<ObjectData> data = Clone(*tree);
    std::string path = Join(parentPath, j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : data->name);
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "prefab" || Field(it.key(), it.value(), *data, path)) continue;
        if (it.key() == "overrides") {
            Overrides(it.value(), *data, path);
        } else if (it.key() == "components") {
            Components(it.value(), *data, path);
        } else if (it.key() == "children") {
            Children(it.value(), *data, path);
        } else {
            Problem(path, "unknown prefab instance key '" + it.key() + "'");
        }
    }
    return data;
}

// Two numbers leave z at defaultZ, which Field passes as the current z: position [10, 20] on a
// prefab at depth 5 gives (10, 20, 5). A bad value leaves out untouched.
void Reader::Vector(const json& value, Vector3& out, float defaultZ, const char* key, const std::string& path)
{
    float v[3] = {0.0f, 0.0f, defaultZ};
    if (ReadFloats(value, v, 2, 3)) {
        out = {v[0], v[1], v[2]};
    } else {
        Problem(path, std::string("'") + key + "' should be [x, y] or [x, y, z]");
    }
}

// The result tells whether the key is known, not whether its value was good. A known key with a
// wrong value still gives true, so the caller does not go on to treat it as a component or an
// unknown key.
bool Reader::Field(const std::string& key, const json& value, ObjectData& data, const std::string& path)
{
    if (key == "name") {
        if (value.is_string()) data.name = value.get<std::string>();
    } else if (key == "layer") {
        if (value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() <= 31) {
            data.layer = value.get<int>();
        } else {
            Problem(path, "'layer' should be a whole number from 0 to 31");
        }
    } else if (key == "active") {
        if (value.is_boolean()) {
            data.active = value.get<bool>();
        } else {
            Problem(path, "'active' should be true or false");
        }
    } else if (key == "position") {
        Vector(value, data.position, data.position.z, "position", path);
    } else if (key == "scale") {
        Vector(value, data.scale, data.scale.z, "scale", path);
    } else if (key == "rotation") {
        if (value.is_number()) {
            data.rotation = value.get<float>();
        } else {
            Problem(path, "'rotation' should be a number of degrees");
        }
    } else if (key == "rect") {
        // Set before the value is checked, so even a malformed rect marks the object as having
        // one. Fields the value does not name keep what they had, from the prefab or the defaults.
        data.hasRect = true;
        Rect(value, data.rect, path);
    } else {
        return false;
    }
    return true;
}

void Reader::Rect(const json& j, RectData& rect, const std::string& path)
{
    if (!j.is_object()) {
        Problem(path, "'rect' should be an object");
        return;
    }
    const std::pair<const char*, Vector2*> fields[] = {{"anchorMin", &rect.anchorMin}, {"anchorMax", &rect.anchorMax},
                                                       {"pivot", &rect.pivot}, {"anchoredPosition", &rect.anchoredPosition},
                                                       {"sizeDelta", &rect.sizeDelta}};
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto field = std::find_if(std::begin(fields), std::end(fields), [&](const auto& f) { return it.key() == f.first; });
        float v[2];
        if (field == std::end(fields)) {
            Problem(path, "unknown rect key '" + it.key() + "'");
        } else if (ReadFloats(it.value(), v, 2, 2)) {
            *field->second = {v[0], v[1]};
        } else {
            Problem(path, "rect '" + it.key() + "' should be [x, y]");
        }
    }
}

// Appends in list order, so an instance's components follow those of its prefab. A type already
// present is added again, not merged; changing an existing component is the work of Overrides.
void Reader::Components(const json& j, ObjectData& data, const std::string& path)
{
    if (!j.is_array()) {
        Problem(path, "'components' should be a list");
        return;
    }
    for (const json& c : j) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Problem(path, "a component without a text 'type' is skipped");
            continue;
        }
        json properties = c;
        properties.erase("type");
        data.components.push_back({c["type"].get<std::string>(), std::make_shared<const json>(std::move(properties))});
    }
}

void Reader::Children(const json& j, ObjectData& data, const std::string& path)
{
    if (!j.is_array()) {
        Problem(path, "'children' should be a list");
        return;
    }
    for (const json& child : j) {
        if (auto made = Object(child, path)) data.children.push_back(std::move(made));
    }
}

// Keys are paths from the instance's root, with an empty key for the root itself: {"Buttons/Play":
// {"active": false}} switches off one child. A bad entry is reported and the others still apply.
void Reader::Overrides(const json& j, ObjectData& root, const std::string& path)
{
    if (!j.is_object()) {
        Problem(path, "'overrides' should map paths to changes");
        return;
    }
    for (auto entry = j.begin(); entry != j.end(); ++entry) {
        std::string targetPath = entry.key().empty() ? path : path + "/" + entry.key();
        ObjectData* target = FindData(root, entry.key());
        if (!target) {
            Problem(path, "override path '" + entry.key() + "' leads nowhere in the prefab");
            continue;
        }
        if (!entry.value().is_object()) {
            Problem(targetPath, "an override should be an object");
            continue;
        }
        for (auto it = entry.value().begin(); it != entry.value().end(); ++it) {
            if (Field(it.key(), it.value(), *target, targetPath)) continue;
            auto component = std::find_if(target->components.begin(), target->components.end(),
                                          [&](const ComponentData& c) { return c.type == it.key(); });
            if (component == target->components.end()) {
                Problem(targetPath, "override for '" + it.key() + "', which the prefab object does not have");
            } else if (!it.value().is_object()) {
                Problem(targetPath, "override of '" + it.key() + "' should be an object of properties");
            } else {
                // update replaces whole top-level properties and does not merge inside them: {"a":
                // 1, "b": [1, 2]} with {"b": [3]} gives {"a": 1, "b": [3]}. The result is a new
                // object because the old one may be shared with the cached prefab.
                json merged = *component->properties;
                merged.update(it.value());
                component->properties = std::make_shared<const json>(std::move(merged));
            }
        }
    }
}

// The parsed document, or a discarded value with the reason in problems.
json Parse(std::string_view text, const std::string& file, std::vector<std::string>& problems)
{
    try {
        return json::parse(text);
    } catch (const json::exception& e) {  // a syntax error, or a number past a double (1e999)
        problems.push_back(file + ": not valid JSON: " + e.what());
        return json(json::value_t::discarded);
    }
}

bool ReadAsset(const std::string& relative, std::string& text, std::vector<std::string>& problems)
{
    std::string error;
    if (Resources::Read(relative, text, error)) return true;
    problems.push_back(relative + ": " + error);
    return false;
}

std::shared_ptr<ObjectData> ReadPrefabFile(const std::string& name, std::vector<std::string>& problems)
{
    const std::string file = SceneFile::PrefabFile(name);
    std::string text;
    if (!ReadAsset(file, text, problems)) return nullptr;
    return SceneFile::ParsePrefab(text, file, problems);
}

} // namespace

std::string SceneFile::PrefabFile(std::string_view name) { return "prefabs/" + std::string(name) + ".json"; }

// Looks in the cache, then checks for recursion, then reads. A cached result adds its stored
// problems to the caller's list, as the first read did. A prefab that failed is cached too and
// keeps giving nullptr until ClearCache.
std::shared_ptr<const ObjectData> SceneFile::ReadPrefab(std::string_view name, std::vector<std::string>& problems)
{
    // Keyed by the full path: a test that points the assets elsewhere reads its own prefabs.
    const std::string cacheKey = Resources::PathOf(PrefabFile(name));
    {
        std::lock_guard lock(cacheMutex);
        auto it = Cache().find(cacheKey);
        if (it != Cache().end()) {
            problems.insert(problems.end(), it->second.problems.begin(), it->second.problems.end());
            return it->second.tree;
        }
    }
    std::string key(name);
    // If A holds B and B holds A, reading A reaches A again while it is still listed. The inner
    // call gives nullptr, Instance skips that entry, and the recursion ends.
    if (std::find(prefabsInProgress.begin(), prefabsInProgress.end(), key) != prefabsInProgress.end()) {
        problems.push_back(PrefabFile(name) + ": the prefab contains itself");
        return nullptr;
    }
    prefabsInProgress.push_back(key);
    // The read gets its own problem list, so the cache stores this prefab's problems, nested ones
    // included, and none that the caller had gathered before.
    CachedPrefab read;
    read.tree = ReadPrefabFile(key, read.problems);
    prefabsInProgress.pop_back();
    problems.insert(problems.end(), read.problems.begin(), read.problems.end());
    std::lock_guard lock(cacheMutex);
    // Two threads may have read the same prefab meanwhile. try_emplace keeps the entry stored
    // first, and both get that tree.
    return Cache().try_emplace(cacheKey, std::move(read)).first->second.tree;
}

namespace {

// Picks out strings shaped like folder/name: exactly one slash, text on both sides and no leading
// dot. ui/play is taken; ../Play, /Root and a/b/c are not. Only the shape is judged, so and/or
// would be taken as well.
void CollectNames(const json& value, std::vector<std::string>& names)
{
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        const size_t slash = text.find('/');
        if (slash != std::string::npos && slash > 0 && slash + 1 < text.size() && text.find('/', slash + 1) == std::string::npos &&
            text[0] != '.') {
            names.push_back(text);
        }
        return;
    }
    if (value.is_structured()) {
        for (const json& item : value) CollectNames(item, names);
    }
}

void CollectNames(const ObjectData& object, std::vector<std::string>& names)
{
    for (const ComponentData& component : object.components) {
        if (component.properties) CollectNames(*component.properties, names);
    }
    for (const auto& child : object.children) CollectNames(*child, names);
}

} // namespace

std::shared_ptr<ObjectData> SceneFile::ParsePrefab(std::string_view text, const std::string& file, std::vector<std::string>& problems)
{
    json document = Parse(text, file, problems);
    if (document.is_discarded()) return nullptr;
    Reader reader(file, problems);
    // A prefab is one object, or a document whose "objects" holds exactly one.
    if (document.is_object() && document.contains("objects")) {
        const json& objects = document["objects"];
        if (!objects.is_array() || objects.size() != 1) {
            reader.Problem("", "a prefab's 'objects' should hold exactly one root object");
            return nullptr;
        }
        return reader.Object(objects[0], "");
    }
    return reader.Object(document, "");
}

std::shared_ptr<SceneDocument> SceneFile::ReadScene(std::string_view relativePath, std::atomic<float>* progress)
{
    std::string text;
    std::vector<std::string> problems;
    if (!ReadAsset(std::string(relativePath), text, problems)) {
        auto document = std::make_shared<SceneDocument>();
        document->file = std::string(relativePath);
        document->problems = std::move(problems);
        return document;
    }
    return ParseScene(text, std::string(relativePath), progress);
}

// Half the progress stands for parsing and half for the roots: with four roots it goes 0.5, 0.625,
// 0.75, 0.875, 1. An empty list skips the loop, and its division, and still ends at 1. A document
// that cannot be used stays at 0.5.
std::shared_ptr<SceneDocument> SceneFile::ParseScene(std::string_view text, std::string file, std::atomic<float>* progress)
{
    auto document = std::make_shared<SceneDocument>();
    document->file = std::move(file);
    auto report = [progress](float value) {
        if (progress) progress->store(value);
    };
    json parsed = Parse(text, document->file, document->problems);
    report(0.5f);
    if (parsed.is_discarded()) return document;
    Reader reader(document->file, document->problems);
    if (!parsed.is_object() || !parsed.contains("objects") || !parsed["objects"].is_array()) {
        reader.Problem("", "a scene file should be an object with an 'objects' list");
        return document;
    }
    document->readable = true;
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        if (it.key() != "objects" && it.key() != "name") reader.Problem("", "unknown scene key '" + it.key() + "'");
    }
    const json& objects = parsed["objects"];
    for (size_t i = 0; i < objects.size(); ++i) {
        if (auto made = reader.Object(objects[i], "")) document->roots.push_back(std::move(made));
        report(0.5f + 0.5f * static_cast<float>(i + 1) / static_cast<float>(objects.size()));
    }
    // Prefabs are already expanded here, so names inside them are found too. Sorting must come
    // before unique, which drops only neighbouring duplicates.
    for (const auto& root : document->roots) CollectNames(*root, document->assetNames);
    std::sort(document->assetNames.begin(), document->assetNames.end());
    document->assetNames.erase(std::unique(document->assetNames.begin(), document->assetNames.end()), document->assetNames.end());
    report(1.0f);
    return document;
}

// Trees already handed out live on through their shared_ptr; the next ReadPrefab reads the file
// again.
void SceneFile::ClearCache()
{
    std::lock_guard lock(cacheMutex);
    Cache().clear();
}

} // namespace dh
