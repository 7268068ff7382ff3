/*
 * Stores tweens in a pool of slots and moves them on with each Update, while callers hold only
 * slot-and-generation handles that stop resolving once a tween is released. Update passes frame
 * time to the tweens that no sequence owns; Advance runs the delay, Seek turns the position into
 * an eased value for the track, and a sequence seeks its children from its own time. Callbacks may
 * kill or create tweens in the middle of a step, so handles are looked up again after one runs,
 * and Busy puts off the release until the outermost use ends.
 */
#include "platform/tween/WTween.h"

#include <cmath>
#include <vector>

#include "platform/log/Log.h"
#include "platform/routine/HandlePool.h"
#include "platform/time/Time.h"

namespace dh {

namespace {

constexpr uint32_t kNone = UINT32_MAX;
constexpr float kTimeEpsilon = 1e-5f;

struct Item {
    float at = 0.0f;  // where the child's delay begins on the timeline
    Tween child;
    std::function<void()> callback;
};

struct TweenData {
    std::unique_ptr<TweenTrack> track;  // none for sequences and delayed calls
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = Easing::kDefaultOvershoot;
    float period = 0.0f;
    std::shared_ptr<const AnimationCurve> curve;
    bool relative = false;
    bool realtime = false;
    bool paused = false;
    bool started = false;
    // Keeps onComplete from firing twice; rewinding a sequence clears it so a child can complete
    // again in the next loop.
    bool completed = false;
    float delayElapsed = 0.0f;
    float position = 0.0f;  // time into all loops, after the delay
    int createdFrame = 0;
    bool hasNumberId = false;
    int numberId = 0;
    std::string textId;
    const void* target = nullptr;
    std::function<void()> onStart, onUpdate, onComplete, onKill;
    uint32_t parent = kNone;  // the sequence that plays it
    int busy = 0;             // inside its own update or callbacks: a kill waits
    bool killRequested = false;
    bool finishing = false;
    bool isSequence = false;
    std::vector<Item> items;
    float lastAppendAt = 0.0f;
    float renderedAt = -1.0f;  // sequence time last rendered, for callbacks
};

struct State {
    HandlePool<TweenData> slots;
    std::vector<Tween> order;  // creation order
};

// Never destroyed, like the scenes whose teardown kills tweens.
State& S()
{
    static State& state = *new State;
    return state;
}

TweenData* Find(Tween h)
{
    return S().slots.Find(h.slot, h.generation);
}

void Finish(Tween h);

// Keeps a tween's data alive while its own code runs; a kill asked meanwhile happens after.
class Busy {
public:
    // The tween must be live here, since the lookup is not checked.
    explicit Busy(Tween tween) : h(tween) { ++Find(h)->busy; }
    ~Busy()
    {
        // Uses nest, for example Advance, then Seek, then a callback, so only the last one out
        // carries out the pending kill.
        TweenData* d = Find(h);
        if (d && --d->busy == 0 && d->killRequested) Finish(h);
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    Tween h;
};

float FullDuration(const TweenData& d) { return d.loops < 0 ? INFINITY : d.duration * static_cast<float>(d.loops); }

// False once the tween is gone or asked to go.
bool Fire(Tween h, std::function<void()> TweenData::*which)
{
    TweenData* d = Find(h);
    if (!d) return false;
    if (d->*which) {
        // Stops a callback that kills its own tween from destroying the function object being run.
        Busy busy(h);
        (d->*which)();
    }
    d = Find(h);
    return d && !d->killRequested;
}

void Finish(Tween h)
{
    TweenData* d = Find(h);
    // finishing stops an onKill that kills its own tween from coming back in here.
    if (!d || d->finishing) return;
    if (d->busy > 0) {
        d->killRequested = true;
        return;
    }
    d->finishing = true;
    // Children go before their sequence's onKill. A busy child only notes the request and is
    // released when its own use ends.
    for (Item& item : d->items) Finish(item.child);
    if (d->onKill) d->onKill();
    S().slots.Release(h.slot);
}

struct LoopPoint {
    int loop;
    float fraction;  // 0..1 within the loop, already turned around on yoyo's way back
};

LoopPoint PointAt(const TweenData& d, float position)
{
    // Avoids dividing by zero: a tween without length is at the end of its last loop from the
    // start.
    if (d.duration <= 0.0f) return {std::max(d.loops - 1, 0), 1.0f};
    int loop = static_cast<int>(std::floor(position / d.duration));
    // The exact end belongs to the last loop, not to one after it: with duration 2 and 3 loops,
    // position 6 floors to loop 3, becomes loop 2 and gives fraction 1.
    if (d.loops >= 0 && loop >= d.loops) loop = d.loops - 1;
    float fraction = std::clamp((position - static_cast<float>(loop) * d.duration) / d.duration, 0.0f, 1.0f);
    if (d.loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1.0f - fraction;
    return {loop, fraction};
}

float Eased(const TweenData& d, float fraction)
{
    return d.curve ? d.curve->Evaluate(fraction) : Easing::Evaluate(d.ease, fraction, d.overshoot, d.period);
}

void Seek(Tween h, float position);

// Captures the start value before onStart runs, and returns false when the getter or onStart has
// ended the tween or asked for its end.
bool StartPlaying(Tween h)
{
    TweenData* d = Find(h);
    d->started = true;
    if (d->track) {
        Busy busy(h);
        d->track->Begin(d->relative);
    }
    return Fire(h, &TweenData::onStart);
}

// Plays one child of a sequence at the sequence time t.
bool RenderChild(Tween sequence, const Item& item, float t)
{
    TweenData* child = Find(item.child);
    if (!child) return true;
    // Time into the child itself: placed at 1 with a delay of 0.5, it is 0.5 in when the sequence
    // is at 2.
    float childTime = t - item.at - child->delay;
    if (!child->started) {
        if (childTime < 0.0f) return true;
        if (!StartPlaying(item.child)) return Find(sequence) != nullptr;
    }
    child = Find(item.child);
    // Clamping keeps a passed child on its end value and, when played backward, one not yet
    // reached on its start value.
    float position = std::clamp(childTime, 0.0f, FullDuration(*child));
    Seek(item.child, position);
    if (!Fire(item.child, &TweenData::onUpdate)) return Find(sequence) != nullptr;
    child = Find(item.child);
    if (position >= FullDuration(*child) && !child->completed) {
        child->completed = true;
        Fire(item.child, &TweenData::onComplete);
    }
    TweenData* s = Find(sequence);
    return s && !s->killRequested;
}

void RenderSequence(Tween h, float t)
{
    Busy busy(h);
    TweenData* d = Find(h);
    float previous = d->renderedAt;
    bool forward = t >= previous;
    size_t count = d->items.size();
    for (size_t k = 0; k < count; ++k) {
        // Going back, later items first, so the earliest ones leave their values last.
        size_t i = forward ? k : count - 1 - k;
        d = Find(h);
        Item& item = d->items[i];
        if (item.callback) {
            // The window excludes the previous time and includes the current one, so a callback at
            // 1 fires on the step from 0.9 to 1 and not again on the step from 1 to 1.1. Backward
            // steps fire none.
            if (forward && previous < item.at && item.at <= t) {
                item.callback();  // safe by reference: the busy sequence keeps its items
                d = Find(h);
                if (!d || d->killRequested) return;
            }
            continue;
        }
        if (!RenderChild(h, item, t)) return;
    }
    Find(h)->renderedAt = t;
}

// A restart loop puts every child back to its start, latest first.
void RewindSequence(Tween h)
{
    TweenData* d = Find(h);
    for (size_t k = d->items.size(); k-- > 0;) {
        TweenData* child = Find(d->items[k].child);
        if (!child || !child->started) continue;
        // Children stay started, so they keep the start value captured in the first loop instead
        // of reading it again.
        Seek(d->items[k].child, 0.0f);
        child->completed = false;
        d = Find(h);
    }
    // Below zero, so a callback placed at 0 fires again in the next loop.
    d->renderedAt = -1.0f;
}

float SequenceTime(const TweenData& d, LoopPoint point) { return Eased(d, point.fraction) * d.duration; }

void SeekSequence(Tween h, float position)
{
    TweenData* d = Find(h);
    int fromLoop = PointAt(*d, d->position).loop;
    int toLoop = PointAt(*d, position).loop;
    // Plays each loop left behind to its end, so a long frame still runs what lay in between. With
    // duration 1, linear ease and restart loops, going from 0.9 to 2.1 renders 1, rewinds, renders
    // 1, rewinds, then renders 0.1.
    for (int loop = fromLoop; loop < toLoop; ++loop) {
        bool backward = d->loopType == LoopType::Yoyo && loop % 2 == 1;
        RenderSequence(h, backward ? 0.0f : d->duration);
        d = Find(h);
        if (!d || d->killRequested) return;
        if (d->loopType != LoopType::Yoyo) RewindSequence(h);
    }
    d->position = position;
    RenderSequence(h, SequenceTime(*d, PointAt(*d, position)));
}

void Seek(Tween h, float position)
{
    TweenData* d = Find(h);
    if (d->isSequence) {
        SeekSequence(h, position);
        return;
    }
    d->position = position;
    if (!d->track) return;
    LoopPoint point = PointAt(*d, position);
    Busy busy(h);
    // Only incremental loops pass their count on; the others repeat the same range, so the track
    // sees loop 0.
    d->track->Apply(Eased(*d, point.fraction), d->loopType == LoopType::Incremental ? point.loop : 0);
}

void Advance(Tween h, float dt)
{
    Busy busy(h);
    TweenData* d = Find(h);
    // Checked before the delay, so a pause holds the delay too.
    if (d->paused) return;
    if (!d->started) {
        d->delayElapsed += dt;
        if (d->delayElapsed + kTimeEpsilon < d->delay) return;
        // Time left over from the delay goes into the tween: with a delay of 0.5, reaching 0.51
        // starts it 0.01 in.
        dt = std::max(d->delayElapsed - d->delay, 0.0f);
        if (!StartPlaying(h)) return;
        d = Find(h);
    }
    float full = FullDuration(*d);
    // Frame times summed in floats land a hair short of the end: do not spend a frame on it.
    float next = d->position + dt;
    Seek(h, full - next <= kTimeEpsilon ? full : next);
    if (!Fire(h, &TweenData::onUpdate)) return;
    d = Find(h);
    if (d->position >= FullDuration(*d)) {
        d->completed = true;
        Fire(h, &TweenData::onComplete);
        // The tween still exists during onComplete; this request makes Busy release it on return.
        if ((d = Find(h))) d->killRequested = true;
    }
}

bool Matches(const TweenData& d, const TweenTag& tag)
{
    switch (tag.kind) {
    // The flag is needed because 0 is both the default and a valid id.
    case TweenTag::Kind::Number: return d.hasNumberId && d.numberId == tag.numberValue;
    case TweenTag::Kind::Text: return !d.textId.empty() && d.textId == tag.textValue;
    case TweenTag::Kind::Target: return d.target == tag.targetValue;
    default: return false;
    }
}

// Gathers handles before anyone acts on them, because the callbacks fired by killing or completing
// may make or end tweens; those ended meanwhile fail their lookup later.
std::vector<Tween> Matching(const TweenTag& tag)
{
    std::vector<Tween> found;
    State& s = S();
    for (uint32_t i = 0; i < s.slots.Size(); ++i) {
        const TweenData* d = s.slots.Live(i);
        if (d && !d->killRequested && Matches(*d, tag)) found.push_back(Tween(i, s.slots.Generation(i)));
    }
    return found;
}

// Skips any delay left, so a tween not yet started still captures its start value and fires
// onStart before jumping to the end.
void CompleteOne(Tween h)
{
    TweenData* d = Find(h);
    if (!d || d->loops < 0) return;
    {
        Busy busy(h);
        if (!d->started && !StartPlaying(h)) return;
        Seek(h, FullDuration(*Find(h)));
        d = Find(h);
        if (d && !d->completed) {
            d->completed = true;
            Fire(h, &TweenData::onComplete);
        }
    }
    Finish(h);
}

TweenData& Data(Tween h) { return *Find(h); }

} // namespace

Tween WTween::Make(std::unique_ptr<TweenTrack> track, float duration)
{
    State& s = S();
    const uint32_t slot = s.slots.Acquire();
    TweenData& d = *s.slots.Live(slot);
    d.track = std::move(track);
    d.duration = std::max(duration, 0.0f);
    d.createdFrame = Time::frameCount;
    Tween h(slot, s.slots.Generation(slot));
    s.order.push_back(h);
    return h;
}

Sequence WTween::MakeSequence()
{
    Sequence sequence(Make(nullptr, 0.0f));
    TweenData& d = Data(sequence);
    d.isSequence = true;
    // The tween default OutQuad would make the timeline run fast and then slow.
    d.ease = Ease::Linear;
    return sequence;
}

// A tween of zero length: it starts and completes in the same step that uses up its delay.
Tween WTween::DelayedCall(float delay, std::function<void()> action)
{
    return Make(nullptr, 0.0f).SetDelay(delay).SetEase(Ease::Linear).OnComplete(std::move(action));
}

void WTween::Update()
{
    State& s = S();
    // Tweens made during this pass, or during this frame, start counting next frame.
    size_t count = s.order.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, since a callback that makes a tween can grow order and move its elements.
        Tween h = s.order[i];
        TweenData* d = Find(h);
        // Adopted children are moved by their sequence; advancing them here too would play them
        // twice.
        if (!d || d->parent != kNone || d->createdFrame == Time::frameCount) continue;
        Advance(h, d->realtime ? Time::unscaledDeltaTime : Time::deltaTime);
    }
    std::erase_if(s.order, [](Tween h) {
        TweenData* d = Find(h);
        return !d || d->parent != kNone;
    });
}

int WTween::Kill(const TweenTag& tag, bool complete)
{
    std::vector<Tween> found = Matching(tag);
    for (Tween h : found) complete ? CompleteOne(h) : Finish(h);
    return static_cast<int>(found.size());
}

int WTween::Complete(const TweenTag& tag)
{
    std::vector<Tween> found = Matching(tag);
    for (Tween h : found) CompleteOne(h);
    return static_cast<int>(found.size());
}

bool WTween::IsTweening(const TweenTag& tag) { return !Matching(tag).empty(); }

namespace {

std::vector<Tween> Roots()
{
    std::vector<Tween> roots;
    State& s = S();
    for (uint32_t i = 0; i < s.slots.Size(); ++i) {
        const TweenData* d = s.slots.Live(i);
        if (d && d->parent == kNone) roots.push_back(Tween(i, s.slots.Generation(i)));
    }
    return roots;
}

} // namespace

int WTween::KillAll(bool complete)
{
    Log::Info("Killed all tweens :( ");
    std::vector<Tween> roots = Roots();
    for (Tween h : roots) complete ? CompleteOne(h) : Finish(h);
    return static_cast<int>(roots.size());
}

int WTween::CompleteAll()
{
    std::vector<Tween> roots = Roots();
    for (Tween h : roots) CompleteOne(h);
    return static_cast<int>(roots.size());
}

int WTween::ActiveCount() { return static_cast<int>(Roots().size()); }

void WTween::KillTarget(const void* target)
{
    State& s = S();
    for (uint32_t i = 0; i < s.slots.Size(); ++i) {
        const TweenData* d = s.slots.Live(i);
        if (d && d->target == target) Finish(Tween(i, s.slots.Generation(i)));
    }
}

// Releases slots directly instead of through Finish, so no onKill runs.
void WTween::Reset()
{
    State& s = S();
    // Freed, not forgotten: a handle kept from before never names a later tween.
    for (uint32_t i = 0; i < s.slots.Size(); ++i) {
        if (s.slots.Live(i)) s.slots.Release(i);
    }
    s.order.clear();
}

bool Tween::IsActive() const { return Find(*this) != nullptr; }

bool Tween::IsPlaying() const
{
    TweenData* d = Find(*this);
    return d && !d->paused && d->started && !d->killRequested;
}

// Wraps each setter so that on an ended tween it changes nothing and still returns the handle for
// chaining. The body is one macro argument: a comma outside parentheses would split it.
#define DH_TWEEN_SET(BODY)           \
    if (TweenData* d = Find(*this)) { \
        BODY;                         \
    }                                 \
    return *this;

Tween& Tween::SetEase(Ease ease, float overshoot, float period)
{
    // Dropping the curve is needed because Eased prefers it over a named ease.
    DH_TWEEN_SET(d->ease = ease; d->overshoot = overshoot; d->period = period; d->curve.reset())
}
Tween& Tween::SetEase(AnimationCurve curve) { DH_TWEEN_SET(d->curve = std::make_shared<const AnimationCurve>(std::move(curve))) }
Tween& Tween::SetDelay(float seconds) { DH_TWEEN_SET(d->delay = std::max(seconds, 0.0f)) }
Tween& Tween::SetLoops(int loops, LoopType type) { DH_TWEEN_SET(d->loops = loops < 0 ? -1 : std::max(loops, 1); d->loopType = type) }
Tween& Tween::SetRelative(bool relative) { DH_TWEEN_SET(d->relative = relative) }
Tween& Tween::SetId(int id) { DH_TWEEN_SET(d->hasNumberId = true; d->numberId = id) }
Tween& Tween::SetId(std::string_view id) { DH_TWEEN_SET(d->textId = std::string(id)) }
Tween& Tween::SetTarget(TweenTag target) { DH_TWEEN_SET(d->target = target.kind == TweenTag::Kind::Target ? target.targetValue : nullptr) }
Tween& Tween::SetUpdate(bool independentOfTimeScale) { DH_TWEEN_SET(d->realtime = independentOfTimeScale) }
Tween& Tween::OnStart(std::function<void()> callback) { DH_TWEEN_SET(d->onStart = std::move(callback)) }
Tween& Tween::OnUpdate(std::function<void()> callback) { DH_TWEEN_SET(d->onUpdate = std::move(callback)) }
Tween& Tween::OnComplete(std::function<void()> callback) { DH_TWEEN_SET(d->onComplete = std::move(callback)) }
Tween& Tween::OnKill(std::function<void()> callback) { DH_TWEEN_SET(d->onKill = std::move(callback)) }
Tween& Tween::Pause() { DH_TWEEN_SET(d->paused = true) }
Tween& Tween::Play() { DH_TWEEN_SET(d->paused = false) }
#undef DH_TWEEN_SET

void Tween::Complete() { CompleteOne(*this); }
void Tween::Kill(bool complete) { complete ? CompleteOne(*this) : Finish(*this); }

float Tween::Duration(bool includeLoops) const
{
    TweenData* d = Find(*this);
    if (!d) return 0.0f;
    return includeLoops ? FullDuration(*d) : d->duration;
}

namespace {

// Places a tween on a sequence's timeline; false when it cannot go there.
bool Adopt(Tween sequence, Tween child, float at)
{
    TweenData* s = Find(sequence);
    TweenData* c = Find(child);
    if (!s || !c || !s->isSequence || c->parent != kNone || sequence.slot == child.slot) return false;
    if (c->loops < 0) {
        Log::Warning("an endless tween inside a sequence plays one loop");
        c->loops = 1;
    }
    c->parent = sequence.slot;
    s->items.push_back({at, child, {}});
    // Measured once, here: give a child its delay and loops before adding it, as later changes do
    // not lengthen the sequence.
    s->duration = std::max(s->duration, at + c->delay + FullDuration(*c));
    return true;
}

} // namespace

Sequence& Sequence::Append(Tween tween)
{
    if (TweenData* d = Find(*this)) {
        // Taken first, because Adopt lengthens the sequence. After appending 0.4 seconds and
        // joining 0.6, the next append begins at 0.6.
        float at = d->duration;
        if (Adopt(*this, tween, at)) Find(*this)->lastAppendAt = at;
    }
    return *this;
}

Sequence& Sequence::Join(Tween tween)
{
    if (TweenData* d = Find(*this)) Adopt(*this, tween, d->lastAppendAt);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween)
{
    Adopt(*this, tween, std::max(atSeconds, 0.0f));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    // Only the end moves; a later Join still lines up with the last appended tween.
    if (TweenData* d = Find(*this)) d->duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    if (TweenData* d = Find(*this)) {
        float shift = std::max(seconds, 0.0f);
        for (Item& item : d->items) item.at += shift;
        d->duration += shift;
        // Shifted as well, or a later Join would start too early by the interval.
        d->lastAppendAt += shift;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    if (TweenData* d = Find(*this)) return InsertCallback(d->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback)
{
    if (TweenData* d = Find(*this)) {
        float at = std::max(atSeconds, 0.0f);
        d->items.push_back({at, {}, std::move(callback)});
        // The sequence must last at least until the callback, or it would complete without
        // reaching it.
        d->duration = std::max(d->duration, at);
    }
    return *this;
}

} // namespace dh
