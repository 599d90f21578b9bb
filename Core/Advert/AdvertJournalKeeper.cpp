/*
 * Keeps a saved journal of ad watches and displays, with a running count of watches per ad type.
 * The public calls load the file on first use, and each addition goes through Append, which trims
 * the list and saves the whole journal. The counts are kept apart from the entries, so trimming
 * old entries does not lower them.
 */
#include "Core/Advert/AdvertJournalKeeper.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Json/Json.h"
#include "Core/Persistence/Persistence.h"
#include "Engine/Log/Log.h"

namespace Core::Advert {

using Core::Interface::Advert::AdvertStatus;
using Core::Interface::Advert::AdvertType;

namespace {

bool Known(AdvertType type) {
    return type == AdvertType::Rewarded || type == AdvertType::Interstitial || type == AdvertType::Banner;
}

}  // namespace

// Throws if the text does not read, and Load catches that. Values that do read are repaired: a
// count of -5 becomes 0.
AdvertJournal AdvertJournalKeeper::Parse(std::string_view text) {
    auto journal = Core::Json::Json::Deserialize<AdvertJournal>(text);
    journal.RewardedWatches = std::max<std::int64_t>(journal.RewardedWatches, 0);
    journal.InterstitialWatches = std::max<std::int64_t>(journal.InterstitialWatches, 0);
    journal.BannerWatches = std::max<std::int64_t>(journal.BannerWatches, 0);
    auto& entries = journal.Entries;
    // Done before the size check, so entries of unknown types take no place from good ones.
    std::erase_if(entries, [](const AdvertJournalEntry& entry) { return !Known(entry.AdvertType); });
    for (auto& entry : entries) {
        // An enum read from a file can hold a number outside its names, so the range is checked as
        // an int.
        const auto status = static_cast<int>(entry.Status);
        if (status < static_cast<int>(AdvertStatus::Unknown) ||
            status > static_cast<int>(AdvertStatus::Ready))
            entry.Status = AdvertStatus::Unknown;
    }
    // New entries are added at the end, so the oldest go: with three too many, the first three are
    // dropped.
    if (entries.size() > MaxEntries)
        entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(MaxEntries));
    return journal;
}

std::string AdvertJournalKeeper::Serialize(const AdvertJournal& journal) {
    return Core::Json::Json::Serialize(journal);
}

void AdvertJournalKeeper::EnsureLoaded() const {
    if (!_loaded) Load();
}

void AdvertJournalKeeper::Load() const {
    // Set before the read, so a missing or unreadable file is tried once and not again on every
    // call.
    _loaded = true;
    _journal = {};
    const std::optional<std::string> text = Core::Persistence::Persistence::Load(FILE_NAME);
    if (!text || text->empty()) return;
    try {
        _journal = Parse(*text);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[Advert] The ad journal does not read: ") + error.what());
    }
}

void AdvertJournalKeeper::AddWatch(AdvertType type, const std::string& placement) {
    // The file must be read before counting; a later load would replace the journal and lose the
    // increment.
    EnsureLoaded();
    switch (type) {
        case AdvertType::Rewarded:
            ++_journal.RewardedWatches;
            break;
        case AdvertType::Interstitial:
            ++_journal.InterstitialWatches;
            break;
        case AdvertType::Banner:
            ++_journal.BannerWatches;
            break;
    }
    // The leading true marks a watch, where AddDisplay passes false.
    Append(
        {true, type, placement, AdvertStatus::Ready, Core::Common::TimeMachine::NowUnixMilliseconds(true)});
}

void AdvertJournalKeeper::AddDisplay(AdvertType type, const std::string& placement, AdvertStatus status) {
    EnsureLoaded();
    Append({false, type, placement, status, Core::Common::TimeMachine::NowUnixMilliseconds(true)});
}

std::int64_t AdvertJournalKeeper::GetWatchCount(AdvertType type) const {
    EnsureLoaded();
    switch (type) {
        case AdvertType::Rewarded:
            return _journal.RewardedWatches;
        case AdvertType::Interstitial:
            return _journal.InterstitialWatches;
        case AdvertType::Banner:
            return _journal.BannerWatches;
    }
    // Reached for a type outside the three named ones, which has no counter.
    return 0;
}

void AdvertJournalKeeper::Append(AdvertJournalEntry entry) {
    auto& entries = _journal.Entries;
    entries.push_back(std::move(entry));
    // One entry is added at a time to a list already within the limit, so removing one is enough.
    if (entries.size() > MaxEntries) entries.erase(entries.begin());
    Save();
}

void AdvertJournalKeeper::Save() const {
    // A failed save is only logged. The journal stays in memory, and the next Append writes all of
    // it again.
    if (!Core::Persistence::Persistence::Save(FILE_NAME, Serialize(_journal)))
        Engine::Log::Error("[Advert] The ad journal was not saved");
}

}  // namespace Core::Advert
