#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Engine::Scene {

// On the root of every tree TemplateRegistry::Instantiate builds: names the template's
// address, so pools and the asset layer can tell instances of one template apart.
class TemplateMarker : public Component {
public:
    explicit TemplateMarker(std::string address) : _address(std::move(address)) {}
    const std::string& Address() const { return _address; }

private:
    std::string _address;
};

}  // namespace Engine::Scene
