/*
 * Builds the admin panel's controls that act on the running campaign's model. The list is made
 * from the model the manager holds at the time of the call, and the controls keep weak references
 * to it, so a control used after the campaign has gone changes nothing. Simulated wins and losses
 * go through the model's own OnWin and OnLose, while the other steppers write the record or the
 * best result directly.
 */
#include "Game/Winstreak/WinstreakCheatProvider.h"

#include <algorithm>

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatList.h"
#include "Core/Admin/Checkbox.h"
#include "Core/Admin/Increment.h"
#include "Core/Admin/Text.h"
#include "Engine/Container/Injector.h"
#include "Game/Winstreak/WinstreakManager.h"
#include "Game/Winstreak/WinstreakModel.h"

namespace Game::Winstreak {

using Core::Admin::CheatAction;
using Core::Admin::CheatItem;

void WinstreakCheatProvider::Inject(Engine::Container::Injector& injector) {
    _manager = injector.Get<WinstreakManager>();
}

std::vector<Core::Admin::CheatList> WinstreakCheatProvider::Cheats() {
    const auto model = _manager ? _manager->WinstreakModel() : nullptr;
    // Without a manager or a running campaign there is nothing to steer, so the list is empty.
    if (!model) return {};
    // The controls outlive this call; a strong capture would keep a finished campaign's model
    // alive.
    const std::weak_ptr<WinstreakModel> weak = model;
    const auto& record = model->Record();
    const std::vector<int> steps{1, 5};
    std::vector<std::shared_ptr<CheatItem>> items;
    items.push_back(std::make_shared<Core::Admin::Text>("Win"));
    items.push_back(std::make_shared<Core::Admin::IncrementInt>(
        *_winCount,
        [weak, count = _winCount](int value) {
            *count = value;
            // The value is the number of wins played by this change, not a total: 3 calls OnWin
            // three times, and 0 or less plays none.
            if (auto held = weak.lock())
                for (int win = 0; win < value; ++win) held->OnWin();
            return *count;
        },
        steps));
    items.push_back(std::make_shared<Core::Admin::Text>("Checkpoint"));
    // Shown from 1 while the record counts from 0: entering 3 stores 2, and anything below 1
    // stores 0.
    items.push_back(std::make_shared<Core::Admin::IncrementInt>(
        record->CurrentCheckpoint() + 1,
        [weak](int value) {
            if (auto held = weak.lock()) {
                const int checkpoint = std::max(value - 1, 0);
                // The last and collected counts move with the current one, so the rungs jumped
                // over are not left to claim.
                held->Record()->SetCurrentCheckpoint(checkpoint);
                held->Record()->SetLastCheckpoint(checkpoint);
                held->Record()->SetCollectedCheckpoints(checkpoint);
                held->UpdateBestResult();
            }
            return value;
        },
        steps));
    items.push_back(std::make_shared<Core::Admin::Text>("Streak"));
    items.push_back(std::make_shared<Core::Admin::IncrementInt>(
        record->CurrentStreak(),
        [weak](int value) {
            if (auto held = weak.lock()) {
                held->Record()->SetCurrentStreak(value);
                // The last streak follows, so this write adds no difference between the current
                // and the last position.
                held->Record()->SetLastStreak(value);
                // This can only raise the best result; stepping the streak down leaves it as it
                // was.
                held->UpdateBestResult();
            }
            return value;
        },
        steps));
    items.push_back(std::make_shared<Core::Admin::Text>("Best result"));
    items.push_back(std::make_shared<Core::Admin::IncrementInt>(
        model->BestResult(),
        [weak](int value) {
            if (auto held = weak.lock()) held->SetBestResult(value);
            return value;
        },
        steps));
    items.push_back(std::make_shared<Core::Admin::Button>("Lose", [weak] {
        if (auto held = weak.lock()) held->OnLose();
        return CheatAction::Hide;
    }));
    items.push_back(std::make_shared<Core::Admin::Checkbox>("Save on checkpoints", model->SaveOnCheckpoints(),
                                                            [weak](bool value) {
                                                                auto held = weak.lock();
                                                                if (!held) return value;
                                                                held->SetSaveOnCheckpoints(value);
                                                                return held->SaveOnCheckpoints();
                                                            }));
    return {Core::Admin::CheatList("Winstreak", std::move(items), 0)};
}

}  // namespace Game::Winstreak
