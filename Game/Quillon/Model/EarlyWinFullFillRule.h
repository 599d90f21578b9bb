#pragma once

#include "Game/Interface/Quillon/IEarlyWinRule.h"

namespace Game::Quillon {

// Early win, but a fill goal completes by itself only when the whole board is clean.
class EarlyWinFullFillRule final : public Game::Interface::Quillon::IEarlyWinRule {
public:
    template <class V>
    void Describe(V&) {}
};

}  // namespace Game::Quillon
