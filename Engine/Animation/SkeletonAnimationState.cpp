/*
 * Plays animations by time alone: a named animation is wrapped in an entry that becomes a track's
 * current one or joins its queue. An update walks the tracks, counting down the entry's delay,
 * raising Start, advancing track time, raising Complete, and handing over to the front of the
 * queue once that entry's delay is reached. Handlers run between these steps and may call back
 * into the state, so entries are held by shared pointers and tracks are looked up again after
 * events.
 */
#include "Engine/Animation/SkeletonAnimationState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine::Animation {

namespace {
// Queued entries that may take over within one update, and completions raised at most.
constexpr int MaxSwitchesPerUpdate = 16;
// Applied to each entry that UpdateTrack advances. Completions above it are not raised later,
// because track time has already moved past them.
constexpr int MaxCompletionsPerUpdate = 64;
}  // namespace

SkeletonAnimationState::SkeletonAnimationState(std::shared_ptr<const SkeletonData> data)
    : _data(std::move(data)) {}

std::shared_ptr<TrackEntry> SkeletonAnimationState::MakeEntry(int trackIndex, std::string_view animation,
                                                              bool loop) const {
    if (trackIndex < 0) throw std::out_of_range("Track index must be >= 0");
    const SkeletonData::Animation* found = _data ? _data->FindAnimation(animation) : nullptr;
    if (!found) throw std::invalid_argument(fmt::format("Animation not found: {}", animation));
    return std::make_shared<TrackEntry>(trackIndex, found->name, found->duration, loop);
}

// Needs an index already checked as non-negative. Growing _tracks invalidates Track references, so
// none may be held while handlers run. The vector never shrinks, so an index once valid stays
// valid.
SkeletonAnimationState::Track& SkeletonAnimationState::TrackAt(int trackIndex) {
    if (static_cast<std::size_t>(trackIndex) >= _tracks.size())
        _tracks.resize(static_cast<std::size_t>(trackIndex) + 1);
    return _tracks[static_cast<std::size_t>(trackIndex)];
}

void SkeletonAnimationState::Raise(Engine::Runtime::Signal<TrackEntry&> TrackEntry::*own,
                                   Engine::Runtime::Signal<TrackEntry&>& all,
                                   const std::shared_ptr<TrackEntry>& entry) {
    auto keep = entry;  // NOLINT(performance-unnecessary-copy-initialization): owns it through the handlers
    ((*keep).*own).Invoke(*keep);
    all.Invoke(*keep);
}

void SkeletonAnimationState::MakeCurrent(Track& track, std::shared_ptr<TrackEntry> entry) {
    entry->_current = true;
    entry->_delayLeft = entry->_delay;
    track.current = std::move(entry);
}

void SkeletonAnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry, bool interrupted) {
    auto keep = entry;  // NOLINT(performance-unnecessary-copy-initialization): owns it through the handlers
    // The flags change before the events, so handlers already see the entry as ended.
    keep->_current = false;
    keep->_ended = true;
    if (interrupted) Raise(&TrackEntry::Interrupt, Interrupt, keep);
    Raise(&TrackEntry::End, End, keep);
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::SetAnimation(int trackIndex, std::string_view animation,
                                                                 bool loop) {
    // MakeEntry throws on a bad index or name before anything changes, so a failed call leaves the
    // track and its queue as they were.
    auto entry = MakeEntry(trackIndex, animation, loop);
    {
        Track& track = TrackAt(trackIndex);
        for (auto& queued : track.queue) queued->_ended = true;  // never played: no events
        track.queue.clear();
    }
    // Ending the old entry runs handlers, which may set the track again: end those too.
    for (int i = 0; i < MaxSwitchesPerUpdate; ++i) {
        auto old = TrackAt(trackIndex).current;
        if (!old) break;
        // Emptied before the handlers run, so whatever a handler puts here is found by the next
        // round. The round limit stops handlers that set the track again every time.
        TrackAt(trackIndex).current = nullptr;
        EndEntry(old, true);
    }
    MakeCurrent(TrackAt(trackIndex), entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::AddAnimation(int trackIndex, std::string_view animation,
                                                                 bool loop, float delay) {
    auto entry = MakeEntry(trackIndex, animation, loop);
    Track& track = TrackAt(trackIndex);
    std::shared_ptr<TrackEntry> last = track.queue.empty() ? track.current : track.queue.back();
    if (!last) {
        entry->_delay = std::max(0.f, delay);
        MakeCurrent(track, entry);
        return entry;
    }
    if (delay <= 0.f) {
        float duration = last->_animationEnd - last->_animationStart;
        // Only the playing entry has loops behind it. For a 1 s loop at track time 2.3, floor(2.3)
        // + 1 gives 3, so a delay of 0 becomes 3 s, the end of the loop under way.
        if (last->_loop && last == track.current && duration > 0.f)
            duration *= std::floor(last->_trackTime / duration) + 1.f;
        delay = std::max(0.f, delay + duration);
    }
    entry->_delay = delay;
    track.queue.push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= _tracks.size()) return nullptr;
    return _tracks[static_cast<std::size_t>(trackIndex)].current;
}

void SkeletonAnimationState::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= _tracks.size()) return;
    Track& track = _tracks[static_cast<std::size_t>(trackIndex)];
    for (auto& queued : track.queue) queued->_ended = true;
    track.queue.clear();
    auto old = std::move(track.current);
    track.current = nullptr;
    if (old) EndEntry(old, false);
}

void SkeletonAnimationState::ClearTracks() {
    for (int i = 0; i < TrackCount(); ++i) ClearTrack(i);
}

void SkeletonAnimationState::Update(float deltaTime) {
    // The negated comparison also turns NaN into 0. A zero step still visits the tracks, so a
    // pending Start can be raised.
    if (!(deltaTime > 0.f) || !std::isfinite(deltaTime)) deltaTime = 0.f;
    float dt = deltaTime * _timeScale;
    for (int i = 0; i < TrackCount(); ++i) UpdateTrack(i, dt);
}

void SkeletonAnimationState::UpdateTrack(int trackIndex, float dt) {
    for (int pass = 0; pass < MaxSwitchesPerUpdate; ++pass) {
        auto entry = _tracks[static_cast<std::size_t>(trackIndex)].current;
        if (!entry) return;
        auto stillCurrent = [&] { return _tracks[static_cast<std::size_t>(trackIndex)].current == entry; };
        float delta = std::max(0.f, dt * entry->_timeScale);
        if (entry->_delayLeft > 0.f) {
            if (delta < entry->_delayLeft) {
                entry->_delayLeft -= delta;
                return;
            }
            // With 0.1 of the delay left and a delta of 0.25, the entry starts in this update and
            // plays 0.15.
            delta -= entry->_delayLeft;
            entry->_delayLeft = 0.f;
        }
        if (!entry->_started) {
            entry->_started = true;
            Raise(&TrackEntry::Start, Start, entry);
            // A handler has replaced or cleared the entry, so the rest of this step no longer
            // applies to the track.
            if (!stillCurrent()) return;
        }
        float previous = entry->_trackTime;
        entry->_trackTime = previous + delta;
        float duration = entry->_animationEnd - entry->_animationStart;
        int completions = 0;
        // A zero-length entry completes once. A loop completes at each multiple of its duration it
        // crosses: from 0.9 to 2.1 with a duration of 1, that is 2 - 0 = 2 times. Otherwise only
        // the step that reaches the end counts, though track time runs on.
        if (duration <= 0.f)
            completions = entry->_completions == 0 ? 1 : 0;
        else if (entry->_loop)
            completions =
                static_cast<int>(std::floor(entry->_trackTime / duration) - std::floor(previous / duration));
        else
            completions = previous < duration && entry->_trackTime >= duration ? 1 : 0;
        completions = std::min(completions, MaxCompletionsPerUpdate);
        for (int i = 0; i < completions; ++i) {
            ++entry->_completions;
            Raise(&TrackEntry::Complete, Complete, entry);
            if (!stillCurrent()) return;
        }

        Track& track = _tracks[static_cast<std::size_t>(trackIndex)];
        if (track.queue.empty()) return;
        auto next = track.queue.front();
        if (entry->_trackTime < next->_delay) return;
        // The queued entry takes over; the time past its start carries into it.
        float scale = entry->_timeScale > 0.f ? entry->_timeScale : 1.f;
        // Track time includes the entry's scale, so the excess is divided by it. At scale 2, with
        // a delay of 1 and a track time of 1.5, 0.25 is left for the next entry, which applies its
        // own scale.
        float overflow = (entry->_trackTime - next->_delay) / scale;
        track.queue.pop_front();
        next->_current = true;
        // The wait was already measured on the old entry's track time, so it must not be counted
        // down again.
        next->_delayLeft = 0.f;
        track.current = next;
        EndEntry(entry, false);
        dt = overflow;
    }
}

}  // namespace Engine::Animation
