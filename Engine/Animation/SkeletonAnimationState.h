#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Animation/SkeletonData.h"
#include "Engine/Animation/TrackEntry.h"
#include "Engine/Runtime/Signal.h"

namespace Engine::Animation {

// Tracks of animations of one skeleton: each track plays one entry and holds a queue.
// Stand-in for a skeletal runtime's animation state: timing, queueing and events only,
// no poses and no mixing.
class SkeletonAnimationState {
public:
    explicit SkeletonAnimationState(std::shared_ptr<const SkeletonData> data);
    SkeletonAnimationState(const SkeletonAnimationState&) = delete;
    SkeletonAnimationState& operator=(const SkeletonAnimationState&) = delete;

    // Replaces what the track plays (interrupting and ending it) and drops its queue.
    // An unknown animation fails with "Animation not found: <name>".
    std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::string_view animation, bool loop);
    // Queues after the track's last entry. delay > 0: seconds after that entry starts;
    // delay <= 0: its duration (the end of its loop under way, when it loops and plays)
    // plus delay. On an empty track it starts after `delay` seconds.
    std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, std::string_view animation, bool loop,
                                             float delay);
    std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
    // Ends the current entry and drops the queue.
    void ClearTrack(int trackIndex);
    void ClearTracks();
    int TrackCount() const { return static_cast<int>(_tracks.size()); }

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    void Update(float deltaTime);

    const std::shared_ptr<const SkeletonData>& Data() const { return _data; }

    // The same events as every entry's own, for all of them.
    Engine::Runtime::Signal<TrackEntry&> Start;
    Engine::Runtime::Signal<TrackEntry&> Complete;
    Engine::Runtime::Signal<TrackEntry&> Interrupt;
    Engine::Runtime::Signal<TrackEntry&> End;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };

    std::shared_ptr<TrackEntry> MakeEntry(int trackIndex, std::string_view animation, bool loop) const;
    Track& TrackAt(int trackIndex);
    void MakeCurrent(Track& track, std::shared_ptr<TrackEntry> entry);
    void EndEntry(const std::shared_ptr<TrackEntry>& entry, bool interrupted);
    void UpdateTrack(int trackIndex, float deltaTime);
    void Raise(Engine::Runtime::Signal<TrackEntry&> TrackEntry::*own,
               Engine::Runtime::Signal<TrackEntry&>& all, const std::shared_ptr<TrackEntry>& entry);

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Track> _tracks;
    float _timeScale = 1.f;
};

}  // namespace Engine::Animation
