/*
 * Runs a tournament on a campaign's calendar. The timing object creates the timer, which casts its
 * params back to the campaign's type and locks the weakly held content model on each call.
 * Duration and result date come from the distribution's main phase, while countdown and mutex come
 * from the model itself. With the model gone, the timer reports zeros and no lock, and ignores
 * lock changes.
 */
#include "Game/LoadableContent/LoadableTournament.h"

#include <algorithm>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Content/ContentMutex.h"
#include "Core/Quorrel/Distribution.h"
#include "Game/ExportedContent/ContentModel.h"

namespace Game::LoadableContent {

using Core::Interface::Content::ContentMutex;
using Game::Tournaments::TournamentStatus;

const std::shared_ptr<Game::Tournaments::TournamentProfile>& LoadableTournamentRecord::Tournament() {
    if (!_tournament) {
        _tournament = std::make_shared<Game::Tournaments::TournamentProfile>();
        SetDirty();
    }
    return _tournament;
}

void LoadableTournamentRecord::Truncate() {
    LCRecord::Truncate();
    // Goes through the accessor rather than the field, so a record without a tournament profile
    // gets one here and is marked dirty.
    Tournament()->Clean();
}

LoadableTournamentParams::LoadableTournamentParams(std::weak_ptr<Game::ExportedContent::ContentModel> model)
    : _model(std::move(model)) {
    // The id is taken once, at construction, so the campaign stays known after the model expires.
    // A model that has already gone leaves the campaign unset.
    if (auto content = _model.lock()) SetCampaign(content->ID());
}

std::shared_ptr<Game::ExportedContent::ContentModel> CalendarTournamentTimer::Content() const {
    const auto* params = dynamic_cast<const LoadableTournamentParams*>(_params.get());
    return params ? params->LCModel() : nullptr;
}

std::int64_t CalendarTournamentTimer::Duration() const {
    auto content = Content();
    const auto* distribution = content ? content->Distribution() : nullptr;
    // Till 9000 and from 2000 give 7000; a reversed pair gives 0, never a negative length.
    return distribution ? std::max<std::int64_t>(0, distribution->MainTill() - distribution->MainFrom()) : 0;
}

std::int64_t CalendarTournamentTimer::Countdown() const {
    auto content = Content();
    return content ? content->Countdown() : 0;
}

bool CalendarTournamentTimer::Mutex() const {
    auto content = Content();
    // Bits other than usage don't count as a lock for the tournament.
    return content && (content->Mutex() & ContentMutex::Usage) != 0;
}

void CalendarTournamentTimer::SetMutex(bool value) {
    auto content = Content();
    if (!content) return;
    // Changes one bit of the mutex shared with the campaign and keeps the rest.
    content->SetMutex(value ? content->Mutex() | ContentMutex::Usage
                            : content->Mutex() & ~ContentMutex::Usage);
}

std::int64_t CalendarTournamentTimer::GetTimestamp(TournamentStatus status) const {
    if (status == TournamentStatus::Result) {
        auto content = Content();
        const auto* distribution = content ? content->Distribution() : nullptr;
        if (distribution) return distribution->MainTill();
    }
    // Reached for statuses other than Result, and for a result whose model or distribution is
    // absent.
    return Now();
}

std::unique_ptr<Game::Tournaments::TournamentTimer> CalendarTournamentTiming::CreateTimer(
    std::shared_ptr<const Game::Tournaments::TournamentConfig> config,
    std::shared_ptr<Game::Tournaments::TournamentRecord> record,
    std::shared_ptr<const Game::Tournaments::TournamentParams> params) const {
    return std::make_unique<CalendarTournamentTimer>(std::move(config), std::move(record), std::move(params));
}

}  // namespace Game::LoadableContent
