#pragma once

#include "Game/Interface/Quillon/ITrickUseRestriction.h"

namespace Game::Quillon {

// Refuses every trick whose configuration is of kind TConfig (the trick already running).
template <class TConfig>
class TrickUseRestriction final : public Game::Interface::Quillon::ITrickUseRestriction {
public:
    bool IsRestricted(const Game::Interface::Quillon::TrickConfigData& trick) const override {
        return dynamic_cast<const TConfig*>(&trick) != nullptr;
    }
};

}  // namespace Game::Quillon
