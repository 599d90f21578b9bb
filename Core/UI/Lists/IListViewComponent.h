#pragma once

namespace Core::UI {

// Marks the element types a list view spawns.
class IListViewComponent {
public:
    virtual ~IListViewComponent() = default;
};

}  // namespace Core::UI
