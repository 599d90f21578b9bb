/*
 * Takes each campaign in the manifest from its arrival to the destruction of its model. Update
 * filters the campaigns and starts Process for each; this queues the campaign and awaits Load,
 * which fetches the content, registers its locator and builds the record and the model. A second
 * Process then runs the model on its own through initiation, completion and disposal. _queue holds
 * the loads under way and _models the running models, and both are checked by id so that a
 * repeated manifest starts nothing twice. The coroutines share this state, so it can change at
 * every co_await.
 */
#include "Game/ExportedContent/ContentManager.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "Core/Common/Assets/AssetSystemToolkit.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/ManifestEventSignal.h"
#include "Core/Events/ProfileEventSignal.h"
#include "Core/Interface/Content/ContentEvent.h"
#include "Core/Interface/Content/ContentMutex.h"
#include "Core/Quorrel/Campaign.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Game/ExportedContent/ContentFactory.h"
#include "Game/ExportedContent/ContentLoader.h"
#include "Game/ExportedContent/ContentModel.h"
#include "Game/ExportedContent/ContentSettings.h"

namespace Game::ExportedContent {

using Core::Common::AssetSystemPlayMode;
using Core::Common::AssetSystemToolkit;
using Core::Interface::Content::ContentEvent;
using Core::Quorrel::QuorrelStatus;
using Engine::Tasks::Task;

namespace {
std::string IdOf(const Core::Quorrel::Campaign& campaign) {
    return campaign.ID().value_or("");
}
std::string BundleOf(const Core::Quorrel::Campaign& campaign) {
    return campaign.Content().value_or("");
}
}  // namespace

// Releases the loads that wait on this one, whether it succeeded or failed. It may follow Cancel,
// in which case the result is already set and the cancellation source is gone.
void ContentManager::CampaignHandler::Complete() {
    done.TrySetResult();
    if (cancellation) {
        cancellation->Dispose();
        cancellation.reset();
    }
}

void ContentManager::CampaignHandler::Cancel() {
    done.TrySetResult();
    if (cancellation) {
        // Moved out first because cancelling can resume the load at once; its Dequeue then calls
        // Complete, which must find no source left to dispose of.
        auto held = std::move(cancellation);
        held->Cancel();
        held->Dispose();
    }
}

ContentManager::~ContentManager() {
    for (auto& entry : _queue) entry.handler->Cancel();
}

void ContentManager::Inject(Engine::Container::Injector& injector) {
    _dispatcher = injector.TryGet<Core::Events::EventDispatcher>();
    _factory = injector.TryGet<ContentFactory>();
}

void ContentManager::DeclareHandlers(Core::Events::HandlerTable<ContentManager>& table) {
    table.On(Core::Events::ProfileEventSignal::LOADED, &ContentManager::OnProfileLoaded);
    table.On(Core::Events::ManifestEventSignal::UPDATE, &ContentManager::Update);
    table.On(Core::Events::ApplicationEventSignal::RESTART, &ContentManager::Restart);
}

void ContentManager::OnProfileLoaded() {
    CleanProfile();
}

// Runs on every manifest update, so a campaign already loading or running comes through here
// again; Process sorts those out.
void ContentManager::Update() {
    for (const auto& campaign : Campaigns()) {
        if (!campaign) continue;
        const auto id = IdOf(*campaign);
        const auto type = campaign->Type().value_or("");
        const auto supported = Settings().GetGeneration(type);
        // A negative generation marks a type that the settings don't know.
        if (supported < 0) {
            LogWarning(fmt::format("{} - {} isn't supported!", id, type));
            continue;
        }
        // The type and bundle id become folder names: refused before any file is touched.
        if (!ContentLoader::IsPlainName(type) || !ContentLoader::IsPlainName(BundleOf(*campaign))) {
            LogWarning(fmt::format("{} - refused: the bundle id is no plain name!", id.substr(0, 256)));
            continue;
        }
        if (campaign->Generation() == supported) {
            // Detached, so campaigns load side by side and a slow or failed one doesn't hold up
            // the rest.
            Process(campaign).Forget();
        } else {
            LogWarning(fmt::format("Generation {0} of {1} isn't supported! Required generation is {2}",
                                   campaign->Generation(), type, supported));
            // Content of another generation can't be used, so whatever an earlier run left on disk
            // for it is removed.
            if (auto loader = Loader()) loader->Erase(campaign, {}).Forget();
        }
    }
}

Task<> ContentManager::Process(CampaignPtr campaign) {
    auto self = shared_from_this();
    const auto id = IdOf(*campaign);
    const auto version = campaign->Version();
    // Compares ids alone: while version 1 is loading, version 2 of the same campaign is skipped
    // too, until an update that comes after the load has ended.
    for (const auto& entry : self->_queue)
        if (IdOf(*entry.campaign) == id) co_return;

    Model existing;
    for (const auto& model : self->_models)
        if (model->ID() == id) existing = model;
    if (existing) {
        // The running model decides whether this campaign replaces it; a refusal ends here with
        // nothing queued.
        if (!existing->Validate(campaign)) co_return;
        self->Log(fmt::format("{0} - Update started: v{1} -> v{2}!", id, existing->Version(), version));
    }
    self->TrackStep("received_in_manifest", *campaign);
    if (campaign->Status() == QuorrelStatus::HIDDEN || campaign->Status() == QuorrelStatus::DEACTIVATED) {
        self->Log(fmt::format("{0} (v{1}) - Loading skipped: Campaign is {2}", id, version,
                              Core::Quorrel::ToString(campaign->Status())));
        co_return;
    }
    // A supertype "Event" looks in the profile "EventProfile". The check comes before queueing, so
    // a completed campaign causes no download.
    const auto profileType = self->Settings().GetSupertype(campaign->Type().value_or("")) + "Profile";
    if (auto record = self->FindRecord(profileType, id); record && record->IsCompleted()) {
        self->Log(fmt::format("{0} (v{1}) - Loading skipped: Campaign is completed!", id, version));
        co_return;
    }

    // The entry goes in before the first wait, so a manifest meanwhile skips the campaign.
    auto handler = std::make_shared<CampaignHandler>();
    self->_queue.push_back({campaign, handler});
    try {
        auto loaded = self->Load(campaign, existing, handler);
        co_await loaded;
    } catch (...) {
        self->Dequeue(handler);
        throw;
    }
    self->Dequeue(handler);
}

// Returns true once the model is initialized and handed to its own Process. Before the locator is
// registered a failure just returns; after that each failure path has to unregister it.
Task<bool> ContentManager::Load(CampaignPtr campaign, Model existing,
                                std::shared_ptr<CampaignHandler> handler) {
    auto self = shared_from_this();
    const auto id = IdOf(*campaign);
    const auto version = campaign->Version();
    // Copied before the first wait, because Cancel empties handler->cancellation and a later read
    // would find null.
    const auto token = handler->cancellation->Token();

    // Loads of the same bundle take turns. This campaign's entry was added last, so the others are
    // older and two loads can't wait for each other.
    std::vector<Task<>> earlier;
    for (const auto& entry : self->_queue)
        if (entry.handler != handler && BundleOf(*entry.campaign) == BundleOf(*campaign))
            earlier.push_back(entry.handler->done.Task());
    if (!earlier.empty()) {
        auto all = Engine::Tasks::WithCancellation(Engine::Tasks::WhenAll(std::move(earlier)), token);
        co_await all;
    }
    // Collected after the wait above, since an earlier load may just have added its model. Models
    // with this campaign's own id are left out: the old version is dealt with further down, after
    // the download. Weak pointers keep the wait from prolonging a model's life, and a vanished
    // model counts as disposed.
    std::vector<std::weak_ptr<Core::Interface::Content::IContentModel>> sharing;
    for (const auto& model : self->_models)
        if (model->Content() == BundleOf(*campaign) && model->ID() != id) sharing.push_back(model);
    if (!sharing.empty()) {
        std::function<bool()> disposed = [sharing] {
            return std::all_of(sharing.begin(), sharing.end(), [](const auto& weak) {
                auto model = weak.lock();
                return !model || model->IsDispose();
            });
        };
        co_await Engine::Tasks::WaitUntil(disposed, token);
    }

    auto loader = self->Loader();
    self->Log(fmt::format("{0} (v{1}) - Loading started!", id, version));
    self->TrackStep("content_loading_started", *campaign);
    auto load = loader->Load(campaign, token);
    auto locator = co_await load;
    // In Fast play mode a null locator is no failure, and the registration below is skipped.
    if (!locator && AssetSystemToolkit::PlayMode() != AssetSystemPlayMode::Fast) {
        self->LogWarning(fmt::format("{0} (v{1}) - Loading failure: Locator is NULL!", id, version));
        co_return false;
    }
    self->TrackStep("content_loading_finished", *campaign);
    // The old model is destroyed only now that the new content is on disk, so a failed download
    // leaves it running. Waiting for its disposal keeps the new locator from being registered
    // while it still uses the old content.
    if (existing && existing->IsArchaic()) {
        existing->Destroy();
        std::weak_ptr<Core::Interface::Content::IContentModel> weak = existing;
        std::function<bool()> disposed = [weak] {
            auto model = weak.lock();
            return !model || model->IsDispose();
        };
        co_await Engine::Tasks::WaitUntil(disposed, token);
    }
    if (locator) {
        self->Log(fmt::format("{0} (v{1}) - Register Locator: {2}", id, version, locator->LocatorId()));
        Engine::Assets::AssetSystem::Instance().AddLocator(locator);
    }
    // From here a failure takes its locator back, so a retry registers no second one.
    auto fail = [&](const std::string& message) {
        self->LogWarning(message);
        loader->UnloadLocator(*campaign);
    };
    std::shared_ptr<ContentConfig> config;
    try {
        auto loading = loader->LoadConfig(campaign, token);
        config = co_await loading;
    } catch (...) {
        loader->UnloadLocator(*campaign);
        throw;
    }
    if (!config) {
        fail(fmt::format("{0} (v{1}) - Loading failure: Content Config is NULL!", id, version));
        co_return false;
    }
    Engine::Log::Info(fmt::format("{0} (v{1}) - Loading success!", id, version));
    auto record =
        self->FindRecord(self->Settings().GetSupertype(campaign->Type().value_or("")) + "Profile", id);
    // An existing record is reused, so what the profile holds about this id carries over to a new
    // version. Otherwise one is made and added to the profile that the config names.
    if (!record) {
        record = self->_factory ? self->_factory->Create(*campaign, *config) : nullptr;
        if (!record || !self->AddRecord(config->ProfileType(), record)) {
            fail(fmt::format("{0} (v{1}) - Loading failure: unknown record class {2} or {3}!", id, version,
                             config->RecordType(), config->ProfileType()));
            co_return false;
        }
    }
    self->TrackStep("model_create", *campaign);
    auto model = self->_factory ? self->_factory->Create(campaign, config, record) : nullptr;
    if (!model) {
        fail(fmt::format("{0} (v{1}) - Loading failure: unknown model class {2}!", id, version,
                         config->ModelType()));
        co_return false;
    }
    // From here a failure goes through the loader's Purge instead of fail. Besides the locator it
    // drops the bundles, and it deletes the files if the model is archaic or finished.
    bool ready = false;
    try {
        auto initializing = model->Initialize();
        ready = co_await initializing;
    } catch (...) {
        loader->Purge(*model);
        throw;
    }
    if (!ready) {
        self->LogWarning(fmt::format("{0} (v{1}) - Initialization failure: Purge!", id, version));
        loader->Purge(*model);
        co_return false;
    }
    self->TrackStep("model_inited", *model->Campaign());
    // Not awaited, because that would keep the queue entry for the model's whole life and block
    // later campaigns that use the same bundle.
    self->Process(model).Forget();
    co_return true;
}

// Searches by handler and not by id, since after a Restart the queue may already hold a new entry
// for the same id. The entry is erased before Complete, so a load resumed by it no longer sees it.
// If Restart has emptied the queue, completing is all that is left.
void ContentManager::Dequeue(const std::shared_ptr<CampaignHandler>& handler) {
    auto found = std::find_if(_queue.begin(), _queue.end(),
                              [&](const auto& entry) { return entry.handler == handler; });
    if (found != _queue.end()) _queue.erase(found);
    handler->Complete();
}

void ContentManager::Dispatch(const char* type, const Model& model) {
    if (_dispatcher) _dispatcher->Dispatch(ContentEvent(type, model));
}

// Owns the model's life: it is listed in _models, activated, awaited until completion, then
// disposed of and purged. The cleanup runs on failure too.
Task<> ContentManager::Process(Model model) {
    auto self = shared_from_this();
    self->_models.push_back(model);
    std::exception_ptr error;
    try {
        auto initiation = model->Initiation();
        co_await initiation;
        self->Log(fmt::format("{0} (v{1}) - Initiated with status: {2}!", model->ID(), model->Version(),
                              Core::Interface::Content::ToString(model->Status())));
        self->Dispatch(ContentEvent::ACTIVATED, model);
        auto completion = model->Completion();
        co_await completion;
        self->Log(fmt::format("{0} (v{1}) - Completed with status: {2}!", model->ID(), model->Version(),
                              Core::Interface::Content::ToString(model->Status())));
        self->Dispatch(ContentEvent::COMPLETED, model);
    } catch (...) {
        // C++ allows no co_await inside a catch block, so the exception is kept and the
        // asynchronous disposal runs after it.
        error = std::current_exception();
    }
    // Disposal has to finish before Purge below, which takes away the locator and possibly the
    // files that the model was using.
    auto disposing = model->Dispose();
    co_await disposing;
    auto found = std::find(self->_models.begin(), self->_models.end(), model);
    // The model may be gone from the list already, because Restart clears it while this coroutine
    // is still waiting.
    if (found != self->_models.end()) self->_models.erase(found);
    if (auto loader = self->Loader()) loader->Purge(*model);
    self->Log(fmt::format("{0} (v{1}) - DESTROYED", model->ID(), model->Version()));
    // Sent last, so a listener finds the model off the list and its content unloaded.
    self->Dispatch(ContentEvent::DESTROYED, model);
    if (error) std::rethrow_exception(error);
}

// Stops all loads and models. The model coroutines do their own disposal and purging afterwards,
// and may still be doing so when this returns.
void ContentManager::Restart() {
    // Cancelling can resume a load at once, and its Dequeue would then erase from the list being
    // walked. Moving the queue out first prevents that.
    auto queue = std::move(_queue);
    // A moved-from container is valid but its content is unspecified, so it is emptied explicitly.
    _queue.clear();
    for (auto& entry : queue) entry.handler->Cancel();
    // A copy for the same reason: destroying a model can let its Process erase it from _models.
    // The walk runs backwards, so the newest model goes first.
    auto models = _models;
    for (auto it = models.rbegin(); it != models.rend(); ++it) {
        (*it)->SetMutex(Core::Interface::Content::ContentMutex::None);
        (*it)->Destroy();
    }
    _models.clear();
}

// Gives the percentage for the first campaign that matches, rounded down: 0.375 becomes 37. No
// match, an empty predicate or no loader gives 0.
int ContentManager::GetLoadingProgress(const std::function<bool(const Core::Quorrel::Campaign&)>& predicate) {
    auto loader = Loader();
    for (const auto& campaign : Campaigns())
        if (campaign && predicate && predicate(*campaign))
            return loader ? static_cast<int>(loader->GetProgress(*campaign) * 100.f) : 0;
    return 0;
}

}  // namespace Game::ExportedContent
