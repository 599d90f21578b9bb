// The ad journal ("Adverts.json") as the advert system reads it at start: from the data
// folder, made sound (no negative count, only known ad types and statuses, a bounded
// number of entries), then written back.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Advert/AdvertJournalKeeper.h"
#include "Core/Persistence/Persistence.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Core::Advert::AdvertJournal;
using Core::Advert::AdvertJournalKeeper;
using Core::Interface::Advert::AdvertStatus;
using Core::Interface::Advert::AdvertType;

AdvertJournal Read(std::string_view text) {
    AdvertJournal journal = AdvertJournalKeeper::Parse(text);
    if (journal.RewardedWatches < 0 || journal.InterstitialWatches < 0 || journal.BannerWatches < 0)
        Fuzz::Fail("a negative watch count was kept", text);
    if (journal.Entries.size() > AdvertJournalKeeper::MaxEntries)
        Fuzz::Fail("too many entries were kept", text);
    for (const auto& entry : journal.Entries) {
        const int type = static_cast<int>(entry.AdvertType);
        const int status = static_cast<int>(entry.Status);
        if (type < 0 || type > static_cast<int>(AdvertType::Banner))
            Fuzz::Fail("an unknown ad type was kept", text);
        if (status < 0 || status > static_cast<int>(AdvertStatus::Ready))
            Fuzz::Fail("an unknown status was kept", text);
    }
    return journal;
}

std::string Write(const AdvertJournal& journal) {
    return AdvertJournalKeeper::Serialize(journal);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = Fuzz::AsText(data, size);
    const std::string_view expected = Fuzz::WithoutByteOrderMark(input);
    Fuzz::WriteScratchFile(AdvertJournalKeeper::FILE_NAME, input);
    const std::optional<std::string> text =
        Core::Persistence::Persistence::Load(AdvertJournalKeeper::FILE_NAME);
    if (!text || *text != expected) Fuzz::Fail("the journal file does not read back as written", input);
    // The keeper itself never throws on what it finds: a refused file is an empty journal.
    AdvertJournalKeeper keeper;
    keeper.Load();
    if (keeper.GetWatchCount(AdvertType::Rewarded) < 0) Fuzz::Fail("the keeper counts below zero", input);
    if (text->empty()) return 0;
    Fuzz::CheckRoundTrip(*text, Read, Write);
    return 0;
}
