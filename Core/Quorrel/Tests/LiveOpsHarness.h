#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Common/Assets/AssetSystemToolkit.h"
#include "Core/Common/Time/ManualClockSource.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/ManifestEventSignal.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Persistence/Persistence.h"
#include "Core/Quorrel/QuorrelManager.h"
#include "Core/Quorrel/RequestService.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Core/RemoteConfig/RemoteConfigEvent.h"
#include "Core/RemoteConfig/RemoteConfigRepository.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Device/Network.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Loopback.h"

namespace LiveOps {

// The profile as the live-ops client reads it.
class FakeProfile : public Core::Testing::MemoryProfile {
public:
    std::string UserID() override { return "player-7"; }
    Core::Interface::Profile::ProfileParameters Parameters() override {
        return {{"level", Core::Common::PropertyValue(12)}, {"payer", Core::Common::PropertyValue(nullptr)}};
    }

protected:
    // Nothing is kept: each read makes a fresh record.
    std::shared_ptr<Core::Interface::Profile::ProfileRecord> GetRecord(const std::type_info&,
                                                                       RecordFactory create) override {
        return create();
    }
};

// The engine's client, counting the exchanges it is given (attempts, also where no server
// could count them).
class CountingClient : public Engine::Net::IHttpClient {
public:
    explicit CountingClient(std::shared_ptr<Engine::Net::HttpClient> inner) : _inner(std::move(inner)) {}
    Engine::Net::HttpHandle Send(Engine::Net::HttpRequest request,
                                 Engine::Net::HttpCallback onComplete) override {
        ++sends;
        return _inner->Send(std::move(request), std::move(onComplete));
    }
    bool Cancel(std::uint64_t id) override { return _inner->Cancel(id); }
    bool IsPending(std::uint64_t id) const override { return _inner->IsPending(id); }

    int sends = 0;

private:
    std::shared_ptr<Engine::Net::HttpClient> _inner;
};

// The update signals in the order they were dispatched.
class Recorder : public Core::Events::HandlesEvents<Recorder> {
public:
    std::vector<std::string> seen;

    void OnManifest() { seen.push_back(Core::Events::ManifestEventSignal::UPDATE); }
    void OnRemoteConfig() { seen.push_back(Core::RemoteConfig::RemoteConfigEvent::UPDATE); }

    static void DeclareHandlers(Core::Events::HandlerTable<Recorder>& table) {
        table.On(Core::Events::ManifestEventSignal::UPDATE, &Recorder::OnManifest, -10);
        table.On(Core::RemoteConfig::RemoteConfigEvent::UPDATE, &Recorder::OnRemoteConfig);
    }
    int Count(const std::string& type) const {
        return static_cast<int>(std::count(seen.begin(), seen.end(), type));
    }
};

// One request as the live-ops service saw it.
struct Hit {
    std::string method;
    std::string path;
    std::string target;  // path and query as sent
    std::string environment;
    std::string contentType;
    std::string body;
};

// A loopback live-ops service: records every request and answers through a handler the
// test sets (200 with "{}" until then).
class Service {
public:
    using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;

    Service()
        : _server([this](httplib::Server& s) {
              auto handle = [this](const httplib::Request& request, httplib::Response& response) {
                  Answer answer;
                  {
                      std::lock_guard lock(_mutex);
                      _hits.push_back({request.method, request.path, request.target,
                                       request.get_param_value("environment"),
                                       request.get_header_value("Content-Type"), request.body});
                      answer = _answer;
                  }
                  if (answer) {
                      answer(request, response);
                  } else {
                      response.set_content("{}", "application/json");
                  }
              };
              s.Get(R"(/.*)", handle);
              s.Post(R"(/.*)", handle);
          }) {}

    void SetAnswer(Answer answer) {
        std::lock_guard lock(_mutex);
        _answer = std::move(answer);
    }
    // Answers every request with the status and body.
    void Reply(int status, std::string body) {
        SetAnswer([status, body = std::move(body)](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        });
    }
    std::vector<Hit> Hits() const {
        std::lock_guard lock(_mutex);
        return _hits;
    }
    int Count(const std::string& path) const {
        int count = 0;
        for (const Hit& hit : Hits()) count += hit.path == path ? 1 : 0;
        return count;
    }
    std::string Url() const { return _server.Url(""); }

private:
    mutable std::mutex _mutex;
    std::vector<Hit> _hits;
    Answer _answer;
    LoopbackServer _server;
};

constexpr std::int64_t StartSeconds = 1'714'566'600;  // 2024-05-01 12:30 UTC

// A live-ops client over a per-test data folder, a manual clock that moves with the frames,
// a reachable network and the engine's HTTP client, with remote configuration and a
// recorder on the event layer.
class LiveOpsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Device::DataFolder::SetPath(folder);
        Core::Common::TimeMachine::SetClockSource(clock);
        Core::Common::TimeMachine::SetTimelapse(0);
        Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
        client = Engine::Net::HttpClient::Create();
        polling = client->AttachTo(loop.Loop());
        counter = std::make_shared<CountingClient>(client);
        requests = std::make_shared<Core::Quorrel::RequestService>(counter);
        root->Bind<Core::Quorrel::RequestService>().FromInstance(requests);
        dispatcher = Core::Events::AttachEventLayer(*root);
        root->Inject(recorder);
    }

    void TearDown() override {
        if (manager) manager->Dispose();
        ticking.Reset();
        root->Teardown();
        requests.reset();
        polling.Reset();
        counter.reset();
        client.reset();
        Engine::Device::Network::SetOverride(std::nullopt);
        Core::Common::TimeMachine::SetClockSource(nullptr);
        Core::Common::TimeMachine::SetTimelapse(0);
        Core::Common::AssetSystemToolkit::ResetMapping();
        Engine::Device::DataFolder::ResetPath();
    }

    // The client against the URL (none: no live-ops server configured), ticked every frame.
    std::shared_ptr<Core::Quorrel::QuorrelManager> Make(std::optional<std::string> url, bool admin = false) {
        std::vector<Core::Quorrel::URLConfig> urls;
        if (url) urls.emplace_back("Quorrel", *url, *url);
        preferences = std::make_shared<Engine::Prefs::Preferences>(folder);
        config = std::make_shared<Core::Quorrel::ServerConfig>(
            urls, std::vector<Core::Quorrel::DomainConfig>{}, preferences);
        config->SetRequestService(requests);
        config->Initialize();
        manager = std::make_shared<Core::Quorrel::QuorrelManager>(admin);
        manager->SetRequestTimeout(1);
        root->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
        root->Bind<Core::Quorrel::ServerConfig>().FromInstance(config);
        root->Bind<Core::Interface::Quorrel::IManifestParameters>().FromInstance(manager);
        // Injection registers the client's event handlers, as the container does.
        root->Inject(manager);
        repository = std::make_shared<Core::RemoteConfig::RemoteConfigRepository>();
        root->Inject(repository);
        ticking = loop.Loop().Subscribe(Engine::Runtime::Phase::Tick, [this] { manager->Tick(); });
        return manager;
    }

    // The client's set-up, kept until the test ends.
    void Start() { setup = manager->Setup(); }

    // One frame; the clock moves with it, as a running device's would.
    void Frame(float dt = 1.f / 60.f) {
        clock->Advance(std::chrono::duration_cast<Core::Common::TimeSpan>(std::chrono::duration<double>(dt)));
        loop.Step(dt);
    }
    // Frames of `dt` seconds until `seconds` of running time have passed.
    void Run(double seconds, float dt = 5.f) {
        for (double t = 0; t < seconds - 1e-6; t += dt) Frame(dt);
    }
    // Frames until the predicate holds, waiting for the network between them; the bound is
    // the wall clock, not frames.
    bool Await(const std::function<bool()>& done) {
        return Engine::Runtime::StepUntil(done, [this] {
            client->Wait(20);
            Frame();
        });
    }
    // Until the load in flight has ended.
    bool AwaitLoad() {
        return Await([this] { return !manager->IsLoading(); });
    }

    std::optional<std::string> StoredManifest() const {
        return Core::Persistence::Persistence::Load(Core::Quorrel::QuorrelManager::FILENAME);
    }
    void StoreManifest(const std::string& text) {
        ASSERT_TRUE(Core::Persistence::Persistence::Save(Core::Quorrel::QuorrelManager::FILENAME, text));
    }

    Service service;
    Engine::Runtime::TestLoop loop;
    const std::filesystem::path folder =
        Engine::Testing::ScratchFolder() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::shared_ptr<Core::Common::ManualClockSource> clock =
        std::make_shared<Core::Common::ManualClockSource>(
            Core::Common::UtcDateTime(std::chrono::seconds(StartSeconds)));
    std::shared_ptr<Engine::Net::HttpClient> client;
    std::shared_ptr<CountingClient> counter;
    std::shared_ptr<Core::Quorrel::RequestService> requests;
    Engine::Runtime::Subscription polling;
    Engine::Runtime::Subscription ticking;
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::shared_ptr<FakeProfile> profile = std::make_shared<FakeProfile>();
    std::shared_ptr<Engine::Prefs::Preferences> preferences;
    std::shared_ptr<Core::Quorrel::ServerConfig> config;
    std::shared_ptr<Core::Quorrel::QuorrelManager> manager;
    std::shared_ptr<Core::RemoteConfig::RemoteConfigRepository> repository;
    Engine::Tasks::Task<bool> setup;
};

}  // namespace LiveOps
