/*
 * Gives board mechanics their default behaviour: a readable name, a flag test built on the virtual
 * Properties, and a weak link to the spawner.
 */
#include "Game/Quillon/Model/BaseCellMechanic.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Game::Quillon {

using Game::Interface::Quillon::CellMechanicProperty;

namespace {

// The class name without its namespaces or template arguments' namespaces cut.
std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // If demangling fails, the raw type name is used.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    auto templateStart = name.find('<');
    // Searching back from '<' turns A::B<C::D> into B<C::D>; a plain rfind would leave D>.
    auto cut = name.rfind("::", templateStart == std::string::npos ? std::string::npos : templateStart);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace

std::string BaseCellMechanic::ToString() const {
    return "[" + ShortTypeName(typeid(*this)) + "]";
}

bool BaseCellMechanic::HasProperty(CellMechanicProperty property) const {
    return HasAll(Properties(), property);
}

void BaseCellMechanic::SetSpawner(
    const std::shared_ptr<Game::Interface::Quillon::ISpawnerMechanic>& spawner) {
    _spawner = spawner;
}

CellMechanicProperty BaseCellMechanic::Properties() const {
    return CellMechanicProperty::None;
}

}  // namespace Game::Quillon
