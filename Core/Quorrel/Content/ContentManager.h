#pragma once

// STAND-IN until the live-ops content subsystem lands: a content manager that does what the
// live-ops client relies on (Update on every installed manifest, completion announced with
// "ContentEvent.COMPLETED") and no more. Content is not downloaded; a model is only a record
// of its campaign. The real managers replace this module.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/ManifestEventSignal.h"
#include "Core/Interface/Content/ContentEvent.h"
#include "Core/Interface/Content/IContentModel.h"
#include "Core/Persistence/Persistence.h"
#include "Core/Quorrel/Campaign.h"
#include "Core/Quorrel/QuorrelManager.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/Injector.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Log/Log.h"

namespace Core::Quorrel::Content {

using Core::Interface::Content::ContentEvent;
using Core::Interface::Content::ContentStatus;
using Core::Interface::Content::IContentModel;

// The content model of one campaign (stand-in).
class CampaignContentModel final : public IContentModel {
public:
    explicit CampaignContentModel(std::shared_ptr<Core::Quorrel::Campaign> campaign) {
        SetCampaign(std::move(campaign));
    }

    const std::string& ID() const override { return _id; }
    const std::string& Type() const override { return _type; }
    std::int32_t Version() const override { return _campaign->Version(); }
    bool IsCompleted() const override { return _status != ContentStatus::Unknown; }
    ContentStatus Status() const override { return _status; }
    int Mutex() const override { return _mutex; }
    void SetMutex(int mutex) override { _mutex = mutex; }
    const std::string& Content() const override { return _content; }
    std::int32_t Generation() const override { return _campaign->Generation(); }
    const Core::Quorrel::Distribution* Distribution() const override {
        return _campaign->Distribution() ? &*_campaign->Distribution() : nullptr;
    }
    std::int64_t Countdown() const override { return 0; }
    bool IsExpired() const override { return false; }
    bool IsEternal() const override { return false; }
    bool IsArchaic() const override { return false; }
    bool IsDispose() const override { return false; }
    bool IsActivated() const override { return true; }
    Engine::Tasks::Task<> Initiation() const override { return Engine::Tasks::CompletedTask(); }
    Engine::Tasks::Task<> Completion() const override { return Engine::Tasks::CompletedTask(); }
    Engine::Tasks::Task<bool> Initialize() override { return Engine::Tasks::FromResult(true); }
    bool Validate(std::shared_ptr<Core::Quorrel::Campaign> campaign) override {
        SetCampaign(std::move(campaign));
        return false;
    }
    void Complete(ContentStatus status) override { (void)CompleteOnce(status); }
    void Destroy() override {}
    Engine::Tasks::Task<> Dispose() override { return Engine::Tasks::CompletedTask(); }

    const std::shared_ptr<Core::Quorrel::Campaign>& Campaign() const override { return _campaign; }
    void SetCampaign(std::shared_ptr<Core::Quorrel::Campaign> campaign) {
        _campaign = std::move(campaign);
        _id = _campaign->ID().value_or("");
        _type = _campaign->Type().value_or("");
        _content = _campaign->Content().value_or("");
    }
    // Runs once: false when the model had completed already.
    bool CompleteOnce(ContentStatus status) {
        if (IsCompleted() || status == ContentStatus::Unknown) return false;
        _status = status;
        return true;
    }

private:
    std::shared_ptr<Core::Quorrel::Campaign> _campaign;
    std::string _id;
    std::string _type;
    std::string _content;
    ContentStatus _status = ContentStatus::Unknown;
    int _mutex = 0;
};

// One content manager per campaign kind: loadable ("LC") or extended ("EC") campaigns.
class ContentManager : public Engine::Container::IInjectable,
                       public Core::Events::HandlesEvents<ContentManager> {
public:
    enum class Kind { Loadable, Extended };
    // Content type -> the content generation this build supports for it.
    using Generations = std::map<std::string, std::int32_t, std::less<>>;

    ContentManager(Kind kind, Generations generations) : _kind(kind), _generations(std::move(generations)) {}

    void Inject(Engine::Container::Injector& injector) override {
        _dispatcher = injector.Get<Core::Events::EventDispatcher>();
        _quorrel = injector.Get<Core::Quorrel::QuorrelManager>();
    }
    void SetDispatcher(std::shared_ptr<Core::Events::EventDispatcher> dispatcher) {
        _dispatcher = std::move(dispatcher);
    }
    void SetQuorrel(std::shared_ptr<Core::Quorrel::QuorrelManager> quorrel) { _quorrel = std::move(quorrel); }

    static void DeclareHandlers(Core::Events::HandlerTable<ContentManager>& table) {
        table.On(Core::Events::ManifestEventSignal::UPDATE, &ContentManager::Update);
    }

    // "LC" or "EC": the folder of the kind's downloaded content in the data folder.
    std::string Folder() const { return _kind == Kind::Loadable ? "LC" : "EC"; }

    // Every campaign of the installed manifest, in start order: a supported type of the
    // supported generation is processed (its model made or updated); another generation is
    // warned of and its downloaded content erased; an unknown type is logged.
    void Update() {
        if (!_quorrel) return;
        const auto& manifest = _quorrel->Manifest();
        const auto campaigns =
            _kind == Kind::Loadable ? manifest->GetLoadableCampaigns() : manifest->GetExtendedCampaigns();
        for (const auto& campaign : campaigns) {
            const std::string id = campaign->ID().value_or("");
            const std::string type = campaign->Type().value_or("");
            auto supported = _generations.find(type);
            if (supported == _generations.end()) {
                Engine::Log::Warning(fmt::format("{} - {} isn't supported!", id, type));
                continue;
            }
            if (campaign->Generation() != supported->second) {
                Engine::Log::Warning(
                    fmt::format("Generation {0} of {1} isn't supported! Required generation is {2}",
                                campaign->Generation(), id, supported->second));
                Erase(campaign->Content().value_or(""));
                continue;
            }
            Process(campaign);
        }
    }

    // Completes the campaign's model once: logs it and sends "ContentEvent.COMPLETED".
    bool Complete(std::string_view id, ContentStatus status) {
        auto model = Find(id);
        if (!model || !model->CompleteOnce(status)) return false;
        Engine::Log::Info(fmt::format("{0} (v{1}) - Completed with status: {2}!", model->ID(),
                                      model->Version(), ToString(status)));
        if (_dispatcher) _dispatcher->Dispatch(ContentEvent(ContentEvent::COMPLETED, model));
        return true;
    }

    // Deletes the downloaded content of a bundle. The bundle id comes from a server answer:
    // only a plain name (no separator, "..", "." or absolute path) is turned into a path, so
    // no answer can make the client delete outside its content folder.
    bool Erase(std::string_view bundle) {
        if (!IsPlainName(bundle)) {
            Engine::Log::Warning(
                fmt::format("[Content] Refused to erase the content \"{}\": not a plain bundle name",
                            bundle.substr(0, 256)));
            return false;
        }
        return Core::Persistence::Persistence::Delete(Folder() + "/" + std::string(bundle), true);
    }

    static bool IsPlainName(std::string_view name) {
        return Engine::Device::DataFolder::IsSafeRelativePath(name) &&
               name.find('/') == std::string_view::npos && name.find(':') == std::string_view::npos;
    }

    std::shared_ptr<CampaignContentModel> Find(std::string_view id) const {
        auto found = std::find_if(_models.begin(), _models.end(),
                                  [&](const auto& model) { return model->ID() == id; });
        return found == _models.end() ? nullptr : *found;
    }
    const std::vector<std::shared_ptr<CampaignContentModel>>& Models() const { return _models; }

private:
    void Process(const std::shared_ptr<Core::Quorrel::Campaign>& campaign) {
        if (auto model = Find(campaign->ID().value_or(""))) {
            model->SetCampaign(campaign);
            return;
        }
        auto model = std::make_shared<CampaignContentModel>(campaign);
        _models.push_back(model);
        if (_dispatcher) _dispatcher->Dispatch(ContentEvent(ContentEvent::ACTIVATED, model));
    }

    Kind _kind;
    Generations _generations;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Core::Quorrel::QuorrelManager> _quorrel;
    std::vector<std::shared_ptr<CampaignContentModel>> _models;
};

}  // namespace Core::Quorrel::Content
