#pragma once

#include <typeinfo>

#include "Game/Interface/Quillon/ITrickUseRestriction.h"

namespace Game::Quillon {

// Refuses the tricks run by exactly the handler class THandler (the trick already running);
// a handler derived from it, or its base, is another trick.
template <class THandler>
class TrickUseRestriction final : public Game::Interface::Quillon::ITrickUseRestriction {
public:
    bool IsRestricted(const Game::Interface::Quillon::TrickConfigData& trick) const override {
        return trick.HandlerType() == typeid(THandler);
    }
};

}  // namespace Game::Quillon
