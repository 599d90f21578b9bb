#pragma once

#include "Core/UI/Hud/HUD.h"

namespace Core::UI {

// The kit's HUD: a top bar with the coin, hard-currency and lives counters.
class TopBarHUD : public HUD {
public:
    static constexpr const char* Address = "HUD/TopBar";
    static constexpr const char* Coins = "coins";
    static constexpr const char* Hard = "hard";
    static constexpr const char* Lives = "lives";
};

}  // namespace Core::UI
