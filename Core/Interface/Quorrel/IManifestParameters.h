#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Core::Interface::Quorrel {

// The "parameters" of the live-ops manifest in force, as remote configuration reads them.
// The live-ops client implements it over its current manifest. Main thread only.
class IManifestParameters {
public:
    virtual ~IManifestParameters() = default;

    // The JSON value of the key; null when there is no manifest, it has no parameters or
    // lacks the key. The pointer is valid until the next manifest is installed.
    virtual const nlohmann::ordered_json* FindParameter(std::string_view key) const = 0;
};

}  // namespace Core::Interface::Quorrel
