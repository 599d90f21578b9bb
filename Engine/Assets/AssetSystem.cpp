/*
 * Loads assets by key in three stages: the caller's thread finds the location and queues a counted
 * operation, a worker thread reads the bytes, and Update turns them into an object and runs the
 * callbacks. Workers hand results back through one mutex-guarded block. The operation map, the
 * queue and the loaders have no lock, so they belong to the main thread alone.
 */
#include "Engine/Assets/AssetSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>

#include "Engine/Log/Log.h"

namespace Engine::Assets {

// Each worker holds a shared pointer to this block. The mutex guards the result list, the thread
// list and the running count.
struct AssetSystem::Shared {
    std::mutex mutex;
    struct Done {
        std::shared_ptr<LoadOperation> operation;
        std::vector<std::uint8_t> bytes;
        std::string error;
        // Set when the read threw and even its message could not be kept.
        bool failed = false;
    };
    // A list, so that a worker hands its result over by splicing a node made before it
    // started: the hand-back cannot fail.
    std::list<Done> done;
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    std::vector<Worker> threads;
    int running = 0;
};

// A waiting callback holds its operation, which in turn holds the callback. That cycle lasts until
// Finish, Release or Reset empties the list. On an empty handle the callback is dropped without a
// call.
void AssetHandle::OnCompleted(std::function<void(const AssetHandle&)> callback) const {
    if (!_operation) return;
    if (IsDone()) {
        callback(*this);
        return;
    }
    auto operation = _operation;
    _operation->completed.push_back(
        [operation, callback = std::move(callback)] { callback(AssetHandle(operation)); });
}

AssetSystem& AssetSystem::Instance() {
    static AssetSystem system;
    return system;
}

AssetSystem::AssetSystem() : _shared(std::make_shared<Shared>()) {}

AssetSystem::~AssetSystem() {
    Reset();
}

// Called on every load because Reset drops the subscription; the next load brings it back.
void AssetSystem::EnsureSubscribed() {
    if (_subscription.Active()) return;
    _subscription = Engine::Runtime::MainLoop::Instance().Subscribe(Engine::Runtime::Phase::PollEvents,
                                                                    [this] { Update(); });
}

void AssetSystem::AddLocator(std::shared_ptr<IResourceLocator> locator) {
    if (locator) _locators.push_back(std::move(locator));
}

bool AssetSystem::RemoveLocator(const std::string& locatorId) {
    auto before = _locators.size();
    std::erase_if(_locators, [&](const auto& locator) { return locator->LocatorId() == locatorId; });
    return _locators.size() != before;
}

// The first locator that knows the key wins, so registration order is priority order.
bool AssetSystem::Locate(const std::string& key, const std::string& type, ResourceLocation& out) const {
    for (const auto& locator : _locators)
        if (locator->Locate(key, type, out)) return true;
    return false;
}

// Operations are shared by the exact pair of key and type, so "a" with "" and "a" with "sprite"
// are two loads even if they lead to one file. A load that fails after its lookup stays in the
// map, and is handed out again, until its last reference is released.
AssetHandle AssetSystem::LoadAsync(const std::string& key, const std::string& type) {
    EnsureSubscribed();
    auto id = std::make_pair(key, type);
    if (auto it = _operations.find(id); it != _operations.end()) {
        ++it->second->references;
        return AssetHandle(it->second);
    }
    auto operation = std::make_shared<LoadOperation>();
    operation->references = 1;
    if (!Locate(key, type, operation->location)) {
        // A failed lookup is not cached: the key may appear with the next catalog.
        operation->status = LoadStatus::Failed;
        operation->error = fmt::format("Unknown asset key: {}", key);
        operation->location.key = key;
        return AssetHandle(operation);
    }
    if (_transform) operation->location.internalId = _transform(operation->location);
    operation->status = LoadStatus::Loading;
    _operations[id] = operation;
    _waiting.push_back(operation);
    Pump();
    return AssetHandle(operation);
}

namespace {

void Read(const std::string& internalId, const RemoteFetcher& fetcher, std::vector<std::uint8_t>& bytes,
          std::string& error) {
    bool remote = internalId.rfind("http://", 0) == 0 || internalId.rfind("https://", 0) == 0;
    if (remote) {
        // An empty error is what marks success later on, so a failure without a reason gets a text
        // here. A missing fetcher takes the same path.
        if (!fetcher || !fetcher(internalId, bytes, error)) {
            if (error.empty()) error = fmt::format("No remote access for {}", internalId);
        }
        return;
    }
    std::ifstream in(internalId, std::ios::binary);
    if (!in) {
        error = fmt::format("Unable to open {}", internalId);
        return;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) error = fmt::format("Unable to read {}", internalId);
}

}  // namespace

// Starts queued reads, oldest first, up to the limit. With a limit of 4 and six queued loads, four
// start and two wait for a later call.
void AssetSystem::Pump() {
    std::lock_guard lock(_shared->mutex);
    while (!_waiting.empty() && _shared->running < _maxConcurrent) {
        auto operation = _waiting.front();
        _waiting.erase(_waiting.begin());
        std::list<Shared::Done> result(1);
        result.front().operation = operation;
        std::string internalId = operation->location.internalId;
        // The worker gets its own copy, so replacing or clearing the fetcher does not touch a read
        // under way.
        auto fetcher = _fetcher;
        auto finished = std::make_shared<std::atomic<bool>>(false);
        ++_shared->running;
        // Nothing may leave a thread body: a throwing fetcher or a failed read (memory
        // running out included) fails only its own load.
        auto work = [shared = _shared, internalId = std::move(internalId), fetcher = std::move(fetcher),
                     finished, result = std::move(result)]() mutable noexcept {
            Shared::Done& item = result.front();
            try {
                Read(internalId, fetcher, item.bytes, item.error);
            } catch (const std::exception& failure) {
                item.bytes.clear();
                item.failed = true;
                try {
                    item.error = failure.what();
                } catch (...) {
                }
            } catch (...) {
                item.bytes.clear();
                item.failed = true;
            }
            // The lock is taken only after the read, so reads overlap and just the hand-over is
            // serialized.
            std::lock_guard doneLock(shared->mutex);
            shared->done.splice(shared->done.end(), result);
            --shared->running;
            finished->store(true);
        };
        try {
            // Room is made before the thread starts, so the push_back below cannot throw and
            // destroy a joinable thread, which would end the process.
            _shared->threads.reserve(_shared->threads.size() + 1);
            std::thread worker(std::move(work));
            _shared->threads.push_back({std::move(worker), finished});
        } catch (const std::exception& failure) {
            // No thread to read with: the load fails on the next update like any other.
            Engine::Log::Exception("[AssetSystem] Unable to start a read", failure);
            --_shared->running;
            _shared->done.push_back({operation, {}, "Unable to start a read", true});
        }
    }
}

void AssetSystem::Finish(const std::shared_ptr<LoadOperation>& operation, std::vector<std::uint8_t> bytes,
                         std::string error) {
    if (error.empty()) {
        auto loader = _loaders.find(operation->location.type);
        try {
            if (loader != _loaders.end()) {
                operation->result = loader->second(bytes, operation->location);
                if (!operation->result) error = fmt::format("Unable to load {}", operation->location.key);
            } else {
                // Without a loader for the type, the result is the raw byte vector.
                operation->result = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
            }
        } catch (const std::exception& failure) {
            error = failure.what();
        }
    }
    operation->progress = 1.f;
    if (error.empty()) {
        operation->status = LoadStatus::Succeeded;
    } else {
        operation->status = LoadStatus::Failed;
        operation->error = error;
        operation->result.reset();
        Engine::Log::Warning(fmt::format("[AssetSystem] {}", error));
    }
    // The list is moved out first because a callback may release its handle, which clears the
    // operation's own list. The status is already final, so a callback added from here on runs at
    // once.
    auto callbacks = std::move(operation->completed);
    operation->completed.clear();
    for (auto& callback : callbacks) {
        try {
            callback();
        } catch (const std::exception& failure) {
            Engine::Log::Exception("[AssetSystem] Completion failed", failure);
        }
    }
}

// Results are taken under the lock but finished outside it: a callback may start another load, and
// Pump locks the same non-recursive mutex.
void AssetSystem::Update() {
    std::list<Shared::Done> done;
    std::vector<Shared::Worker> finished;
    {
        std::lock_guard lock(_shared->mutex);
        done.swap(_shared->done);
        // Workers whose result arrived are done or about to end; join them off the lock.
        auto& threads = _shared->threads;
        auto split = std::stable_partition(threads.begin(), threads.end(),
                                           [](const Shared::Worker& w) { return !w.finished->load(); });
        std::move(split, threads.end(), std::back_inserter(finished));
        threads.erase(split, threads.end());
    }
    for (auto& worker : finished) worker.thread.join();
    for (auto& item : done) {
        // A load released while it ran is finished for nobody.
        if (item.operation->references <= 0) continue;
        if (item.failed && item.error.empty())
            item.error = fmt::format("Unable to read {}", item.operation->location.internalId);
        Finish(item.operation, std::move(item.bytes), std::move(item.error));
    }
    // Arrived results mean freed slots, even when the load itself was released, so the queue moves
    // on.
    if (!done.empty()) Pump();
}

int AssetSystem::RunningReads() const {
    std::lock_guard lock(_shared->mutex);
    return _shared->running;
}

// References are counted per LoadAsync call, not per handle copy. The local pointer keeps the
// operation alive while the handle is emptied.
void AssetSystem::Release(AssetHandle& handle) {
    auto operation = handle.Operation();
    if (!operation) return;
    handle = AssetHandle();
    if (--operation->references > 0) return;
    // Matched by pointer, since an operation from a failed lookup was never put in the map.
    for (auto it = _operations.begin(); it != _operations.end(); ++it) {
        if (it->second == operation) {
            _operations.erase(it);
            break;
        }
    }
    // A load still queued is never read; one already running goes on, and Update discards its
    // result.
    std::erase(_waiting, operation);
    operation->result.reset();
    operation->completed.clear();
}

// A handle that is still loading or has failed is left as it is and keeps its reference.
void AssetSystem::ReleaseSafe(AssetHandle& handle) {
    if (handle.IsValid() && handle.Result<void>()) Release(handle);
}

bool AssetSystem::LoadBundle(const std::string& folder, std::string* error) {
    auto catalog = Catalog::LoadFile((std::filesystem::path(folder) / "catalog.json").string(), error);
    if (!catalog) return false;
    // Loading the same bundle again replaces its locator, and the new one goes to the end of the
    // search order.
    RemoveLocator(catalog->LocatorId());
    AddLocator(catalog);
    return true;
}

bool AssetSystem::UnloadBundle(const std::string& folder) {
    // The id is compared as plain text and the path is not normalized, so "ui" and "./ui" differ.
    return RemoveLocator((std::filesystem::path(folder) / "catalog.json").string());
}

void AssetSystem::Reset() {
    std::vector<Shared::Worker> threads;
    {
        std::lock_guard lock(_shared->mutex);
        threads.swap(_shared->threads);
    }
    // Joined without the lock, because a worker needs it to hand over its result. A slow fetch
    // holds up the reset until it returns.
    for (auto& worker : threads) worker.thread.join();
    {
        std::lock_guard lock(_shared->mutex);
        _shared->done.clear();
        _shared->running = 0;
    }
    // Loads still running end as failed, so that whoever waits on them is released (and
    // the completion callbacks, which hold their operation, let it go).
    auto operations = _operations;
    // Walks a copy, since a callback may release its handle and so erase from the map. Queued
    // loads count as loading too and fail here with the rest.
    for (auto& [key, operation] : operations) {
        if (operation->status != LoadStatus::Loading) continue;
        operation->status = LoadStatus::Failed;
        operation->error = "The asset system was reset";
        auto callbacks = std::move(operation->completed);
        operation->completed.clear();
        for (auto& callback : callbacks) {
            try {
                callback();
            } catch (const std::exception& failure) {
                Engine::Log::Exception("[AssetSystem] Completion failed", failure);
            }
        }
    }
    _operations.clear();
    _waiting.clear();
    _locators.clear();
    _loaders.clear();
    _transform = nullptr;
    _fetcher = nullptr;
    _subscription.Reset();
}

}  // namespace Engine::Assets
