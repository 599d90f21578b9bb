#pragma once

#include <memory>

#include "Tools/VFX/Material.h"

namespace Tools::VFX {

// One material variant and the number of renderers that use it.
struct MaterialInstance {
    std::shared_ptr<Material> _instance;
    int _references = 0;

    bool Initialized() const { return _instance != nullptr; }
};

}  // namespace Tools::VFX
