/*
 * Grants places to waiting tickets in arrival order; enqueuing, leaving and changing the limit all
 * end in Release, which fills whatever places are free.
 */
#include "Core/Quorrel/WebRequestQueue.h"

namespace Core::Quorrel {

WebRequestQueue& WebRequestQueue::Shared() {
    static WebRequestQueue queue;
    return queue;
}

WebRequestQueue::WebRequestQueue(int limit) : _limit(limit < 1 ? 1 : limit) {}

void WebRequestQueue::Enqueue(const std::shared_ptr<Engine::Tasks::CompletionSource<>>& ticket) {
    _waiting.push_back(ticket);
    Release();
}

void WebRequestQueue::Leave() {
    if (_running > 0) --_running;
    Release();
}

void WebRequestQueue::SetLimit(int limit) {
    // Lowering the limit takes no place back; new grants wait until enough holders have left.
    _limit = limit < 1 ? 1 : limit;
    Release();
}

void WebRequestQueue::Release() {
    while (_running < _limit && !_waiting.empty()) {
        std::shared_ptr<Engine::Tasks::CompletionSource<>> next = _waiting.front().lock();
        _waiting.pop_front();
        if (!next || next->IsCompleted()) continue;
        // Counted before the ticket completes, so a waiter leaving during that call gives back its
        // own place.
        ++_running;
        // Resumes the waiter at once; it may leave (and so re-enter Release) before this returns.
        next->TrySetResult();
    }
}

}  // namespace Core::Quorrel
