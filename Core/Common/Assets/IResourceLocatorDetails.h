#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/ResourceLocation.h"

namespace Core::Common {

// What the toolkit needs of a resource locator beyond Locate: its keys, and the
// dependencies of its locations (the bundles a location needs, remote ones included).
// The engine's catalogs have no dependencies; a locator that knows them implements this
// beside Engine::Assets::IResourceLocator.
class IResourceLocatorDetails {
public:
    virtual ~IResourceLocatorDetails() = default;
    virtual std::vector<std::string> Keys() const = 0;
    // The dependency list of one of this locator's locations; null when it has none.
    virtual const std::vector<Engine::Assets::ResourceLocation>* Dependencies(
        const Engine::Assets::ResourceLocation& location) const = 0;
};

}  // namespace Core::Common
