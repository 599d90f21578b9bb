#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Interface/Diagnostics/IScope.h"

namespace Core::Interface::Diagnostics {

// Holds an optional scope and disposes it when the guard goes, so a step that fails (also
// inside a coroutine) still ends its trace. Callers accept a missing scope: children of a
// missing scope are missing too.
class ScopeGuard {
public:
    ScopeGuard() = default;
    explicit ScopeGuard(std::shared_ptr<IScope> scope) : _scope(std::move(scope)) {}
    ~ScopeGuard() { Dispose(); }
    ScopeGuard(ScopeGuard&& other) noexcept : _scope(std::move(other._scope)) {}
    ScopeGuard& operator=(ScopeGuard&& other) noexcept {
        if (this != &other) {
            Dispose();
            _scope = std::move(other._scope);
        }
        return *this;
    }
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

    // A child of `parent`, or none when `parent` is none.
    static ScopeGuard Child(const std::shared_ptr<IScope>& parent, std::string operation) {
        return ScopeGuard(parent ? parent->StartChild(std::move(operation)) : nullptr);
    }

    const std::shared_ptr<IScope>& Scope() const { return _scope; }
    explicit operator bool() const { return _scope != nullptr; }

    void Dispose() {
        if (auto scope = std::move(_scope)) scope->Dispose();
    }

private:
    std::shared_ptr<IScope> _scope;
};

}  // namespace Core::Interface::Diagnostics
