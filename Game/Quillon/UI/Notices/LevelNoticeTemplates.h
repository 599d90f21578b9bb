#pragma once

namespace Game::Quillon {

// The level's notices built in code in the look of the game: the countdown, the text notice
// over the board, the hard-level notice and the encouraging message.
class LevelNoticeTemplates {
public:
    LevelNoticeTemplates() = delete;

    static constexpr const char* EncouragingMessage = "Game/Quillon/Notices/EncouragingMessage";

    // Registers each under its model's address (again after a registry reset).
    static void Register();
};

}  // namespace Game::Quillon
