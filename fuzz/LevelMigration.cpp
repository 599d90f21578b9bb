// Level documents from the level server as the level editor lifts them to the current
// format: whatever Migrate gives, migrated again, comes back unchanged.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/Quillon/Data/QuillonLevelFormat.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = Fuzz::AsText(data, size);
    const auto& migrations = Game::Quillon::QuillonLevelFormat::Migrations();
    std::string migrated;
    try {
        migrated = migrations.Migrate(input);
    } catch (const std::exception&) {
        return 0;  // refused: malformed, too deep, newer, or no chain to the current version
    }
    std::string again;
    try {
        again = migrations.Migrate(migrated);
    } catch (const std::exception& error) {
        Fuzz::Fail(std::string("a migrated document is refused: ") + error.what(), input, migrated);
    }
    if (again != migrated) Fuzz::Fail("a migrated document changes when migrated again", migrated, again);
    return 0;
}
