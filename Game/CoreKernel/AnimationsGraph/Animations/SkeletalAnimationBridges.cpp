/*
 * Plays a list of skeletal tracks when an animator state is entered and tells interested
 * components about each one. OnStateEnter finds the skeleton and the event handlers below the
 * animator, puts the entries on a single track index, and calls SubscribeTrack for each entry,
 * which looks the name up in the index that Awake built. ReadSkeletalGraphicStateHandler creates
 * such a state from JSON text.
 */
#include "Game/CoreKernel/AnimationsGraph/Animations/SkeletalAnimationBridges.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Core/Common/Base/ArgumentException.h"
#include "Core/Json/Json.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Log/Log.h"
#include "Engine/Random/Random.h"
#include "Engine/Scene/GameObject.h"

namespace Game::CoreKernel::AnimationsGraph::Animations {

void SkeletalGraphicStateHandler::OnStateEnter(Engine::Animation::Animator& animator,
                                               const Engine::Animation::AnimatorStateInfo& /*state*/,
                                               int /*layer*/) {
    auto skeleton = animator.GetComponentInChildren<Engine::Animation::SkeletonAnimation>(true);
    if (!skeleton) {
        throw std::runtime_error(fmt::format("No skeletal animation under '{}'", animator.Name()));
    }
    Engine::Animation::SkeletonAnimationState& animationState = skeleton->AnimationState();
    auto handlers = animator.GetComponentsInChildren<SkeletalStateEventHandler>(true);
    // The behaviour is shared by every animator of its controller, so the completion keeps its
    // own animator (weakly: it may be gone when the track completes).
    std::weak_ptr<Engine::Animation::Animator> owner = animator.SharedFromThis<Engine::Animation::Animator>();

    for (std::size_t i = 0; i < _tracks.size(); ++i) {
        const SkeletalAnimationTrackEntry& entry = _tracks[i];
        std::shared_ptr<Engine::Animation::TrackEntry> track;
        // Only the first entry replaces what the track is playing; the others line up behind it.
        // Hence its delay is set separately, while AddAnimation takes the delay as an argument.
        if (i == 0) {
            track = animationState.SetAnimation(_trackIndex, entry.Animation(), entry.Loop());
            track->SetDelay(entry.Delay());
            if (entry.MixDuration() > 0.f) {
                track->SetMixDuration(entry.MixDuration());
            } else {
                // Without a mix of its own, the first animation starts from the setup pose, so
                // bones it doesn't key keep nothing from the previous one.
                skeleton->SetToSetupPose();
            }
        } else {
            track = animationState.AddAnimation(_trackIndex, entry.Animation(), entry.Loop(), entry.Delay());
        }
        track->SetTimeScale(_timeScale);
        if (entry.RandomizeStartTime()) {
            // Picks a point within the animation's range: a draw of 0.25 over a range of 2 seconds
            // starts at 0.5.
            track->SetTrackTime(Engine::Random::Value() * (track->AnimationEnd() - track->AnimationStart()));
        }
        // Only the last entry carries the trigger. The lambda copies the trigger's name, so it
        // doesn't depend on this behaviour still existing.
        if (i + 1 == _tracks.size() && !_onCompleteTrigger.empty()) {
            track->Complete.Add([owner, trigger = _onCompleteTrigger](Engine::Animation::TrackEntry&) {
                std::shared_ptr<Engine::Animation::Animator> target = owner.lock();
                if (Engine::Scene::IsAlive(target)) target->SetTrigger(trigger);
            });
        }
        for (const auto& handler : handlers) {
            // An event of an earlier handler may have destroyed this one.
            if (Engine::Scene::IsAlive(handler)) handler->SubscribeTrack(*track);
        }
    }
}

// Builds the index that SubscribeTrack searches; before this has run, no name is found. Null
// callbacks are skipped, and emplace reports a repeated name by leaving the first one in place.
void SkeletalStateEventHandler::Awake() {
    for (const auto& callback : _trackCallbacks) {
        if (!callback) continue;
        if (!_trackCallbacksDictionary.emplace(callback->TrackName(), callback).second) {
            throw Core::Common::ArgumentException(
                "An item with the same key has already been added. Key: " + callback->TrackName(), "key");
        }
    }
}

void SkeletalStateEventHandler::SubscribeTrack(Engine::Animation::TrackEntry& track) {
    // A track without a configured callback is normal and is passed over silently.
    auto found = _trackCallbacksDictionary.find(track.ToString());
    if (found == _trackCallbacksDictionary.end()) return;
    // Held here: the event may destroy this component.
    std::shared_ptr<TrackCallback> callback = found->second;
    callback->OnStart().Invoke();
}

std::shared_ptr<SkeletalGraphicStateHandler> ReadSkeletalGraphicStateHandler(std::string_view text,
                                                                             std::string_view asset) {
    std::string reason;
    try {
        // The kind is checked first, so that a document holding a list or a plain value gets a
        // clear reason. The handler is local until it has been read completely, so an exception
        // discards whatever was filled in.
        if (!Core::Json::Json::Deserialize(text).is_object()) {
            reason = "not a state handler object";
        } else {
            auto handler = std::make_shared<SkeletalGraphicStateHandler>();
            Core::Json::Json::PopulateObject(text, *handler);
            return handler;
        }
    } catch (const std::exception& error) {
        reason = error.what();
    }
    // Reached both by a wrong kind of document and by an exception, so each refusal is logged
    // once.
    Engine::Log::Warning(fmt::format("[AnimationsGraph] Skeletal tracks of '{}' refused: {}", asset, reason));
    return nullptr;
}

}  // namespace Game::CoreKernel::AnimationsGraph::Animations
