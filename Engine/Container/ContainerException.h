#pragma once

#include <stdexcept>

namespace Engine::Container {

// A programming error in the use of the container: a missing or ambiguous binding, a circular
// construction, use of a torn-down container.
class ContainerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine::Container
