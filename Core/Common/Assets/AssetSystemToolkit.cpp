/*
 * Rewrites bundle ids through a token table and answers questions about keys, locations and
 * dependencies by walking the asset system's registered locators. The table is one process-wide
 * list: Remap fills it and installs the id hook, Transform applies it to bundle ids, and the
 * dependency search uses its tokens to recognise remote bundles. Lookups go through Locate, while
 * key lists and dependencies need a locator of a known kind, found by dynamic cast. Completion
 * turns a load handle into an awaitable task, and the traces print the same walks as text.
 */
#include "Core/Common/Assets/AssetSystemToolkit.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <set>

#include "Core/Common/Assets/IResourceLocatorDetails.h"
#include "Core/Common/Base/ArgumentException.h"
#include "Core/Common/Device/Constants.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/Catalog.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/CompletionSource.h"

namespace Core::Common {

using Engine::Assets::AssetHandle;
using Engine::Assets::AssetSystem;
using Engine::Assets::IResourceLocator;
using Engine::Assets::ResourceLocation;

namespace {

// Two locations count as one only when all six fields agree; the same id reached through another
// key or locator stays separate.
bool SameLocation(const ResourceLocation& a, const ResourceLocation& b) {
    return a.internalId == b.internalId && a.type == b.type && a.key == b.key && a.guid == b.guid &&
           a.address == b.address && a.locatorId == b.locatorId;
}

bool ContainsLocation(const std::vector<ResourceLocation>& list, const ResourceLocation& location) {
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& item) { return SameLocation(item, location); });
}

// The search resumes behind the inserted value, so a value that contains its own token does not
// loop: with token "{h}" and value "x{h}", "{h}/a" becomes "x{h}/a" and the search goes on from
// index 4.
void ReplaceAll(std::string& text, std::string_view token, std::string_view value) {
    if (token.empty()) return;
    std::size_t at = 0;
    while ((at = text.find(token, at)) != std::string::npos) {
        text.replace(at, token.size(), value);
        at += value.size();
    }
}

// The keys of a locator: a catalog's GUIDs and addresses, or what the locator reports.
std::vector<std::string> KeysOf(const IResourceLocator& locator) {
    std::vector<std::string> keys;
    if (auto* catalog = dynamic_cast<const Engine::Assets::Catalog*>(&locator)) {
        std::set<std::string> seen;
        for (const auto& entry : catalog->Entries()) {
            // An entry may lack a GUID or an address, and several entries may share one; empty
            // texts are skipped and repeats are listed once, in first-seen order.
            for (const std::string* key : {&entry.guid, &entry.address}) {
                if (!key->empty() && seen.insert(*key).second) keys.push_back(*key);
            }
        }
    } else if (auto* details = dynamic_cast<const IResourceLocatorDetails*>(&locator)) {
        keys = details->Keys();
    }
    return keys;
}

// Finds the locator the location came from by its id. Null means that no such locator reports
// dependencies or that it has none for this location, so callers must test the pointer before use.
const std::vector<ResourceLocation>* DependenciesOf(const ResourceLocation& location) {
    for (const auto& locator : AssetSystem::Instance().Locators()) {
        if (!locator || locator->LocatorId() != location.locatorId) continue;
        if (auto* details = dynamic_cast<const IResourceLocatorDetails*>(locator.get()))
            return details->Dependencies(location);
    }
    return nullptr;
}

// True for the two kinds whose keys KeysOf can list; for others its empty result says nothing
// about what the locator holds.
bool IsMapLocator(const IResourceLocator& locator) {
    return dynamic_cast<const Engine::Assets::Catalog*>(&locator) != nullptr ||
           dynamic_cast<const IResourceLocatorDetails*>(&locator) != nullptr;
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// A list rather than a map, because Transform applies the tokens in insertion order. Being a local
// static, it is built on first use, whatever the order of static initialisation.
std::vector<std::pair<std::string, std::string>>& AssetSystemToolkit::Mapping() {
    static std::vector<std::pair<std::string, std::string>> mapping;
    return mapping;
}

const std::vector<std::pair<std::string, std::string>>& AssetSystemToolkit::MAPPING() {
    return Mapping();
}

// The hook stays installed; with an empty table Transform replaces no tokens but still turns
// backslashes in web addresses of bundles.
void AssetSystemToolkit::ResetMapping() {
    Mapping().clear();
}

void AssetSystemToolkit::Remap(const std::string& token, std::string value) {
    if (token.empty()) throw ArgumentException("A remapped token cannot be empty.", "token");
    auto& mapping = Mapping();
    auto it =
        std::find_if(mapping.begin(), mapping.end(), [&](const auto& entry) { return entry.first == token; });
    // An existing token keeps its place in the list, so changing its value does not change the
    // order of replacement.
    if (it != mapping.end()) {
        it->second = std::move(value);
    } else {
        mapping.emplace_back(token, std::move(value));
    }
    // Set again on every remap: an asset-system reset drops the hook.
    AssetSystem::Instance().SetInternalIdTransform(
        [](const ResourceLocation& location) { return Transform(location); });
}

// Each token works on the result of the ones before it. With A mapped to B and then B mapped to C,
// the id "A" ends as "C"; with the two added in the opposite order it ends as "B".
std::string AssetSystemToolkit::Transform(const ResourceLocation& location) {
    std::string id = location.internalId;
    if (location.type != AssetBundleType) return id;
    for (const auto& [token, value] : Mapping()) ReplaceAll(id, token, value);
    // Tested after the replacements, since the scheme may itself come from a token. Other ids,
    // such as local paths, keep their backslashes.
    if (id.starts_with("http://") || id.starts_with("https://"))
        std::replace(id.begin(), id.end(), '\\', '/');
    return id;
}

// The list holds exactly one location, because the search stops at the first locator that
// succeeds.
std::optional<std::vector<ResourceLocation>> AssetSystemToolkit::Locate(const std::string& key,
                                                                        const std::string& type) {
    for (const auto& locator : AssetSystem::Instance().Locators()) {
        ResourceLocation location;
        if (locator && locator->Locate(key, type, location)) return std::vector<ResourceLocation>{location};
    }
    return std::nullopt;
}

// Unlike Locate, this asks every locator for each key, so a key known to two locators contributes
// the dependencies of both. Missing keys are skipped.
std::vector<ResourceLocation> AssetSystemToolkit::LocateDependencies(const std::vector<AssetKey>& keys) {
    std::vector<ResourceLocation> locations;
    for (const auto& key : keys) {
        if (key.IsMissing()) continue;
        for (const auto& locator : AssetSystem::Instance().Locators()) {
            ResourceLocation found;
            if (!locator || !locator->Locate(key.RuntimeKey(), "", found)) continue;
            if (!ContainsLocation(locations, found)) locations.push_back(found);
        }
    }
    return LocateDependencies(locations);
}

// Looks one level deep: dependencies of dependencies are not followed, and the given locations
// themselves are not added.
std::vector<ResourceLocation> AssetSystemToolkit::LocateDependencies(
    const std::vector<ResourceLocation>& locations) {
    std::vector<ResourceLocation> result;
    const auto& mapping = Mapping();
    for (const auto& location : locations) {
        const auto* dependencies = DependenciesOf(location);
        if (!dependencies) continue;
        for (const auto& dependency : *dependencies) {
            // Dependency ids are still untransformed here, so a remote one may show only its token
            // and no scheme yet. Both forms count; a token that is not in the table does not.
            bool remote = dependency.internalId.find("://") != std::string::npos ||
                          std::any_of(mapping.begin(), mapping.end(), [&](const auto& entry) {
                              return dependency.internalId.find(entry.first) != std::string::npos;
                          });
            if (remote && !ContainsLocation(result, dependency)) result.push_back(dependency);
        }
    }
    return result;
}

// Compares with the listed keys instead of calling Locate, so a locator that cannot list its keys
// never matches. The key lists are rebuilt on each call, which makes this costly for large
// catalogs.
bool AssetSystemToolkit::Contains(const std::string& key) {
    for (const auto& locator : AssetSystem::Instance().Locators()) {
        if (!locator) continue;
        auto keys = KeysOf(*locator);
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) return true;
    }
    return false;
}

void AssetSystemToolkit::Release(AssetHandle& handle) {
    AssetSystem::Instance().ReleaseSafe(handle);
}

// A failed load also completes the task normally, with the handle as its result, so the awaiting
// code must check the status itself.
Engine::Tasks::Task<AssetHandle> AssetSystemToolkit::Completion(AssetHandle handle) {
    if (!handle.IsValid() || handle.IsDone()) return Engine::Tasks::FromResult(std::move(handle));
    // Shared with the callback, which keeps the source alive after this function returns and until
    // the load ends.
    auto source = std::make_shared<Engine::Tasks::CompletionSource<AssetHandle>>();
    handle.OnCompleted([source](const AssetHandle& done) { source->TrySetResult(done); });
    return source->Task();
}

std::string AssetSystemToolkit::TraceResourceLocatorsDetailed() {
    if (!Constants::Debug()) return {};
    std::string text = "Trace Locators Detailed\n";
    for (const auto& locator : AssetSystem::Instance().Locators()) {
        if (!locator) continue;
        auto keys = KeysOf(*locator);
        text += fmt::format("{}: {} locations\n", locator->LocatorId(), keys.size());
        if (!IsMapLocator(*locator)) {
            text += "-non map locator";
            continue;
        }
        for (const auto& key : keys) {
            text += fmt::format("-key: {}", key);
            ResourceLocation location;
            if (locator->Locate(key, "", location)) TraceResourceLocation("--", text, &location);
        }
    }
    return text;
}

void AssetSystemToolkit::TraceResourceLocators(std::string_view source, const std::string& guid) {
    if (!Constants::Debug()) return;
    std::string text = fmt::format("Trace Locators: {}\n", source);
    // The text is logged only after the whole walk succeeds; if a locator throws, the partial text
    // is dropped and just the error is logged, so tracing does not fail its caller.
    try {
        for (const auto& locator : AssetSystem::Instance().Locators()) {
            if (!locator) continue;
            ResourceLocation location;
            bool found = locator->Locate(guid, "", location);
            text += fmt::format("{}: {} locations, ref: {}\n", locator->LocatorId(), KeysOf(*locator).size(),
                                Flag(found));
            if (found) TraceResourceLocation("-", text, &location);
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return;
    }
    Engine::Log::Info(text);
}

// Appends to the builder one line for the location and then, depth first, its dependencies, each
// level with one more "-". It does not check the debug flag itself; both tracers above do so
// before calling it. Started with "-", it prints at most 32 levels, as a spacer of 32 characters
// is not expanded further.
void AssetSystemToolkit::TraceResourceLocation(const std::string& spacer, std::string& builder,
                                               const ResourceLocation* location) {
    if (!location) {
        builder += spacer + "null\n";
        return;
    }
    const auto* dependencies = DependenciesOf(*location);
    bool hasDependencies = dependencies && !dependencies->empty();
    builder += fmt::format("{}{}: {} - dependencies: {}\n", spacer, location->internalId, location->key,
                           Flag(hasDependencies));
    // Dependencies that loop back would recurse without end; the trace stops deep down.
    if (dependencies && spacer.size() < 32) {
        for (const auto& dependency : *dependencies)
            TraceResourceLocation(spacer + "-", builder, &dependency);
    }
}

}  // namespace Core::Common
