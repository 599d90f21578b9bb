#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Assets/AssetHandle.h"
#include "Engine/Assets/Catalog.h"
#include "Engine/Runtime/MainLoop.h"

namespace Engine::Assets {

// Turns the bytes of a file into an asset object (a texture, a clip, a config text ...).
// Runs on the main thread; throwing fails the load with the exception's text.
using AssetLoader = std::function<std::shared_ptr<void>(const std::vector<std::uint8_t>& bytes,
                                                        const ResourceLocation& location)>;
// Fetches the bytes of an internal id that is not a local file (a remote bundle), on a
// worker thread; returns false with the reason in `error`.
using RemoteFetcher =
    std::function<bool(const std::string& internalId, std::vector<std::uint8_t>& bytes, std::string& error)>;

// The asset catalog: locators asked in registration order, loads by GUID or address,
// shared and reference-counted per key and kind, file reads on worker threads limited
// to a number at once, completions on the main thread.
//
//   auto& assets = AssetSystem::Instance();
//   assets.AddLocator(Catalog::LoadFile("Content/catalog.json"));
//   auto handle = assets.LoadAsync("ui/button", "sprite");
//   handle.OnCompleted([](const AssetHandle& h) { use(h.Result<Texture>()); });
//   ...
//   assets.Release(handle);
class AssetSystem {
public:
    static AssetSystem& Instance();
    AssetSystem();
    ~AssetSystem();
    AssetSystem(const AssetSystem&) = delete;
    AssetSystem& operator=(const AssetSystem&) = delete;

    void AddLocator(std::shared_ptr<IResourceLocator> locator);
    bool RemoveLocator(const std::string& locatorId);
    const std::vector<std::shared_ptr<IResourceLocator>>& Locators() const { return _locators; }
    bool Locate(const std::string& key, const std::string& type, ResourceLocation& out) const;
    bool Exists(const std::string& key, const std::string& type = "") const {
        ResourceLocation ignored;
        return Locate(key, type, ignored);
    }

    // Rewrites internal ids before they are opened (content-server tokens and the like).
    void SetInternalIdTransform(std::function<std::string(const ResourceLocation&)> transform) {
        _transform = std::move(transform);
    }
    void SetRemoteFetcher(RemoteFetcher fetcher) { _fetcher = std::move(fetcher); }
    void RegisterLoader(const std::string& type, AssetLoader loader) { _loaders[type] = std::move(loader); }
    void SetMaxConcurrentReads(int count) { _maxConcurrent = count < 1 ? 1 : count; }

    // Starts (or joins) the load of the asset at `key` of kind `type` ("" = the kind the
    // catalog names). An unknown key fails the handle with "Unknown asset key: {key}".
    AssetHandle LoadAsync(const std::string& key, const std::string& type = "");
    // Releases one reference; the asset is dropped with the last one.
    void Release(AssetHandle& handle);
    // Releases when the handle is valid and holds a result.
    void ReleaseSafe(AssetHandle& handle);

    // Adds the catalog of a bundle folder (its "catalog.json") as a locator.
    bool LoadBundle(const std::string& folder, std::string* error = nullptr);
    bool UnloadBundle(const std::string& folder);

    // Delivers finished reads on the main thread (also subscribed to the loop).
    void Update();
    // Waits for running reads and forgets every load, locator and loader (tests, shutdown).
    void Reset();
    int RunningReads() const;
    std::size_t LiveLoads() const { return _operations.size(); }

private:
    struct Job;
    void Pump();
    void Finish(const std::shared_ptr<LoadOperation>& operation, std::vector<std::uint8_t> bytes,
                std::string error);
    void EnsureSubscribed();

    std::vector<std::shared_ptr<IResourceLocator>> _locators;
    std::map<std::string, AssetLoader> _loaders;
    std::function<std::string(const ResourceLocation&)> _transform;
    RemoteFetcher _fetcher;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<LoadOperation>> _operations;
    std::vector<std::shared_ptr<LoadOperation>> _waiting;
    int _maxConcurrent = 4;

    struct Shared;
    std::shared_ptr<Shared> _shared;
    Engine::Runtime::Subscription _subscription;
};

}  // namespace Engine::Assets
