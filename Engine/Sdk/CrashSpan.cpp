/*
 * Builds a tree of timed steps in which parents own their children and children point back weakly,
 * so the links form no ownership cycle.
 */
#include "Engine/Sdk/CrashSpan.h"

#include "Engine/Runtime/Time.h"

namespace Engine::Sdk {

CrashSpan::CrashSpan(std::string name, std::string operation, std::string description, bool sampled,
                     std::weak_ptr<CrashSpan> parent)
    : _name(std::move(name)),
      _operation(std::move(operation)),
      _description(std::move(description)),
      _sampled(sampled),
      _start(Engine::Runtime::Time::RealtimeSinceStartup()),
      _parent(std::move(parent)) {}

std::shared_ptr<CrashSpan> CrashSpan::StartChild(std::string operation, std::string description) {
    // The child takes over the name and sampling decision of its parent, so the root's decision
    // holds for the whole tree.
    auto child = std::make_shared<CrashSpan>(_name, std::move(operation), std::move(description), _sampled,
                                             weak_from_this());
    _children.push_back(child);
    return child;
}

void CrashSpan::Finish(std::string status) {
    if (_finished) return;
    _finished = true;
    _status = std::move(status);
    _end = Engine::Runtime::Time::RealtimeSinceStartup();
}

}  // namespace Engine::Sdk
