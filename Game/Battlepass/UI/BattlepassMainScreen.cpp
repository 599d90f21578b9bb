/*
 * Draws the season pass and moves it from what the player last saw to what is true now. The pass
 * data holds both ends: VisualScore and PaidVisual are what the screen has shown, GetScore and the
 * activation flags are the present. ShowInitiation builds the rows and draws the stored view, then
 * ShowCompletion starts Play, which scrolls, unlocks the paid column and runs the level fills,
 * writing the shown values back as it goes. Cells take their look from their model, held back by
 * the reached level and paid flag the screen passes down. While _inAnimation is set, the pass,
 * info, close, back and veil handlers do nothing.
 */
#include "Game/Battlepass/UI/BattlepassMainScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "Core/Common/Time/Time.h"
#include "Core/Interface/Advert/AdvertResult.h"
#include "Core/Interface/Advert/IAdvertManager.h"
#include "Core/Interface/Advert/IAdvertPlacement.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/Rewards/Reward.h"
#include "Core/UI/Base/Timer.h"
#include "Core/UI/Lists/ScrollRectExtensions.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Notices/TextNoticeModel.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Tooltips/TooltipContentTextInjection.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Core/UI/Tooltips/TooltipParameters.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassEvent.h"
#include "Game/Battlepass/BattlepassGlobalModel.h"
#include "Game/Battlepass/UI/BattlepassInfoWindow.h"
#include "Game/Battlepass/UI/BattlepassSounds.h"
#include "Game/Battlepass/UI/BattlepassTemplates.h"

namespace Game::Battlepass {

namespace {

// Maps the model's status alone to a view state; BattlepassCellView::Refresh then holds it back to
// what the screen has shown.
const char* StateOf(const BattlepassRewardItemModel& cell) {
    switch (cell.GetStatus()) {
        case BattlepassRewardItemStatus::Locked:
            return BattlepassCellView::NOT_BOUGHT;
        case BattlepassRewardItemStatus::NotReached:
            return BattlepassCellView::NOT_REACHED;
        case BattlepassRewardItemStatus::Available:
            // The ad only matters once the cell is claimable: a locked, unreached or claimed ad
            // cell looks like any other in that status.
            return cell.Item() && cell.Item()->Ads() ? BattlepassCellView::ADS : BattlepassCellView::READY;
        case BattlepassRewardItemStatus::Claimed:
            return BattlepassCellView::CLAIMED;
    }
    // Reached only by a status value outside the cases above; such a cell cannot be tapped for a
    // reward.
    return BattlepassCellView::NOT_REACHED;
}

// "+N" of the cell's first amount, or empty.
std::string AmountOf(const BattlepassRewardItemModel& cell) {
    const auto& reward = cell.Item() ? cell.Item()->Reward() : nullptr;
    if (!reward) return {};
    for (const auto& entry : reward->Entries()) {
        const auto pack = entry ? entry->Pack() : nullptr;
        // A null entry or pack gives a null cast and is skipped, as is a pack of another kind, so
        // a reward with no consumable gets no amount text.
        if (const auto* amount = dynamic_cast<const Core::Items::ConsumablePack*>(pack.get()))
            return "+" + std::to_string(amount->Amount());
    }
    return {};
}

struct CellPlace {
    int level = -1;
    int item = -1;
};

// A cell's level and item from its id, "<line>_<level>_<item>"; -1 for what does not read.
CellPlace PlaceOf(const std::string& id) {
    // For "a_3_0" the separators are at 1 and 3, giving level 3 and item 0. The first underscore
    // ends the line's name, so a name with an underscore in it would shift both fields.
    CellPlace place;
    const auto from = id.find('_');
    const auto to = from == std::string::npos ? from : id.find('_', from + 1);
    if (to == std::string::npos) return place;
    int level = -1;
    int item = -1;
    // Both numbers are read into locals first, so an id with one bad or overflowing field leaves
    // level and item both at -1, not half filled. Digits followed by other characters still read
    // as the number.
    if (std::from_chars(id.data() + from + 1, id.data() + to, level).ec != std::errc() ||
        std::from_chars(id.data() + to + 1, id.data() + id.size(), item).ec != std::errc())
        return place;
    place.level = level;
    place.item = item;
    return place;
}

}  // namespace

// Binds the view to its model and draws it at once. The amount is written only here, as Refresh
// changes nothing but the state. SetLevel should come first, since the Refresh at the end compares
// the level.
void BattlepassCellView::Set(std::shared_ptr<BattlepassRewardItemModel> cell,
                             std::shared_ptr<Core::UI::StateViewContainer> states,
                             std::shared_ptr<Engine::UI::Text> amount) {
    _cell = std::move(cell);
    _states = states;
    _amount = amount;
    if (amount && _cell) amount->SetText(AmountOf(*_cell));
    Refresh();
}

// Reads the state back from the container, so it is what the player sees, not the model's status.
// Once the container is gone it is empty, which matches no state, and OnClick then does nothing.
std::string BattlepassCellView::State() const {
    auto states = _states.lock();
    return states ? states->State() : std::string();
}

// Remembers both limits, so that a later plain Refresh, such as the one after a claim, keeps to
// the same shown progress.
void BattlepassCellView::Refresh(int reachedLevel, bool paidShown) {
    _reachedLevel = reachedLevel;
    _paidShown = paidShown;
    Refresh();
}

// Shown state wins over the model's. With reachedLevel 4, an available cell on level 5 shows as
// not reached, and a paid cell stays not bought while paidShown is false, even if its model is
// already available. Not bought also wins over not reached, so a locked paid column looks the same
// on each row.
void BattlepassCellView::Refresh() {
    auto states = _states.lock();
    if (!states || !_cell) return;
    // A line with a requirement is the paid one; this is the same test BuildRows and AnimateUnlock
    // use.
    const bool paid = _cell->Line() && _cell->Line()->Requirement();
    std::string state = StateOf(*_cell);
    if (paid && !_paidShown)
        state = NOT_BOUGHT;
    else if (_level > _reachedLevel && state != NOT_BOUGHT)
        state = NOT_REACHED;
    states->SetState(state);
}

// Acts on the state shown, so a reward the pass already grants cannot be claimed before the screen
// has played up to its row. An ad cell returns false because its claim, if it comes, comes after
// the ad.
bool BattlepassCellView::OnClick() {
    if (!_cell) return false;
    if (State() == ADS) {
        ClaimAds().Forget();
        return false;
    }
    return State() == READY && Claim();
}

// Expects _cell to be set; OnClick and ClaimAds check it before they get here.
bool BattlepassCellView::Claim() {
    // The sound and the look follow the tap; the pass pays once whatever the taps.
    if (_services.audio) _services.audio->PlaySound(BattlepassSounds::Claim(), {});
    // The claimed look is set ahead of the model's answer. The Refresh after the claim draws the
    // model's real status, so a refused claim does not keep the claimed look.
    if (auto states = _states.lock()) states->SetState(CLAIMED);
    const bool claimed = _cell->Claim();
    Refresh();
    return claimed;
}

Engine::Tasks::Task<bool> BattlepassCellView::ClaimAds() {
    // The screen may close while the ad plays: the view is asked again after it.
    std::weak_ptr<BattlepassCellView> weak = SharedFromThis<BattlepassCellView>();
    // Copies held by the coroutine itself: after the ad the view may be gone, and the reward must
    // still be payable without touching its members.
    auto cell = _cell;
    auto services = _services;
    std::shared_ptr<Core::Interface::Advert::IAdvertPlacement> placement;
    if (!cell || !services.adverts ||
        !services.adverts->TryGetPlacement(cell->GetAdPlacementId(), placement) || !placement) {
        if (services.notices)
            services.notices->Show(std::make_shared<Core::UI::TextNoticeModel>(AdsErrorKey));
        co_return false;
    }
    const auto result = co_await placement->Watch();
    // An ad that was broken off or failed pays nothing and shows no notice; the cell keeps its ad
    // state and can be tapped again.
    if (result != Core::Interface::Advert::AdvertResult::Success) co_return false;
    auto self = weak.lock();
    // With the view alive the claim goes through it, for the sound and the new look; otherwise the
    // model is claimed directly below.
    if (self && Engine::Scene::IsAlive(self)) co_return self->Claim();
    // Watched to the end: the reward is the player's even when the screen has gone.
    co_return cell->Claim();
}

void BattlepassMainScreen::DeclareHandlers(Core::Events::HandlerTable<BattlepassMainScreen>& table) {
    table.On(BattlepassEvent::PASS_ACQUIRED, &BattlepassMainScreen::OnBattlepassAcquired);
}

// A living screen without a model is inactive but not killed: the two answers differ on purpose in
// what they test, so losing the model alone does not count as being destroyed.
bool BattlepassMainScreen::IsListenerActive() const {
    return Engine::Scene::IsAlive(this) && Model() != nullptr;
}

bool BattlepassMainScreen::IsListenerKilled() const {
    return !Engine::Scene::IsAlive(this);
}

// Each service is optional and is tested for null where it is used. Injection must come before the
// first opening, since BuildRows copies _services into each cell it makes.
void BattlepassMainScreen::Inject(Engine::Container::Injector& injector) {
    Window<BattlepassScreenModel>::Inject(injector);
    _services.audio = injector.TryGet<Core::Interface::Audio::IAudioManager>();
    _services.adverts = injector.TryGet<Core::Interface::Advert::IAdvertManager>();
    _services.notices = injector.TryGet<Core::UI::NoticeController>();
    _windows = injector.TryGet<Core::UI::WindowManager>();
    _tooltips = injector.TryGet<Core::UI::TooltipController>();
    _hud = injector.TryGet<Core::Interface::GameState::IHUDManager>();
}

// The members are weak, so the screen does not keep its views alive and locks them at each use. It
// has to be called before ShowInitiation: without the rows object BuildRows makes no cells.
void BattlepassMainScreen::SetViews(const Views& views) {
    _level = views.level;
    _progress = views.progress;
    _fill = views.fill;
    _passCaption = views.passCaption;
    _rows = views.rows;
    _scroll = views.scroll;
    _listFill = views.listFill;
    _particles = views.particles;
    _timer = views.timer;
    _progressBar = views.progressBar;
}

// Looked up anew on each call and null when there is no model or it carries another kind of pass,
// so callers test it each time.
std::shared_ptr<BattlepassGlobalModel> BattlepassMainScreen::Pass() const {
    auto model = Model();
    return model ? std::dynamic_pointer_cast<BattlepassGlobalModel>(model->Battlepass()) : nullptr;
}

// With levels {0, 100, 250} and a score of 130, the first threshold above it is 250: Size is 150,
// Points 30, Fraction 0.2 and Level 2. The total height is 680, so Fill is (200 + 140 + 40) / 680,
// about 0.56. Level is the row being worked towards, one past the last row reached. Thresholds
// must ascend, or the span could be zero or negative.
BattlepassMainScreen::Position BattlepassMainScreen::CalculateProgress(int score) const {
    auto pass = Pass();
    Position position;
    if (!pass || pass->Levels().empty()) return position;
    const auto& levels = pass->Levels();
    const int count = static_cast<int>(levels.size());
    const float total = CalculateTotalHeight();
    for (int i = 1; i < count; ++i) {
        // A score equal to a threshold has reached it, so exactly 100 in the example starts the
        // next level at 0 of 150.
        if (levels[static_cast<std::size_t>(i)] <= score) continue;
        const int previous = levels[static_cast<std::size_t>(i - 1)];
        position.Size = levels[static_cast<std::size_t>(i)] - previous;
        position.Points = score - previous;
        position.Fraction = static_cast<float>(position.Points) / static_cast<float>(position.Size);
        position.Level = i;
        // The list bar ends in the middle of the last row reached, plus the share done of one row.
        position.Fill = (static_cast<float>(i - 1) * RowHeight) / total +
                        (0.5f * RowHeight + Padding) / total +
                        (RowHeight / total) * std::clamp(position.Fraction, 0.f, 1.f);
        return position;
    }
    // At or past the last threshold both bars are full and Level equals the row count, one past
    // the last valid row. Users of it must clamp, as Show and ScrollTo do.
    position.Fill = 1.f;
    position.Fraction = 1.f;
    position.Level = count;
    // The last span is shown as complete, 150/150 for a score of 300 in the example. A pass with a
    // single level has no span and gives 0/0.
    position.Size = position.Points = count >= 2 ? levels.back() - levels[levels.size() - 2] : 0;
    return position;
}

// Padding above and below plus the rows: 10 levels give 80 + 2000 = 2080. It is never zero, so
// CalculateProgress can divide by it.
float BattlepassMainScreen::CalculateTotalHeight() const {
    auto pass = Pass();
    const auto rows = pass ? static_cast<float>(pass->Levels().size()) : 0.f;
    return 2.f * Padding + rows * RowHeight;
}

int BattlepassMainScreen::RowCount() const {
    auto pass = Pass();
    return pass ? static_cast<int>(pass->Levels().size()) : 0;
}

Engine::Tasks::Task<> BattlepassMainScreen::ShowInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<BattlepassMainScreen>();
    co_await self->Window<BattlepassScreenModel>::ShowInitiation(token);
    // A pooled screen opens again: what its last hiding set is over.
    self->_hiding = false;
    auto pass = self->Pass();
    if (!pass) co_return;
    // The object may still show the effects of an earlier opening; the unlock and upgrade
    // animations turn them on again.
    if (auto particles = self->_particles.lock()) particles->SetActive(false);
    if (auto timer = self->_timer.lock()) timer->CountdownOf(pass);
    // Must come before Show, which refreshes the cells this creates.
    self->BuildRows(pass);
    // The screen opens on what it showed last; ShowCompletion plays the rest.
    const int shown = pass->Data()->VisualScore();
    // Two different levels are passed: the position's is the one in progress, for the number and
    // the bars, while PositionOf gives the last one reached, which decides which cells look open.
    self->Show(self->CalculateProgress(shown), pass->PositionOf(shown).Level);
}

Engine::Tasks::Task<> BattlepassMainScreen::ShowCompletion(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<BattlepassMainScreen>();
    // Transparent until the list has jumped to where the player left off.
    if (auto group = self->CanvasGroup()) group->SetAlpha(0.f);
    co_await self->Window<BattlepassScreenModel>::ShowCompletion(token);
    auto model = self->Model();
    // Not awaited, so the opening counts as complete while the animations still run. The model's
    // token is preferred because Play outlives this call.
    self->_playing = self->Play(model ? model->CancellationToken() : token);
    self->_playing.Forget();
}

Engine::Tasks::Task<> BattlepassMainScreen::Play(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<BattlepassMainScreen>();
    auto pass = self->Pass();
    // Called on both ways forward, as ShowCompletion left the screen transparent: without a pass
    // it must still become visible.
    const auto opaque = [weak = std::weak_ptr<BattlepassMainScreen>(self)] {
        auto screen = weak.lock();
        if (!screen || !Engine::Scene::IsAlive(screen)) return;
        if (auto group = screen->CanvasGroup()) group->SetAlpha(1.f);
    };
    if (!pass) {
        opaque();
        co_return;
    }
    co_await Engine::Tasks::NextFrame(token);
    co_await Engine::Tasks::NextFrame(token);
    // Closed within those frames: nothing more to show.
    if (self->_hiding) co_return;
    // The HUD comes back when the screen starts to hide.
    if (self->_hud) {
        // Noted before the request goes out, so that HideInitiation gives back this one hide and
        // no other.
        self->_hudHidden = true;
        self->_hud->Hide().Forget();
    }
    const int level = self->CalculateProgress(pass->Data()->VisualScore()).Level;
    if (level >= self->RowCount()) {
        // A season completed opens at the list's top end.
        Engine::UI::UISystem::Instance().UpdateLayout();
        if (auto scroll = self->_scroll.lock()) scroll->SetVerticalNormalizedPosition(1.f);
    } else {
        // A jump of zero seconds, made while still transparent; the scroll the player sees is the
        // one after opaque, down to the level in progress.
        co_await self->ScrollTo(self->FirstUnclaimedRow(), 0.f, Engine::Tween::Ease::Linear, token);
    }
    opaque();
    co_await self->ScrollTo(level, AutoScrollSeconds, Engine::Tween::Ease::InOutCubic, token);
    // A tier bought elsewhere: the paid column unlocks first, without a reward screen to wait for.
    if (!pass->Data()->PaidVisual() && (pass->IsPartlyActivated() || pass->IsFullActivated()))
        co_await self->AnimateUnlock(true, token);
    // Comes after the unlock because each refresh in it reads PaidVisual: the paid cells on newly
    // reached rows can then open as the bar passes them.
    co_await self->AnimateProgress(token);
}

Engine::Tasks::Task<> BattlepassMainScreen::HideInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<BattlepassMainScreen>();
    // Set before anything is awaited, so a Play still in its first frames stops before it hides
    // the HUD.
    self->_hiding = true;
    if (self->_hud && self->_hudHidden) {
        self->_hudHidden = false;
        self->_hud->Show().Forget();
    }
    co_await self->Window<BattlepassScreenModel>::HideInitiation(token);
}

// With levels {0, 100, 250} and 130 shown, row 1 is reached and row 2 in progress. A claimable
// cell on row 0 gives 0; one on row 1 alone gives 2. Rewards may come in any order, as the loop
// keeps the lowest row.
int BattlepassMainScreen::FirstUnclaimedRow() const {
    auto pass = Pass();
    if (!pass) return 0;
    const int shown = pass->Data()->VisualScore();
    const int reached = pass->PositionOf(shown).Level;
    const int inProgress = std::min(CalculateProgress(shown).Level, RowCount() - 1);
    int first = -1;
    for (const auto& cell : pass->Rewards()) {
        const int row = PlaceOf(cell->ID()).level;
        if (row < 0 || row > reached || (first >= 0 && row >= first)) continue;
        if (cell->GetStatus() == BattlepassRewardItemStatus::Available) first = row;
    }
    // A claimable cell on the last row reached only: the level in progress is shown, not the row above it.
    if (first < 0 || first + 1 == CalculateProgress(shown).Level) return inProgress;
    return first;
}

std::shared_ptr<Engine::Scene::GameObject> BattlepassMainScreen::Row(int level) const {
    if (level < 0 || level >= static_cast<int>(_rowObjects.size())) return nullptr;
    return _rowObjects[static_cast<std::size_t>(level)].lock();
}

// Draws everything at once, without animation. The number is the level in progress counted from 1,
// held at the row count when the season is complete.
void BattlepassMainScreen::Show(const Position& position, int reachedLevel) {
    auto pass = Pass();
    if (!pass) return;
    SetListFill(position.Fill);
    if (auto fill = _fill.lock()) fill->SetFillAmount(std::clamp(position.Fraction, 0.f, 1.f));
    if (auto progress = _progress.lock())
        progress->SetText(fmt::format("{}/{}", position.Points, position.Size));
    if (auto level = _level.lock()) level->SetText(std::to_string(std::min(position.Level + 1, RowCount())));
    if (auto caption = _passCaption.lock()) caption->UpdateKey(PassKey());
    RefreshCells(reachedLevel);
}

void BattlepassMainScreen::RefreshCells(int reachedLevel) {
    auto pass = Pass();
    const bool paid = pass && pass->Data()->PaidVisual();
    for (const auto& cell : _cells) cell->Refresh(reachedLevel, paid);
}

void BattlepassMainScreen::SetListFill(float value) {
    // Kept beside the image, so the next tween knows where to start even if the image is gone.
    _listFillValue = value;
    if (auto fill = _listFill.lock()) fill->SetFillAmount(value);
}

// Moves the level bar from its present fill to `to` and the list bar along with it. The points
// text follows from the fill: with size 150 and value 0.333 it is 49.95, shown as 50 when `up` is
// set and as 49 when not.
Engine::Tasks::Task<> BattlepassMainScreen::TweenLevel(float to, float seconds, float listFrom, float listTo,
                                                       int size, bool up,
                                                       Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<BattlepassMainScreen>();
    auto fill = self->_fill.lock();
    const float from = fill ? fill->FillAmount() : 0.f;
    const std::weak_ptr<BattlepassMainScreen> weak = self;
    // Holds the screen weakly, so a tween step that comes after the screen is gone changes
    // nothing.
    auto apply = [weak, from, to, listFrom, listTo, size, up](float value) {
        auto screen = weak.lock();
        if (!screen || !Engine::Scene::IsAlive(screen)) return;
        if (auto bar = screen->_fill.lock()) bar->SetFillAmount(value);
        const float points = static_cast<float>(size) * value;
        if (auto text = screen->_progress.lock())
            text->SetText(
                fmt::format("{}/{}", static_cast<int>(up ? std::ceil(points) : std::floor(points)), size));
        // Turns the bar's value into the share of its way done: from 0.25 to 1, a value of 0.625
        // is 0.5, so the list bar is halfway too. When the bar does not rise, the list bar goes
        // straight to its end, which also avoids dividing by zero.
        const float share = to > from ? std::clamp((value - from) / (to - from), 0.f, 1.f) : 1.f;
        screen->SetListFill(listFrom + share * (listTo - listFrom));
    };
    // Happens when a score lands exactly on a threshold: the last fill then has a length of 0
    // seconds.
    if (seconds <= 0.f) {
        apply(to);
        co_return;
    }
    auto tween = Engine::Tween::Tweens::To([from] { return from; }, apply, to, seconds);
    co_await tween->AwaitCompletion(token);
}

Engine::Tasks::Task<> BattlepassMainScreen::ScrollTo(int level, float seconds, Engine::Tween::Ease ease,
                                                     Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<BattlepassMainScreen>();
    auto scroll = self->_scroll.lock();
    // The row of that level, the last one past the end.
    auto row = self->Row(std::max(0, std::min(level, self->RowCount() - 1)));
    if (!scroll || !row) co_return;
    // Centring works from the row's rectangle, so pending layout is settled first; rows may have
    // just been built.
    Engine::UI::UISystem::Instance().UpdateLayout();
    co_await Core::UI::ScrollRectExtensions::ScrollToCenter(scroll, row->GetRectTransform(), seconds, ease,
                                                            token);
}

Engine::Tasks::Task<> BattlepassMainScreen::AnimateProgress(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<BattlepassMainScreen>();
    auto pass = self->Pass();
    if (!pass) co_return;
    const int shown = pass->Data()->VisualScore();
    const int score = pass->GetScore();
    // Nothing came since the last showing, so no sound plays and the input stays open.
    if (shown == score) co_return;
    self->_inAnimation = true;
    // Counted from the first threshold: GetProgress starts at the stored level, which already
    // follows the current score.
    const auto level = [](const BattlepassProgress& at) {
        return static_cast<float>(at.Level) +
               (at.Span > 0 ? static_cast<float>(at.Progress) / static_cast<float>(at.Span) : 0.f);
    };
    const float seen = level(pass->PositionOf(shown));
    const float now = level(pass->PositionOf(score));
    // Whole levels crossed, as both values are cut to integers: from 0.5 to 2.2 gives 2 fills,
    // then the last 0.2 is played after the loop.
    const int steps = static_cast<int>(now) - static_cast<int>(seen);
    const auto& levels = pass->Levels();
    const int count = static_cast<int>(levels.size());
    for (int k = 0; k < steps; ++k) {
        const int row = static_cast<int>(seen) + k;
        // The fill of a row needs the next threshold, which the last row does not have.
        if (row + 1 >= count) break;
        // Asked at the thresholds themselves: `before` gives the span being filled and `after` the
        // list fill and level once it is done. With levels {0, 100, 250, 450}, row 0 has a span of
        // 100 and ends with level 2 in progress, shown as "3".
        const auto after = self->CalculateProgress(levels[static_cast<std::size_t>(row) + 1]);
        const auto before = self->CalculateProgress(levels[static_cast<std::size_t>(row)]);
        self->PlaySound(BattlepassSounds::Fill());
        co_await self->TweenLevel(1.f, ProgressSeconds, self->_listFillValue, after.Fill, before.Size, false,
                                  token);
        if (auto text = self->_level.lock()) text->SetText(std::to_string(std::min(after.Level + 1, count)));
        // TweenLevel starts from the bar's present fill, so without this the next level would have
        // nothing left to fill.
        if (auto bar = self->_fill.lock()) bar->SetFillAmount(0.f);
        // The row just reached levels up; rows already passed are left as they are.
        self->RefreshCells(row + 1);
        co_await self->ScrollTo(after.Level, ScrollLevelSeconds, Engine::Tween::Ease::Linear, token);
        self->PlaySound(BattlepassSounds::LevelUp());
    }
    // Stored before the last fill, so that a screen closed during it does not replay the levels.
    pass->Data()->SetVisualScore(score);
    const auto position = self->CalculateProgress(score);
    const float fraction = now - std::floor(now);
    self->PlaySound(BattlepassSounds::Fill());
    // The time shrinks with the distance: a fraction of 0.2 takes 0.1 seconds. A completed season
    // fills the bar whatever the fraction.
    co_await self->TweenLevel(position.Level >= count ? 1.f : fraction, fraction * ProgressSeconds,
                              self->_listFillValue, position.Fill, position.Size, true, token);
    // Writes the exact points and refreshes all cells for the real score, replacing the text the
    // tween rounded from floats.
    self->Show(position, pass->PositionOf(score).Level);
    self->_inAnimation = false;
}

Engine::Tasks::Task<> BattlepassMainScreen::WaitForRewardScreen(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<BattlepassMainScreen>();
    // Only a reward screen open or opening is waited for: with none, close and back would
    // otherwise stay ignored until the screen is cancelled.
    while (self->_windows && self->_windows->IsShowInitiated(RewardScreenType) &&
           !self->_windows->IsHideInitiated(RewardScreenType))
        co_await Engine::Tasks::NextFrame(token);
}

// PaidVisual tells a first purchase from a second one: if the paid column is already shown open,
// only the upgrade is left to play.
void BattlepassMainScreen::OnBattlepassAcquired() {
    auto pass = Pass();
    auto model = Model();
    if (!pass || !model) return;
    if (pass->Data()->PaidVisual())
        AnimateUpgrade(model->CancellationToken()).Forget();
    else
        AnimateUnlock(false, model->CancellationToken()).Forget();
}

// `start` is true when Play opens the screen on a tier already owned, and then no reward screen is
// waited for.
Engine::Tasks::Task<> BattlepassMainScreen::AnimateUnlock(bool start,
                                                          Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<BattlepassMainScreen>();
    auto pass = self->Pass();
    if (!pass) co_return;
    self->_inAnimation = true;
    if (!start) co_await self->WaitForRewardScreen(token);
    if (auto particles = self->_particles.lock(); particles && pass->IsFullActivated())
        particles->SetActive(true);
    // Has to precede the caption: PassKey gives the activated text only when PaidVisual is set,
    // and would otherwise offer an upgrade to a full pass.
    pass->Data()->SetPaidVisual(true);
    if (auto caption = self->_passCaption.lock()) caption->UpdateKey(self->PassKey());
    auto scroll = self->_scroll.lock();
    // Taken from the shown score, not the current one, so the paid cells open only as far as the
    // bar stands; AnimateProgress opens the rest.
    const int reached = pass->PositionOf(pass->Data()->VisualScore()).Level;
    // Walks a copy, since the loop suspends between cells and the member could change meanwhile;
    // each cell is tested for being alive for the same reason.
    for (const auto& cell : std::vector<std::shared_ptr<BattlepassCellView>>(self->_cells)) {
        const bool paid = cell->Cell() && cell->Cell()->Line() && cell->Cell()->Line()->Requirement();
        if (!paid || !Engine::Scene::IsAlive(cell)) continue;
        const auto rect = cell->GetGameObject()->GetRectTransform();
        const float outside =
            scroll ? std::abs(Core::UI::ScrollRectExtensions::TestViewport(*scroll, *rect)) : 0.f;
        cell->Refresh(reached, true);
        // Near the viewport the cells open one after another; further away at once.
        if (outside <= RowHeight) co_await Engine::Tasks::Delay(UnlockCellSeconds, token);
    }
    self->_inAnimation = false;
}

// The cells are left alone, as the paid column is already open; only the particles and the
// button's text change.
Engine::Tasks::Task<> BattlepassMainScreen::AnimateUpgrade(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<BattlepassMainScreen>();
    self->_inAnimation = true;
    co_await self->WaitForRewardScreen(token);
    if (auto particles = self->_particles.lock()) particles->SetActive(true);
    if (auto caption = self->_passCaption.lock()) caption->UpdateKey(self->PassKey());
    self->_inAnimation = false;
}

void BattlepassMainScreen::BuildRows(const std::shared_ptr<BattlepassGlobalModel>& pass) {
    auto rows = _rows.lock();
    // Rows are made once. A screen opened again keeps them, and Show brings the cells' states up
    // to date.
    if (!rows || !_rowObjects.empty()) return;
    const int count = static_cast<int>(pass->Levels().size());
    // The first cell of each line at each level, free line first; sorted once, not per row.
    std::vector<std::vector<std::shared_ptr<BattlepassRewardItemModel>>> byLevel(
        static_cast<std::size_t>(count));
    for (const auto& cell : pass->Rewards()) {
        const auto place = PlaceOf(cell->ID());
        // Further items of the same line and level get no cell. The range test also drops
        // unreadable ids, whose level is -1, and guards the index below.
        if (place.item == 0 && place.level >= 0 && place.level < count)
            byLevel[static_cast<std::size_t>(place.level)].push_back(cell);
    }
    for (int level = 0; level < count; ++level) {
        auto row = BattlepassTemplates::BuildRow(rows, level, count);
        // Pushed in level order, so a level is also its index in _rowObjects, which Row relies on.
        _rowObjects.push_back(row);
        for (const auto& cell : byLevel[static_cast<std::size_t>(level)]) {
            const bool paid = cell->Line() && cell->Line()->Requirement();
            auto view = BattlepassTemplates::BuildCell(row, paid);
            view->SetServices(_services);
            view->SetLevel(level);
            // Last of the three, since Set refreshes the view with the level already in place.
            view->Set(cell, view->GetGameObject()->GetComponent<Core::UI::StateViewContainer>(),
                      BattlepassTemplates::CellAmount(view->GetGameObject()));
            _cells.push_back(view);
        }
    }
}

// Jumps to the current score without animation and leaves VisualScore as it was, so the next
// opening still plays from the old one.
void BattlepassMainScreen::Refresh() {
    auto pass = Pass();
    if (!pass) return;
    const int score = pass->GetScore();
    Show(CalculateProgress(score), pass->PositionOf(score).Level);
}

// No tier gives the activate text, a full pass already shown as open gives the activated one, and
// everything between gives upgrade.
std::string BattlepassMainScreen::PassKey() const {
    auto pass = Pass();
    if (!pass || !pass->IsPartlyActivated()) return ActivateKey;
    return pass->IsFullActivated() && pass->Data()->PaidVisual() ? ActivatedKey : UpgradeKey;
}

void BattlepassMainScreen::OnPassClick() {
    auto pass = Pass();
    // A full pass has no further tier, so the button does nothing then.
    if (_inAnimation || !pass || pass->IsFullActivated()) return;
    pass->ShowOffer("Battlepass");
}

void BattlepassMainScreen::OnInfoClick() {
    auto pass = Pass();
    if (_inAnimation || !pass || !_windows || !pass->Config() || !pass->Config()->Visual()) return;
    const auto& address = pass->Config()->Visual()->Info();
    if (address.empty()) return;
    _windows->Show(std::make_shared<BattlepassInfoWindowModel>(address));
}

void BattlepassMainScreen::OnProgressBarClick() {
    auto bar = _progressBar.lock();
    if (!_tooltips || !bar) return;
    Core::UI::TooltipParameters parameters(bar->GetTransform(), Core::UI::TooltipPosition::Above,
                                           TooltipWidth, 0, TooltipSeconds);
    auto tooltip = std::make_shared<Core::UI::TooltipModel>(std::move(parameters),
                                                            Core::UI::TooltipModel::TextTooltipAddress);
    tooltip->AddContent(std::make_shared<Core::UI::TooltipContentTextInjection>(
        ProgressTooltipKey, "text", std::numeric_limits<int>::max()));
    _tooltips->Show(tooltip);
}

void BattlepassMainScreen::PlaySound(const Core::Interface::Audio::AudioReference& sound) const {
    if (_services.audio) _services.audio->PlaySound(sound, {});
}

std::string BattlepassMainScreen::TimerText() const {
    auto timer = _timer.lock();
    return timer && timer->Target() ? timer->Target()->GetText() : std::string();
}

// Close, back and veil share this guard, so a running animation can finish and store what it has
// shown.
void BattlepassMainScreen::OnCloseClick() {
    if (!_inAnimation) Window<BattlepassScreenModel>::OnCloseClick();
}

void BattlepassMainScreen::OnBackButton() {
    if (!_inAnimation) Window<BattlepassScreenModel>::OnBackButton();
}

void BattlepassMainScreen::OnVeilClick() {
    if (!_inAnimation) Window<BattlepassScreenModel>::OnVeilClick();
}

std::string BattlepassMainScreen::LevelText() const {
    auto level = _level.lock();
    return level ? level->GetText() : std::string();
}

std::string BattlepassMainScreen::ProgressText() const {
    auto progress = _progress.lock();
    return progress ? progress->GetText() : std::string();
}

float BattlepassMainScreen::ListFill() const {
    return _listFillValue;
}

bool BattlepassMainScreen::ParticlesShown() const {
    auto particles = _particles.lock();
    return particles && particles->ActiveSelf();
}

float BattlepassMainScreen::FillAmount() const {
    auto fill = _fill.lock();
    return fill ? fill->FillAmount() : 0.f;
}

}  // namespace Game::Battlepass
