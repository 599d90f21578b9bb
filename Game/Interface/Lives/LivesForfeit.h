#pragma once

#include <limits>

#include "Core/UI/Injection/UIModuleInjection.h"

namespace Game::Interface::Lives {

// The leave-level alert's icon telling that the life in play will be lost: shown under the
// alert's "Content" root, after everything else there.
class LivesForfeit final : public Core::UI::UIModuleInjection {
public:
    static constexpr const char* TemplateAddress = "LivesForfeitIcon";

    LivesForfeit() : UIModuleInjection(TemplateAddress, "Content", "icon", std::numeric_limits<int>::max()) {}
};

}  // namespace Game::Interface::Lives
