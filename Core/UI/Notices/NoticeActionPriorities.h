#pragma once

namespace Core::UI {

// Priority names of the action queue under which notices wait for the deferred popups; the
// queue configuration gives each a group and a number.
class NoticeActionPriorities {
public:
    NoticeActionPriorities() = delete;
    static constexpr const char* NoticeRuntimeDisplay = "NoticeRuntimeDisplay";
};

}  // namespace Core::UI
