#pragma once

#include <memory>
#include <string>

#include "Core/Interface/Diagnostics/IScope.h"

namespace Engine::Sdk {
class CrashSpan;
}

namespace Core::Diagnostics {

// A scope over one span of a crash-report transaction; Dispose finishes it.
class SpanScope final : public Core::Interface::Diagnostics::IScope {
public:
    explicit SpanScope(std::shared_ptr<Engine::Sdk::CrashSpan> span);

    std::shared_ptr<IScope> StartChild(std::string operation) override;
    void Dispose() override;

    const std::shared_ptr<Engine::Sdk::CrashSpan>& Span() const { return _span; }

private:
    std::shared_ptr<Engine::Sdk::CrashSpan> _span;
};

}  // namespace Core::Diagnostics
