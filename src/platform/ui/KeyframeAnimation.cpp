/*
 * Reads clips of keyframed tracks from scene data and plays one at a time on its object. Play
 * picks a clip, rewinds it and applies its opening pose; Update then advances the elapsed time,
 * wraps or ends it at the clip's length and hands the result to Sample, which writes only the
 * tracks that have keys. ReadKeys leaves each track sorted by time, which Evaluate and LastTime
 * depend on.
 */
#include "platform/ui/KeyframeAnimation.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace dh {

DH_REGISTER_COMPONENT(KeyframeAnimation);

namespace {

template <class T> float LastTime(const std::vector<KeyframeAnimation::Key<T>>& keys) { return keys.empty() ? 0.0f : keys.back().time; }

// Needs at least one key, so Sample checks each track for emptiness first. Times outside the keys
// hold the first or last value.
template <class T> T Evaluate(const std::vector<KeyframeAnimation::Key<T>>& keys, float time)
{
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        // The first key at or after the time closes the segment. Keys of 10 at 0 s and 30 at 2 s
        // give 15 at 0.5 s, a quarter of the way.
        if (time > keys[i].time) continue;
        const float span = keys[i].time - keys[i - 1].time;
        const float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
        return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * t;
    }
    return keys.back().value;
}

// Keys as [time, value] or [time, x, y]; a key of another shape is reported and skipped.
template <class T> void ReadKeys(const nlohmann::json& clip, const char* track, std::vector<KeyframeAnimation::Key<T>>& keys,
                                 PropertyReader& reader)
{
    const auto found = clip.find(track);
    if (found == clip.end()) return;
    constexpr size_t width = std::is_same_v<T, float> ? 2 : 3;
    for (const nlohmann::json& key : *found) {
        const bool numbers = key.is_array() && key.size() == width &&
                             std::all_of(key.begin(), key.end(), [](const nlohmann::json& v) { return v.is_number(); });
        if (!numbers) {
            reader.Error(std::string("clips: a ") + track + " key is not [time, value" + (width == 3 ? ", value]" : "]"));
            continue;
        }
        if constexpr (std::is_same_v<T, float>) keys.push_back({key[0].get<float>(), key[1].get<float>()});
        else keys.push_back({key[0].get<float>(), {key[1].get<float>(), key[2].get<float>()}});
    }
    // Stable, so two keys sharing a time keep their authored order and the value jumps from the
    // first to the second.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

} // namespace

float KeyframeAnimation::Clip::Length() const
{
    // The longest track sets the length; a track that ends sooner holds its last value until then.
    // A clip without keys has length 0.
    return std::max({LastTime(position), LastTime(scale), LastTime(rotation), LastTime(alpha)});
}

bool KeyframeAnimation::Play(std::string_view clipName)
{
    const std::string_view wanted = clipName.empty() ? std::string_view(defaultClip) : clipName;
    // With neither an argument nor a default name, the first clip matches; among clips of the same
    // name the earliest wins.
    const auto found = std::find_if(clips.begin(), clips.end(), [wanted](const Clip& c) { return wanted.empty() || c.name == wanted; });
    // A failed lookup leaves a clip that is already playing untouched.
    if (found == clips.end()) {
        Log::Warning(gameObject().Path() + ": no animation clip " + std::string(wanted));
        return false;
    }
    // Points into the clips vector, so the vector must not be changed while a clip plays.
    playing = &*found;
    elapsed = 0.0f;
    Sample(0.0f);
    return true;
}

void KeyframeAnimation::Stop() { playing = nullptr; }

void KeyframeAnimation::OnEnable()
{
    // Play rewinds, so each enabling starts the motion from the beginning.
    if (playAutomatically && !clips.empty()) Play();
}

void KeyframeAnimation::Update()
{
    if (!playing) return;
    elapsed += unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    const float length = playing->Length();
    if (!playing->loop && elapsed >= length) {
        // Lands exactly on the final pose however far the frame overshot. This must come before
        // clearing the clip, because Sample does nothing without one.
        Sample(length);
        playing = nullptr;
        return;
    }
    // A looping clip of length 2 at 5.5 s is sampled at 1.5 s. Length 0 is kept away from fmod,
    // which would return NaN.
    Sample(length > 0.0f ? std::fmod(elapsed, length) : 0.0f);
}

void KeyframeAnimation::Sample(float time)
{
    if (!playing) return;
    const Clip& clip = *playing;
    RectTransform* rt = gameObject().rectTransform();
    if (!clip.position.empty()) {
        const Vector2 p = Evaluate(clip.position, time);
        if (rt) rt->anchoredPosition = p;
        else transform().localPosition = {p.x, p.y, transform().localPosition.z};
    }
    if (!clip.scale.empty()) {
        const Vector2 s = Evaluate(clip.scale, time);
        transform().localScale = {s.x, s.y, transform().localScale.z};
    }
    if (!clip.rotation.empty()) transform().localRotation = Evaluate(clip.rotation, time);
    if (!clip.alpha.empty()) {
        const float a = Evaluate(clip.alpha, time);
        // The canvas group takes the alpha when there is one, and the graphic's own colour then
        // stays as it is.
        if (auto* group = GetComponent<CanvasGroup>()) group->alpha = a;
        else if (auto* graphic = GetComponent<Graphic>()) graphic->color.a = a;
    }
}

void KeyframeAnimation::ReadProperties(PropertyReader& reader)
{
    reader.Read("defaultClip", defaultClip);
    reader.Read("playAutomatically", playAutomatically);
    reader.Read("unscaledTime", unscaledTime);
    const nlohmann::json* raw = reader.Raw("clips");
    if (!raw) return;
    if (!raw->is_array()) {
        reader.Error("clips: not a list of clips");
        return;
    }
    for (const nlohmann::json& entry : *raw) {
        if (!entry.is_object()) {
            reader.Error("clips: a clip is not an object");
            continue;
        }
        Clip clip;
        // A name or loop flag of the wrong type silently keeps its default, unlike a malformed
        // key, which is reported.
        if (entry.contains("name") && entry["name"].is_string()) clip.name = entry["name"].get<std::string>();
        if (entry.contains("loop") && entry["loop"].is_boolean()) clip.loop = entry["loop"].get<bool>();
        ReadKeys(entry, "position", clip.position, reader);
        ReadKeys(entry, "scale", clip.scale, reader);
        ReadKeys(entry, "rotation", clip.rotation, reader);
        ReadKeys(entry, "alpha", clip.alpha, reader);
        clips.push_back(std::move(clip));
    }
}

} // namespace dh
