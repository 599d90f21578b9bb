/*
 * Downloads a campaign's catalog and bundles to disk, reads its config back from them, and later
 * unloads or purges them. Load runs LoadCatalog, ReadCatalog and LoadBundles in that order and
 * yields the catalog, or null on failure. ReadCatalog puts the parsed catalog in _locators, where
 * LoadConfig, Purge and UnloadLocator look it up, so LoadConfig needs a finished Load first.
 * Expected failures are logged and returned as null or false, while cancellation leaves as an
 * exception. Each coroutine holds a shared pointer to the loader, so the loader must itself be
 * owned by one.
 */
#include "Game/ExportedContent/ContentLoader.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "Core/Cache/BundleEntry.h"
#include "Core/Cache/CacheManager.h"
#include "Core/Cache/DirectoryEntry.h"
#include "Core/Common/Assets/AssetSystemToolkit.h"
#include "Core/Interface/Content/IContentModel.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonConverters.h"
#include "Core/Persistence/Persistence.h"
#include "Core/Quorrel/Campaign.h"
#include "Core/Quorrel/Request.h"
#include "Core/Quorrel/RequestService.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Container/Injector.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Device/Network.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Game/ExportedContent/BundleCache.h"

namespace Game::ExportedContent {

using Core::Persistence::Persistence;
using Engine::Tasks::Task;

namespace {

// A config asset is a polymorphic document: its "__type" names a registered config class.
struct ConfigDocument {
    std::shared_ptr<ContentConfig> Config;
    template <class V>
    void Describe(V& v) {
        v("Config", Config, Core::Json::Polymorph);
    }
};

// A campaign without distribution data gets 0. The result goes into the journal entries for the
// catalog folder and for each bundle.
std::int64_t TimeToLive(const Core::Quorrel::Campaign& campaign) {
    return campaign.Distribution() ? campaign.Distribution()->TTL() : 0;
}

}  // namespace

// Both services may be null. Without the cache manager nothing is journaled or purged; without the
// request service a load succeeds only if its catalog and bundles are already on disk.
void ContentLoader::Inject(Engine::Container::Injector& injector) {
    _cache = injector.TryGet<Core::Cache::CacheManager>();
    _requests = injector.TryGet<Core::Quorrel::RequestService>();
}

bool ContentLoader::IsPlainName(std::string_view name) {
    // Letters, digits, '_', '-' and '.' only: the same folder name on every file system.
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
    // An empty name, "." and ".." all pass the character test above, so refusing them rests on
    // IsInsidePath.
    return plain && name.size() <= 255 && ContentCatalog::IsInsidePath(name);
}

// Indexes _locators, _resources and _progress. Id "spring" at version 3 gives "spring:3", so two
// versions of one campaign are held side by side; a missing id counts as an empty string.
std::string ContentLoader::Key(const Core::Quorrel::Campaign& campaign) {
    return fmt::format("{}:{}", campaign.ID().value_or(""), campaign.Version());
}

// Root "LoadableContent", type "Event", bundle "spring", generation 2 and version 5 give
// "LoadableContent/Event/spring/2/5". The same string is the journal key that Purge and Erase use,
// so both sides must build it here.
std::string ContentLoader::CatalogFolder(const Core::Quorrel::Campaign& campaign) const {
    return fmt::format("{}/{}/{}/{}/{}", Root(), campaign.Type().value_or(""),
                       campaign.Content().value_or(""), campaign.Generation(), campaign.Version());
}

std::string ContentLoader::CatalogFile(const Core::Quorrel::Campaign& campaign) const {
    return CatalogFolder(campaign) + "/catalog.json";
}

// The key under which the catalog lists the config. Type "Event" and bundle "spring" under root
// "LoadableContent" give
// "Assets/RemoteAssets/LoadableContent/Event/spring/Configs/EventConfig.asset"; generation and
// version play no part.
std::string ContentLoader::ConfigAddress(const Core::Quorrel::Campaign& campaign) const {
    const auto type = campaign.Type().value_or("");
    return "Assets/RemoteAssets/" + Root() + "/" + type + "/" + campaign.Content().value_or("") +
           "/Configs/" + type + "Config.asset";
}

std::string ContentLoader::Prefix(const Core::Quorrel::Campaign& campaign) const {
    return fmt::format("[{0}] {1} (v{2}) - ", Type(), campaign.ID().value_or(""), campaign.Version());
}

void ContentLoader::Info(const Core::Quorrel::Campaign& campaign, const std::string& message) const {
    Engine::Log::Info(Prefix(campaign) + message);
}

void ContentLoader::Warning(const Core::Quorrel::Campaign& campaign, const std::string& message) const {
    Engine::Log::Warning(Prefix(campaign) + message);
}

// The names are checked before any path is built from them. The catalog is returned only once its
// bundles are on disk too, so a caller that gets one can go on to LoadConfig.
Task<std::shared_ptr<ContentCatalog>> ContentLoader::Load(CampaignPtr campaign, Token token) {
    auto self = shared_from_this();
    if (!IsPlainName(campaign->Type().value_or("")) || !IsPlainName(campaign->Content().value_or(""))) {
        self->Warning(*campaign, "Loading refused: the type or bundle id is no plain name!");
        co_return nullptr;
    }
    std::shared_ptr<ContentCatalog> catalog;
    // ReadCatalog deletes a file it can't parse, so the next pass finds none and downloads it
    // again. A damaged local copy is thus replaced, and after three unreadable catalogs the load
    // gives up. A failed download ends the loop at once.
    for (int attempt = 0; attempt < CatalogAttempts && !catalog; ++attempt) {
        const bool present = co_await self->LoadCatalog(campaign, token);
        if (!present) co_return nullptr;
        catalog = co_await self->ReadCatalog(campaign, token);
    }
    if (!catalog) co_return nullptr;
    const bool loaded = co_await self->LoadBundles(campaign, catalog, token);
    co_return loaded ? catalog : nullptr;
}

// True means that a catalog file is on disk, not that it can be parsed; ReadCatalog finds that
// out.
Task<bool> ContentLoader::LoadCatalog(CampaignPtr campaign, Token token) {
    auto self = shared_from_this();
    const auto file = self->CatalogFile(*campaign);
    // An existing file is used without asking the server. Generation and version are part of its
    // path, so a new version of the campaign misses here and is downloaded.
    if (Persistence::Exists(file)) {
        self->Info(*campaign, "Catalog loading skipped: local catalog exists!");
        self->Track("catalog_loading_skipped", *campaign);
        co_return true;
    }
    if (!Engine::Device::Network::IsReachable()) {
        self->Info(*campaign, "Catalog loading skipped: network is NOT reachable!");
        self->Track("catalog_not_reachable", *campaign);
        co_return false;
    }
    self->Info(*campaign, "Catalog loading started: network is reachable");
    self->Track("catalog_loading_started", *campaign);
    Engine::Net::HttpResult result;
    try {
        // Thrown inside the try so that a missing service takes the same logged and tracked
        // failure path as a failed request.
        if (!self->_requests) throw std::runtime_error("no request service");
        auto request = self->_requests->Create(campaign->URL().value_or(""));
        request->Timeout(self->_timeout);
        auto send = request->Execute(true);
        result = co_await send;
    } catch (const Engine::Tasks::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        self->Warning(*campaign, "Catalog loading failure: exception!");
        Engine::Log::Error(error.what());
        self->Track("catalog_loading_failure", *campaign);
        co_return false;
    }
    // The request may finish after the campaign was cancelled; stopping here keeps its result from
    // being saved and journaled.
    token.ThrowIfCancellationRequested();
    if (!Core::Quorrel::Request::Succeeded(result)) {
        self->Warning(*campaign,
                      fmt::format("Catalog loading failure: {}",
                                  result.error.empty() ? std::to_string(result.statusCode) : result.error));
        self->Track("catalog_loading_failure", *campaign);
        co_return false;
    }
    self->Info(*campaign, "Catalog loading success");
    self->Track("catalog_loading_success", *campaign);
    if (!Persistence::Save(file, result.text)) {
        self->Warning(*campaign, "Catalog loading failure: the catalog could not be saved");
        co_return false;
    }
    // Journaled only after the save succeeded, so a failed save leaves no entry. The entry covers
    // the whole version folder, not just the catalog file.
    if (self->_cache)
        self->_cache->Cache(std::make_shared<Core::Cache::DirectoryEntry>(self->CatalogFolder(*campaign),
                                                                          TimeToLive(*campaign)));
    co_return true;
}

// Parses the saved catalog and makes it the one held for this campaign version. It never uses the
// network, which lets Erase call it as well.
Task<std::shared_ptr<ContentCatalog>> ContentLoader::ReadCatalog(CampaignPtr campaign, Token token) {
    auto self = shared_from_this();
    const auto file = self->CatalogFile(*campaign);
    if (!Persistence::Exists(file)) {
        self->Info(*campaign, "Catalog reading failure: catalog doesn't exist");
        self->Track("catalog_reading_failure", *campaign);
        co_return nullptr;
    }
    self->Info(*campaign, "Catalog reading started");
    self->Track("catalog_reading_started", *campaign);
    auto read = Persistence::LoadAsync(file);
    auto text = co_await read;
    token.ThrowIfCancellationRequested();
    // Stays as the reported reason when the file can't be read at all; Parse gets the variable to
    // put its own message in.
    std::string error = "Failed";
    std::shared_ptr<ContentCatalog> catalog;
    if (text)
        catalog = ContentCatalog::Parse(self->Type() + ":" + Key(*campaign), self->Type(), *text, error);
    if (!catalog) {
        self->Warning(*campaign, fmt::format("Catalog reading failure: {}", error.substr(0, 256)));
        self->Track("catalog_reading_failure", *campaign);
        // Deleting the file is what lets the retry in Load work: LoadCatalog would otherwise find
        // it and skip the download each time.
        Persistence::Delete(file, false);
        co_return nullptr;
    }
    self->Info(*campaign, "Catalog reading success");
    self->Track("catalog_reading_success", *campaign);
    // Stored only after a successful parse, so a catalog found in _locators is never null.
    self->_locators[Key(*campaign)] = catalog;
    co_return catalog;
}

// Collects the dependencies of the campaign's locations whose internal id starts with the prefix,
// in the order first met. If one asset needs bundles a and b and another needs a and c, the result
// is a, b, c.
std::vector<Engine::Assets::ResourceLocation> ContentLoader::RemoteBundles(
    const Core::Quorrel::Campaign& campaign, const ContentCatalog& catalog, std::string_view prefix) const {
    std::vector<Engine::Assets::ResourceLocation> bundles;
    for (const auto& location : catalog.Locations(campaign.Content().value_or(""))) {
        const auto* dependencies = catalog.Dependencies(location);
        if (!dependencies) continue;
        for (const auto& dependency : *dependencies) {
            if (!dependency.internalId.starts_with(prefix)) continue;
            const bool seen = std::any_of(bundles.begin(), bundles.end(),
                                          [&](const auto& held) { return held.key == dependency.key; });
            if (!seen) bundles.push_back(dependency);
        }
    }
    return bundles;
}

// Returns an empty string on success and the reason for the failure otherwise. Bundles finished
// before a failure stay marked complete, so a later attempt skips them.
Task<std::string> ContentLoader::Download(CampaignPtr campaign,
                                          std::vector<Engine::Assets::ResourceLocation> bundles,
                                          std::shared_ptr<ContentCatalog> catalog, Token token) {
    auto self = shared_from_this();
    std::size_t total = 0;
    std::size_t done = 0;
    // Counts the files still to fetch, as the denominator for progress. Cached bundles are left
    // out, so the bar measures this download and not the whole content.
    for (const auto& bundle : bundles) {
        const auto* entry = catalog->Bundle(bundle.key);
        if (entry && !BundleCache::IsCached(entry->key, entry->hash)) total += entry->files.size();
    }
    for (const auto& bundle : bundles) {
        const auto* entry = catalog->Bundle(bundle.key);
        // A dependency without a bundle entry has no hash or file list to download by. LoadBundles
        // relies on this return when it later uses the entries without a null check.
        if (!entry) co_return "missing bundle " + bundle.key;
        if (BundleCache::IsCached(entry->key, entry->hash)) continue;
        const auto folder = BundleCache::Folder(entry->key, entry->hash);
        if (folder.empty()) co_return "unsafe bundle " + entry->key;
        const auto address = Core::Common::AssetSystemToolkit::Transform(bundle);
        // A leading "$" means that the server placeholder in the address was not replaced, so
        // there is no host to ask.
        if (address.starts_with("$")) co_return "no content server";
        if (!self->_requests) co_return "no request service";
        for (const auto& file : entry->files) {
            auto request = self->_requests->Create(fmt::format("{}/{}", address, file));
            request->Timeout(self->_timeout);
            auto send = request->Execute(false);
            auto result = co_await send;
            token.ThrowIfCancellationRequested();
            if (!Core::Quorrel::Request::Succeeded(result))
                co_return result.error.empty() ? fmt::format("HTTP {}", result.statusCode) : result.error;
            // Each file is written as soon as it arrives, so the folder holds a partial bundle
            // until the loop ends.
            if (!Persistence::Save(fmt::format("{}/{}", folder, file), result.text))
                co_return "could not save " + file;
            ++done;
            // With bundles of 3 and 1 files to fetch, total is 4 and progress reads 0.75 once the
            // first bundle is done.
            self->SetProgress(*campaign, total ? static_cast<float>(done) / static_cast<float>(total) : 1.f);
        }
        // Must come after the last file is saved. Marking earlier would let an interrupted
        // download pass as a complete bundle on the next run.
        BundleCache::MarkComplete(entry->key, entry->hash);
    }
    // Covers the case where every bundle was cached and the loop above reported nothing.
    self->SetProgress(*campaign, 1.f);
    co_return std::string();
}

// Makes sure that the campaign's remote bundles are on disk, then journals them. False means that
// at least one is missing, and Load then returns null.
Task<bool> ContentLoader::LoadBundles(CampaignPtr campaign, std::shared_ptr<ContentCatalog> catalog,
                                      Token token) {
    auto self = shared_from_this();
    self->Info(*campaign, "Bundles loading started");
    self->Track("bundles_loading_started", *campaign);
    // A catalog that lists nothing for this bundle id counts as success, since there is nothing to
    // fetch.
    if (catalog->Locations(campaign->Content().value_or("")).empty()) {
        self->Warning(*campaign, "Bundles loading success: NO LOCATIONS!");
        self->Track("bundles_loading_skipped", *campaign);
        co_return true;
    }
    const auto bundles = self->RemoteBundles(*campaign, *catalog, "$CDN_" + self->Type() + "$");
    // Affects only the wording of logs and tracking steps; Download makes its own check of what is
    // cached. One bundle whose journal hash differs from the catalog's, or that has no journal
    // entry, turns "reading" into "loading". With no remote bundles it stays true.
    bool fromCache = true;
    for (const auto& bundle : bundles) {
        const auto* entry = catalog->Bundle(bundle.key);
        auto journal = self->_cache ? self->_cache->Get<Core::Cache::BundleEntry>(bundle.key) : nullptr;
        if (!entry || !journal || journal->Hash != entry->hash) fromCache = false;
    }
    const std::string word = fromCache ? "reading" : "loading";
    std::string error;
    try {
        auto download = self->Download(campaign, bundles, catalog, token);
        error = co_await download;
    } catch (const Engine::Tasks::OperationCanceledException&) {
        throw;
    } catch (const std::exception& failure) {
        self->Warning(*campaign, fmt::format("Bundles loading failure: {}", "Failed"));
        Engine::Log::Error(failure.what());
        self->Track("bundles_loading_failure", *campaign);
        co_return false;
    }
    if (!error.empty()) {
        self->Warning(*campaign, fmt::format("Bundles {} failure: {}", word, error.substr(0, 256)));
        self->Track("bundles_" + word + "_failure", *campaign);
        co_return false;
    }
    std::vector<std::string> folders;
    // Cached bundles are journaled again as well, with this campaign's time to live and version.
    // Each entry is non-null here because Download has already failed on a missing one.
    for (const auto& bundle : bundles) {
        const auto* entry = catalog->Bundle(bundle.key);
        if (self->_cache)
            self->_cache->Cache(std::make_shared<Core::Cache::BundleEntry>(
                bundle.key, TimeToLive(*campaign), fmt::format("{} [{}]", bundle.key, campaign->Version()),
                entry->hash));
        folders.push_back(BundleCache::Folder(entry->key, entry->hash));
    }
    self->Info(*campaign,
               fmt::format("Bundles {} success. From cache: {}", word, word == "reading" ? "True" : "False"));
    self->Track("bundles_" + word + "_success", *campaign);
    self->_resources[Key(*campaign)] = std::move(folders);
    co_return true;
}

// Finds the config through the held catalog and reads it from a cached bundle folder, without any
// download. Null covers an unknown address, a bundle that isn't cached, unreadable text and an
// unregistered class.
Task<std::shared_ptr<ContentConfig>> ContentLoader::LoadConfig(CampaignPtr campaign, Token token) {
    auto self = shared_from_this();
    self->Track("config_loading_started", *campaign);
    self->Info(*campaign, "Config loading started");
    const auto address = self->ConfigAddress(*campaign);
    std::string status = "Failed";
    std::shared_ptr<ContentConfig> config;
    try {
        auto found = self->_locators.find(Key(*campaign));
        Engine::Assets::ResourceLocation location;
        std::optional<std::string> text;
        if (found != self->_locators.end() && found->second->Locate(address, "", location)) {
            // The file lives in the first downloaded bundle the config depends on.
            if (const auto* dependencies = found->second->Dependencies(location)) {
                for (const auto& dependency : *dependencies) {
                    const auto* entry = found->second->Bundle(dependency.key);
                    if (!entry || !BundleCache::IsCached(entry->key, entry->hash)) continue;
                    auto read = Persistence::LoadAsync(BundleCache::Folder(entry->key, entry->hash) + "/" +
                                                       location.internalId);
                    text = co_await read;
                    // Nothing from the catalog lookup is used after the wait above, during which
                    // UnloadLocator may have erased the entry that found points to.
                    break;
                }
            }
        } else {
            status = "Unknown asset key: " + address;
        }
        token.ThrowIfCancellationRequested();
        if (text) {
            // The asset is a bare object, so it is wrapped to become the one field that
            // ConfigDocument describes: {"__type":"X"} turns into {"Config":{"__type":"X"}}.
            auto document = Core::Json::Json::Deserialize<ConfigDocument>("{\"Config\":" + *text + "}");
            config = document.Config;
            if (!config) status = "the config names no known class";
        }
    } catch (const Engine::Tasks::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        self->Warning(*campaign, fmt::format("Config loading failure: {}", status));
        Engine::Log::Error(std::string(error.what()).substr(0, 512));
        co_return nullptr;
    }
    if (!config) {
        self->Warning(*campaign, fmt::format("Config loading failure: {}", status.substr(0, 256)));
        self->Track("config_loading_failure", *campaign);
        co_return nullptr;
    }
    self->Info(*campaign, "Config loading success");
    self->Track("config_loading_success", *campaign);
    co_return config;
}

// Releases what is held in memory in every case, but deletes from disk only for some models. The
// disk purge comes first because it needs the catalog that UnloadLocator drops.
void ContentLoader::Purge(const Core::Interface::Content::IContentModel& model) {
    const auto& campaign = model.Campaign();
    if (!campaign) return;
    // A completed model that is eternal keeps its files, and so does one that failed to initialize
    // without being archaic or completed; the next load can then use them.
    if (model.IsArchaic() || (model.IsCompleted() && !model.IsEternal())) Purge(*campaign);
    UnloadBundles(*campaign);
    UnloadLocator(*campaign);
}

// Bundle keys come from the held catalog. If it isn't held, only the catalog folder is purged.
void ContentLoader::Purge(const Core::Quorrel::Campaign& campaign) {
    Info(campaign, "Purge cache!");
    if (!_cache) return;
    auto found = _locators.find(Key(campaign));
    if (found != _locators.end()) {
        for (const auto& bundle : RemoteBundles(campaign, *found->second, "$CDN")) _cache->Purge(bundle.key);
    }
    _cache->Purge(CatalogFolder(campaign));
}

void ContentLoader::UnloadBundles(const Core::Quorrel::Campaign& campaign) {
    Info(campaign, "Unload Bundles!");
    _resources.erase(Key(campaign));
}

// Calling this twice is harmless: the second call finds no entry and returns. ContentManager
// relies on it to undo its AddLocator after a failed load.
void ContentLoader::UnloadLocator(const Core::Quorrel::Campaign& campaign) {
    Info(campaign, "Unload Locator!");
    auto found = _locators.find(Key(campaign));
    if (found == _locators.end()) return;
    // The locator id is read through the map entry, so the removal has to come before the erase.
    Engine::Assets::AssetSystem::Instance().RemoveLocator(found->second->LocatorId());
    _locators.erase(found);
}

// Removes a campaign's content without loading it first. It reads the catalog from disk, because
// the bundles to purge are named there and a campaign that was never loaded has none in _locators.
Task<> ContentLoader::Erase(CampaignPtr campaign, Token token) {
    auto self = shared_from_this();
    self->Info(*campaign, "Erase cache!");
    if (!IsPlainName(campaign->Type().value_or("")) || !IsPlainName(campaign->Content().value_or(""))) {
        self->Warning(*campaign, "Erase refused: the type or bundle id is no plain name!");
        co_return;
    }
    std::shared_ptr<ContentCatalog> catalog;
    for (int attempt = 0; attempt < CatalogAttempts && !catalog; ++attempt)
        catalog = co_await self->ReadCatalog(campaign, token);
    if (!catalog) {
        self->Info(*campaign, "Erase cache! Locator not found!");
        co_return;
    }
    if (catalog->Locations(campaign->Content().value_or("")).empty()) {
        self->Info(*campaign, "Erase cache! NO LOCATIONS!");
    } else if (self->_cache) {
        for (const auto& bundle : self->RemoteBundles(*campaign, *catalog, "$CDN_" + self->Type() + "$"))
            self->_cache->Purge(bundle.key);
    }
    // Last, since the catalog in this folder is the list of bundles to purge. The path carries
    // generation and version, so folders of other versions stay.
    if (self->_cache) self->_cache->Purge(self->CatalogFolder(*campaign));
}

// A fraction from 0 to 1 that covers bundle files alone, not the catalog or the config. It is 0
// until Download first reports for this version.
float ContentLoader::GetProgress(const Core::Quorrel::Campaign& campaign) const {
    auto found = _progress.find(Key(campaign));
    return found == _progress.end() ? 0.f : found->second;
}

void ContentLoader::SetProgress(const Core::Quorrel::Campaign& campaign, float progress) {
    _progress[Key(campaign)] = progress;
}

// Null until ReadCatalog has succeeded for this version, and again after UnloadLocator.
std::shared_ptr<ContentCatalog> ContentLoader::Locator(const Core::Quorrel::Campaign& campaign) const {
    auto found = _locators.find(Key(campaign));
    return found == _locators.end() ? nullptr : found->second;
}

}  // namespace Game::ExportedContent
