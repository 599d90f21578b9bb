#pragma once

#include <string>
#include <vector>

namespace Core::Transitions {

// The localisation service as the loading screen uses it (for its hint). Optional.
class ILocalizationManager {
public:
    virtual ~ILocalizationManager() = default;
    virtual std::string Localize(const std::string& key,
                                 const std::vector<std::string>& parameters) const = 0;
};

}  // namespace Core::Transitions
