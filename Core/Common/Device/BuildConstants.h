#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Core/Common/Device/BuildConstantsAsset.h"

namespace Core::Common {

// Values written into the build by the build pipeline, read from the resource named
// "BuildConstants". The resource is loaded once, on the first read, and a private copy is
// kept for the process lifetime. Every property throws std::runtime_error
// "The resource \"BuildConstants\" is missing." when there is no such resource (and tries
// again on the next read). Thread-safe.
class BuildConstants {
public:
    static constexpr const char* ResourceName = "BuildConstants";

    // Finds a resource by name; nullopt when there is none.
    using ResourceLoader = std::function<std::optional<BuildConstantsAsset>(std::string_view name)>;

    static std::string Title();
    static std::string ApplicationCode();
    static std::string ApplicationID();
    static std::string ApplicationIDDev();
    // The asset's version, or the engine's application version when that is empty.
    static std::string ApplicationVersion();
    static std::int32_t BundleVersionCode();
    static std::string KeystoreName();
    static std::string StaticUrl();
    static std::string StaticUrlDev();
    static std::string BuildFile();
    static std::string BuildTime();
    static std::string Commit();

    // The resource compiled into this build (see BuildConstants.cpp for the compile
    // definitions that fill it).
    static BuildConstantsAsset BuiltIn();

    // Replaces where the resource comes from (tests, other packagings) and forgets the loaded
    // copy; an empty loader restores the built-in resource.
    static void SetResourceLoader(ResourceLoader loader);

private:
    static BuildConstantsAsset Asset();
};

}  // namespace Core::Common
