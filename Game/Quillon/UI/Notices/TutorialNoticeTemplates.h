#pragma once

namespace Game::Quillon {

// The in-level hint notice templates, built in code in the look of the game: the top and
// bottom tutorial hints, the swipe hint and the trick hint notice.
class TutorialNoticeTemplates {
public:
    TutorialNoticeTemplates() = delete;

    // Registers them under their models' addresses (again after a registry reset).
    static void Register();
};

}  // namespace Game::Quillon
