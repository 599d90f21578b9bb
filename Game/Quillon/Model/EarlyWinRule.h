#pragma once

#include "Game/Interface/Quillon/IEarlyWinRule.h"

namespace Game::Quillon {

// The level is won as soon as every goal is complete, even with a timer.
class EarlyWinRule final : public Game::Interface::Quillon::IEarlyWinRule {
public:
    template <class V>
    void Describe(V&) {}
};

}  // namespace Game::Quillon
