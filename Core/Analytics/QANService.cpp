/*
 * Queues analytics lines on disk and posts them in batches until the collector has accepted them.
 * Send adds each line to three lists: _cache holds what is not yet accepted, _requests what the
 * next post takes, and _queue what is not yet on disk. Save and Persist move _queue into numbered
 * files, and LoadCache restores those at the next start. ProcessRequests posts one batch at a
 * time; success shrinks the lists and files to the lines that came in meanwhile, and failure
 * suspends posting until UpdateSession starts another session.
 */
#include "Core/Analytics/QANService.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <typeinfo>

#include <fmt/format.h>

#include "Core/Interface/Diagnostics/DiagnosticsAPI.h"
#include "Core/Persistence/Persistence.h"
#include "Core/Quorrel/Request.h"
#include "Core/Quorrel/RequestService.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"

namespace Core::Analytics {

namespace {

using Core::Persistence::Persistence;
using Diagnostics = Core::Interface::Diagnostics::DiagnosticsAPI;

// IS separates the pairs within a line, OS the lines within a posted batch.
constexpr const char* IS = "#is#";
constexpr const char* OS = "#os#";

// Keys lose "#", "=" and line breaks, values "#" and line breaks: a text from outside can
// then neither close a pair nor a line.
std::string Clean(std::string_view text, bool key) {
    // As a key "a=b#c" becomes "a_b_c", as a value "a=b_c". A value may keep "=".
    std::string clean(text);
    for (char& c : clean) {
        if (c == '#' || (key && c == '='))
            c = '_';
        else if (c == '\n' || c == '\r')
            c = ' ';
    }
    return clean;
}

bool ValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t point = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            point = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            point = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            point = c & 0x07;
        } else {
            return false;
        }
        // The sequence would run past the end: a two-byte character starting at index 4 of a
        // 5-byte text needs index 5.
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        // The smallest code point that needs this many extra bytes. A lower one is an overlong
        // form: C0 80 decodes to 0, below 0x80, and is refused. Surrogates and values above
        // 0x10FFFF are refused as well.
        static constexpr std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (point < least[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// The file's lines, or none when it cannot be one this service wrote. A last line
// without its line break (a kill while appending) is dropped and reported through `cut`.
std::optional<std::vector<std::string>> ReadQueue(const std::string& name, std::string& reason, bool& cut) {
    const auto load = Persistence::Read(name);
    // A missing file is an empty queue, not an error.
    if (load.status == Engine::Device::LoadStatus::Missing) return std::vector<std::string>{};
    if (!load) {
        reason = load.error;
        return std::nullopt;
    }
    if (!ValidUtf8(load.data)) {
        reason = "invalid UTF-8";
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < load.data.size()) {
        const std::size_t end = load.data.find('\n', start);
        if (end == std::string::npos) {
            cut = true;
            break;
        }
        if (end - start > QANService::MAX_LINE_LENGTH) {
            reason = "a line is too long";
            return std::nullopt;
        }
        std::string line = load.data.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// Takes lines from up to but not including to. The last line gets its line break too, because
// ReadQueue drops a line without one.
std::string Joined(const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        text += lines[i];
        text += '\n';
    }
    return text;
}

}  // namespace

std::shared_ptr<QANService> QANService::Create(std::shared_ptr<Core::Quorrel::RequestService> requests,
                                               Settings settings) {
    // The session starts here and not in the constructor, because Save relies on weak_from_this,
    // which is empty until a shared_ptr owns the object.
    auto service = std::make_shared<QANService>(Passkey{}, std::move(requests), std::move(settings));
    service->UpdateSession();
    ProcessRequests(service, service->_lifetime.Token()).Forget();
    return service;
}

QANService::QANService(Passkey, std::shared_ptr<Core::Quorrel::RequestService> requests, Settings settings)
    : _requestService(std::move(requests)), _settings(std::move(settings)) {
    if (!_requestService) throw std::invalid_argument("QANService needs a request service");
    std::optional<QANObject> loaded;
    // A missing, empty or broken identity must not stop the start; it is replaced by a fresh one
    // with a new global seed.
    try {
        if (auto text = Persistence::Load(QAN_OBJECT); text && !text->empty())
            loaded = QANObject::FromJson(*text);
    } catch (const std::exception&) {
        loaded.reset();
    }
    _object = loaded ? *loaded : QANObject::Fresh();
    Diagnostics::SetTag("Game.QAN.GlobalSeed", std::to_string(_object.GlobalSeed));
    Diagnostics::SetTag("Game.QAN.ActionID", std::to_string(_object.ActionID));
    _cache = LoadCache();
    // Restored lines are all due for posting but are already on disk, so _queue stays empty.
    // _cacheLength counts the lines of all files together, not those of file 0 alone.
    _requests = _cache;
    _cacheLength = _cache.size();
    Engine::Log::Info(fmt::format("[QAN] Service: initialized with {} cached events", _cache.size()));
}

QANService::~QANService() {
    // Ends the delayed save and the posting loop at their next wait.
    _lifetime.Cancel();
}

std::string QANService::QueueFile(int index) {
    // New lines go to file 0; a higher number means older lines.
    return fmt::format("Queue.{}.txt", index);
}

std::string QANService::BuildLine(const Core::Common::Properties& properties) const {
    // The prefix already ends with a separator, so none is added before the first pair. Seeds 5
    // and 7, session 2, action 9 and the pair a=1 give
    // "qan_g_seed=5#is#qan_s_seed=7#is#qan_s_id=2#is#qan_a_id=9#is#a=1".
    std::string line =
        fmt::format("{}={}{}{}={}{}{}={}{}{}={}{}", QANObject::QAN_GLOBAL_SEED, _object.GlobalSeed, IS,
                    QANObject::QAN_SESSION_SEED, _object.SessionSeed, IS, QANObject::QAN_SESSION_ID,
                    _object.SessionID, IS, QANObject::QAN_ACTION_ID, _object.ActionID, IS);
    bool first = true;
    for (const auto& [key, value] : properties) {
        if (!value) continue;
        if (!first) line += IS;
        first = false;
        line += Clean(key, true);
        line += '=';
        line += Clean(*value, false);
    }
    return line;
}

void QANService::Send(const Core::Common::Properties& properties) {
    std::lock_guard lock(_lock);
    // Built before ActionID goes up, so the line carries the current number and the next one
    // follows it.
    std::string line = BuildLine(properties);
    _requests.push_back(line);
    _queue.push_back(line);
    _cache.push_back(std::move(line));
    ++_object.ActionID;
    Diagnostics::SetTag("Game.QAN.ActionID", std::to_string(_object.ActionID));
    Save();
}

void QANService::UpdateSession() {
    std::lock_guard lock(_lock);
    // A failed post is taken up again here, with every line not yet accepted. While a post is
    // running the status stays as it is, so no second one starts beside it.
    if (_status == Status::Suspend) {
        _status = Status::Waiting;
        _requests = _cache;
    }
    // Each session gets a new seed and the next ID; ActionID keeps counting across sessions.
    _object.SessionSeed = QANObject::RandomSeed();
    ++_object.SessionID;
    Diagnostics::SetTag("Game.QAN.SessionSeed", std::to_string(_object.SessionSeed));
    Diagnostics::SetTag("Game.QAN.SessionID", std::to_string(_object.SessionID));
    Save();
}

void QANService::Save() {
    // _mutex is a flag for a save already scheduled, not a lock: fifty calls of Send within one
    // second lead to a single write.
    if (_mutex) return;
    _mutex = true;
    SaveLater(weak_from_this(), _lifetime.Token()).Forget();
}

Engine::Tasks::Task<> QANService::SaveLater(std::weak_ptr<QANService> weak,
                                            Engine::Tasks::CancellationToken token) {
    co_await Engine::Tasks::Delay(1.0, token);
    // Locked only after the wait, so a pending save does not keep the service alive.
    auto self = weak.lock();
    if (!self) co_return;
    self->Persist(true);
    self->_mutex = false;
}

void QANService::DropOldest() {
    const std::size_t count = std::min(BATCH_SIZE, _cache.size());
    // Equal sizes mean that no batch is out and both lists start with the same lines. During a
    // post _requests holds only newer lines, which must stay.
    if (_requests.size() == _cache.size())
        _requests.erase(_requests.begin(), _requests.begin() + static_cast<std::ptrdiff_t>(count));
    _cache.erase(_cache.begin(), _cache.begin() + static_cast<std::ptrdiff_t>(count));
    _cacheLength -= std::min(_cacheLength, BATCH_SIZE);
    --_batch;
    Engine::Log::Warning("[QAN] Service: queue limit exceeded!");
}

void QANService::Persist(bool append) {
    try {
        // The identity is written before the lines: a kill in between can lose lines, but the next
        // run does not give their numbers out again.
        if (!Persistence::Save(QAN_OBJECT, _object.ToJson()))
            throw std::runtime_error("cannot write " + std::string(QAN_OBJECT));
        // Each pass fills file 0 at most to its limit, then rotates. With _batch 0 and 1999 stored
        // lines, two queued lines split: the first makes 2000 and 2000 / 2000 = 1 > 0, so file 0
        // becomes file 1; the second starts a new file 0.
        while (PersistQueue(append)) {
            append = true;
            ++_batch;
            while (_batch > BATCH_COUNT - 1) DropOldest();
            Engine::Log::Warning(fmt::format("[QAN] Service: queue rotation for {} batches!", _batch + 1));
            // Runs from the highest number down, so that each file moves to a place whose own file
            // has already moved on.
            for (int i = _batch; i >= 1; --i) {
                if (Persistence::Exists(QueueFile(i - 1)) &&
                    !Persistence::Move(QueueFile(i - 1), QueueFile(i), true))
                    throw std::runtime_error("cannot rotate " + QueueFile(i - 1));
            }
        }
    } catch (const std::exception& exception) {
        // Only the first failure is logged. Lines whose write failed are still in _queue, and the
        // next Persist tries them again.
        if (!_error) {
            _error = true;
            Engine::Log::Error(fmt::format("[QAN] Service: persist exception ({}) - {}",
                                           typeid(exception).name(), exception.what()));
        }
    }
}

bool QANService::PersistQueue(bool append) {
    const auto path = Persistence::FullPath(QueueFile(0));
    std::filesystem::create_directories(path.parent_path());
    std::size_t written = 0;
    bool full = false;
    std::string text;
    // Counted in a local and stored only after the write, so a throw leaves both the count and
    // _queue unchanged.
    std::size_t length = _cacheLength;
    for (const auto& line : _queue) {
        text += line;
        text += '\n';
        ++length;
        ++written;
        if (length / BATCH_SIZE > static_cast<std::size_t>(_batch)) {
            full = true;
            break;
        }
    }
    // Appending nothing leaves the file alone, but replacing writes even an empty text: that is
    // how file 0 is emptied after a successful post.
    if (append) {
        if (!text.empty()) {
            std::ofstream out(path, std::ios::binary | std::ios::app);
            out << text;
            out.flush();
            if (!out) throw std::runtime_error("cannot append to " + QueueFile(0));
        }
    } else if (!Persistence::Save(QueueFile(0), text)) {
        // Replaced through a temporary file: a kill leaves the old batch, sent again.
        throw std::runtime_error("cannot write " + QueueFile(0));
    }
    _cacheLength = length;
    _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(written));
    return full;
}

std::vector<std::string> QANService::LoadCache() {
    // Oldest first: the highest file down to file 0. A file this service could not have
    // written is set aside so that it neither stops the start nor takes the others along.
    std::vector<std::string> lines;
    // Set when the files no longer match the layout that the line count implies; they are then
    // written anew below.
    bool relay = false;
    try {
        for (int i = BATCH_COUNT - 1; i >= 0; --i) {
            const std::string name = QueueFile(i);
            if (!Persistence::Exists(name)) continue;
            std::string reason;
            bool cut = false;
            auto read = ReadQueue(name, reason, cut);
            if (!read) {
                Engine::Log::Warning(
                    fmt::format("[QAN] Service: queue file {} set aside - {}", name, reason));
                Persistence::Move(name, fmt::format("Queue.{}.bad", i), true);
                relay = true;
                continue;
            }
            if (cut) {
                Engine::Log::Warning(fmt::format(
                    "[QAN] Service: queue file {} ends inside a line; the line is dropped", name));
                relay = true;
            }
            // PersistQueue works out the fill of file 0 from the total, which is right only if
            // every higher file is exactly full.
            if (i > 0 && read->size() != BATCH_SIZE) relay = true;
            lines.insert(lines.end(), read->begin(), read->end());
        }
        // Over the limit, the newest lines are kept.
        if (lines.size() > BATCH_SIZE * BATCH_COUNT) {
            lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(BATCH_SIZE * BATCH_COUNT));
            relay = true;
        }
        _batch = static_cast<int>(std::min<std::size_t>(lines.size() / BATCH_SIZE, BATCH_COUNT - 1));
        if (relay) {
            // Files 1 to _batch hold 2000 lines each, file 0 the rest.
            const std::size_t inZero = lines.size() - static_cast<std::size_t>(_batch) * BATCH_SIZE;
            for (int i = BATCH_COUNT - 1; i > _batch; --i) Persistence::Delete(QueueFile(i), false);
            for (int i = _batch; i >= 1; --i) {
                const std::size_t from = static_cast<std::size_t>(_batch - i) * BATCH_SIZE;
                if (!Persistence::Save(QueueFile(i), Joined(lines, from, from + BATCH_SIZE)))
                    throw std::runtime_error("cannot write " + QueueFile(i));
            }
            if (!Persistence::Save(QueueFile(0), Joined(lines, lines.size() - inZero, lines.size())))
                throw std::runtime_error("cannot write " + QueueFile(0));
        }
    } catch (const std::exception& exception) {
        // The service then starts with an empty list instead of failing.
        _batch = 0;
        Engine::Log::Info(fmt::format("[QAN] Service: load cache exception ({}) - {}",
                                      typeid(exception).name(), exception.what()));
        return {};
    }
    return lines;
}

void QANService::ClearCache() {
    try {
        // File 0 is left out, because the Persist(false) that follows in OnRequestSuccess replaces
        // it.
        for (int i = BATCH_COUNT - 1; i >= 1; --i)
            if (!Persistence::Delete(QueueFile(i), false))
                throw std::runtime_error("cannot delete " + QueueFile(i));
        _batch = 0;
    } catch (const std::exception& exception) {
        Engine::Log::Error(fmt::format("[QAN] Service: clear cache exception ({}) - {}",
                                       typeid(exception).name(), exception.what()));
    }
}

Engine::Tasks::Task<> QANService::ProcessRequests(std::weak_ptr<QANService> weak,
                                                  Engine::Tasks::CancellationToken token) {
    // Lines that QAN replays right after Create can thus join the first batch.
    co_await Engine::Tasks::NextFrame(token);
    while (true) {
        std::shared_ptr<Core::Quorrel::Request> request;
        // The service is locked anew in each round and not held across a wait, so it can be
        // destroyed while a post runs; the loop then ends.
        if (auto self = weak.lock()) {
            if (self->_status == Status::Waiting && !self->_requests.empty()) {
                self->_status = Status::Process;
                std::string batch;
                for (std::size_t i = 0; i < self->_requests.size(); ++i) {
                    // Lines A and B are posted as "A#os#B".
                    if (i > 0) batch += OS;
                    batch += self->_requests[i];
                }
                // From now on _requests collects only lines that arrive during the post. The batch
                // itself remains in _cache and, once persisted, on disk, so a failure or a kill
                // does not lose it.
                self->_requests.clear();
                self->Persist(true);
                request = self->_requestService->Create(self->_settings.url);
                request->Method("POST").Parameters({{"appName", self->_settings.appCode},
                                                    {"user_id", self->_settings.userID},
                                                    {"platform", self->_settings.platform},
                                                    {"version", self->_settings.version},
                                                    {"batchParams", std::move(batch)}});
                // The request layer's attempts share the service's limit for one post.
                request->Timeout(std::max(1, self->_postTimeout / request->MaxAttempts()));
            }
        } else {
            co_return;
        }
        if (request) {
            auto send = request->Execute();
            const Engine::Net::HttpResult result = co_await send;
            auto self = weak.lock();
            if (!self) co_return;
            // A cancelled post counts as a failure, so its lines are kept.
            if (Core::Quorrel::Request::Succeeded(result) &&
                result.kind != Engine::Net::HttpResultKind::Canceled)
                self->OnRequestSuccess(result.text);
            else
                self->OnRequestFailure(result.error.empty() ? fmt::format("HTTP {}", result.statusCode)
                                                            : result.error);
        }
        co_await Engine::Tasks::Delay(2.0, token);
    }
}

void QANService::OnRequestSuccess(const std::string&) {
    std::lock_guard lock(_lock);
    _status = Status::Waiting;
    ClearCache();
    // _requests now holds just the lines that came in during the post. If 30 were posted and 2
    // arrived meanwhile, those 2 become the whole cache and the whole of file 0. They are queued
    // even if already on disk, since the file is written from scratch.
    _queue = _requests;
    _cache = _requests;
    _cacheLength = 0;
    Persist(false);
}

void QANService::OnRequestFailure(const std::string& error) {
    std::lock_guard lock(_lock);
    _status = Status::Suspend;
    // Puts the failed batch back in front of the lines that followed it. Lines sent while
    // suspended are still queued and saved.
    _requests = _cache;
    Engine::Log::Warning("[QAN] Service: request failure - " + error);
}

}  // namespace Core::Analytics
