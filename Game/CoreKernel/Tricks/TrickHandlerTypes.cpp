/*
 * Holds one process-wide list of handler classes, each with a function that binds it, and replays
 * the list into a container on BindAll. A class added after BindAll is absent from that container.
 */
#include "Game/CoreKernel/Tricks/TrickHandlerTypes.h"

#include <algorithm>

namespace Game::CoreKernel::Tricks {

// The list is created on first use, so adding works even during static initialisation.
std::vector<TrickHandlerTypes::Entry>& TrickHandlerTypes::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void TrickHandlerTypes::Add(const std::type_info& type, Binder binder) {
    auto& entries = Entries();
    const std::type_index index(type);
    // The first binder of a type stays; a later one is dropped.
    if (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.type == index; })) return;
    entries.push_back(Entry{index, std::move(binder)});
}

bool TrickHandlerTypes::Remove(const std::type_info& type) {
    auto& entries = Entries();
    const std::type_index index(type);
    return std::erase_if(entries, [&](const Entry& e) { return e.type == index; }) > 0;
}

void TrickHandlerTypes::BindAll(Engine::Container::Container& container) {
    for (const auto& entry : Entries()) entry.binder(container);
}

}  // namespace Game::CoreKernel::Tricks
