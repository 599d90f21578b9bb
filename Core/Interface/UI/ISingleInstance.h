#pragma once

namespace Core::Interface::UI {

// A view class of which a scene holds one instance: it registers itself with the UI manager
// instead of being spawned, and creating its exact type returns it.
class ISingleInstance {
public:
    virtual ~ISingleInstance() = default;
};

}  // namespace Core::Interface::UI
