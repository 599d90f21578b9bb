/*
 * Turns scope calls into calls on the wrapped span, so nested scopes follow the tree of spans;
 * disposing one finishes its own span only.
 */
#include "Core/Diagnostics/SpanScope.h"

#include <utility>

#include "Engine/Sdk/CrashSpan.h"

namespace Core::Diagnostics {

SpanScope::SpanScope(std::shared_ptr<Engine::Sdk::CrashSpan> span) : _span(std::move(span)) {}

std::shared_ptr<Core::Interface::Diagnostics::IScope> SpanScope::StartChild(std::string operation) {
    return std::make_shared<SpanScope>(_span->StartChild(std::move(operation)));
}

void SpanScope::Dispose() {
    _span->Finish();
}

}  // namespace Core::Diagnostics
