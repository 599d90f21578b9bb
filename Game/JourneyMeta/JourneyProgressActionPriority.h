#pragma once

namespace Game::JourneyMeta {

// The action-queue priority of the map's walk; its place among the home screen's queued
// popups is set by the action queue's settings.
struct JourneyProgressActionPriority {
    static constexpr const char* ChangeProgress = "ChangeProgress";
};

}  // namespace Game::JourneyMeta
