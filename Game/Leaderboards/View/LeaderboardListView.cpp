#include "Game/Leaderboards/View/LeaderboardListView.h"

#include <any>
#include <unordered_map>
#include <vector>

namespace Game::Leaderboards {

Core::Common::TemplateReference LeaderboardListView::GetAssetReference(
    std::size_t, const std::shared_ptr<LeaderboardItem>& model) const {
    if (auto user = std::dynamic_pointer_cast<LeaderboardUser>(model))
        return user->IsPlayer ? _playerReference : _commonReference;
    return ElementTemplate();
}

Engine::Tasks::Task<> LeaderboardListView::Spawn(const LeaderboardItems& models,
                                                 Engine::Tasks::CancellationToken token) {
    std::vector<std::any> packed(models.begin(), models.end());
    auto self = SharedFromThis<LeaderboardListView>();
    // Each model's index in the list, the first equal one's for a repeated model: the chooser
    // runs twice per model, so a search for each would make a long board quadratic.
    auto indexes = std::make_shared<std::unordered_map<const LeaderboardItem*, std::size_t>>();
    indexes->reserve(models.size());
    for (std::size_t i = 0; i < models.size(); ++i) indexes->emplace(models[i].get(), i);
    Factory factory = [self, indexes](const std::any& model) {
        const auto& item = std::any_cast<const std::shared_ptr<LeaderboardItem>&>(model);
        return self->GetAssetReference(indexes->at(item.get()), item);
    };
    return Reconcile(std::move(packed), std::move(factory), "LeaderboardItem, LeaderboardUserView",
                     std::move(token));
}

}  // namespace Game::Leaderboards
