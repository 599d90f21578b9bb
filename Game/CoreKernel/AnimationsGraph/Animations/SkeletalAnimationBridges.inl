#pragma once

#include "Game/CoreKernel/AnimationsGraph/StoredFields.h"

namespace Game::CoreKernel::AnimationsGraph::Animations {

template <class V>
void SkeletalAnimationTrackEntry::Describe(V& v) {
    RequiredField(v, {"_animation", "Animation"}, _animation);
    RequiredField(v, {"_delay", "Delay"}, _delay);
    RequiredField(v, {"_loop", "Loop"}, _loop);
    RequiredField(v, {"_mixDuration", "MixDuration"}, _mixDuration);
    RequiredField(v, {"_randomizeStartTime", "RandomizeStartTime"}, _randomizeStartTime);
}

template <class V>
void SkeletalGraphicStateHandler::Describe(V& v) {
    RequiredField(v, {"_trackIndex"}, _trackIndex);
    RequiredField(v, {"_tracks"}, _tracks);
    RequiredField(v, {"_timeScale", "TimeScale"}, _timeScale);
    RequiredField(v, {"_onCompleteTrigger"}, _onCompleteTrigger);
}

template <class V>
void TrackCallback::Describe(V& v) {
    RequiredField(v, {"_trackName", "TrackName"}, _trackName);
}

}  // namespace Game::CoreKernel::AnimationsGraph::Animations
