#pragma once

#include <string>

#include "Core/Events/EventOf.h"

namespace Game::CoreKernel::EditorState {

// The catalogue or the current level changed; the levels panel and the navbar redraw.
class GroupsLevelsEvent : public Core::Events::EventOf<GroupsLevelsEvent> {
public:
    static constexpr const char* REFRESH = "GroupsLevelsEvent.REFRESH";
    static constexpr const char* LEVEL_LOADED = "GroupsLevelsEvent.LEVEL_LOADED";
    static constexpr const char* LEVEL_SAVED = "GroupsLevelsEvent.LEVEL_SAVED";

    explicit GroupsLevelsEvent(std::string type) : EventOf(std::move(type)) {}
};

}  // namespace Game::CoreKernel::EditorState
