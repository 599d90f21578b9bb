#include "Game/Battlepass/UI/BattlepassMainScreen.h"

#include <fmt/format.h>

#include "Core/Interface/Advert/AdvertResult.h"
#include "Core/Interface/Advert/IAdvertManager.h"
#include "Core/Interface/Advert/IAdvertPlacement.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/Rewards/Reward.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Notices/TextNoticeModel.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassGlobalModel.h"
#include "Game/Battlepass/UI/BattlepassInfoWindow.h"
#include "Game/Battlepass/UI/BattlepassSounds.h"
#include "Game/Battlepass/UI/BattlepassTemplates.h"

namespace Game::Battlepass {

namespace {

const char* StateOf(const BattlepassRewardItemModel& cell) {
    switch (cell.GetStatus()) {
        case BattlepassRewardItemStatus::Locked:
            return BattlepassCellView::NOT_BOUGHT;
        case BattlepassRewardItemStatus::NotReached:
            return BattlepassCellView::NOT_REACHED;
        case BattlepassRewardItemStatus::Available:
            return cell.Item() && cell.Item()->Ads() ? BattlepassCellView::ADS : BattlepassCellView::READY;
        case BattlepassRewardItemStatus::Claimed:
            return BattlepassCellView::CLAIMED;
    }
    return BattlepassCellView::NOT_REACHED;
}

// "+N" of the cell's first amount, or empty.
std::string AmountOf(const BattlepassRewardItemModel& cell) {
    const auto& reward = cell.Item() ? cell.Item()->Reward() : nullptr;
    if (!reward) return {};
    for (const auto& entry : reward->Entries()) {
        const auto pack = entry ? entry->Pack() : nullptr;
        if (const auto* amount = dynamic_cast<const Core::Items::ConsumablePack*>(pack.get()))
            return "+" + std::to_string(amount->Amount());
    }
    return {};
}

}  // namespace

void BattlepassCellView::Set(std::shared_ptr<BattlepassRewardItemModel> cell,
                             std::shared_ptr<Core::UI::StateViewContainer> states,
                             std::shared_ptr<Engine::UI::Text> amount) {
    _cell = std::move(cell);
    _states = states;
    _amount = amount;
    if (amount && _cell) amount->SetText(AmountOf(*_cell));
    Refresh();
}

std::string BattlepassCellView::State() const {
    auto states = _states.lock();
    return states ? states->State() : std::string();
}

void BattlepassCellView::Refresh() {
    if (auto states = _states.lock(); states && _cell) states->SetState(StateOf(*_cell));
}

bool BattlepassCellView::OnClick() {
    if (!_cell) return false;
    if (State() == ADS) {
        ClaimAds().Forget();
        return false;
    }
    return State() == READY && Claim();
}

bool BattlepassCellView::Claim() {
    // The sound and the look follow the tap; the pass pays once whatever the taps.
    if (_services.audio) _services.audio->PlaySound(BattlepassSounds::Claim(), {});
    if (auto states = _states.lock()) states->SetState(CLAIMED);
    const bool claimed = _cell->Claim();
    Refresh();
    return claimed;
}

Engine::Tasks::Task<bool> BattlepassCellView::ClaimAds() {
    // The screen may close while the ad plays: the view is asked again after it.
    std::weak_ptr<BattlepassCellView> weak = SharedFromThis<BattlepassCellView>();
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
    if (result != Core::Interface::Advert::AdvertResult::Success) co_return false;
    auto self = weak.lock();
    if (self && Engine::Scene::IsAlive(self)) co_return self->Claim();
    // Watched to the end: the reward is the player's even when the screen has gone.
    co_return cell->Claim();
}

void BattlepassMainScreen::Inject(Engine::Container::Injector& injector) {
    Window<BattlepassScreenModel>::Inject(injector);
    _services.audio = injector.TryGet<Core::Interface::Audio::IAudioManager>();
    _services.adverts = injector.TryGet<Core::Interface::Advert::IAdvertManager>();
    _services.notices = injector.TryGet<Core::UI::NoticeController>();
    _windows = injector.TryGet<Core::UI::WindowManager>();
}

void BattlepassMainScreen::SetViews(const Views& views) {
    _level = views.level;
    _progress = views.progress;
    _fill = views.fill;
    _passCaption = views.passCaption;
    _rows = views.rows;
}

std::shared_ptr<BattlepassGlobalModel> BattlepassMainScreen::Pass() const {
    auto model = Model();
    return model ? std::dynamic_pointer_cast<BattlepassGlobalModel>(model->Battlepass()) : nullptr;
}

Engine::Tasks::Task<> BattlepassMainScreen::ShowInitiation(Engine::Tasks::CancellationToken token) {
    co_await Window<BattlepassScreenModel>::ShowInitiation(token);
    auto pass = Pass();
    if (!pass) co_return;
    // The screen shows the pass as it is; what it has shown is remembered for the next visit.
    // A level reached since then is sounded once.
    const int score = pass->GetScore();
    if (_services.audio &&
        pass->PositionOf(score).Level > pass->PositionOf(pass->Data()->VisualScore()).Level)
        _services.audio->PlaySound(BattlepassSounds::LevelUp(), {});
    pass->Data()->SetVisualScore(score);
    pass->Data()->SetPaidVisual(pass->IsPartlyActivated());
    BuildRows(pass);
    Refresh();
}

void BattlepassMainScreen::BuildRows(const std::shared_ptr<BattlepassGlobalModel>& pass) {
    auto rows = _rows.lock();
    if (!rows || !_cells.empty()) return;
    const int count = static_cast<int>(pass->Levels().size());
    for (int level = 0; level < count; ++level) {
        auto row = BattlepassTemplates::BuildRow(rows, level, count);
        for (const auto& cell : pass->Rewards()) {
            // The first cell of each line at this level, free line on the left.
            const std::string prefix = fmt::format("_{}_0", level);
            if (cell->ID().size() < prefix.size() ||
                cell->ID().compare(cell->ID().size() - prefix.size(), prefix.size(), prefix) != 0)
                continue;
            const bool paid = cell->Line() && cell->Line()->Requirement();
            auto view = BattlepassTemplates::BuildCell(row, paid);
            view->SetServices(_services);
            view->Set(cell, view->GetGameObject()->GetComponent<Core::UI::StateViewContainer>(),
                      BattlepassTemplates::CellAmount(view->GetGameObject()));
            _cells.push_back(view);
        }
    }
}

void BattlepassMainScreen::Refresh() {
    auto pass = Pass();
    if (!pass) return;
    const int score = pass->GetScore();
    const auto position = pass->PositionOf(score);
    const bool complete = position.Level >= static_cast<int>(pass->Levels().size());
    if (auto level = _level.lock()) level->SetText(std::to_string(pass->ShownLevel(score)));
    if (auto progress = _progress.lock())
        progress->SetText(complete ? fmt::format("{}/{}", position.Span, position.Span)
                                   : fmt::format("{}/{}", position.Progress, position.Span));
    if (auto fill = _fill.lock())
        fill->SetFillAmount(position.Span > 0 ? static_cast<float>(position.Progress) / position.Span : 1.f);
    if (auto caption = _passCaption.lock()) caption->UpdateKey(PassKey());
    for (const auto& cell : _cells) cell->Refresh();
}

std::string BattlepassMainScreen::PassKey() const {
    auto pass = Pass();
    if (!pass || !pass->IsPartlyActivated()) return ActivateKey;
    return pass->IsFullActivated() ? ActivatedKey : UpgradeKey;
}

void BattlepassMainScreen::OnPassClick() {
    auto pass = Pass();
    if (_inAnimation || !pass || pass->IsFullActivated()) return;
    pass->ShowOffer("battlepass_main");
}

void BattlepassMainScreen::OnInfoClick() {
    auto pass = Pass();
    if (_inAnimation || !pass || !_windows || !pass->Config() || !pass->Config()->Visual()) return;
    const auto& address = pass->Config()->Visual()->Info();
    if (address.empty()) return;
    _windows->Show(std::make_shared<BattlepassInfoWindowModel>(address));
}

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

float BattlepassMainScreen::FillAmount() const {
    auto fill = _fill.lock();
    return fill ? fill->FillAmount() : 0.f;
}

}  // namespace Game::Battlepass
