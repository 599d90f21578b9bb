#pragma once

#include "Engine/UI/Layout.h"

namespace Core::UI {

// A grid whose last, incomplete row is centred under the full rows above it.
class GridLayoutGroupCentered final : public Engine::UI::GridLayoutGroup {
public:
    void Arrange() override;
};

}  // namespace Core::UI
