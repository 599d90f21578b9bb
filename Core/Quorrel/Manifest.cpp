/*
 * Holds the sections of a manifest behind shared pointers, where null means absent and an empty
 * list means present with nothing in it. Validate completes a partial manifest from the one before
 * it, the getters hand out filtered copies, and Insert and the Clear methods change the lists in
 * place, which shows in each manifest sharing them.
 */
#include "Core/Quorrel/Manifest.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Core::Quorrel {

// Only null sections are filled, so an empty list in the new manifest replaces the old one. A
// manifest that carries just "cdn" is refused.
bool Manifest::Validate(const std::shared_ptr<Manifest>& previous) {
    if (!_loadableCampaigns && !_extendedCampaigns && !_abTests && !_parameters) return false;
    if (!previous || previous.get() == this) return true;
    if (!_loadableCampaigns) _loadableCampaigns = previous->_loadableCampaigns;
    if (!_extendedCampaigns) _extendedCampaigns = previous->_extendedCampaigns;
    if (!_abTests) _abTests = previous->_abTests;
    if (!_parameters) _parameters = previous->_parameters;
    return true;
}

Manifest::CampaignList Manifest::Ordered(const std::shared_ptr<CampaignList>& list) {
    if (!list) return {};
    CampaignList ordered;
    ordered.reserve(list->size());
    for (const auto& campaign : *list) {
        // The comparator below dereferences both entries, so nulls must be left out first.
        if (campaign) ordered.push_back(campaign);
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        const auto& first = a->Distribution();
        const auto& second = b->Distribution();
        // Keeps the ordering strict: two campaigns without a calendar compare equal. Starts 30,
        // none, 10 come out as 10, 30, none.
        if (!first || !second) return first.has_value() && !second.has_value();
        return first->From() < second->From();
    });
    return ordered;
}

Manifest::CampaignList Manifest::GetLoadableCampaigns() const {
    return Ordered(_loadableCampaigns);
}

Manifest::CampaignList Manifest::GetExtendedCampaigns() const {
    return Ordered(_extendedCampaigns);
}

Manifest::ABTestList Manifest::GetABTests() const {
    if (!_abTests) return {};
    ABTestList tests;
    for (const auto& test : *_abTests) {
        if (test) tests.push_back(test);
    }
    return tests;
}

const nlohmann::ordered_json* Manifest::FindParameter(std::string_view key) const {
    if (!_parameters || !_parameters->is_object()) return nullptr;
    auto found = _parameters->find(std::string(key));
    return found == _parameters->end() ? nullptr : &*found;
}

// The result tells a missing key from one that holds JSON null: value ends up null in both cases.
bool Manifest::TryGetParameter(std::string_view key, nlohmann::ordered_json& value) const {
    const nlohmann::ordered_json* found = FindParameter(key);
    if (!found) {
        value = nullptr;
        return false;
    }
    value = *found;
    return true;
}

// Takes the list pointer by reference, since creating the list must change the member.
bool Manifest::Insert(std::shared_ptr<CampaignList>& list, std::shared_ptr<Campaign> campaign) {
    if (!campaign) return false;
    if (!list) list = std::make_shared<CampaignList>();
    const bool present = std::any_of(list->begin(), list->end(), [&](const auto& existing) {
        return existing && existing->Content() == campaign->Content();
    });
    if (present) return false;
    list->push_back(std::move(campaign));
    return true;
}

bool Manifest::InsertLoadableCampaign(std::shared_ptr<Campaign> campaign) {
    return Insert(_loadableCampaigns, std::move(campaign));
}

bool Manifest::InsertExtendedCampaign(std::shared_ptr<Campaign> campaign) {
    return Insert(_extendedCampaigns, std::move(campaign));
}

void Manifest::ClearCampaigns() {
    if (_loadableCampaigns) _loadableCampaigns->clear();
    if (_extendedCampaigns) _extendedCampaigns->clear();
}

// Assigning a fresh object destroys the old values, so pointers got earlier from FindParameter
// must not be used afterwards.
void Manifest::ClearABTestsAndParameters() {
    if (_abTests) _abTests->clear();
    if (_parameters) *_parameters = nlohmann::ordered_json::object();
}

void Manifest::DropNullEntries() {
    auto drop = [](auto& list) {
        if (list) std::erase_if(*list, [](const auto& entry) { return !entry; });
    };
    drop(_loadableCampaigns);
    drop(_extendedCampaigns);
    drop(_abTests);
}

}  // namespace Core::Quorrel
