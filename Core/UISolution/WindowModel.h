#pragma once

namespace Core::UISolution {

// The base of every model a modal window is shown with; the window kit's own type.
class WindowModel {
public:
    virtual ~WindowModel() = default;
};

}  // namespace Core::UISolution
