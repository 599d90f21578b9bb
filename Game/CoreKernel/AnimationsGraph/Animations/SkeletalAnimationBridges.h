#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/StateMachineBehaviour.h"
#include "Engine/Animation/TrackEntry.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Component.h"

// Bridges between the animator's state machine and skeletal animation: a state that plays a
// list of skeletal tracks when it is entered, and a component that raises events for named
// tracks as they are set or queued.
namespace Game::CoreKernel::AnimationsGraph::Animations {

// One configured track animation. Stored as "_animation", "_delay", "_loop", "_mixDuration"
// and "_randomizeStartTime"; data stored earlier as "Animation", "Delay", "Loop",
// "MixDuration" and "RandomizeStartTime" reads into them.
class SkeletalAnimationTrackEntry {
public:
    SkeletalAnimationTrackEntry() = default;
    // A mix duration not above 0 keeps the runtime's default mix.
    SkeletalAnimationTrackEntry(std::string animation, float delay, bool loop, float mixDuration = -1.f,
                                bool randomizeStartTime = false)
        : _animation(std::move(animation)),
          _delay(delay),
          _loop(loop),
          _mixDuration(mixDuration),
          _randomizeStartTime(randomizeStartTime) {}

    const std::string& Animation() const { return _animation; }
    float Delay() const { return _delay; }
    bool Loop() const { return _loop; }
    float MixDuration() const { return _mixDuration; }
    bool RandomizeStartTime() const { return _randomizeStartTime; }

    template <class V>
    void Describe(V& v);

private:
    std::string _animation;
    float _delay = 0.f;
    bool _loop = false;
    float _mixDuration = -1.f;
    bool _randomizeStartTime = false;
};

// On entering its animator state: sets the first entry on its track, queues the others with
// their delays, and sets the completion trigger on the animator when the last one completes.
// One instance serves every animator of its controller.
class SkeletalGraphicStateHandler : public Engine::Animation::StateMachineBehaviour {
public:
    SkeletalGraphicStateHandler() = default;
    SkeletalGraphicStateHandler(int trackIndex, std::vector<SkeletalAnimationTrackEntry> tracks,
                                float timeScale = 1.f, std::string onCompleteTrigger = {})
        : _trackIndex(trackIndex),
          _tracks(std::move(tracks)),
          _timeScale(timeScale),
          _onCompleteTrigger(std::move(onCompleteTrigger)) {}

    // Throws when the animator's object holds no skeletal animation, or an entry names an
    // animation the skeleton lacks.
    void OnStateEnter(Engine::Animation::Animator& animator,
                      const Engine::Animation::AnimatorStateInfo& state, int layer) override;

    int TrackIndex() const { return _trackIndex; }
    const std::vector<SkeletalAnimationTrackEntry>& Tracks() const { return _tracks; }
    float TimeScale() const { return _timeScale; }
    const std::string& OnCompleteTrigger() const { return _onCompleteTrigger; }

    // Stored as "_trackIndex", "_tracks", "_timeScale" (formerly "TimeScale") and "_onCompleteTrigger".
    template <class V>
    void Describe(V& v);

private:
    int _trackIndex = 0;
    std::vector<SkeletalAnimationTrackEntry> _tracks;
    float _timeScale = 1.f;
    std::string _onCompleteTrigger;
};

// An event raised for a named track. "_trackName" (formerly "TrackName") is stored; the event
// is bound in code.
class TrackCallback {
public:
    TrackCallback() = default;
    explicit TrackCallback(std::string trackName) : _trackName(std::move(trackName)) {}

    const std::string& TrackName() const { return _trackName; }
    Engine::Runtime::Signal<>& OnStart() { return _onStart; }

    template <class V>
    void Describe(V& v);

private:
    std::string _trackName;
    Engine::Runtime::Signal<> _onStart;
};

// Raises the event of a track's animation name when a state handler sets or queues it (not
// when the track later begins). The names are indexed at wake-up; a name given twice fails
// it.
class SkeletalStateEventHandler : public Engine::Scene::Component {
public:
    explicit SkeletalStateEventHandler(std::vector<std::shared_ptr<TrackCallback>> trackCallbacks = {})
        : _trackCallbacks(std::move(trackCallbacks)) {}

    void SubscribeTrack(Engine::Animation::TrackEntry& track);

protected:
    void Awake() override;

private:
    std::vector<std::shared_ptr<TrackCallback>> _trackCallbacks;
    std::map<std::string, std::shared_ptr<TrackCallback>, std::less<>> _trackCallbacksDictionary;
};

// The state handler of a stored document, or null when any of it does not read in full (a
// missing or null field, a wrong kind): then the asset is refused with
// "[AnimationsGraph] Skeletal tracks of '{asset}' refused: {reason}", never half-loaded.
std::shared_ptr<SkeletalGraphicStateHandler> ReadSkeletalGraphicStateHandler(std::string_view text,
                                                                             std::string_view asset);

}  // namespace Game::CoreKernel::AnimationsGraph::Animations

#include "Game/CoreKernel/AnimationsGraph/Animations/SkeletalAnimationBridges.inl"
