#pragma once

#include <memory>
#include <string>

namespace Core::Interface::Diagnostics {

// One traced step of a long operation. Dispose ends it; a second Dispose does nothing.
class IScope {
public:
    virtual ~IScope() = default;

    virtual std::shared_ptr<IScope> StartChild(std::string operation) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Core::Interface::Diagnostics
