#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/ExportedContent/ContentCatalog.h"
#include "Game/ExportedContent/ContentConfig.h"

namespace Core::Cache {
class CacheManager;
}
namespace Core::Interface::Content {
class IContentModel;
}
namespace Core::Quorrel {
class Campaign;
class RequestService;
}  // namespace Core::Quorrel

namespace Game::ExportedContent {

// Brings one campaign's content from the content server into the data folder and the asset
// system, and removes it again: its catalog under "{Root}/{type}/{bundle}/{generation}/{version}",
// its bundles in the bundle cache, both recorded in the cache journal with the campaign's time
// to live. Campaigns are kept apart by "{id}:{version}". Main thread only.
class ContentLoader : public Engine::Container::IInjectable,
                      public std::enable_shared_from_this<ContentLoader> {
public:
    using CampaignPtr = std::shared_ptr<Core::Quorrel::Campaign>;
    using Token = Engine::Tasks::CancellationToken;

    static constexpr int CatalogAttempts = 3;
    static constexpr int TimeoutSeconds = 30;

    void Inject(Engine::Container::Injector& injector) override;
    void SetCacheManager(std::shared_ptr<Core::Cache::CacheManager> cache) { _cache = std::move(cache); }
    void SetRequestService(std::shared_ptr<Core::Quorrel::RequestService> requests) {
        _requests = std::move(requests);
    }
    // The time limit of each catalog and bundle file request (tests shorten it).
    void SetTimeout(int seconds) { _timeout = seconds; }

    // "LC" or "EC".
    virtual std::string Type() const = 0;
    // "LoadableContent" or "ExtendedContent".
    virtual std::string Root() const = 0;
    virtual void Track(const std::string& step, const Core::Quorrel::Campaign& campaign) = 0;

    // A type or bundle id that can become one folder name: not empty, at most 255 letters,
    // digits, '_', '-' and '.', and not "." or "..".
    static bool IsPlainName(std::string_view name);
    static std::string Key(const Core::Quorrel::Campaign& campaign);
    std::string CatalogFolder(const Core::Quorrel::Campaign& campaign) const;
    std::string CatalogFile(const Core::Quorrel::Campaign& campaign) const;
    std::string ConfigAddress(const Core::Quorrel::Campaign& campaign) const;

    Engine::Tasks::Task<std::shared_ptr<ContentCatalog>> Load(CampaignPtr campaign, Token token);
    Engine::Tasks::Task<bool> LoadCatalog(CampaignPtr campaign, Token token);
    Engine::Tasks::Task<std::shared_ptr<ContentCatalog>> ReadCatalog(CampaignPtr campaign, Token token);
    Engine::Tasks::Task<bool> LoadBundles(CampaignPtr campaign, std::shared_ptr<ContentCatalog> catalog,
                                          Token token);
    Engine::Tasks::Task<std::shared_ptr<ContentConfig>> LoadConfig(CampaignPtr campaign, Token token);

    void Purge(const Core::Interface::Content::IContentModel& model);
    void Purge(const Core::Quorrel::Campaign& campaign);
    void UnloadBundles(const Core::Quorrel::Campaign& campaign);
    void UnloadLocator(const Core::Quorrel::Campaign& campaign);
    Engine::Tasks::Task<> Erase(CampaignPtr campaign, Token token);

    float GetProgress(const Core::Quorrel::Campaign& campaign) const;
    void SetProgress(const Core::Quorrel::Campaign& campaign, float progress);
    std::shared_ptr<ContentCatalog> Locator(const Core::Quorrel::Campaign& campaign) const;

private:
    std::string Prefix(const Core::Quorrel::Campaign& campaign) const;
    void Info(const Core::Quorrel::Campaign& campaign, const std::string& message) const;
    void Warning(const Core::Quorrel::Campaign& campaign, const std::string& message) const;
    std::vector<Engine::Assets::ResourceLocation> RemoteBundles(const Core::Quorrel::Campaign& campaign,
                                                                const ContentCatalog& catalog,
                                                                std::string_view prefix) const;
    Engine::Tasks::Task<std::string> Download(CampaignPtr campaign,
                                              std::vector<Engine::Assets::ResourceLocation> bundles,
                                              std::shared_ptr<ContentCatalog> catalog, Token token);

    std::shared_ptr<Core::Cache::CacheManager> _cache;
    std::shared_ptr<Core::Quorrel::RequestService> _requests;
    std::map<std::string, std::shared_ptr<ContentCatalog>> _locators;
    std::map<std::string, std::vector<std::string>> _resources;
    std::map<std::string, float> _progress;
    int _timeout = TimeoutSeconds;
};

}  // namespace Game::ExportedContent
