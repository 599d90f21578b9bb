#include "Core/Events/EventDispatcher.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Core/Events/TypeNames.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/Object.h"
#include "Engine/Text/TextUtil.h"

namespace Core::Events {

namespace {

// Logs the exception being handled on its own line.
void LogCurrentFailure() {
    Engine::Log::Error(Engine::Text::DescribeCurrentException("Unknown exception"));
}

// Word-at-a-time hash of a short type string. The last word is read overlapping the previous
// one rather than assembled byte by byte (which would stall on store forwarding).
std::uint64_t HashType(std::string_view type) {
    auto mix = [](std::uint64_t x) {
        x *= 0xbf58476d1ce4e5b9ull;
        return x ^ (x >> 31);
    };
    auto load = [](const char* at, std::size_t bytes) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, bytes);
        return word;
    };
    const char* data = type.data();
    const std::size_t size = type.size();
    std::uint64_t hash = 0x9e3779b97f4a7c15ull ^ size;
    std::uint64_t tail;
    if (size >= 8) {
        for (std::size_t at = 0; at + 8 < size; at += 8) hash = mix(hash ^ load(data + at, 8));
        tail = load(data + size - 8, 8);
    } else if (size >= 4) {
        tail = load(data, 4) | (load(data + size - 4, 4) << 32);
    } else {
        tail = size == 0 ? 0
                         : static_cast<std::uint64_t>(static_cast<unsigned char>(data[0])) |
                               static_cast<std::uint64_t>(static_cast<unsigned char>(data[size / 2])) << 8 |
                               static_cast<std::uint64_t>(static_cast<unsigned char>(data[size - 1])) << 16;
    }
    return mix(mix(hash ^ tail));
}

// Inline comparison of two short texts of which the hashes matched.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const std::size_t size = a.size();
    if (size < 8) return a == b;
    auto load = [](const char* at) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        return word;
    };
    for (std::size_t at = 0; at + 8 < size; at += 8)
        if (load(a.data() + at) != load(b.data() + at)) return false;
    return load(a.data() + size - 8) == load(b.data() + size - 8);
}

}  // namespace

EventDispatcher::TypeSlot* EventDispatcher::FindType(std::string_view type, std::uint64_t hash) const {
    if (_typeIndex.empty()) return nullptr;
    const std::size_t mask = _typeIndex.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        TypeSlot* slot = _typeIndex[i];
        if (slot == nullptr) return nullptr;
        if (slot->hash == hash && SameText(slot->type, type)) return slot;
    }
}

EventDispatcher::TypeSlot& EventDispatcher::FindOrAddType(const std::string& type) {
    const std::uint64_t hash = HashType(type);
    if (TypeSlot* found = FindType(type, hash)) return *found;
    _types.push_back(std::make_unique<TypeSlot>(TypeSlot{hash, type, TableRef()}));
    // Kept at most half full, so that probes stay short and always end.
    if (_types.size() * 2 > _typeIndex.size()) {
        std::vector<TypeSlot*> index(std::max<std::size_t>(16, _typeIndex.size() * 2), nullptr);
        const std::size_t mask = index.size() - 1;
        for (auto& slot : _types) {
            std::size_t i = slot->hash & mask;
            while (index[i]) i = (i + 1) & mask;
            index[i] = slot.get();
        }
        _typeIndex = std::move(index);
    } else {
        const std::size_t mask = _typeIndex.size() - 1;
        std::size_t i = hash & mask;
        while (_typeIndex[i]) i = (i + 1) & mask;
        _typeIndex[i] = _types.back().get();
    }
    return *_types.back();
}

EventDispatcher::~EventDispatcher() {
    for (Frame* frame = _frames; frame; frame = frame->outer) frame->dispatcherGone = true;
}

EventDispatcher::Table& EventDispatcher::Writable(const std::string& type) {
    auto& table = FindOrAddType(type).table;
    // A dispatch is visiting this table: it keeps the old one.
    if (table.Shared()) table.Detach();
    return *table;
}

void EventDispatcher::Dispatch(Event* event) {
    if (event == nullptr) {
        Engine::Log::Error("[EventDispatcher] Trying to dispatch null event");
        return;
    }
    const TypeSlot* found = FindType(event->Type(), HashType(event->Type()));
    if (found == nullptr) return;
    const TableRef snapshot = found->table;
    const auto& entries = snapshot->entries;
    const std::size_t count = entries.size();

    Frame frame{_frames};
    _frames = &frame;
    struct Leave {
        Frame& frame;
        Frame*& frames;
        ~Leave() {
            if (!frame.dispatcherGone) frames = frame.outer;
        }
    } leave{frame, _frames};

    for (std::size_t i = 0; i < count && !frame.dispatcherGone; ++i) {
        const Entry& entry = entries[i];
        try {
            if (entry.sceneObject && entry.sceneObject->IsDestroyed()) {
                RemoveListener(*entry.handler);
                continue;
            }
            if (entry.listener) {
                if (entry.listener->IsListenerKilled()) {
                    RemoveListener(*entry.handler);
                    continue;
                }
                if (!entry.listener->IsListenerActive()) continue;
            }
            entry.invoke(*entry.method, entry.target, *event);
        } catch (...) {
            Engine::Log::Error(
                fmt::format("[EventDispatcher] Exception while dispatching event: \"{}\"", event->Type()));
            LogCurrentFailure();
        }
        if (event->IsPropagationStopped()) {
            while (i + 1 < count && entries[i + 1].priority == entry.priority) ++i;
        }
    }
}

bool EventDispatcher::AddListener(const EventHandler& handler) {
    if (!handler.Target()) throw std::invalid_argument("An event handler registration needs an owner");
    if (_register.contains(handler)) return false;
    const HandleMethodInfo& method = handler.MethodInfo();
    void* target = method.Bind(*handler.Target());
    if (target == nullptr) {
        throw std::invalid_argument(fmt::format("The owner of a handler of \"{}\" is not a '{}'",
                                                method.Type(), TypeName(method.DeclaringClass())));
    }
    IEventHandlerOwner* owner = handler.Target().get();
    const auto* sceneObject = dynamic_cast<const Engine::Scene::Object*>(owner);
    auto* listener = dynamic_cast<IEventListener*>(owner);
    const std::uint64_t sequence = ++_nextSequence;
    const int priority = method.Priority();

    auto& entries = Writable(method.Type()).entries;
    auto at = std::upper_bound(entries.begin(), entries.end(), priority,
                               [](int wanted, const Entry& entry) { return wanted < entry.priority; });
    entries.insert(at, Entry{method.Invoker(), &method, target, sceneObject, listener, priority, sequence,
                             std::make_shared<const EventHandler>(handler)});
    _register.emplace(handler, Slot{sequence, sceneObject, listener});
    return true;
}

void EventDispatcher::RemoveListener(const EventHandler& handler) {
    auto found = _register.find(handler);
    if (found == _register.end()) return;
    // Released last: an owner's destructor may come back here.
    auto key = _register.extract(found);
    const std::uint64_t sequence = key.mapped().sequence;
    const HandleMethodInfo& method = key.key().MethodInfo();
    const int priority = method.Priority();

    auto& entries = Writable(method.Type()).entries;
    auto at = std::lower_bound(entries.begin(), entries.end(), std::pair(priority, sequence),
                               [](const Entry& entry, const std::pair<int, std::uint64_t>& wanted) {
                                   return std::pair(entry.priority, entry.sequence) < wanted;
                               });
    if (at == entries.end() || at->sequence != sequence) return;
    Entry removed = std::move(*at);
    entries.erase(at);
}

void EventDispatcher::Clear() {
    try {
        std::vector<std::pair<EventHandler, Slot>> handlers(_register.begin(), _register.end());
        std::sort(handlers.begin(), handlers.end(),
                  [](const auto& a, const auto& b) { return a.second.sequence < b.second.sequence; });
        for (auto& [handler, slot] : handlers) {
            try {
                bool killed = slot.listener && slot.listener->IsListenerKilled();
                if (killed || (slot.sceneObject && slot.sceneObject->IsDestroyed())) RemoveListener(handler);
            } catch (...) {
                LogCurrentFailure();
            }
        }
    } catch (...) {
        LogCurrentFailure();
    }
}

}  // namespace Core::Events
