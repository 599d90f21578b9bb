#include "Engine/Tasks/CancellationTokenSource.h"

#include <exception>

#include "Engine/Log/Log.h"
#include "Engine/Tasks/OperationCanceledException.h"

namespace Engine::Tasks {

void CancellationTokenRegistration::Dispose() {
    if (auto state = _state.lock()) state->Unregister(_id);
    _state.reset();
    _id = 0;
}

namespace detail {

bool CancellationState::Cancel() {
    {
        std::lock_guard lock(_mutex);
        if (IsCanceled() || IsDisposed()) return false;
        _canceled.store(true, std::memory_order_release);
    }
    // One at a time, so that a callback disposing a later registration keeps it from running.
    for (;;) {
        std::function<void()> callback;
        {
            std::lock_guard lock(_mutex);
            if (_callbacks.empty()) break;
            callback = std::move(_callbacks.back().second);
            _callbacks.pop_back();
        }
        try {
            callback();
        } catch (const std::exception& error) {
            Engine::Log::Exception("[Tasks] Cancellation callback failed", error);
        } catch (...) {
            Engine::Log::Error("[Tasks] Cancellation callback failed: unknown exception");
        }
    }
    // Once cancelled, the links to the parents have done their job.
    std::vector<CancellationTokenRegistration> links;
    {
        std::lock_guard lock(_mutex);
        links.swap(_links);
    }
    for (auto& link : links) link.Dispose();
    return true;
}

std::uint64_t CancellationState::Register(std::function<void()> callback) {
    {
        std::lock_guard lock(_mutex);
        if (IsDisposed() && !IsCanceled()) return 0;
        if (!IsCanceled()) {
            _callbacks.emplace_back(++_nextId, std::move(callback));
            return _nextId;
        }
    }
    callback();
    return 0;
}

void CancellationState::Unregister(std::uint64_t id) {
    std::function<void()> dropped;  // destroyed outside the lock
    std::lock_guard lock(_mutex);
    for (auto it = _callbacks.begin(); it != _callbacks.end(); ++it) {
        if (it->first == id) {
            dropped = std::move(it->second);
            _callbacks.erase(it);
            break;
        }
    }
}

void CancellationState::Dispose() {
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    std::vector<CancellationTokenRegistration> links;
    {
        std::lock_guard lock(_mutex);
        if (IsDisposed()) return;
        _disposed.store(true, std::memory_order_release);
        callbacks.swap(_callbacks);
        links.swap(_links);
    }
    for (auto& link : links) link.Dispose();
}

void CancellationState::AddLink(CancellationTokenRegistration link) {
    {
        std::lock_guard lock(_mutex);
        if (!IsCanceled() && !IsDisposed()) {
            _links.push_back(std::move(link));
            return;
        }
    }
    link.Dispose();
}

}  // namespace detail

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException(*this);
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state || !callback) return {};
    auto id = _state->Register(std::move(callback));
    if (id == 0) return {};
    return CancellationTokenRegistration(_state, id);
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource::CancellationTokenSource(const std::vector<CancellationToken>& linkedTokens)
    : CancellationTokenSource() {
    std::weak_ptr<detail::CancellationState> weak = _state;
    for (const auto& token : linkedTokens) {
        if (_state->IsCanceled()) break;
        // The parent only refers to the child weakly: a dropped child is not kept alive by it.
        auto link = token.Register([weak] {
            if (auto state = weak.lock()) state->Cancel();
        });
        if (!link.IsEmpty()) _state->AddLink(std::move(link));
    }
}

CancellationTokenSource::~CancellationTokenSource() {
    Dispose();
}

std::shared_ptr<CancellationTokenSource> CancellationTokenSource::CreateLinkedTokenSource(
    const CancellationToken& first, const CancellationToken& second) {
    return std::make_shared<CancellationTokenSource>(std::vector<CancellationToken>{first, second});
}

std::shared_ptr<CancellationTokenSource> CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
    return std::make_shared<CancellationTokenSource>(tokens);
}

void CancellationTokenSource::Cancel() {
    _state->Cancel();
}

void CancellationTokenSource::Dispose() {
    _state->Dispose();
}

}  // namespace Engine::Tasks
