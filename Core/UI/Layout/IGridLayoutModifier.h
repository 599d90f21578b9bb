#pragma once

namespace Engine::UI {
class GridLayoutGroup;
}

namespace Core::UI {

// One change to a grid's settings, chosen by element count.
class IGridLayoutModifier {
public:
    virtual ~IGridLayoutModifier() = default;
    virtual void Apply(Engine::UI::GridLayoutGroup& grid) = 0;
};

}  // namespace Core::UI
