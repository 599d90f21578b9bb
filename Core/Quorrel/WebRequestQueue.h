#pragma once

#include <cstddef>
#include <deque>
#include <memory>

#include "Engine/Tasks/CompletionSource.h"

namespace Core::Quorrel {

// Limits how many queued exchanges run at once; the others wait their turn in arrival
// order. Main thread only.
//
//     auto ticket = std::make_shared<Engine::Tasks::CompletionSource<>>();
//     queue.Enqueue(ticket);
//     auto turn = ticket->Task();
//     co_await turn;
//     WebRequestQueue::Place place(queue);  // gives the place back when it goes
//
// The queue holds tickets weakly: a waiter that is destroyed before its turn (its task
// frame cleared) is skipped and takes no place.
class WebRequestQueue {
public:
    static constexpr int DefaultLimit = 4;

    // Holds a granted place until it is destroyed.
    class Place {
    public:
        explicit Place(WebRequestQueue& queue) : _queue(&queue) {}
        ~Place() {
            if (_queue) _queue->Leave();
        }
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;

    private:
        WebRequestQueue* _queue;
    };

    static WebRequestQueue& Shared();

    explicit WebRequestQueue(int limit = DefaultLimit);

    // Completes the ticket once a place is free (at once when one is), taking the place.
    void Enqueue(const std::shared_ptr<Engine::Tasks::CompletionSource<>>& ticket);
    // Gives a place back and lets the next waiter in.
    void Leave();

    int Limit() const { return _limit; }
    void SetLimit(int limit);
    int Running() const { return _running; }
    std::size_t Waiting() const { return _waiting.size(); }

private:
    void Release();

    int _limit;
    int _running = 0;
    std::deque<std::weak_ptr<Engine::Tasks::CompletionSource<>>> _waiting;
};

}  // namespace Core::Quorrel
