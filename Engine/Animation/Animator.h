#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/AnimatorStateInfo.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Component.h"

namespace Engine::Animation {

enum class AnimatorUpdateMode {
    Normal,        // scaled time: a time scale of 0 freezes it
    UnscaledTime,  // real time
};

// Plays an AnimatorController: one current state per layer, parameters (floats, ints,
// bools, triggers) by name or hash, transitions, clip events and state behaviours.
//
// A scene component (GameObject::AddComponent<Animator>(controller)). Commands are applied
// by the next update, as a game engine's animator does: Play and triggers take effect
// when the animator next updates, which Update(0) forces at once. The first update after
// creation, a Rebind or a controller swap enters each layer's default state.
//
// Each update ends by sampling the tracks of every layer's current clip at the state's
// clip time (later layers win). A property that no current clip drives any more goes back
// to the value it had before the animator first drove it, so a state left midway leaves
// no stretched or faded object behind; Rebind puts every driven property back too. Tracks
// whose object or graphic is missing are skipped. While active
// and enabled the animator updates itself every frame (the components' Update).
class Animator : public Engine::Scene::Component {
public:
    // Play's default time: restart only when another state plays.
    static constexpr float KeepTime = -std::numeric_limits<float>::infinity();

    // Stable 32-bit hash of a state or parameter name.
    static int StringToHash(std::string_view name);

    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);
    ~Animator() override;

    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
    // Swaps the controller; parameters and states start over at the next update.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Back to the default states and parameter values (applied at the next update).
    void Rebind();
    // Whether the state machine exists: it has been updated since the last rebind.
    bool IsInitialized() const { return _initialized; }

    // Advances every layer by deltaTime (times the animator's speed); 0 applies pending
    // commands and transitions without moving time. Works whether enabled or not.
    void Update(float deltaTime);

    // Plays a state of a layer (-1: the first layer that has it) from normalizedTime
    // (KeepTime: from 0, unless the state already plays, which then goes on).
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = KeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = KeepTime);
    bool HasState(int layer, int stateHash) const;

    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    bool GetTrigger(int hash) const { return GetBool(hash); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;

    struct ParameterInfo {
        std::string name;
        int nameHash = 0;
        AnimatorParameterType type = AnimatorParameterType::Trigger;
    };
    std::vector<ParameterInfo> Parameters() const;
    int ParameterCount() const { return static_cast<int>(_parameters.size()); }
    bool HasParameter(int hash, AnimatorParameterType type) const;

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;

    // The state a layer plays (an empty record before the first update).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The clips a layer plays now: the current state's clip, if it has one.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    // Disabling the component (or its object) stops the per-frame updates; without
    // KeepAnimatorStateOnDisable the animator then also goes back to its default state
    // and values.
    bool KeepAnimatorStateOnDisable() const { return _keepStateOnDisable; }
    void SetKeepAnimatorStateOnDisable(bool keep) { _keepStateOnDisable = keep; }

    // Raised as a clip plays past one of its events.
    Engine::Runtime::Signal<const AnimationEventInfo&> AnimationEventRaised;
    // A layer entered or left a state (after the state's behaviours were told).
    Engine::Runtime::Signal<int, const AnimatorStateInfo&> StateEntered;
    Engine::Runtime::Signal<int, const AnimatorStateInfo&> StateExited;

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Parameter {
        std::string name;
        int hash;
        AnimatorParameterType type;
        float defaultValue;
        float value;
    };
    struct LayerState {
        int state = -1;
        float time = 0.f;   // seconds into the state
        bool fresh = true;  // events at time 0 are still to come
        bool hasPlay = false;
        int playState = -1;
        float playTime = 0.f;
    };

    // A property the animator drives and the value it had before.
    struct Driven {
        std::weak_ptr<Engine::Scene::GameObject> target;
        AnimatedProperty property;
        float rest;
        bool sampled;
    };

    void Build();
    void Sample();
    void RestoreDriven();
    void ResetParameters();
    void Initialize();
    void UpdateLayer(int layer, float deltaTime);
    bool TryTransition(int layer);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    void Enter(int layer, int state, float time);
    void Exit(int layer);
    void RaiseEvents(int layer, float from, float to);
    AnimatorStateInfo Info(int layer) const;
    int FindState(int layer, int hash) const;
    int FindStateByName(int layer, std::string_view name) const;
    Parameter* FindParameter(int hash);
    const Parameter* FindParameter(int hash) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Parameter> _parameters;
    std::vector<LayerState> _layers;
    bool _initialized = false;
    float _speed = 1.f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    bool _keepStateOnDisable = false;
    bool _updating = false;
    std::shared_ptr<const AnimatorController> _pendingController;
    bool _hasPendingController = false;
    std::vector<Driven> _driven;
};

}  // namespace Engine::Animation
