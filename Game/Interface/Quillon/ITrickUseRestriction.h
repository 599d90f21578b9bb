#pragma once

#include "Game/Interface/Quillon/IMatchRestriction.h"
#include "Game/Interface/Quillon/TrickConfigData.h"

namespace Game::Interface::Quillon {

// Consulted by the in-level booster buttons before a trick is used.
class ITrickUseRestriction : public virtual IMatchRestriction {
public:
    virtual bool IsRestricted(const TrickConfigData& trick) const = 0;
};

}  // namespace Game::Interface::Quillon
