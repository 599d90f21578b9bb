#pragma once

namespace Game::Lives {

// Sources of the lives transactions and rewards.
struct LivesTransactionSource {
    static constexpr const char* CONSUME_LIVES = "consume_lives";
    static constexpr const char* RECOVER_LIVES = "recover_lives";
    static constexpr const char* FORFEIT_LIVES = "forfeit_lives";
    static constexpr const char* RESTORE_LIVES = "restore_lives";
};

}  // namespace Game::Lives
