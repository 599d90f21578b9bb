/*
 * Plays a sprint race as a replay from the scores last shown to the current ones. ShowInitiation
 * refreshes the leaderboard and fills chests, avatars and texts while the content is transparent.
 * ShowCompletion reveals it, sets each racer's lane to the old score, hands out the chests and
 * runs AnimateProgress, which moves the lanes and then records the new scores as seen. The race
 * record's visual scores carry this state from one opening to the next, so they must be written
 * only after the animation. HideInitiation gives the HUD and the usual music back.
 */
#include "Game/Tournaments/Sprints/UI/SprintsMainScreen.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "Core/Common/Time/Time.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Game/Interface/GameFlow/ICoreRunner.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Player/PlayerManager.h"
#include "Game/Tournaments/Sprints/SprintsModel.h"
#include "Game/Tournaments/Sprints/UI/SprintsRaceViews.h"
#include "Game/Tournaments/Sprints/UI/SprintsRewardViews.h"

namespace Game::Tournaments::Sprints {

namespace {

// A racer with no entry counts as 0, so its first replay starts at the bottom of the lane. The
// lookup uses find, which adds no entry to the map.
std::int32_t Entry(const SprintRecord::Scores& scores, const std::string& id) {
    const auto found = scores.find(id);
    return found == scores.end() ? 0 : found->second;
}

// A board that does not exist yet reads as a score of 0.
std::int32_t BoardScore(const Game::Leaderboards::Leaderboard& leaderboard, const std::string& board,
                        const std::string& id) {
    const auto* scores = leaderboard.GetBoard(board);
    return scores ? scores->GetScore(id) : 0;
}

}  // namespace

void SprintsMainScreen::Inject(Engine::Container::Injector& injector) {
    Window::Inject(injector);
    _player = injector.TryGet<Game::Player::PlayerManager>();
    _coreRunner = injector.TryGet<Game::Interface::GameFlow::ICoreRunner>();
    _windows = injector.TryGet<Core::UI::WindowManager>();
    _hud = injector.TryGet<Core::Interface::GameState::IHUDManager>();
    _audio = injector.TryGet<Core::Interface::Audio::IAudioManager>();
}

std::shared_ptr<SprintsModel> SprintsMainScreen::Sprint() const {
    auto model = Model();
    return model ? std::dynamic_pointer_cast<SprintsModel>(model->Tournament) : nullptr;
}

// An opponent's lane is picked by its position in the race's opponent list, the same index
// ShowInitiation uses for the avatar views, so boat and name belong to one racer. Null means there
// is no sprint, an id that is not in the race, or more opponents than lanes.
SprintsMainScreen::Lane SprintsMainScreen::LaneOf(const std::string& id, bool player) const {
    if (player) return _views.playerProgressView;
    auto sprint = Sprint();
    if (!sprint) return nullptr;
    const auto& opponents = sprint->Race()->Opponents();
    const auto found = std::find(opponents.begin(), opponents.end(), id);
    const auto index = static_cast<std::size_t>(found - opponents.begin());
    if (found == opponents.end() || index >= _views.opponentsProgressView.size()) return nullptr;
    return _views.opponentsProgressView[index];
}

// Holding self keeps the window alive across the awaits, and the views reference with it. The
// group stays transparent until ShowCompletion has let the frames pass, so half-filled content is
// not seen.
Engine::Tasks::Task<> SprintsMainScreen::ShowInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<SprintsMainScreen>();
    auto& views = self->_views;
    self->_played = false;
    if (views.group) views.group->SetAlpha(0.f);
    auto sprint = self->Sprint();
    if (sprint) sprint->UpdateLeaderboard();
    if (views.playerProgressView) views.playerProgressView->SetPlayer(true);
    for (std::size_t j = 0; sprint && j < views.rewards.size(); ++j) {
        const auto& chest = views.rewards[j];
        if (!chest) continue;
        // Chests are indexed from 0 and places from 1: rewards[0] asks for the reward of place 1.
        const auto found = sprint->GetReward(sprint->Board(), static_cast<std::int32_t>(j) + 1);
        chest->Initialize(found ? found->Reward() : nullptr);
        // Without a reward the chest has nothing to give or show.
        if (!chest->Reward()) {
            Engine::Log::Warning("[Sprints] " + sprint->Campaign() + " - no reward for the chest of place " +
                                 std::to_string(j + 1) + "!");
            chest->GetGameObject()->SetActive(false);
        }
    }
    co_await self->Window::ShowInitiation(token);
    // Read again because the model can change while the base step is awaited; the earlier pointer
    // may be out of date.
    sprint = self->Sprint();
    auto leaderboard = sprint ? sprint->Leaderboard() : nullptr;
    if (!sprint) co_return;
    // The avatar loads are gathered and awaited together, so one slow picture does not hold back
    // the start of the others.
    std::vector<Engine::Tasks::Task<>> loads;
    if (leaderboard) {
        const auto& opponents = sprint->Race()->Opponents();
        for (std::size_t i = 0; i < opponents.size(); ++i) {
            // A rival beyond the lanes is left out, with its warning, when the lanes are set.
            if (i >= views.opponentsView.size()) break;
            const auto* user = leaderboard->GetUser(opponents[i]);
            if (user && views.opponentsView[i])
                loads.push_back(views.opponentsView[i]->Initialize(user->Avatar, user->Nickname, token));
        }
    }
    if (views.playerView && self->_player)
        loads.push_back(views.playerView->Initialize(self->_player->Avatar().AssetGUID(), token));
    if (!loads.empty()) co_await Engine::Tasks::WhenAll(std::move(loads));
    const std::int32_t target = sprint->Balance().MaxScore();
    if (views.description) views.description->UpdateParameters({target});
    if (views.levelsText) views.levelsText->SetText(std::to_string(target));
    if (views.timer) {
        views.timer->CountdownOf(sprint);
    }
}

// The base completion is awaited outside the try block, so its cancellation reaches the caller;
// cancelling the race itself ends quietly below.
Engine::Tasks::Task<> SprintsMainScreen::ShowCompletion(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<SprintsMainScreen>();
    if (self->_hud) self->_hud->Hide().Forget();
    if (self->_audio) {
        self->_audio->StopMusic();
        if (self->_views.music.HasGuid()) self->_audio->PlayMusic(self->_views.music, token);
    }
    co_await self->Window::ShowCompletion(token);
    try {
        co_await Engine::Tasks::NextFrame(token);
        co_await Engine::Tasks::NextFrame(token);
        // From here to the half-second delay nothing is awaited, so the lanes are set to their old
        // scores before control returns to the engine and stale boats are not drawn.
        if (self->_views.group) self->_views.group->SetAlpha(1.f);
        auto sprint = self->Sprint();
        auto leaderboard = sprint ? sprint->Leaderboard() : nullptr;
        const std::int32_t max = sprint ? sprint->Balance().MaxScore() : 0;
        // A target below 1 has to stop here, because the progress of each lane is a division by
        // it, here and in AnimateProgress.
        if (!leaderboard || max < 1) co_return;
        auto race = sprint->Race();
        // Remembers the places already reported, so racers sharing a place without a badge give
        // one warning instead of several.
        std::set<std::int32_t> unbadged;
        for (const auto& [id, user] : leaderboard->Users) {
            const bool player = id == leaderboard->Player;
            auto lane = self->LaneOf(id, player);
            if (!lane) {
                Engine::Log::Warning("[Sprints] " + sprint->Campaign() + " - " + id + " has no lane!");
                continue;
            }
            // With a target of 10, a racer last shown at 7 and now at 12 starts at score 7,
            // progress 0.7 and actual score 10. It is marked as finishing, so its lane does not
            // open with the badge but climbs first and gets it at the end.
            const std::int32_t shown = Entry(race->VisualScore(), id);
            const std::int32_t actual = BoardScore(*leaderboard, sprint->Board(), id);
            const std::int32_t score = std::min(shown, max);
            const std::int32_t place = race->FinishedPlace(id);
            if (place > static_cast<std::int32_t>(lane->Badges()) && unbadged.insert(place).second)
                Engine::Log::Warning("[Sprints] " + sprint->Campaign() + " - place " + std::to_string(place) +
                                     " has no badge!");
            lane->Initialize(id, score, std::min(actual, max),
                             static_cast<float>(score) / static_cast<float>(max), place,
                             actual >= max && shown < max);
        }
        // Needs every lane initialized, since the ranking reads their finished flags and actual
        // scores.
        self->UpdateRewardPositions();
        co_await Engine::Tasks::Delay(0.5, token);
        co_await self->AnimateProgress(token);
    } catch (const Engine::Tasks::OperationCanceledException&) {
    }
}

// Ranks the lanes and gives chest j to the lane ranked j. Scores were capped at the target, so
// lanes past it tie. For example, with a finished lane, a finishing one at 10, a rival at 7 and
// the player at 7, the chests go in the order finished, finishing, player, rival.
void SprintsMainScreen::UpdateRewardPositions() {
    std::vector<Lane> lanes;
    for (const auto& lane : _views.opponentsProgressView)
        if (lane) lanes.push_back(lane);
    if (_views.playerProgressView) lanes.push_back(_views.playerProgressView);
    // With five opponent lanes the middle is 2, so a lane at sibling index 2 beats one at 0.
    // Indices 1 and 3 are equally far from it and keep their list order, which is why the sort is
    // stable.
    const int middle = static_cast<int>(_views.opponentsProgressView.size()) / 2;
    std::stable_sort(lanes.begin(), lanes.end(), [middle](const Lane& a, const Lane& b) {
        if (a->Finished() != b->Finished()) return a->Finished();
        if (a->ActualScore() != b->ActualScore()) return a->ActualScore() > b->ActualScore();
        if (a->Player() != b->Player()) return a->Player();
        return std::abs(a->Index() - middle) < std::abs(b->Index() - middle);
    });
    // Cleared first so that a lane which lost its rank does not keep a chest that now belongs to
    // another.
    for (auto& lane : lanes) lane->SetReward(nullptr);
    for (std::size_t j = 0; j < _views.rewards.size() && j < lanes.size(); ++j) {
        const auto& chest = _views.rewards[j];
        if (!chest || !chest->Reward()) continue;
        const auto& lane = lanes[j];
        // A finished lane still uses up its chest, hidden, so the lanes behind it get the chests
        // of the later places.
        chest->GetGameObject()->SetActive(!lane->Finished());
        lane->SetReward(chest);
        // Placeholder 0 belongs to the player and placeholder i + 1 to opponent lane i, so
        // opponent lane 2 uses placeholder 3.
        std::size_t anchor = 0;
        if (!lane->Player()) {
            const auto found =
                std::find(_views.opponentsProgressView.begin(), _views.opponentsProgressView.end(), lane);
            anchor = static_cast<std::size_t>(found - _views.opponentsProgressView.begin()) + 1;
        }
        if (anchor < _views.rewardPlaceholders.size() && _views.rewardPlaceholders[anchor])
            chest->GetTransform()->SetParent(_views.rewardPlaceholders[anchor]->GetTransform(), false);
    }
}

// Divides by the target without checking it, so it relies on ShowCompletion having turned away
// targets below 1.
Engine::Tasks::Task<> SprintsMainScreen::AnimateProgress(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<SprintsMainScreen>();
    auto sprint = self->Sprint();
    auto leaderboard = sprint ? sprint->Leaderboard() : nullptr;
    if (!leaderboard) co_return;
    const std::int32_t max = sprint->Balance().MaxScore();
    const std::string board = sprint->Board();
    auto race = sprint->Race();
    // A copy, so the player's lane can be appended without changing the list of opponent lanes.
    std::vector<Lane> lanes = self->_views.opponentsProgressView;
    lanes.push_back(self->_views.playerProgressView);
    std::vector<Engine::Tasks::Task<>> updates;
    for (const auto& lane : lanes) {
        // An empty key marks a lane that no racer was given by Initialize.
        if (!lane || lane->Key().empty()) continue;
        const std::int32_t current = BoardScore(*leaderboard, board, lane->Key());
        updates.push_back(lane->UpdateProgress(std::min(current, max), max,
                                               static_cast<float>(current) / static_cast<float>(max),
                                               race->FinishedPlace(lane->Key()), token));
    }
    if (!updates.empty()) co_await Engine::Tasks::WhenAll(std::move(updates));
    // Reached only when all lanes have finished moving. A cancellation throws out of the await
    // above, leaves the visual scores as they were, and the next opening replays the same climb.
    sprint->FlushBoardScore(board);
    for (const auto& [id, user] : leaderboard->Users)
        race->SetVisualScore(id, BoardScore(*leaderboard, board, id));
    self->_played = true;
    co_await Engine::Tasks::Delay(0.25, token);
}

// The screen's own track is stopped before the default music starts, the reverse of what
// ShowCompletion does.
Engine::Tasks::Task<> SprintsMainScreen::HideInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<SprintsMainScreen>();
    if (self->_hud) self->_hud->Show().Forget();
    if (self->_audio) {
        if (self->_views.music.HasGuid()) self->_audio->StopMusic(self->_views.music, token);
        self->_audio->PlayMusic();
    }
    co_await self->Window::HideInitiation(token);
}

void SprintsMainScreen::OnInfoClick() {
    if (_inAnimation) return;
    auto sprint = Sprint();
    if (!sprint || !_windows || sprint->Visual().Info().empty()) return;
    _windows->Show(std::make_shared<SprintsInfoWindowModel>(sprint->Visual().Info()));
}

void SprintsMainScreen::OnPlayClick() {
    if (_inAnimation) return;
    auto sprint = Sprint();
    if (!sprint || sprint->Status() != TournamentStatus::Active) return;
    if (_audio && _views.music.HasGuid()) _audio->StopMusic(_views.music, {});
    // When the runner starts a run there is nothing more to do here; without a runner, or when it
    // refuses, the screen closes itself.
    if (_coreRunner && _coreRunner->Play()) return;
    Hide().Forget();
}

// Closing goes through the sprint model, as it does for the close button, not through the window's
// own Hide.
void SprintsMainScreen::OnBackButton() {
    if (_inAnimation) return;
    if (auto sprint = Sprint()) sprint->Hide();
}

void SprintsMainScreen::OnCloseClick() {
    if (_inAnimation) return;
    if (auto sprint = Sprint()) sprint->Hide();
}

}  // namespace Game::Tournaments::Sprints
