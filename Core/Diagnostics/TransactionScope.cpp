#include "Core/Diagnostics/TransactionScope.h"

#include <utility>

#include "Core/Diagnostics/SpanScope.h"
#include "Engine/Sdk/CrashSpan.h"

namespace Core::Diagnostics {

TransactionScope::TransactionScope(std::shared_ptr<Engine::Sdk::CrashSpan> transaction)
    : _transaction(std::move(transaction)) {}

std::shared_ptr<Core::Interface::Diagnostics::IScope> TransactionScope::StartChild(std::string operation) {
    return std::make_shared<SpanScope>(_transaction->StartChild(std::move(operation)));
}

void TransactionScope::Dispose() {
    _transaction->Finish();
}

}  // namespace Core::Diagnostics
