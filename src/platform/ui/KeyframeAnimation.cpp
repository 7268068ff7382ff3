#include "platform/ui/KeyframeAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace dh {

DH_REGISTER_COMPONENT(KeyframeAnimation);

namespace {

template <class T> float LastTime(const std::vector<KeyframeAnimation::Key<T>>& keys) { return keys.empty() ? 0.0f : keys.back().time; }

template <class T> T Evaluate(const std::vector<KeyframeAnimation::Key<T>>& keys, float time)
{
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        const float span = keys[i].time - keys[i - 1].time;
        const float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
        return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * t;
    }
    return keys.back().value;
}

} // namespace

float KeyframeAnimation::Clip::Length() const
{
    return std::max({LastTime(position), LastTime(scale), LastTime(rotation), LastTime(alpha)});
}

bool KeyframeAnimation::Play(std::string_view clipName)
{
    const std::string_view wanted = clipName.empty() ? std::string_view(defaultClip) : clipName;
    const auto found = std::find_if(clips.begin(), clips.end(), [wanted](const Clip& c) { return wanted.empty() || c.name == wanted; });
    if (found == clips.end()) {
        Log::Warning(gameObject().Path() + ": no animation clip " + std::string(wanted));
        return false;
    }
    playing = &*found;
    elapsed = 0.0f;
    Sample(0.0f);
    return true;
}

void KeyframeAnimation::Stop() { playing = nullptr; }

void KeyframeAnimation::OnEnable()
{
    if (playAutomatically && !clips.empty()) Play();
}

void KeyframeAnimation::Update()
{
    if (!playing) return;
    elapsed += unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    const float length = playing->Length();
    if (!playing->loop && elapsed >= length) {
        Sample(length);
        playing = nullptr;
        return;
    }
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
        if (auto* group = GetComponent<CanvasGroup>()) group->alpha = a;
        else if (auto* graphic = GetComponent<Graphic>()) graphic->color.a = a;
    }
}

} // namespace dh
