#pragma once

#include <string>
#include <typeinfo>

namespace Game::Interface::Quillon {

// The configuration of one in-level booster as the trick-use restrictions see it. The
// items module owns the full configuration (item, price, handler); this is the part the
// puzzle reads.
class TrickConfigData {
public:
    virtual ~TrickConfigData() = default;
    std::string AnalyticSourceName;
    // The class of the handler that runs the trick; null when none is known.
    const std::type_info* HandlerType = nullptr;
};

}  // namespace Game::Interface::Quillon
