#pragma once

namespace Core::UI {

// The kit's notice templates, built in code in the look of the game.
class NoticeTemplates {
public:
    NoticeTemplates() = delete;

    // Registers the text notice under TextNoticeModel::Address (again after a registry reset).
    static void Register();
};

}  // namespace Core::UI
