/*
 * Serves the build's constants from one process-wide asset that is loaded on the first read and
 * guarded by a mutex. The property getters go through Asset(), which fills the cache from the
 * installed loader, or from the values compiled in through the macros below when no loader is set.
 * SetResourceLoader swaps the loader and drops the cached asset, so the next read loads again.
 */
#include "Core/Common/Device/BuildConstants.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "Engine/Device/SystemInfo.h"

// Written by the build pipeline through compile definitions; these defaults serve local
// builds. GAME_APP_VERSION is left to the engine (an empty asset value falls back to it).
#ifndef GAME_BUILD_TITLE
#define GAME_BUILD_TITLE "Cleaner"
#endif
#ifndef GAME_BUILD_APP_CODE
#define GAME_BUILD_APP_CODE "cleaner"
#endif
#ifndef GAME_BUILD_APP_ID
#define GAME_BUILD_APP_ID "com.example.cleaner"
#endif
#ifndef GAME_BUILD_APP_ID_DEV
#define GAME_BUILD_APP_ID_DEV "com.example.cleaner.dev"
#endif
#ifndef GAME_BUILD_APP_VERSION
#define GAME_BUILD_APP_VERSION ""
#endif
#ifndef GAME_APP_VERSION_CODE
// An integer, unlike the string literals around it, because it is assigned to bundleVersionCode.
#define GAME_APP_VERSION_CODE 1
#endif
#ifndef GAME_BUILD_KEYSTORE_NAME
#define GAME_BUILD_KEYSTORE_NAME "cleaner.keystore"
#endif
#ifndef GAME_BUILD_STATIC_URL
#define GAME_BUILD_STATIC_URL ""
#endif
#ifndef GAME_BUILD_STATIC_URL_DEV
#define GAME_BUILD_STATIC_URL_DEV ""
#endif
#ifndef GAME_BUILD_FILE
#define GAME_BUILD_FILE ""
#endif
#ifndef GAME_BUILD_TIME
#define GAME_BUILD_TIME ""
#endif
#ifndef GAME_BUILD_COMMIT
#define GAME_BUILD_COMMIT ""
#endif

namespace Core::Common {

namespace {

// The mutex guards both the loader and the asset. It is not recursive and stays locked while the
// loader runs, so a loader must not read a BuildConstants property or call SetResourceLoader.
struct State {
    std::mutex mutex;
    BuildConstants::ResourceLoader loader;
    std::optional<BuildConstantsAsset> asset;
};

// A function-local static is built on the first call, and that is thread-safe, so it also works
// when called during the start-up of other static objects.
State& Shared() {
    static State state;
    return state;
}

// Has the same shape as a ResourceLoader, so Asset() can treat both sources alike: an unknown name
// gives nullopt.
std::optional<BuildConstantsAsset> LoadBuiltIn(std::string_view name) {
    if (name != BuildConstants::ResourceName) return std::nullopt;
    return BuildConstants::BuiltIn();
}

}  // namespace

BuildConstantsAsset BuildConstants::BuiltIn() {
    BuildConstantsAsset asset;
    asset.title = GAME_BUILD_TITLE;
    asset.applicationCode = GAME_BUILD_APP_CODE;
    asset.applicationID = GAME_BUILD_APP_ID;
    asset.applicationIDDev = GAME_BUILD_APP_ID_DEV;
    asset.applicationVersion = GAME_BUILD_APP_VERSION;
    asset.bundleVersionCode = GAME_APP_VERSION_CODE;
    asset.keystoreName = GAME_BUILD_KEYSTORE_NAME;
    asset.staticUrl = GAME_BUILD_STATIC_URL;
    asset.staticUrlDev = GAME_BUILD_STATIC_URL_DEV;
    asset.buildFile = GAME_BUILD_FILE;
    asset.buildTime = GAME_BUILD_TIME;
    asset.commit = GAME_BUILD_COMMIT;
    return asset;
}

void BuildConstants::SetResourceLoader(ResourceLoader loader) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.loader = std::move(loader);
    // Dropped under the same lock that stores the loader, so no reader can get the old asset once
    // the new loader is in place.
    state.asset.reset();
}

// Returns a copy made under the lock. A reference would dangle or race as soon as another thread
// called SetResourceLoader.
BuildConstantsAsset BuildConstants::Asset() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    if (!state.asset) {
        state.asset = state.loader ? state.loader(ResourceName) : LoadBuiltIn(ResourceName);
        // The cache is still empty here, so the next read calls the loader again instead of
        // remembering the failure.
        if (!state.asset) throw std::runtime_error("The resource \"BuildConstants\" is missing.");
    }
    return *state.asset;
}

std::string BuildConstants::Title() {
    return Asset().title;
}
std::string BuildConstants::ApplicationCode() {
    return Asset().applicationCode;
}
std::string BuildConstants::ApplicationID() {
    return Asset().applicationID;
}
std::string BuildConstants::ApplicationIDDev() {
    return Asset().applicationIDDev;
}

// An asset version of "2.1" is returned as it is; an empty one gives the engine's version. The
// engine is asked after Asset() has released the lock.
std::string BuildConstants::ApplicationVersion() {
    std::string version = Asset().applicationVersion;
    return version.empty() ? Engine::Device::SystemInfo::AppVersion() : version;
}

std::int32_t BuildConstants::BundleVersionCode() {
    return Asset().bundleVersionCode;
}
std::string BuildConstants::KeystoreName() {
    return Asset().keystoreName;
}
std::string BuildConstants::StaticUrl() {
    return Asset().staticUrl;
}
std::string BuildConstants::StaticUrlDev() {
    return Asset().staticUrlDev;
}
std::string BuildConstants::BuildFile() {
    return Asset().buildFile;
}
std::string BuildConstants::BuildTime() {
    return Asset().buildTime;
}
std::string BuildConstants::Commit() {
    return Asset().commit;
}

}  // namespace Core::Common
