#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Common/AssetReferences/AssetKey.h"
#include "Engine/Assets/AssetHandle.h"
#include "Engine/Assets/ResourceLocation.h"
#include "Engine/Tasks/Task.h"

namespace Core::Common {

enum class AssetSystemPlayMode { Fast = 0, Virtual = 1, Packed = 2, Runtime = 3 };

// Static operations over the asset system: location ids rewritten through a table of
// replaceable tokens (how content-server addresses reach remote bundles), key lookups in
// the registered locators, the remote dependencies of keys and locations, safe release and
// diagnostic traces. Main thread only.
class AssetSystemToolkit {
public:
    AssetSystemToolkit() = delete;

    // The resource type of bundle locations, the only ones whose ids Transform rewrites.
    static constexpr std::string_view AssetBundleType = "bundle";

    static AssetSystemPlayMode PlayMode() { return AssetSystemPlayMode::Runtime; }

    // Sets the replacement of a token (an earlier one is replaced in place) and installs
    // Transform as the asset system's location-id hook. An empty token is refused
    // (Core::Common::ArgumentException): it would match everywhere.
    static void Remap(const std::string& token, std::string value);
    // The tokens and their replacements in insertion order.
    static const std::vector<std::pair<std::string, std::string>>& MAPPING();
    // Forgets every token (tests).
    static void ResetMapping();

    // The id under which the asset system fetches the location: for bundle locations every
    // token replaced, and "\" turned into "/" when the result is an http(s) address.
    static std::string Transform(const Engine::Assets::ResourceLocation& location);

    // The locations of the key as `type` ("" any) from the first locator that has it;
    // nullopt when none does.
    static std::optional<std::vector<Engine::Assets::ResourceLocation>> Locate(const std::string& key,
                                                                               const std::string& type);
    // The remote bundles the keys depend on, each once, in first-seen order.
    static std::vector<Engine::Assets::ResourceLocation> LocateDependencies(
        const std::vector<AssetKey>& keys);
    static std::vector<Engine::Assets::ResourceLocation> LocateDependencies(
        const std::vector<Engine::Assets::ResourceLocation>& locations);
    // Whether some locator's keys contain the key.
    static bool Contains(const std::string& key);

    // Releases a valid handle that holds a result; otherwise does nothing.
    static void Release(Engine::Assets::AssetHandle& handle);
    // A task that completes with the handle when its load has ended (at once when it has,
    // or when the handle is not valid).
    static Engine::Tasks::Task<Engine::Assets::AssetHandle> Completion(Engine::Assets::AssetHandle handle);

    // Diagnostic traces, written only while Constants::Debug() is on.
    static std::string TraceResourceLocatorsDetailed();
    static void TraceResourceLocators(std::string_view source, const std::string& guid);
    static void TraceResourceLocation(const std::string& spacer, std::string& builder,
                                      const Engine::Assets::ResourceLocation* location);

private:
    static std::vector<std::pair<std::string, std::string>>& Mapping();
};

}  // namespace Core::Common
