#pragma once

#include <string>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"

namespace Game::CoreKernel::EditorState {

// The catalogue or the current level changed; the levels panel and the navbar redraw. A
// save tells whether it created the level (IsNew), so that the saga can take it in.
class GroupsLevelsEvent : public Core::Events::EventOf<GroupsLevelsEvent> {
public:
    static constexpr const char* REFRESH = "GroupsLevelsEvent.REFRESH";
    static constexpr const char* LEVEL_LOADED = "GroupsLevelsEvent.LEVEL_LOADED";
    static constexpr const char* LEVEL_SAVED = "GroupsLevelsEvent.LEVEL_SAVED";

    explicit GroupsLevelsEvent(std::string type, bool isNew = false)
        : EventOf(std::move(type)), _isNew(isNew) {}

    bool IsNew() const { return _isNew; }

    static void DescribeMembers(Core::Events::EventMembers<GroupsLevelsEvent>& members) {
        members.Property("IsNew", &GroupsLevelsEvent::IsNew);
    }

private:
    bool _isNew = false;
};

}  // namespace Game::CoreKernel::EditorState
