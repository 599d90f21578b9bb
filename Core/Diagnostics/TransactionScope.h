#pragma once

#include <memory>
#include <string>

#include "Core/Interface/Diagnostics/IScope.h"

namespace Engine::Sdk {
class CrashSpan;
}

namespace Core::Diagnostics {

// A scope over one crash-report transaction; Dispose finishes it.
class TransactionScope final : public Core::Interface::Diagnostics::IScope {
public:
    explicit TransactionScope(std::shared_ptr<Engine::Sdk::CrashSpan> transaction);

    std::shared_ptr<IScope> StartChild(std::string operation) override;
    void Dispose() override;

    const std::shared_ptr<Engine::Sdk::CrashSpan>& Transaction() const { return _transaction; }

private:
    std::shared_ptr<Engine::Sdk::CrashSpan> _transaction;
};

}  // namespace Core::Diagnostics
