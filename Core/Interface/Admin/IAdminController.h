#pragma once

#include <memory>

#include "Core/Interface/UI/IUIModuleInjection.h"

namespace Core::Interface::Admin {

// A feature's entry in the admin panel: the view module the panel shows above its lists.
class IAdminController {
public:
    virtual ~IAdminController() = default;
    virtual std::shared_ptr<Core::Interface::UI::IUIModuleInjection> GetInjection() = 0;
};

}  // namespace Core::Interface::Admin
