#include "Core/Events/ConfigData.h"

namespace Core::Events {

std::vector<std::string> ConfigData::AvailableInterfaces() const {
    std::vector<std::string> names;
    if (!_config) return names;
    for (auto& declared : _config->DeclaredInterfaces()) names.push_back(declared.simpleName);
    return names;
}

}  // namespace Core::Events
