/*
 * Runs a layered state machine over a shared controller description and writes the clips' curve
 * values into scene objects. An update takes the layers in order, and for each it applies a queued
 * Play, takes transitions, advances time, raises events, tells the behaviours and tries
 * transitions again. Sampling comes once after all that, so objects are posed from the states the
 * layers ended in. Handlers and behaviours run inside the update and may call back in: a nested
 * update is ignored, a controller swap waits for the end, and a Rebind clears _initialized, which
 * is tested after callbacks so the rest of the update is abandoned.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "Engine/Animation/StateMachineBehaviour.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Graphic.h"

namespace Engine::Animation {

namespace {
// A chain of transitions (each state leaving at once) stops after this many per update.
constexpr int MaxTransitionsPerUpdate = 8;
// Loop cycles whose events are raised in one update, at most.
constexpr int MaxEventCycles = 64;

// Relies on the order of AnimatedProperty: Alpha and everything after it is a colour channel,
// everything before it belongs to the transform. A new transform property has to be declared ahead
// of Alpha.
bool IsGraphicProperty(AnimatedProperty property) {
    return property >= AnimatedProperty::Alpha;
}

// The property's current value; false when the object has nothing to drive.
bool Read(const Engine::Scene::GameObject& target, AnimatedProperty property, float& value) {
    // A false result leaves value untouched, and Sample then neither records nor writes the track,
    // so it is tried again at the next update.
    if (IsGraphicProperty(property)) {
        auto* graphic = target.FindComponent<Engine::UI::Graphic>();
        if (!graphic || !Engine::Scene::IsAlive(graphic)) return false;
        auto color = graphic->GetColor();
        value = property == AnimatedProperty::Alpha    ? color.a
                : property == AnimatedProperty::ColorR ? color.r
                : property == AnimatedProperty::ColorG ? color.g
                                                       : color.b;
        return true;
    }
    auto transform = target.GetTransform();
    if (!transform) return false;
    switch (property) {
        case AnimatedProperty::LocalPositionX:
            value = transform->LocalPosition().x;
            break;
        case AnimatedProperty::LocalPositionY:
            value = transform->LocalPosition().y;
            break;
        case AnimatedProperty::LocalScaleX:
            value = transform->LocalScale().x;
            break;
        case AnimatedProperty::LocalScaleY:
            value = transform->LocalScale().y;
            break;
        // LocalRotationZ is the one transform property without a case of its own. A further
        // property added without a case would be read as a rotation here, and Write's final branch
        // would treat it the same way.
        default:
            value = transform->LocalEulerAngles().z;
            break;
    }
    return true;
}

// Changes one component by reading the whole colour or vector, replacing that component and
// setting it back, so the others keep their present values. A value that is not finite is dropped
// and the property stays as it was.
void Write(const Engine::Scene::GameObject& target, AnimatedProperty property, float value) {
    if (!std::isfinite(value)) return;
    if (IsGraphicProperty(property)) {
        auto* graphic = target.FindComponent<Engine::UI::Graphic>();
        if (!graphic || !Engine::Scene::IsAlive(graphic)) return;
        auto color = graphic->GetColor();
        (property == AnimatedProperty::Alpha    ? color.a
         : property == AnimatedProperty::ColorR ? color.r
         : property == AnimatedProperty::ColorG ? color.g
                                                : color.b) = value;
        graphic->SetColor(color);
        return;
    }
    auto transform = target.GetTransform();
    if (!transform) return;
    if (property == AnimatedProperty::LocalPositionX || property == AnimatedProperty::LocalPositionY) {
        auto position = transform->LocalPosition();
        (property == AnimatedProperty::LocalPositionX ? position.x : position.y) = value;
        transform->SetLocalPosition(position);
    } else if (property == AnimatedProperty::LocalScaleX || property == AnimatedProperty::LocalScaleY) {
        auto scale = transform->LocalScale();
        (property == AnimatedProperty::LocalScaleX ? scale.x : scale.y) = value;
        transform->SetLocalScale(scale);
    } else {
        auto angles = transform->LocalEulerAngles();
        angles.z = value;
        transform->SetLocalEulerAngles(angles);
    }
}

// Seconds into the clip: looping clips wrap, others hold their end.
float ClipTime(const AnimationClip& clip, float stateTime) {
    // Returning early keeps a zero length away from fmod, which would give NaN. With a length of 2
    // s and a state time of 5 s, a looping clip samples at 1 s and any other clip at 2 s; a
    // looping clip at exactly 2 s is back at 0.
    if (clip.length <= 0.f) return 0.f;
    if (clip.loop) return std::fmod(stateTime, clip.length);
    return std::clamp(stateTime, 0.f, clip.length);
}
}  // namespace

std::string AnimatorStateInfo::ToString() const {
    return fmt::format("{} (hash {}, {:.3f} of {:.3f} s)", name, shortNameHash, normalizedTime, length);
}

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms, so hashes may be stored.
    std::uint32_t hash = 2166136261u;
    // Reading bytes as unsigned char matters for names outside ASCII: a signed char would be
    // sign-extended before the xor and give another hash on platforms where char is signed.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    // The upper half of the unsigned range turns negative, so a negative hash is an ordinary value
    // and can't serve as a "not found" mark.
    return static_cast<int>(hash);
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : _controller(std::move(controller)) {
    Build();
}

Animator::~Animator() = default;

// Properties are put back first, while _driven still holds the old controller's rest values.
// Parameters and layers exist as soon as this returns, so parameters can be set and a Play queued
// before the first update; the states themselves are entered by Initialize.
void Animator::Build() {
    RestoreDriven();
    _parameters.clear();
    _layers.clear();
    _initialized = false;
    if (!_controller) return;
    for (auto& p : _controller->parameters)
        _parameters.push_back({p.name, StringToHash(p.name), p.type, p.value, p.value});
    // The vector was cleared above, so each layer begins at state -1 with no queued Play. Its size
    // matches the controller's layers, which lets other methods use LayerCount() as the bound for
    // both.
    _layers.resize(_controller->layers.size());
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (_updating) {
        // Swapped once the running update has finished with the old one.
        _pendingController = std::move(controller);
        _hasPendingController = true;
        return;
    }
    _controller = std::move(controller);
    Build();
}

void Animator::ResetParameters() {
    for (auto& p : _parameters) p.value = p.defaultValue;
}

// May be called from a handler in the middle of an update. Clearing _initialized is what tells the
// running update to stop, and the next update enters the starting states again.
void Animator::Rebind() {
    RestoreDriven();
    ResetParameters();
    // Resets the elements in place rather than resizing, because methods further up the call stack
    // may hold references into _layers. A Play that was queued but not yet applied is dropped as
    // well.
    for (auto& layer : _layers) layer = LayerState{};
    _initialized = false;
}

void Animator::OnDisable() {
    if (!_keepStateOnDisable) Rebind();
}

void Animator::Update() {
    Update(_updateMode == AnimatorUpdateMode::Normal ? Engine::Runtime::Time::DeltaTime()
                                                     : Engine::Runtime::Time::UnscaledDeltaTime());
}

void Animator::Initialize() {
    // Set before any state is entered, since the loop and Enter both read a false value as "a
    // handler called Rebind" and would stop at once.
    _initialized = true;
    auto controller = _controller;
    for (int layer = 0; layer < LayerCount() && _initialized; ++layer) {
        auto& description = controller->layers[static_cast<std::size_t>(layer)];
        LayerState& state = _layers[static_cast<std::size_t>(layer)];
        // A layer without states stays at -1, which the update, sampling and query code all skip.
        if (description.states.empty()) continue;
        if (state.hasPlay) {
            // A Play before the first update starts there instead of the default state.
            state.hasPlay = false;
            // Infinity stands for "no time given" and starts at 0, because no state is playing yet
            // that could go on. Otherwise the time is a fraction of the clip: 0.5 of a 2 s clip
            // enters at 1 s.
            float time = std::isinf(state.playTime) ? 0.f : state.playTime;
            int target = state.playState;
            const auto& clip = description.states[static_cast<std::size_t>(target)].clip;
            Enter(layer, target, clip ? time * clip->length : 0.f);
            continue;
        }
        // A default name that matches no state falls back to the first state.
        int initial = description.defaultState.empty() ? 0 : FindStateByName(layer, description.defaultState);
        Enter(layer, initial < 0 ? 0 : initial, 0.f);
    }
}

void Animator::Update(float deltaTime) {
    // The _updating test stops a handler from starting an update inside this one, which would move
    // layers that are only partly processed.
    if (_updating || !_controller) return;
    auto controller = _controller;  // kept alive while its behaviours run
    _updating = true;
    // Clears the flag on every way out, including an exception thrown by a handler; a flag left
    // set would make all later updates return at once.
    struct Guard {
        Animator& animator;
        ~Guard() { animator._updating = false; }
    } guard{*this};

    if (!_initialized) Initialize();
    // A delta that is not finite counts as 0, so the update still applies commands and transitions
    // but moves no time.
    float dt = std::isfinite(deltaTime) ? deltaTime * _speed : 0.f;
    for (int layer = 0; layer < LayerCount() && _initialized; ++layer) UpdateLayer(layer, dt);
    // A handler that destroyed this animator or rebound it leaves nothing to sample.
    if (_initialized && Engine::Scene::IsAlive(this)) Sample();

    // Done last, when no layer code is running any more, because Build resizes _layers and
    // replaces the controller that the code above holds references into.
    if (_hasPendingController) {
        _hasPendingController = false;
        _controller = std::move(_pendingController);
        _pendingController = nullptr;
        Build();
    }
}

// _controller can't change while this runs, as SetController defers during an update, so
// references into it stay valid across callbacks.
void Animator::UpdateLayer(int layer, float dt) {
    auto& description = _controller->layers[static_cast<std::size_t>(layer)];
    {
        LayerState& state = _layers[static_cast<std::size_t>(layer)];
        if (state.hasPlay) {
            // The request is cleared and copied out before Exit runs, so a Play made by an exit or
            // enter handler is kept as a new request instead of being overwritten.
            state.hasPlay = false;
            int target = state.playState;
            float time = state.playTime;
            // Negative infinity is KeepTime: when the wanted state is already playing, nothing is
            // left or entered and its time runs on. With any other time, the same state is exited
            // and entered again.
            if (!(std::isinf(time) && time < 0.f && target == state.state)) {
                const auto& clip = description.states[static_cast<std::size_t>(target)].clip;
                float seconds = std::isinf(time) ? 0.f : time * (clip ? clip->length : 0.f);
                Exit(layer);
                if (!_initialized) return;
                Enter(layer, target, seconds);
                if (!_initialized) return;
            }
        }
    }
    // This pass acts on parameters set since the last update, before time moves, so the step below
    // is spent in the new state.
    for (int i = 0; i < MaxTransitionsPerUpdate && _initialized && TryTransition(layer); ++i) {
    }
    if (!_initialized) return;

    LayerState& state = _layers[static_cast<std::size_t>(layer)];
    if (state.state < 0) return;
    const AnimatorState& current = description.states[static_cast<std::size_t>(state.state)];
    float from = state.time;
    float step = dt * current.speed;
    // State time never runs backwards: a zero or negative step leaves it where it is. It isn't
    // wrapped or clamped either, so it keeps growing past the clip's length; ClipTime maps it into
    // the clip when sampling.
    if (step > 0.f) state.time += step;
    // Called even when time stood still, because a state just entered may have an event at its
    // starting time. It comes before the second transition pass so that events reached by this
    // step are raised before the state is left.
    RaiseEvents(layer, from, state.time);
    if (!_initialized) return;
    auto info = Info(layer);
    for (auto& behaviour : current.behaviours) {
        if (behaviour) behaviour->OnStateUpdate(*this, info, layer);
        if (!_initialized) return;
    }
    // Lets an exit time reached by this step act without waiting a frame: at 0.95 s of a 1 s clip,
    // a step of 0.1 s gives 1.05, which meets an exit time of 1. The count starts afresh, so a
    // layer can take up to 16 transitions in one update. A state entered here stays at its
    // starting time until the next update.
    for (int i = 0; i < MaxTransitionsPerUpdate && _initialized && TryTransition(layer); ++i) {
    }
}

// Marks every driven property as unsampled, writes the current clips' values, then releases what
// is still unmarked. Layers are written in order, so when two drive the same property the later
// value stands.
void Animator::Sample() {
    for (auto& driven : _driven) driven.sampled = false;
    auto self = GetGameObject();
    for (int layer = 0; layer < LayerCount() && self; ++layer) {
        const LayerState& state = _layers[static_cast<std::size_t>(layer)];
        if (state.state < 0) continue;
        const AnimatorState& current = _controller->layers[static_cast<std::size_t>(layer)]
                                           .states[static_cast<std::size_t>(state.state)];
        if (!current.clip) continue;
        float time = ClipTime(*current.clip, state.time);
        for (auto& track : current.clip->tracks) {
            auto target = track.path.empty() ? self : self->FindChild(track.path);
            if (!target || !Engine::Scene::IsAlive(target)) continue;
            auto found = std::find_if(_driven.begin(), _driven.end(), [&](const Driven& driven) {
                return driven.property == track.property && driven.target.lock() == target;
            });
            // The rest value is read only when a property is first driven, before the first write.
            // If one state fades alpha from 1 to 0.3 and the next also drives alpha, the entry is
            // found again and its rest stays 1 rather than becoming 0.3.
            if (found == _driven.end()) {
                float rest = 0.f;
                if (!Read(*target, track.property, rest)) continue;
                _driven.push_back({target, track.property, rest, false});
                // push_back may reallocate and invalidate the old iterator, so it is taken anew.
                found = std::prev(_driven.end());
            }
            found->sampled = true;
            Write(*target, track.property, track.curve.Evaluate(time));
        }
    }
    // The predicate also does the restoring: an unsampled property gets its rest value written and
    // is then forgotten, so driving it again later records a new rest. Entries whose object is
    // gone are dropped without a write.
    std::erase_if(_driven, [](const Driven& driven) {
        if (driven.sampled) return false;
        if (auto target = driven.target.lock(); target && Engine::Scene::IsAlive(target))
            Write(*target, driven.property, driven.rest);
        return true;
    });
}

void Animator::RestoreDriven() {
    // Works on a moved-out list, so _driven is already empty when the writes begin. The clear
    // afterwards is needed because a moved-from vector is only promised to be valid, not empty.
    auto driven = std::move(_driven);
    _driven.clear();
    for (auto& entry : driven)
        if (auto target = entry.target.lock(); target && Engine::Scene::IsAlive(target))
            Write(*target, entry.property, entry.rest);
}

// All conditions must hold, so a transition with none passes at once and is held back only by its
// exit time, if it has one. The parameter's type isn't looked at: each mode compares the stored
// float.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (auto& condition : transition.conditions) {
        const Parameter* p = FindParameter(StringToHash(condition.parameter));
        // A condition on a parameter the controller doesn't declare blocks the transition, even
        // for IfNot.
        if (!p) return false;
        bool holds = false;
        switch (condition.mode) {
            case AnimatorCondition::Mode::If:
                holds = p->value != 0.f;
                break;
            case AnimatorCondition::Mode::IfNot:
                holds = p->value == 0.f;
                break;
            case AnimatorCondition::Mode::Greater:
                holds = p->value > condition.threshold;
                break;
            case AnimatorCondition::Mode::Less:
                holds = p->value < condition.threshold;
                break;
            case AnimatorCondition::Mode::Equals:
                holds = p->value == condition.threshold;
                break;
            case AnimatorCondition::Mode::NotEqual:
                holds = p->value != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Resets each trigger the transition names, whatever the condition's mode. Parameters are shared
// by all layers, so a trigger consumed by one layer is no longer set when later layers are
// updated.
void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (auto& condition : transition.conditions) {
        Parameter* p = FindParameter(StringToHash(condition.parameter));
        if (p && p->type == AnimatorParameterType::Trigger) p->value = 0.f;
    }
}

// Takes at most one transition and returns true if the layer entered a new state that is still
// valid, which tells the caller's loop to try again. False means that nothing applied or that a
// handler called Rebind.
bool Animator::TryTransition(int layer) {
    LayerState& state = _layers[static_cast<std::size_t>(layer)];
    if (state.state < 0) return false;
    auto& description = _controller->layers[static_cast<std::size_t>(layer)];
    const AnimatorState& current = description.states[static_cast<std::size_t>(state.state)];
    float length = current.clip ? current.clip->length : 0.f;
    // Counts whole loops: 2.5 s into a 1 s looping clip gives 2.5, so an exit time of 0.5 is met
    // at any point after the first half second, not once per loop. Without a length the value is
    // 1, so exit times up to 1 are met immediately.
    float normalized = length > 0.f ? state.time / length : 1.f;
    // Any-state transitions first, then the current state's, each in listed order.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& transition : description.transitions) {
            bool fromAny = transition.from.empty();
            if (fromAny != (pass == 0)) continue;
            if (!fromAny && transition.from != current.name) continue;
            if (fromAny && transition.to == current.name && !transition.canTransitionToSelf) continue;
            if (transition.hasExitTime && normalized < transition.exitTime) continue;
            if (!ConditionsHold(transition)) continue;
            int target = FindStateByName(layer, transition.to);
            // An unknown target is skipped before any trigger is consumed, so a later transition
            // in the list can still use it.
            if (target < 0) continue;
            // Comes before Exit and Enter so that a trigger set again by one of their handlers
            // survives for the next transition, while the one that caused this move can't also
            // cause the following one.
            ConsumeTriggers(transition);
            Exit(layer);
            if (!_initialized) return false;
            Enter(layer, target, 0.f);
            return _initialized;
        }
    }
    return false;
}

// The layer's state and time are stored before anyone is told, so behaviours and handlers that
// query the animator already see the new state. Leaving the old state is the caller's task, by
// calling Exit first.
void Animator::Enter(int layer, int stateIndex, float time) {
    LayerState& state = _layers[static_cast<std::size_t>(layer)];
    state.state = stateIndex;
    state.time = time;
    state.fresh = true;
    auto controller = _controller;
    const AnimatorState& entered =
        controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(stateIndex)];
    auto info = Info(layer);
    for (auto& behaviour : entered.behaviours) {
        if (behaviour) behaviour->OnStateEnter(*this, info, layer);
        // After a Rebind the layer no longer plays this state, so the remaining behaviours and the
        // signal are skipped.
        if (!_initialized) return;
    }
    StateEntered.Invoke(layer, info);
}

// Reports the state without clearing it: the layer still names the old state while handlers run,
// and the Enter that follows replaces it. Does nothing when no state was entered yet.
void Animator::Exit(int layer) {
    LayerState& state = _layers[static_cast<std::size_t>(layer)];
    if (state.state < 0) return;
    auto controller = _controller;
    const AnimatorState& left =
        controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state.state)];
    auto info = Info(layer);
    for (auto& behaviour : left.behaviours) {
        if (behaviour) behaviour->OnStateExit(*this, info, layer);
        if (!_initialized) return;
    }
    StateExited.Invoke(layer, info);
}

// Raises the events in the span after `from` up to and including `to`. Leaving out the start keeps
// an event that falls exactly on an update's end from being raised again by the next one.
void Animator::RaiseEvents(int layer, float from, float to) {
    LayerState& state = _layers[static_cast<std::size_t>(layer)];
    // On the first call after entry the start is included. A state entered at 1 s therefore raises
    // an event placed at 1 s, once.
    bool includeStart = state.fresh;
    state.fresh = false;
    auto controller = _controller;
    const AnimatorState& current =
        controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state.state)];
    if (!current.clip || current.clip->events.empty()) return;
    const AnimationClip& clip = *current.clip;
    int stateIndex = state.state;
    auto passes = [&](float at) { return (at > from || (includeStart && at >= from)) && at <= to; };
    auto raise = [&](const AnimationEvent& event) {
        AnimationEventRaised.Invoke(AnimationEventInfo{event.name, layer, current.name, event.time});
        // A handler that rebinds or plays another state ends this clip's events.
        return _initialized && _layers[static_cast<std::size_t>(layer)].state == stateIndex;
    };
    // State time grows past the end of a clip that doesn't loop, so each of its events is passed
    // once per entry. Events placed beyond the clip's length are never raised.
    if (!clip.loop || clip.length <= 0.f) {
        for (auto& event : clip.events)
            if (event.time <= clip.length && passes(event.time) && !raise(event)) return;
        return;
    }
    // Cycles are whole loops since entry. For a 1 s clip going from 0.9 to 1.3, cycles 0 and 1 are
    // visited; an event at 0.25 falls at 0.25 and 1.25, and only the second lies in the span.
    double firstCycle = std::floor(from / clip.length);
    double lastCycle = std::floor(to / clip.length);
    // After a very long step the oldest cycles are skipped and their events are lost; the most
    // recent ones are still raised.
    if (lastCycle - firstCycle > MaxEventCycles) firstCycle = lastCycle - MaxEventCycles;
    for (double cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        // Within a cycle events go out in the order the clip lists them, which is not sorted by
        // time here.
        for (auto& event : clip.events) {
            float at = static_cast<float>(cycle * clip.length) + event.time;
            if (event.time <= clip.length && passes(at) && !raise(event)) return;
        }
    }
}

// Builds a copy of the layer's present state for handlers and queries. An invalid layer, or one
// that has entered no state, gives a default record.
AnimatorStateInfo Animator::Info(int layer) const {
    AnimatorStateInfo info;
    if (!_controller || layer < 0 || layer >= LayerCount()) return info;
    const LayerState& state = _layers[static_cast<std::size_t>(layer)];
    if (state.state < 0) return info;
    auto& description = _controller->layers[static_cast<std::size_t>(layer)];
    const AnimatorState& current = description.states[static_cast<std::size_t>(state.state)];
    info.name = current.name;
    info.shortNameHash = StringToHash(current.name);
    // The path joins layer and state with a dot, as in "Base.Idle", which tells apart states of
    // the same name in different layers.
    info.fullPathHash = StringToHash(description.name + "." + current.name);
    info.length = current.clip ? current.clip->length : 0.f;
    // Not wrapped for looping clips: the whole part is the number of finished loops and the
    // fraction is the position in the current one.
    info.normalizedTime = info.length > 0.f ? state.time / info.length : 1.f;
    info.speed = current.speed;
    info.loop = current.clip && current.clip->loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return Info(layer);
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (!_controller || layer < 0 || layer >= LayerCount()) return {};
    const LayerState& state = _layers[static_cast<std::size_t>(layer)];
    if (state.state < 0) return {};
    const AnimatorState& current =
        _controller->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state.state)];
    if (!current.clip) return {};
    // Transitions are instant, so at most one clip plays per layer, at full weight.
    return {AnimatorClipInfo{current.clip->name, current.clip->length, 1.f}};
}

// The first match wins, so a later state with the same name or hash in the layer can't be reached
// through here.
int Animator::FindState(int layer, int hash) const {
    if (!_controller || layer < 0 || layer >= LayerCount()) return -1;
    auto& states = _controller->layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (StringToHash(states[i].name) == hash) return static_cast<int>(i);
    return -1;
}

int Animator::FindStateByName(int layer, std::string_view name) const {
    if (!_controller || layer < 0 || layer >= LayerCount()) return -1;
    auto& states = _controller->layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(int layer, int stateHash) const {
    return FindState(layer, stateHash) >= 0;
}

// Only queues the request; UpdateLayer or Initialize applies it. The state is looked up now, so an
// unknown one is reported here and an earlier queued Play stays in place.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    int hash = StringToHash(stateName);
    int target = -1;
    int found = -1;
    // A negative layer searches all layers from 0 and stops at the first match; any other value
    // makes the loop run for that layer alone, or not at all if it is past the last one.
    for (int l = layer < 0 ? 0 : layer; l < LayerCount() && (layer < 0 || l == layer); ++l) {
        target = FindState(l, hash);
        if (target >= 0) {
            found = l;
            break;
        }
    }
    if (found < 0) {
        Engine::Log::Warning(fmt::format("[Animator] Play: state \"{}\" could not be found", stateName));
        return;
    }
    LayerState& state = _layers[static_cast<std::size_t>(found)];
    // Each layer has room for one request, so a second Play before it is applied replaces the
    // first.
    state.hasPlay = true;
    state.playState = target;
    state.playTime = normalizedTime;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    for (int l = layer < 0 ? 0 : layer; l < LayerCount() && (layer < 0 || l == layer); ++l) {
        int target = FindState(l, stateHash);
        if (target < 0) continue;
        LayerState& state = _layers[static_cast<std::size_t>(l)];
        state.hasPlay = true;
        state.playState = target;
        state.playTime = normalizedTime;
        return;
    }
    Engine::Log::Warning(fmt::format("[Animator] Play: state with hash {} could not be found", stateHash));
}

// The pointer leads into _parameters, so it holds only until Build refills that vector.
Animator::Parameter* Animator::FindParameter(int hash) {
    for (auto& p : _parameters)
        if (p.hash == hash) return &p;
    return nullptr;
}

const Animator::Parameter* Animator::FindParameter(int hash) const {
    for (auto& p : _parameters)
        if (p.hash == hash) return &p;
    return nullptr;
}

// Setting a parameter the controller lacks, or of another kind, does nothing: views set
// parameters that only some of their controllers have.
void Animator::SetTrigger(int hash) {
    // Triggers and bools are kept as 1 or 0 in the same float that numeric parameters use, and a
    // trigger stays at 1 until a transition consumes it or it is reset.
    if (auto* p = FindParameter(hash); p && p->type == AnimatorParameterType::Trigger) p->value = 1.f;
}

void Animator::ResetTrigger(int hash) {
    if (auto* p = FindParameter(hash); p && p->type == AnimatorParameterType::Trigger) p->value = 0.f;
}

void Animator::SetBool(int hash, bool value) {
    if (auto* p = FindParameter(hash); p && p->type == AnimatorParameterType::Bool)
        p->value = value ? 1.f : 0.f;
}

bool Animator::GetBool(int hash) const {
    const auto* p = FindParameter(hash);
    // Triggers are accepted too, because GetTrigger forwards here.
    return p && (p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger) &&
           p->value != 0.f;
}

void Animator::SetInteger(int hash, int value) {
    // Stored as a float, which holds whole numbers exactly up to 16777216 in size.
    if (auto* p = FindParameter(hash); p && p->type == AnimatorParameterType::Int)
        p->value = static_cast<float>(value);
}

int Animator::GetInteger(int hash) const {
    const auto* p = FindParameter(hash);
    // An unknown parameter and one of another type both read as 0, just like a real 0;
    // HasParameter tells them apart.
    return p && p->type == AnimatorParameterType::Int ? static_cast<int>(p->value) : 0;
}

void Animator::SetFloat(int hash, float value) {
    if (auto* p = FindParameter(hash); p && p->type == AnimatorParameterType::Float) p->value = value;
}

float Animator::GetFloat(int hash) const {
    const auto* p = FindParameter(hash);
    return p && p->type == AnimatorParameterType::Float ? p->value : 0.f;
}

std::vector<Animator::ParameterInfo> Animator::Parameters() const {
    std::vector<ParameterInfo> result;
    for (auto& p : _parameters) result.push_back({p.name, p.hash, p.type});
    return result;
}

bool Animator::HasParameter(int hash, AnimatorParameterType type) const {
    const auto* p = FindParameter(hash);
    return p && p->type == type;
}

std::string Animator::GetLayerName(int layer) const {
    if (!_controller || layer < 0 || layer >= LayerCount()) return {};
    return _controller->layers[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    // Needs no check for a missing controller: Build leaves _layers empty in that case, so the
    // loop body isn't reached.
    for (int layer = 0; layer < LayerCount(); ++layer)
        if (_controller->layers[static_cast<std::size_t>(layer)].name == name) return layer;
    return -1;
}

}  // namespace Engine::Animation
