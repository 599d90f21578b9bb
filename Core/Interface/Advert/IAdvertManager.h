#pragma once

#include <memory>
#include <string>

#include "Core/Interface/Advert/IAdvertPlacement.h"

namespace Core::Interface::Advert {

class IAdvertManager {
public:
    virtual ~IAdvertManager() = default;
    // The placement registered under the id; false (out untouched) when there is none.
    virtual bool TryGetPlacement(const std::string& id,
                                 std::shared_ptr<IAdvertPlacement>& placement) const = 0;
};

}  // namespace Core::Interface::Advert
