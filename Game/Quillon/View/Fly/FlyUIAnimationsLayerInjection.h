#pragma once

#include <climits>
#include <string>
#include <utility>

#include "Core/UI/Injection/UIModuleInjection.h"

namespace Game::Quillon {

// Puts the level's fly animations layer into the overlay's root, after every other module
// of that root.
class FlyUIAnimationsLayerInjection final : public Core::UI::UIModuleInjection {
public:
    static constexpr const char* Address = "Quillon/FlyUIAnimationsLayer";
    static constexpr const char* Root = "root";
    static constexpr const char* Instance = "FlyUIAnimationsLayer";
    static constexpr int LayerOrder = INT_MAX;

    explicit FlyUIAnimationsLayerInjection(Core::Common::AssetKey key = std::string(Address))
        : UIModuleInjection(std::move(key), Root, Instance, LayerOrder) {}
};

}  // namespace Game::Quillon
