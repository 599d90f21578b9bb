#pragma once

#include <string>
#include <vector>

#include "Engine/Random/IRandom.h"

namespace Core::Quorrel {

// The mirror hosts of one host, with a cursor shared by every request to that host. The
// cursor starts at a random mirror, so the first one differs from launch to launch.
class DomainSet {
public:
    // Draws the start from the engine's shared generator.
    explicit DomainSet(std::vector<std::string> domains);
    DomainSet(std::vector<std::string> domains, Engine::Random::IRandom& random);

    // The mirror under the cursor. A set without mirrors throws std::logic_error
    // ("No mirror is configured for this host"): a request to it fails at once.
    const std::string& Get() const;
    // Moves the cursor to the following mirror (wrapping) and returns it; throws as Get.
    const std::string& Next();

    const std::vector<std::string>& Domains() const { return _domains; }
    int Index() const { return _index; }
    bool Empty() const { return _domains.empty(); }

private:
    std::vector<std::string> _domains;
    int _index = 0;
};

}  // namespace Core::Quorrel
