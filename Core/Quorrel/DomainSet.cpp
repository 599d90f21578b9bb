/*
 * Walks the mirrors of a host in a ring: construction draws the starting cursor, Get reads it and
 * Next advances it.
 */
#include "Core/Quorrel/DomainSet.h"

#include <stdexcept>

#include "Engine/Random/Random.h"

namespace Core::Quorrel {

namespace {

constexpr const char* NoMirror = "No mirror is configured for this host";

}  // namespace

DomainSet::DomainSet(std::vector<std::string> domains)
    : DomainSet(std::move(domains), *Engine::Random::Shared()) {}

DomainSet::DomainSet(std::vector<std::string> domains, Engine::Random::IRandom& random)
    : _domains(std::move(domains)) {
    // Range(0, 0) gives 0: an empty set keeps the cursor at 0 and fails on use instead.
    _index = random.Range(0, static_cast<int>(_domains.size()));
}

const std::string& DomainSet::Get() const {
    if (_domains.empty()) throw std::logic_error(NoMirror);
    return _domains[static_cast<std::size_t>(_index)];
}

const std::string& DomainSet::Next() {
    if (_domains.empty()) throw std::logic_error(NoMirror);
    // With three mirrors and the cursor at 2, (2 + 1) % 3 gives 0. The check above also keeps an
    // empty set from dividing by zero.
    _index = (_index + 1) % static_cast<int>(_domains.size());
    return Get();
}

}  // namespace Core::Quorrel
