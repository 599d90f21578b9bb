/*
 * Answers questions about the device by reading replaceable source functions once and caching the
 * results in one mutex-guarded State. Public methods that touch State lock it and then use the
 * helpers below, which fill a missing cache entry on demand. SetSources replaces the functions and
 * clears the caches under one lock, while the attribution and advertising ids are plain stored
 * values that only Reset empties. Network reachability bypasses State and is asked of the engine
 * each time.
 */
#include "Core/Common/Device/Device.h"

#include <sys/utsname.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "Core/Common/Device/BuildConstants.h"
#include "Engine/Device/DeviceIds.h"
#include "Engine/Device/Network.h"
#include "Engine/Text/TextUtil.h"

namespace Core::Common {

using ::Engine::Device::OsVersionInfo;

namespace {

bool IsBlank(const std::optional<std::string>& text) {
    return !text || Engine::Text::IsBlank(*text);
}

struct BuildValues {
    std::string appCode;
    std::string version;
    std::int32_t versionCode = 0;
};

// The source functions run with this non-recursive mutex held, so they must not call Device
// methods that lock it. An unset optional means "not read yet".
struct State {
    std::mutex mutex;
    DeviceSources sources = DeviceSources::Platform();
    std::optional<std::string> userId;
    std::optional<std::string> vendorId;
    std::optional<BuildValues> build;
    std::optional<OsVersionInfo> os;
    std::string attributionId;
    std::string advertId;
};

State& Shared() {
    static State state;
    return state;
}

// The caller must hold the mutex. The values are gathered in a local first, so if BuildConstants
// throws, nothing is cached and the next call tries again. Once cached, a later
// BuildConstants::SetResourceLoader has no effect here until SetSources or Reset clears the copy.
const BuildValues& Build(State& state) {
    if (!state.build) {
        BuildValues values;
        values.appCode = BuildConstants::ApplicationCode();
        values.version = BuildConstants::ApplicationVersion();
        values.versionCode = BuildConstants::BundleVersionCode();
        state.build = std::move(values);
    }
    return *state.build;
}

// The caller must hold the mutex. This is separate from UserID() so that VendorID() can use it
// while already holding the lock; calling UserID() there would lock the same mutex twice.
std::string ReadUserId(State& state) {
    if (IsBlank(state.userId)) state.userId = state.sources.deviceUniqueIdentifier();
    return *state.userId;
}

// Returns a copy, so callers can use the fields after the lock is released.
OsVersionInfo Os() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    if (!state.os) state.os = state.sources.osVersion();
    return *state.os;
}

}  // namespace

DeviceSources DeviceSources::Platform() {
    DeviceSources sources;
    sources.telephonyDeviceId = [] { return std::optional<std::string>(); };
    sources.secureAndroidId = [] { return std::optional<std::string>(); };
    sources.deviceUniqueIdentifier = [] { return Engine::Device::DeviceIds::Shared()->UserId(); };
    sources.osVersion = [] {
        OsVersionInfo os;
        utsname name{};
        // If uname fails, os keeps its default field values. The fields not set here keep their
        // defaults on success too.
        if (uname(&name) == 0) {
            os.baseOs = name.sysname;
            os.release = name.release;
            os.incremental = name.version;
        }
        return os;
    };
    return sources;
}

void Device::SetSources(DeviceSources sources) {
    // The gaps are filled before the lock is taken, so every function in the stored sources is
    // callable and the readers need no check for an empty one. SetSources({}) therefore restores
    // the platform's full set.
    DeviceSources platform = DeviceSources::Platform();
    if (!sources.telephonyDeviceId) sources.telephonyDeviceId = std::move(platform.telephonyDeviceId);
    if (!sources.secureAndroidId) sources.secureAndroidId = std::move(platform.secureAndroidId);
    if (!sources.deviceUniqueIdentifier)
        sources.deviceUniqueIdentifier = std::move(platform.deviceUniqueIdentifier);
    if (!sources.osVersion) sources.osVersion = std::move(platform.osVersion);

    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.sources = std::move(sources);
    state.userId.reset();
    state.vendorId.reset();
    state.build.reset();
    state.os.reset();
}

void Device::Reset() {
    // This must come before the lock below, because SetSources takes the same mutex itself.
    SetSources({});
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.attributionId.clear();
    state.advertId.clear();
}

std::string Device::AppCode() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return Build(state).appCode;
}

std::string Device::Version() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return Build(state).version;
}

std::int32_t Device::VersionCode() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return Build(state).versionCode;
}

std::string Device::UserID() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return ReadUserId(state);
}

// Tries the sources in order and caches the first value that is not blank. If the telephony query
// throws, the secure setting gives nullopt and the user id is "u1", the result is "u1", and it is
// cached as both the user id and the vendor id. The platform's own sources give nullopt for the
// first two, so there the vendor id equals the user id.
std::string Device::VendorID() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    if (!IsBlank(state.vendorId)) return *state.vendorId;

    std::optional<std::string> id;
    try {
        id = state.sources.telephonyDeviceId();
    } catch (...) {
        id.reset();  // a refused or failed query is no value
    }
    // Outside the try block on purpose of the contract: a throw here leaves vendorId unset and
    // releases the lock, so the next call starts again from the telephony query.
    if (IsBlank(id)) id = state.sources.secureAndroidId();
    if (IsBlank(id)) id = ReadUserId(state);
    state.vendorId = std::move(id);
    return *state.vendorId;
}

std::string Device::AttributionID() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.attributionId;
}

void Device::SetAttributionID(std::string id) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.attributionId = std::move(id);
}

std::string Device::AdvertID() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.advertId;
}

void Device::SetAdvertID(std::string id) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.advertId = std::move(id);
}

bool Device::IsNetworkReachable() {
    return Engine::Device::Network::IsReachable();
}

// Each of these getters copies the whole cached OsVersionInfo through Os() and returns one field,
// so the source is queried on the first call and again only after the cache is cleared.
std::string Device::DeviceInfo::BASE_OS() {
    return Os().baseOs;
}
std::string Device::DeviceInfo::CODENAME() {
    return Os().codename;
}
std::string Device::DeviceInfo::INCREMENTAL() {
    return Os().incremental;
}
int Device::DeviceInfo::PREVIEW_SDK_INT() {
    return Os().previewSdkInt;
}
std::string Device::DeviceInfo::RELEASE() {
    return Os().release;
}
std::string Device::DeviceInfo::SDK() {
    return Os().sdk;
}
int Device::DeviceInfo::SDK_INT() {
    return Os().sdkInt;
}
std::string Device::DeviceInfo::SECURITY_PATCH() {
    return Os().securityPatch;
}

std::string Device::DeviceInfo::OS() {
    // One copy supplies both fields, so a SetSources call on another thread cannot mix two sources
    // in the text. Release "14" with SDK 34 gives "Android 14 (34)".
    const OsVersionInfo os = Os();
    return fmt::format("Android {} ({})", os.release, os.sdkInt);
}

}  // namespace Core::Common
