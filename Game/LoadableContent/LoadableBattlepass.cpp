/*
 * Ties a season pass to the campaign that runs it. The params hold the campaign's content model
 * weakly, and the timer locks it anew on each call to read id, duration, countdown and mutex, so
 * once the model is gone the answers fall back to the base id and zeros. The record side keeps the
 * pass profile inside the campaign's own record.
 */
#include "Game/LoadableContent/LoadableBattlepass.h"

#include <algorithm>

#include "Core/Quorrel/Distribution.h"
#include "Game/ExportedContent/ContentModel.h"
#include "Game/LoadableContent/LoadableOffer.h"

namespace Game::LoadableContent {

using Game::Battlepass::BattlepassStatus;

const std::shared_ptr<Game::Battlepass::BattlepassProfile>& LoadableBattlepassRecord::Battlepass() {
    if (!_battlepass) {
        _battlepass = std::make_shared<Game::Battlepass::BattlepassProfile>();
        // The record now holds a profile it wasn't loaded with, so it is marked as changed.
        SetDirty();
    }
    return _battlepass;
}

void LoadableBattlepassRecord::Truncate() {
    LCRecord::Truncate();
    Battlepass()->Clean();
}

std::shared_ptr<Game::Offers::OfferParams> LoadableBattlepassParams::OfferParams() const {
    return std::make_shared<LoadableOfferParams>(_model);
}

std::shared_ptr<Game::ExportedContent::ContentModel> CalendarBattlepassTimer::Content() const {
    const auto* params = dynamic_cast<const LoadableBattlepassParams*>(_params.get());
    return params ? params->LCModel() : nullptr;
}

std::string CalendarBattlepassTimer::ID() const {
    auto content = Content();
    return content ? content->ID() : BattlepassTimer::ID();
}

std::int64_t CalendarBattlepassTimer::Duration() const {
    auto content = Content();
    const auto* distribution = content ? content->Distribution() : nullptr;
    // The main phase's length, floored at 0: from 1000 till 4600 gives 3600, and from 4600 till
    // 1000 gives 0.
    return distribution ? std::max<std::int64_t>(0, distribution->MainTill() - distribution->MainFrom()) : 0;
}

std::int64_t CalendarBattlepassTimer::Countdown() const {
    auto content = Content();
    return content ? content->Countdown() : 0;
}

int CalendarBattlepassTimer::Mutex() const {
    auto content = Content();
    return content ? content->Mutex() : 0;
}

void CalendarBattlepassTimer::SetMutex(int value) {
    if (auto content = Content()) content->SetMutex(value);
}

std::int64_t CalendarBattlepassTimer::GetTimestamp(BattlepassStatus status) const {
    // A result is dated to the planned end of the main phase, however late it is noticed; without
    // a distribution it gets the current time like other statuses.
    if (status == BattlepassStatus::Result) {
        auto content = Content();
        const auto* distribution = content ? content->Distribution() : nullptr;
        if (distribution) return distribution->MainTill();
    }
    return Now();
}

}  // namespace Game::LoadableContent
