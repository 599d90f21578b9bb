// The cache journal ("Caching.json") as the cache manager reads it at start: from the
// data folder, with the entries that would act outside it dropped.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Core/Cache/BundleEntry.h"
#include "Core/Cache/CacheJournal.h"
#include "Core/Persistence/Persistence.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Core::Cache::CacheJournal;

std::shared_ptr<CacheJournal> Read(std::string_view text) {
    auto journal = CacheJournal::FromJson(text);
    journal->DropInvalidEntries();
    const std::filesystem::path root = Fuzz::ScratchFolder();
    for (const auto& entry : journal->Entries) {
        if (!entry || !entry->IsValidKey()) Fuzz::Fail("an entry the journal may not act on was kept", text);
        if (!journal->Get(entry->Key)) Fuzz::Fail("a kept entry is not found by its key", text, entry->Key);
        if (dynamic_cast<const Core::Cache::BundleEntry*>(entry.get())) continue;
        // A file or folder entry the sweep would delete must lie inside the data folder.
        const std::filesystem::path relative =
            (root / entry->Key).lexically_normal().lexically_relative(root);
        if (relative.empty() || *relative.begin() == ".." || relative == ".")
            Fuzz::Fail("a kept entry reaches outside the data folder", text, entry->Key);
    }
    return journal;
}

std::string Write(const std::shared_ptr<CacheJournal>& journal) {
    return journal->ToJson(false);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Initialize();
    CacheJournal::RegisterEntryTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = Fuzz::AsText(data, size);
    // The files are read without a leading byte-order mark.
    const std::string_view expected = Fuzz::WithoutByteOrderMark(input);
    Fuzz::WriteScratchFile(CacheJournal::FILENAME, input);
    const std::optional<std::string> text = Core::Persistence::Persistence::Load(CacheJournal::FILENAME);
    if (!text || *text != expected) Fuzz::Fail("the journal file does not read back as written", input);
    if (text->empty()) return 0;
    Fuzz::CheckRoundTrip(*text, Read, Write);
    return 0;
}
