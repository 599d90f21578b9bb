// The analytics files as a new start reads them: the identity ("QAN.json"), the play
// sessions ("Sessions.json"), the deferred events ("DeferredAnalytics.json") and a queue
// file. Every reader must start, whatever it finds, within its limits.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Analytics/DeferredAnalyticsManager.h"
#include "Core/Analytics/QAN.h"
#include "Core/Analytics/QANService.h"
#include "Core/Analytics/SessionManager.h"
#include "Core/Quorrel/RequestService.h"
#include "Engine/Net/HttpClient.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Core::Analytics::QANService;

// Puts the same bytes in all four files, then starts the readers one after another as a launch
// would. No refusal is accepted here: whatever the bytes are, each reader has to come up.
void Check(std::string_view input) {
    static const auto requests =
        std::make_shared<Core::Quorrel::RequestService>(Engine::Net::HttpClient::Create());
    // Earlier inputs leave files behind through `Persist` and the managers. Clearing them first
    // makes the outcome depend on this input alone.
    Fuzz::ClearScratchFolder();
    Fuzz::WriteScratchFile(QANService::QAN_OBJECT, input);
    Fuzz::WriteScratchFile(QANService::QueueFile(1), input);
    Fuzz::WriteScratchFile(Core::Analytics::SessionManager::SESSION_FILE, input);
    Fuzz::WriteScratchFile(Core::Analytics::DeferredAnalyticsManager::CACHE_FILE, input);

    // The endpoint is on the local machine, so nothing is sent to an outside server.
    auto service = QANService::Create(requests, {"http://127.0.0.1:9/analytics", "u", "Android", "1", "a"});
    // Holds for a stored count that is zero, negative or unreadable too: the new session must
    // still be at least 1.
    if (service->Object().SessionID < 1) Fuzz::Fail("the session count did not move on", input);
    if (service->Unsent() > QANService::BATCH_SIZE * QANService::BATCH_COUNT)
        Fuzz::Fail("more unsent lines than the queue holds", input);
    // Sending and persisting run on whatever the reader accepted, and the service is released
    // before the session reader starts.
    service->Send({});
    service->Persist(true);
    service.reset();

    auto qan = std::make_shared<Core::Analytics::QAN>();
    auto sessions = std::make_shared<Core::Analytics::SessionManager>();
    sessions->SetAnalytics(qan);
    // Setup is not awaited, so it has to be complete on return. `IsCompleted` is tested first, and
    // `Result` is read only when it holds.
    auto started = sessions->Setup();
    if (!started.IsCompleted() || !started.Result()) Fuzz::Fail("the sessions did not set up", input);
    if (sessions->Sessions().size() > Core::Analytics::SessionManager::LIMIT)
        Fuzz::Fail("more sessions than the history keeps", input);
    // The session opened by this start is expected at the end of the list, after those read from
    // the file.
    if (sessions->Sessions().back().Status != Core::Analytics::Session::OPEN)
        Fuzz::Fail("no open session after the start", input);

    // Uses the same `qan` object as the sessions, which are already set up by now.
    auto deferred = std::make_shared<Core::Analytics::DeferredAnalyticsManager>();
    deferred->SetAnalytics(qan);
    auto setup = deferred->Setup();
    if (!setup.IsCompleted() || !setup.Result()) Fuzz::Fail("the deferred events did not set up", input);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Check(Fuzz::AsText(data, size));
    return 0;
}
