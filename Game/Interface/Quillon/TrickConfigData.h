#pragma once

#include <string>

namespace Game::Interface::Quillon {

// The configuration of one in-level booster as the trick-use restrictions see it. The
// items module owns the full configuration (item, price, handler); this is the part the
// puzzle reads.
class TrickConfigData {
public:
    virtual ~TrickConfigData() = default;
    std::string AnalyticSourceName;
};

}  // namespace Game::Interface::Quillon
