#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Core/Analytics/QANObject.h"
#include "Core/Common/Base/Properties.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::Quorrel {
class RequestService;
}

namespace Core::Analytics {

// The transport of the studio's analytics collector. Every event becomes one text line
// prefixed by the identity; unsent lines are kept in up to five queue files of 2000 lines
// in the data folder ("Queue.0.txt" takes new lines, a higher number is older) and are
// posted together as one form every 2 seconds until the collector takes them. A failed
// post stops posting until the next session update. At most 10000 unsent lines are kept;
// beyond that the oldest 2000 go at once.
//
// Made through Create, which starts the posting loop one frame later; the loop and the
// delayed save hold the service weakly, so dropping the last owner ends them. Main thread.
class QANService : public std::enable_shared_from_this<QANService> {
    struct Passkey {};

public:
    enum class Status { Waiting = 0, Process = 1, Suspend = 2 };

    static constexpr const char* QAN_OBJECT = "QAN.json";
    static constexpr const char* QAN_QUEUE = "Queue.{0}.txt";
    static constexpr std::size_t BATCH_SIZE = 2000;
    static constexpr int BATCH_COUNT = 5;
    // A collector that never answers must not hold the posting loop for the run.
    static constexpr int POST_TIMEOUT_SECONDS = 30;
    // A longer line is no line this service wrote.
    static constexpr std::size_t MAX_LINE_LENGTH = 256 * 1024;

    struct Settings {
        std::string url;
        std::string userID;
        std::string platform;
        std::string version;
        std::string appCode;
    };

    static std::shared_ptr<QANService> Create(std::shared_ptr<Core::Quorrel::RequestService> requests,
                                              Settings settings);
    QANService(Passkey, std::shared_ptr<Core::Quorrel::RequestService> requests, Settings settings);
    ~QANService();
    QANService(const QANService&) = delete;
    QANService& operator=(const QANService&) = delete;

    // Appends one line built from the bag.
    void Send(const Core::Common::Properties& properties);
    // Begins a new analytics session; after a failed post also offers the backlog again.
    void UpdateSession();
    // Writes the identity and the pending lines now.
    void Persist(bool append);
    // The same one second later, at most once per second.
    void Save();

    // The line the bag gives with the current identity (separators inside keys and values
    // replaced, so that no pair forms or splits a separator).
    std::string BuildLine(const Core::Common::Properties& properties) const;
    static std::string QueueFile(int index);

    Status CurrentStatus() const { return _status; }
    const QANObject& Object() const { return _object; }
    std::size_t Unsent() const { return _cache.size(); }
    int Batch() const { return _batch; }
    // Seconds one post may take in all (tests shorten it).
    void SetPostTimeout(int seconds) { _postTimeout = seconds; }

private:
    static Engine::Tasks::Task<> ProcessRequests(std::weak_ptr<QANService> weak,
                                                 Engine::Tasks::CancellationToken token);
    static Engine::Tasks::Task<> SaveLater(std::weak_ptr<QANService> weak,
                                           Engine::Tasks::CancellationToken token);
    void OnRequestSuccess(const std::string& text);
    void OnRequestFailure(const std::string& error);
    bool PersistQueue(bool append);
    std::vector<std::string> LoadCache();
    void ClearCache();
    void DropOldest();

    std::shared_ptr<Core::Quorrel::RequestService> _requestService;
    Settings _settings;
    QANObject _object;
    std::vector<std::string> _requests;
    std::vector<std::string> _queue;
    std::vector<std::string> _cache;
    std::size_t _cacheLength = 0;
    int _batch = 0;
    Status _status = Status::Waiting;
    bool _mutex = false;
    bool _error = false;
    int _postTimeout = POST_TIMEOUT_SECONDS;
    // Everything runs on the main thread; the lock only keeps a re-entrant call (a log sink
    // that sends an event) from seeing a half-changed store.
    std::recursive_mutex _lock;
    Engine::Tasks::CancellationTokenSource _lifetime;
};

}  // namespace Core::Analytics
