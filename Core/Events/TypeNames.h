#pragma once

#include <string>
#include <typeinfo>

namespace Core::Events {

// Readable class name ("Game::Bank::IBank").
std::string TypeName(const std::type_info& type);
// The name without its namespaces and enclosing classes ("IBank"), as configuration data names
// interfaces.
std::string SimpleTypeName(const std::type_info& type);

}  // namespace Core::Events
