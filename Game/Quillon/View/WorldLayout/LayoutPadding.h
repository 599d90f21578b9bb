#pragma once

namespace Game::Quillon {

// World units kept free around a laid-out object.
struct LayoutPadding {
    float Left = 0.f;
    float Right = 0.f;
    float Top = 0.f;
    float Bottom = 0.f;
};

}  // namespace Game::Quillon
