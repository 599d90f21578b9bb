#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Interface/Advert/AdvertStatus.h"
#include "Core/Interface/Advert/AdvertType.h"
#include "Core/Json/JsonConverterIntEnum.h"

namespace Core::Advert {

// One line of the ad journal: a watch (an ad that earned its reward or played through) or
// a display (the placement's offer was shown). Time is unix milliseconds of the game clock
// with its time-lapse offset.
struct AdvertJournalEntry {
    bool Watch = false;
    Core::Interface::Advert::AdvertType AdvertType = Core::Interface::Advert::AdvertType::Rewarded;
    std::string Placement;
    Core::Interface::Advert::AdvertStatus Status = Core::Interface::Advert::AdvertStatus::Unknown;
    std::int64_t Time = 0;

    template <class V>
    void Describe(V& v) {
        v("Watch", Watch);
        v("AdvertType", AdvertType, Core::Json::JsonConverterIntEnum());
        v("Placement", Placement);
        v("Status", Status, Core::Json::JsonConverterIntEnum());
        v("Time", Time);
    }
};

// The document of "Adverts.json": running watch counts by ad type (they survive the
// trimming of the entries) and the newest entries.
struct AdvertJournal {
    std::int64_t RewardedWatches = 0;
    std::int64_t InterstitialWatches = 0;
    std::int64_t BannerWatches = 0;
    std::vector<AdvertJournalEntry> Entries;

    template <class V>
    void Describe(V& v) {
        v("RewardedWatches", RewardedWatches);
        v("InterstitialWatches", InterstitialWatches);
        v("BannerWatches", BannerWatches);
        v("Entries", Entries);
    }
};

// Keeps the ad journal in "Adverts.json" (data folder). Each watch and display is written
// at once, atomically, so a kill loses at most the entry being written. The file is
// outside input: a document that does not read starts an empty journal (logged), negative
// counts read as 0 and only the newest MaxEntries entries are kept. Main thread only.
class AdvertJournalKeeper {
public:
    static constexpr const char* FILE_NAME = "Adverts.json";
    static constexpr std::size_t MaxEntries = 200;

    // Reads the file (a missing one is an empty journal).
    void Load() const;
    bool Loaded() const { return _loaded; }

    void AddWatch(Core::Interface::Advert::AdvertType type, const std::string& placement);
    void AddDisplay(Core::Interface::Advert::AdvertType type, const std::string& placement,
                    Core::Interface::Advert::AdvertStatus status);
    // The counted watches of that type, 0 when none.
    std::int64_t GetWatchCount(Core::Interface::Advert::AdvertType type) const;
    const AdvertJournal& Journal() const {
        EnsureLoaded();
        return _journal;
    }

    // The document's text and back (fuzzing, tests). Parse throws on text that does not
    // read; the result is already made sound.
    static AdvertJournal Parse(std::string_view text);
    static std::string Serialize(const AdvertJournal& journal);

private:
    void Append(AdvertJournalEntry entry);
    void Save() const;

    void EnsureLoaded() const;

    // Read on first use, so that a keeper made before the data folder is set reads the right file.
    mutable AdvertJournal _journal;
    mutable bool _loaded = false;
};

}  // namespace Core::Advert
