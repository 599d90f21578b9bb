#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Game::JourneyMeta::View {

enum class TrackViewState { Inactive = 0, Active = 1, Hide = 2 };

const char* ToString(TrackViewState state);

// The track piece under one cell.
class BoardTrackBase : public Engine::Scene::Component {
public:
    // Mirrors the piece for an even level and places it at the local position.
    virtual void Initialize(bool even, Engine::Scene::Vec3 position) = 0;
    virtual void SetState(TrackViewState state) = 0;
    virtual Engine::Tasks::Task<> SwitchState(TrackViewState state,
                                              Engine::Tasks::CancellationToken token) = 0;

    TrackViewState State() const { return _state; }

protected:
    void Place(bool even, Engine::Scene::Vec3 position);
    TrackViewState _state = TrackViewState::Inactive;
};

}  // namespace Game::JourneyMeta::View
