#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Core/Events/Event.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/IEventListener.h"

namespace Engine::Scene {
class Object;
}

namespace Core::Events {

// The one event bus of the run. Handlers of an event type run synchronously, in ascending
// priority and in registration order within a priority, over the registrations that existed
// when the dispatch began. A throwing handler is logged and the others still run. Owners that
// are destroyed scene objects or killed listeners are dropped when met, inactive listeners are
// skipped. Main thread only; re-entrant (a handler may dispatch).
//
// The dispatcher holds each owner strongly until its registration is removed.
class EventDispatcher {
public:
    EventDispatcher() = default;
    // A dispatch under way when the dispatcher goes (a handler tore the root container down)
    // ends after its current handler.
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Runs the handlers of event->Type(). A null event is logged as an error.
    void Dispatch(Event* event);
    void Dispatch(Event& event) { Dispatch(&event); }
    void Dispatch(Event&& event) { Dispatch(&event); }
    template <class E>
    void Dispatch(const std::shared_ptr<E>& event) {
        Dispatch(static_cast<Event*>(event.get()));
    }

    // False when this registration exists already (nothing changes). Throws
    // std::invalid_argument for a registration without owner or whose owner is not of the
    // declaring class of its method.
    bool AddListener(const EventHandler& handler);
    // Unregisters; does nothing when the registration does not exist. A dispatch under way
    // still visits it.
    void RemoveListener(const EventHandler& handler);
    // Drops every registration whose owner is killed or destroyed (the others stay).
    void Clear();

    bool IsRegistered(const EventHandler& handler) const { return _register.contains(handler); }
    std::size_t ListenerCount() const { return _register.size(); }

private:
    // The fields a dispatch reads first; the registration itself (which holds the owner) last.
    struct Entry {
        HandleMethodInfo::InvokeFunction invoke;
        const HandleMethodInfo* method;
        void* target;  // the owner as its method's declaring class
        const Engine::Scene::Object* sceneObject;
        IEventListener* listener;
        int priority;
        std::uint64_t sequence;
        std::shared_ptr<const EventHandler> handler;
    };
    // One event type's registrations, by priority then registration order. Dispatches under way
    // share it with the map (a count without atomics: main thread only); a change while it is
    // shared goes to a copy.
    struct Table {
        int references = 1;
        std::vector<Entry> entries;
    };
    class TableRef {
    public:
        TableRef() : _table(new Table()) {}
        TableRef(const TableRef& other) : _table(other._table) { ++_table->references; }
        TableRef& operator=(const TableRef&) = delete;
        ~TableRef() {
            if (--_table->references == 0) delete _table;
        }
        Table& operator*() const { return *_table; }
        Table* operator->() const { return _table; }
        bool Shared() const { return _table->references > 1; }
        // Replaces a shared table by a copy of it that only this handle holds.
        void Detach() {
            auto* copy = new Table{1, _table->entries};
            --_table->references;
            _table = copy;
        }

    private:
        Table* _table;
    };
    struct Slot {
        std::uint64_t sequence;
        const Engine::Scene::Object* sceneObject;
        IEventListener* listener;
    };
    // The registrations of one event type. Types are never forgotten (an emptied table stays).
    struct TypeSlot {
        std::uint64_t hash;
        std::string type;
        TableRef table;
    };
    // One dispatch under way, on its caller's stack.
    struct Frame {
        Frame* outer;
        bool dispatcherGone = false;
    };

    Table& Writable(const std::string& type);
    // Open addressing over a power-of-two index: the lookup every dispatch makes.
    TypeSlot* FindType(std::string_view type, std::uint64_t hash) const;
    TypeSlot& FindOrAddType(const std::string& type);

    std::vector<std::unique_ptr<TypeSlot>> _types;
    std::vector<TypeSlot*> _typeIndex;
    std::unordered_map<EventHandler, Slot> _register;
    std::uint64_t _nextSequence = 0;
    Frame* _frames = nullptr;
};

}  // namespace Core::Events
