// A campaign's content catalog as the content loader reads a downloaded file.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Json/Json.h"
#include "Game/ExportedContent/ContentCatalog.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Game::ExportedContent::ContentCatalog;

// Used for writing only: it puts the entry list back under the "entries" key, the shape that
// `Parse` is given again in the round trip.
struct Document {
    std::vector<Game::ExportedContent::ContentCatalogEntry> entries;
    template <class V>
    void Describe(V& v) {
        v("entries", entries);
    }
};

// A refusal comes back as a null catalog, not an exception, so it goes through the round trip as
// well. `Write` turns it into "null", and reading that must again end in "null".
std::shared_ptr<ContentCatalog> Read(std::string_view text) {
    std::string error;
    auto catalog = ContentCatalog::Parse("LC:fuzz:1", "LC", text, error);
    if (!catalog) return nullptr;
    // What the loader relies on: every file stays inside its bundles, every bundle on this
    // kind's content server.
    for (const auto& entry : catalog->Entries()) {
        // For a bundle, `internalId` is its place on the server and `files` holds the paths inside
        // it. For other types `internalId` is itself the path to check.
        if (entry.type == "bundle") {
            if (!entry.internalId.starts_with("$CDN_LC$/"))
                Fuzz::Fail("a bundle off the content server", entry.internalId);
            for (const auto& file : entry.files)
                if (!ContentCatalog::IsInsidePath(file)) Fuzz::Fail("a bundle file outside its folder", file);
        } else if (!ContentCatalog::IsInsidePath(entry.internalId)) {
            Fuzz::Fail("a file outside its bundles", entry.internalId);
        }
        // The answers are not checked. Both lookups just have to cope with any entry that was
        // kept, and `Dependencies` takes the location that `Locate` was given to fill.
        Engine::Assets::ResourceLocation location;
        catalog->Locate(entry.key, "", location);
        catalog->Dependencies(location);
    }
    return catalog;
}

std::string Write(const std::shared_ptr<ContentCatalog>& catalog) {
    if (!catalog) return "null";
    return Core::Json::Json::Serialize(Document{catalog->Entries()});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::CheckRoundTrip(Fuzz::AsText(data, size), Read, Write);
    return 0;
}
