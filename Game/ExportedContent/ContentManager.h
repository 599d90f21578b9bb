#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Content/IContentModel.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"
#include "Game/ExportedContent/ContentRecord.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Core::Quorrel {
class Campaign;
}

namespace Game::ExportedContent {

class ContentFactory;
class ContentLoader;
class ContentSettings;

// Turns the manifest's campaigns of one kind into running content models: checks the type
// and generation, loads the content, finds or makes the record, makes and initialises the
// model, then follows it through activation, completion and disposal with content events.
// A campaign's queue entry ends with its processing, so a later manifest reaches the live
// model again (a newer version, a deactivation, hiding). Main thread only.
class ContentManager : public Engine::Container::IInjectable,
                       public Core::Events::HandlesEvents<ContentManager>,
                       public std::enable_shared_from_this<ContentManager> {
public:
    using Model = std::shared_ptr<Core::Interface::Content::IContentModel>;
    using CampaignPtr = std::shared_ptr<Core::Quorrel::Campaign>;

    ~ContentManager() override;

    void Inject(Engine::Container::Injector& injector) override;
    void SetDispatcher(std::shared_ptr<Core::Events::EventDispatcher> dispatcher) {
        _dispatcher = std::move(dispatcher);
    }
    void SetFactory(std::shared_ptr<ContentFactory> factory) { _factory = std::move(factory); }

    static void DeclareHandlers(Core::Events::HandlerTable<ContentManager>& table);

    void OnProfileLoaded();
    void Update();
    void Restart();

    template <class T = Core::Interface::Content::IContentModel>
    std::shared_ptr<T> GetModel(const std::function<bool(const T&)>& predicate = {}) const {
        for (const auto& model : _models)
            if (auto typed = std::dynamic_pointer_cast<T>(model); typed && (!predicate || predicate(*typed)))
                return typed;
        return nullptr;
    }
    template <class T = Core::Interface::Content::IContentModel>
    std::vector<std::shared_ptr<T>> GetModels(const std::function<bool(const T&)>& predicate = {}) const {
        std::vector<std::shared_ptr<T>> models;
        for (const auto& model : _models)
            if (auto typed = std::dynamic_pointer_cast<T>(model); typed && (!predicate || predicate(*typed)))
                models.push_back(std::move(typed));
        return models;
    }
    // Bundle download progress 0 to 100 of the first campaign that matches.
    int GetLoadingProgress(const std::function<bool(const Core::Quorrel::Campaign&)>& predicate);

    // Campaigns whose processing is under way (tests and diagnostics).
    std::size_t QueuedCount() const { return _queue.size(); }

protected:
    virtual const ContentSettings& Settings() const = 0;
    virtual std::shared_ptr<ContentLoader> Loader() const = 0;
    virtual std::vector<CampaignPtr> Campaigns() const = 0;
    virtual void TrackStep(const std::string& step, const Core::Quorrel::Campaign& campaign) = 0;
    virtual void Log(const std::string& message) const = 0;
    virtual void LogWarning(const std::string& message) const = 0;
    // The record of the id in the record list of that class; null when either is missing.
    virtual std::shared_ptr<ContentRecord> FindRecord(const std::string& profileType,
                                                      const std::string& id) = 0;
    // Adds the record to the list of that class, made when missing; false when the class is
    // no record list of this kind.
    virtual bool AddRecord(const std::string& profileType, std::shared_ptr<ContentRecord> record) = 0;
    virtual void CleanProfile() = 0;

private:
    struct CampaignHandler {
        Engine::Tasks::CompletionSource<> done;
        std::shared_ptr<Engine::Tasks::CancellationTokenSource> cancellation =
            std::make_shared<Engine::Tasks::CancellationTokenSource>();
        void Cancel();
        void Complete();
    };
    struct QueueEntry {
        CampaignPtr campaign;
        std::shared_ptr<CampaignHandler> handler;
    };

    Engine::Tasks::Task<> Process(CampaignPtr campaign);
    Engine::Tasks::Task<bool> Load(CampaignPtr campaign, Model existing,
                                   std::shared_ptr<CampaignHandler> handler);
    Engine::Tasks::Task<> Process(Model model);
    void Dequeue(const std::shared_ptr<CampaignHandler>& handler);
    void Dispatch(const char* type, const Model& model);

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<ContentFactory> _factory;
    std::vector<Model> _models;
    std::vector<QueueEntry> _queue;
};

}  // namespace Game::ExportedContent
