/*
 * Sorts rewards into pages by group and serves the pages one at a time. The constructor gathers
 * the visible entries, merges equal items within a page and queues the pages. TakeNextReward then
 * removes the front page and fills in missing views from the configs, so configs set after
 * construction still count, but only for pages not yet taken.
 */
#include "Core/Rewards/RewardScreenModel.h"

#include <map>
#include <typeinfo>

#include "Engine/Text/TextUtil.h"

namespace Core::Rewards {

namespace {

// Only plain entries merge: a feature's own entry type carries more than its pack.
bool Plain(const std::shared_ptr<RewardEntry>& entry) {
    return entry && typeid(*entry) == typeid(RewardEntry) && entry->Item() &&
           typeid(*entry->Item()) == typeid(RewardItem) && entry->Pack();
}

void MergePage(RewardScreenModel::Page& page) {
    for (std::size_t i = 0; i < page.size(); ++i) {
        // Runs from the back, so erasing j leaves the indexes still to visit unchanged. With
        // mergeable coins at 0, 1 and 2, entry 2 goes into 0 first, then entry 1.
        for (std::size_t j = page.size() - 1; j > i; --j) {
            if (!Plain(page[i]) || !Plain(page[j])) continue;
            Core::Interface::Items::PackPtr merged;
            if (!page[i]->Pack()->Merge(page[j]->Pack(), merged) || !merged) continue;
            auto view = page[i]->View() ? page[i]->View() : page[j]->View();
            // Replaces the page's pointer only; the reward's list still holds its own entry.
            page[i] = std::make_shared<RewardEntry>(std::make_shared<RewardItem>(std::move(merged)),
                                                    std::move(view));
            page.erase(page.begin() + static_cast<std::ptrdiff_t>(j));
        }
    }
}

}  // namespace

RewardScreenModel::RewardScreenModel(const std::vector<std::shared_ptr<Reward>>& rewards,
                                     Injections injections, std::string templateAddress)
    : WindowModel(std::move(templateAddress)), _injections(std::move(injections)) {
    SetLayer(Core::Interface::UI::UILayer::Overlay);
    std::map<std::string, Page> groups;
    for (const auto& reward : rewards) {
        if (!reward) continue;
        const auto group = reward->Group();
        // The page is made before its entries are filtered, so a reward with only hidden entries
        // still leaves an empty page: HasNextReward is then true while HasVisibleReward may be
        // false.
        Page& page = groups[group && !Engine::Text::IsBlank(*group) ? *group : std::string(DefaultGroup)];
        for (const auto& entry : reward->Entries())
            if (entry && !entry->Hidden()) page.push_back(entry);
    }
    for (auto& [name, page] : groups) {
        MergePage(page);
        _pages.push_back(std::move(page));
    }
}

// A null reward is skipped by the main constructor and gives no page.
RewardScreenModel::RewardScreenModel(const std::shared_ptr<Reward>& reward, Injections injections,
                                     std::string templateAddress)
    : RewardScreenModel(std::vector<std::shared_ptr<Reward>>{reward}, std::move(injections),
                        std::move(templateAddress)) {}

bool RewardScreenModel::HasVisibleReward() const {
    for (const auto& page : _pages)
        if (!page.empty()) return true;
    return false;
}

RewardScreenModel::Page RewardScreenModel::TakeNextReward() {
    if (_pages.empty()) return {};
    Page page = std::move(_pages.front());
    _pages.pop_front();
    for (auto& entry : page) {
        if (!entry || entry->View() || !entry->Pack()) continue;
        for (const auto& config : _configs) {
            std::shared_ptr<Core::Interface::Rewards::RewardView> view;
            if (config && config->TryGetView(entry->Pack()->Reference(), view) && view) {
                entry = std::make_shared<RewardEntry>(entry->Item(), std::move(view));
                break;
            }
        }
    }
    return page;
}

}  // namespace Core::Rewards
