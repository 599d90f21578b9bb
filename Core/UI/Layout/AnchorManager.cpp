/*
 * Holds the shared anchor list as slots: removing an entry blanks its slot and notes the index for
 * reuse, so the other entries keep their places. Transforms are held weakly, and Find and
 * GetAnchor prune dead entries before they search. An anchor first asks VerifyId for a free id and
 * then passes the result to Register, which silently ignores an id already in use.
 */
#include "Core/UI/Layout/AnchorManager.h"

#include <fmt/format.h>

#include <utility>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Core::UI {

AnchorManager::TransformPtr AnchorManager::Entry::Live() const {
    auto live = transform.lock();
    return Engine::Scene::IsAlive(live) ? live : nullptr;
}

AnchorManager::Registry& AnchorManager::Anchors() {
    static Registry registry;
    return registry;
}

// An entry whose object is gone (destroyed, or its scene left, without a disable) frees its
// place: it would otherwise keep its id from a later anchor and be handed out as null.
void AnchorManager::Prune() {
    auto& anchors = Anchors();
    for (std::size_t i = 0; i < anchors.entries.size(); ++i) {
        auto& entry = anchors.entries[i];
        if (!entry.used || entry.Live()) continue;
        // The slot is blanked, not erased, because erasing would shift the indices kept in the
        // free list.
        entry = Entry{};
        anchors.free.push_back(i);
    }
}

// The pointer leads into the entries vector, so use it before anything registers or clears: either
// can invalidate it.
AnchorManager::Entry* AnchorManager::Find(const std::string& id) {
    Prune();
    for (auto& entry : Anchors().entries)
        if (entry.used && entry.id == id) return &entry;
    return nullptr;
}

void AnchorManager::Register(const std::string& id, const TransformPtr& transform) {
    // Find prunes first, so an entry whose object is gone does not block its id.
    if (id.empty() || Find(id)) return;
    auto& anchors = Anchors();
    Entry entry{id, transform, true};
    if (anchors.free.empty()) {
        anchors.entries.push_back(std::move(entry));
        return;
    }
    const auto slot = anchors.free.back();
    anchors.free.pop_back();
    anchors.entries[slot] = std::move(entry);
}

void AnchorManager::Unregister(const std::string& id) {
    if (id.empty()) return;
    auto& anchors = Anchors();
    for (std::size_t i = 0; i < anchors.entries.size(); ++i) {
        auto& entry = anchors.entries[i];
        if (!entry.used || entry.id != id) continue;
        entry = Entry{};
        anchors.free.push_back(i);
        // One match is enough, as Register never stores an id twice.
        return;
    }
}

void AnchorManager::Unregister(const std::string& id, const TransformPtr& transform) {
    auto* entry = Find(id);
    // If another anchor has taken over the id, the transforms differ and its entry stays.
    if (entry && entry->transform.lock() == transform) Unregister(id);
}

std::optional<std::string> AnchorManager::VerifyId(const std::string& id) {
    if (id.empty()) return std::nullopt;
    if (!Find(id)) return id;
    int count = 0;
    for (const auto& entry : Anchors().entries)
        if (entry.used && entry.id.starts_with(id)) ++count;
    // A re-enabled anchor may find its number taken by a later one: it takes the next free one
    // rather than staying unregistered.
    std::string candidate;
    // With "coin" and "coin_2" registered the count is 2, so "coin_3" is tried first. The prefix
    // match would also count "coins", so numbers can be skipped.
    for (int n = count + 1;; ++n) {
        candidate = fmt::format("{0}_{1}", id, n);
        if (!Find(candidate)) return candidate;
    }
}

AnchorManager::TransformPtr AnchorManager::GetAnchor(const std::string& id, std::optional<int> index) {
    auto fallback = [] {
        auto* entry = Find(DEFAULT);
        return entry ? entry->Live() : nullptr;
    };
    if (id.empty()) return fallback();
    // Pruning has to come before the candidates are collected: they are pointers into the entries,
    // and a slot blanked later would change under them.
    Prune();
    std::vector<const Entry*> candidates;
    for (const auto& entry : Anchors().entries)
        if (entry.used && entry.id.starts_with(id)) candidates.push_back(&entry);
    if (candidates.empty()) return fallback();
    // Last means last in slot order, which is not the newest anchor if that one went into a reused
    // slot.
    if (!index) return candidates.back()->Live();
    // The first anchor of an id carries no number, so index 1 asks for the bare id.
    const std::string wanted = *index == 1 ? id : fmt::format("{0}_{1}", id, *index);
    for (const auto* entry : candidates)
        if (entry->id == wanted) return entry->Live();
    // Index 3 with only "coin" and "coin_2" present gives the anchor in the later slot.
    return *index == 1 ? candidates.front()->Live() : candidates.back()->Live();
}

bool AnchorManager::TryGetAnchor(const std::string& id, TransformPtr& transform) {
    transform = GetAnchor(id);
    return transform != nullptr;
}

bool AnchorManager::Contains(const std::string& id) {
    return Find(id) != nullptr;
}

std::vector<std::string> AnchorManager::Ids() {
    std::vector<std::string> ids;
    for (const auto& entry : Anchors().entries)
        if (entry.used) ids.push_back(entry.id);
    return ids;
}

void AnchorManager::Clear() {
    ClearAll();
}

void AnchorManager::ClearAll() {
    auto& anchors = Anchors();
    // Both lists must be emptied together, since a leftover free index would point past the end of
    // the entries.
    anchors.entries.clear();
    anchors.free.clear();
}

}  // namespace Core::UI
