#pragma once

#include <cstdint>
#include <string>

namespace Core::Common {

// The values the build pipeline writes into the "BuildConstants" resource. The signing
// keystore's password is deliberately not one of them: it is a secret of the pipeline and is
// read from its environment by the signing step (SigningSettings), never shipped.
struct BuildConstantsAsset {
    std::string title;
    std::string applicationCode;
    std::string applicationID;
    std::string applicationIDDev;
    // Empty: the engine's application version applies.
    std::string applicationVersion;
    std::int32_t bundleVersionCode = 0;
    std::string keystoreName;
    std::string staticUrl;
    std::string staticUrlDev;
    std::string buildFile;
    std::string buildTime;
    std::string commit;
};

}  // namespace Core::Common
