/*
 * Turns a skeleton's JSON text into a shared, read-only SkeletonData. Load finds the file and
 * caches the result, Parse runs the readers, and the readers swap names for indices into lists
 * read earlier. That fixes their order: bones, slots, skins, events, animations. Small helpers
 * fetch typed values, with a fallback for a missing key and a DataError for a wrong type; one such
 * error drops the whole skeleton, so callers do not get a half-read one. Empty builds a minimal
 * skeleton without reading anything.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace dh {

namespace {

using nlohmann::json;

struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A linear search where the first match wins. Only ReadBones rejects duplicates, so a second slot,
// skin or event of the same name can be reached by index but not by name.
template <class T> int IndexByName(const std::vector<T>& items, std::string_view name)
{
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// A missing key gives the fallback, but null counts as a wrong type here, while Text treats null
// as missing.
float Number(const json& object, const char* key, float fallback)
{
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) throw DataError(std::string("\"") + key + "\" is not a number");
    return it->get<float>();
}

std::string Text(const json& object, const char* key, const std::string& fallback = {})
{
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return fallback;
    if (!it->is_string()) throw DataError(std::string("\"") + key + "\" is not a text");
    return it->get<std::string>();
}

Color ParseColor(const json& object, const char* key)
{
    std::string hex = Text(object, key);
    if (hex.empty()) return Color::White();
    // The digits are checked first because stoul would stop quietly at the first bad character.
    if (hex[0] != '#' || (hex.size() != 7 && hex.size() != 9) ||
        hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        throw DataError("bad colour \"" + hex + "\"");
    }
    unsigned long value = std::stoul(hex.substr(1), nullptr, 16);
    if (hex.size() == 7) return Color::FromHex(static_cast<unsigned>(value));
    // Eight digits end in alpha: #ff800080 splits into 0xff8000 and 0x80, and 128 / 255 is about
    // 0.5.
    return Color::FromHex(static_cast<unsigned>(value >> 8), static_cast<float>(value & 0xFF) / 255.0f);
}

// Turns the -1 of a failed lookup into an error that names the culprit, and passes a good index
// through so the call can be used in place.
int Require(int index, std::string_view what, std::string_view name)
{
    if (index < 0) throw DataError(std::string(what) + " \"" + std::string(name) + "\" does not exist");
    return index;
}

KeyCurve ParseCurve(const json& key)
{
    std::string curve = Text(key, "curve", "linear");
    if (curve == "linear") return KeyCurve::Linear;
    if (curve == "smooth") return KeyCurve::Smooth;
    if (curve == "stepped") return KeyCurve::Stepped;
    throw DataError("unknown curve \"" + curve + "\"");
}

// Returns a reference, so the empty case needs a static to point to. Otherwise the reference leads
// into the parsed document and is good only while that lives.
const json& ArrayOrEmpty(const json& object, const char* key)
{
    static const json empty = json::array();
    auto it = object.find(key);
    if (it == object.end()) return empty;
    if (!it->is_array()) throw DataError(std::string("\"") + key + "\" is not a list");
    return *it;
}

const json& ObjectOrEmpty(const json& object, const char* key)
{
    static const json empty = json::object();
    auto it = object.find(key);
    if (it == object.end()) return empty;
    if (!it->is_object()) throw DataError(std::string("\"") + key + "\" is not an object");
    return *it;
}

template <class Key> void SortByTime(std::vector<Key>& keys)
{
    // Stable, so keys with equal times keep their document order; two events at 0.5 s stay as
    // written.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

void ReadBones(const json& root, SkeletonData& data)
{
    for (const json& entry : ArrayOrEmpty(root, "bones")) {
        BoneData bone;
        bone.name = Text(entry, "name");
        if (bone.name.empty()) throw DataError("a bone has no name");
        if (IndexByName(data.bones, bone.name) >= 0) throw DataError("bone \"" + bone.name + "\" appears twice");
        // The lookup below searches only the bones read so far, so a child listed before its
        // parent, or a bone naming itself, is an error. Skeleton's world pass depends on this
        // order.
        std::string parent = Text(entry, "parent");
        // Parents before children keeps world updates a single pass.
        if (!parent.empty()) bone.parent = Require(IndexByName(data.bones, parent), "parent bone", parent);
        bone.length = Number(entry, "length", 0.0f);
        bone.position = {Number(entry, "x", 0.0f), Number(entry, "y", 0.0f)};
        bone.rotation = Number(entry, "rotation", 0.0f);
        bone.scale = {Number(entry, "scaleX", 1.0f), Number(entry, "scaleY", 1.0f)};
        data.bones.push_back(std::move(bone));
    }
    if (data.bones.empty()) throw DataError("no bones");
}

void ReadSlots(const json& root, SkeletonData& data)
{
    for (const json& entry : ArrayOrEmpty(root, "slots")) {
        SlotData slot;
        slot.name = Text(entry, "name");
        std::string bone = Text(entry, "bone");
        slot.bone = Require(data.FindBone(bone), "bone", bone);
        slot.attachment = Text(entry, "attachment");
        slot.color = ParseColor(entry, "color");
        data.slots.push_back(std::move(slot));
    }
}

Attachment ReadAttachment(const std::string& name, const json& entry)
{
    Attachment art;
    art.name = name;
    // Art without its own image key uses the attachment's name as the image.
    art.image = Text(entry, "image", name);
    art.position = {Number(entry, "x", 0.0f), Number(entry, "y", 0.0f)};
    art.rotation = Number(entry, "rotation", 0.0f);
    art.scale = {Number(entry, "scaleX", 1.0f), Number(entry, "scaleY", 1.0f)};
    art.width = Number(entry, "width", 1.0f);
    art.height = Number(entry, "height", 1.0f);
    art.color = ParseColor(entry, "color");
    return art;
}

void ReadSkins(const json& root, SkeletonData& data)
{
    for (const json& entry : ArrayOrEmpty(root, "skins")) {
        SkinData skin;
        skin.name = Text(entry, "name");
        // One map per slot, in slot order, so Find can index directly; slots without art keep an
        // empty map.
        skin.slots.resize(data.slots.size());
        for (const auto& [slotName, attachments] : ObjectOrEmpty(entry, "attachments").items()) {
            auto slot = static_cast<size_t>(Require(data.FindSlot(slotName), "slot", slotName));
            for (const auto& [name, art] : attachments.items()) {
                skin.slots[slot].emplace(name, ReadAttachment(name, art));
            }
        }
        data.skins.push_back(std::move(skin));
    }
    // Skin 0 must exist: Skeleton starts with it and falls back to it.
    if (data.skins.empty()) data.skins.push_back({"default", std::vector<SkinData::SlotMap>(data.slots.size())});
}

void ReadEvents(const json& root, SkeletonData& data)
{
    for (const json& entry : ArrayOrEmpty(root, "events")) {
        if (!entry.is_string()) throw DataError("an event name is not a text");
        data.events.push_back({entry.get<std::string>()});
    }
}

void ReadBoneTimelines(const json& animationJson, Animation& animation, const SkeletonData& data)
{
    for (const auto& [boneName, channels] : ObjectOrEmpty(animationJson, "bones").items()) {
        BoneTimeline timeline;
        timeline.bone = Require(data.FindBone(boneName), "bone", boneName);
        for (const json& key : ArrayOrEmpty(channels, "rotate")) {
            timeline.rotate.push_back({Number(key, "time", 0.0f), Number(key, "angle", 0.0f), ParseCurve(key)});
        }
        for (const json& key : ArrayOrEmpty(channels, "translate")) {
            timeline.translate.push_back({Number(key, "time", 0.0f), {Number(key, "x", 0.0f), Number(key, "y", 0.0f)}, ParseCurve(key)});
        }
        for (const json& key : ArrayOrEmpty(channels, "scale")) {
            // Missing scale parts default to 1, where translate parts default to 0, so a key may
            // give just one axis.
            timeline.scale.push_back({Number(key, "time", 0.0f), {Number(key, "x", 1.0f), Number(key, "y", 1.0f)}, ParseCurve(key)});
        }
        SortByTime(timeline.rotate);
        SortByTime(timeline.translate);
        SortByTime(timeline.scale);
        animation.bones.push_back(std::move(timeline));
    }
}

void ReadSlotTimelines(const json& animationJson, Animation& animation, const SkeletonData& data)
{
    for (const auto& [slotName, channels] : ObjectOrEmpty(animationJson, "slots").items()) {
        SlotTimeline timeline;
        timeline.slot = Require(data.FindSlot(slotName), "slot", slotName);
        for (const json& key : ArrayOrEmpty(channels, "attachment")) {
            timeline.keys.push_back({Number(key, "time", 0.0f), Text(key, "name")});
        }
        SortByTime(timeline.keys);
        // Empty timelines are left out, which lets LastKeyTime call back() without a check.
        if (!timeline.keys.empty()) animation.slots.push_back(std::move(timeline));
    }
}

void ReadEventKeys(const json& animationJson, Animation& animation, const SkeletonData& data)
{
    for (const json& key : ArrayOrEmpty(animationJson, "events")) {
        EventKey event;
        event.time = Number(key, "time", 0.0f);
        std::string name = Text(key, "name");
        event.event = Require(data.FindEvent(name), "event", name);
        // Read as a float and cut to a whole number: 2.7 becomes 2.
        event.intValue = static_cast<int>(Number(key, "int", 0.0f));
        event.floatValue = Number(key, "float", 0.0f);
        event.stringValue = Text(key, "string");
        animation.events.push_back(std::move(event));
    }
    SortByTime(animation.events);
}

// Needs sorted keys, as it looks at the last of each list. Rotation ending at 1.0 and an event at
// 1.2 give 1.2; no keys give 0, which AnimationState completes on its first report.
float LastKeyTime(const Animation& animation)
{
    float end = 0.0f;
    for (const BoneTimeline& t : animation.bones) {
        if (!t.rotate.empty()) end = std::max(end, t.rotate.back().time);
        if (!t.translate.empty()) end = std::max(end, t.translate.back().time);
        if (!t.scale.empty()) end = std::max(end, t.scale.back().time);
    }
    for (const SlotTimeline& t : animation.slots) end = std::max(end, t.keys.back().time);
    if (!animation.events.empty()) end = std::max(end, animation.events.back().time);
    return end;
}

void ReadAnimations(const json& root, SkeletonData& data)
{
    for (const auto& [name, entry] : ObjectOrEmpty(root, "animations").items()) {
        Animation animation;
        animation.name = name;
        ReadBoneTimelines(entry, animation, data);
        ReadSlotTimelines(entry, animation, data);
        ReadEventKeys(entry, animation, data);
        // A duration in the document wins, whether shorter or longer than the keys. The timelines
        // and events must be read before this line for the fallback to cover them.
        animation.duration = Number(entry, "duration", LastKeyTime(animation));
        animation.IndexChannels(static_cast<int>(data.bones.size()));
        data.animations.push_back(std::move(animation));
    }
}

} // namespace

// Null for an unknown name and for a slot out of range; a negative slot becomes a huge index and
// fails the same test. The art belongs to the skin, so the pointer lasts only as long as the data.
const Attachment* SkinData::Find(int slot, std::string_view attachmentName) const
{
    auto index = static_cast<size_t>(slot);
    if (index >= slots.size()) return nullptr;
    auto it = slots[index].find(attachmentName);
    return it == slots[index].end() ? nullptr : &it->second;
}

int SkeletonData::FindBone(std::string_view boneName) const { return IndexByName(bones, boneName); }
int SkeletonData::FindSlot(std::string_view slotName) const { return IndexByName(slots, slotName); }
int SkeletonData::FindSkin(std::string_view skinName) const { return IndexByName(skins, skinName); }
int SkeletonData::FindEvent(std::string_view eventName) const { return IndexByName(events, eventName); }

// The pointer leads into the animations list. Track entries hold on to it, so the list must not
// change after Parse.
const Animation* SkeletonData::FindAnimation(std::string_view animationName) const
{
    int index = IndexByName(animations, animationName);
    return index < 0 ? nullptr : &animations[static_cast<size_t>(index)];
}

// Bad content gives nullptr, not an exception: syntax errors and DataErrors are both logged under
// the source, and the partly filled data is released.
std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, const std::string& source)
{
    auto data = std::make_shared<SkeletonData>();
    try {
        json root = json::parse(text);
        if (!root.is_object()) throw DataError("the document is not an object");
        data->name = Text(root, "name", source);
        ReadBones(root, *data);
        ReadSlots(root, *data);
        ReadSkins(root, *data);
        ReadEvents(root, *data);
        ReadAnimations(root, *data);
    } catch (const std::exception& error) {
        Log::Error("Skeleton " + source + ": " + error.what());
        return nullptr;
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& skeletonName)
{
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
    const std::string relative = "skeletons/" + skeletonName + ".json";
    const std::string path = Resources::PathOf(relative);
    // Keyed by the resolved path, so the same name found elsewhere loads afresh. Callers share one
    // const copy.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string text, error;
    if (!Resources::Read(relative, text, error)) {
        Log::Error("Skeleton " + skeletonName + ": " + error);
        return nullptr;
    }
    auto data = Parse(text, path);
    // Failures are not remembered, so a later call tries again.
    if (data) cache.emplace(path, data);
    return data;
}

// One bone and one skin are enough for Skeleton, which reads skin 0 without a check. Animation
// lookups on it find nothing.
std::shared_ptr<const SkeletonData> SkeletonData::Empty(const std::string& skeletonName)
{
    auto data = std::make_shared<SkeletonData>();
    data->name = skeletonName;
    data->bones.push_back({"root"});
    data->skins.push_back({"default", {}});
    return data;
}

} // namespace dh
