// Level texts as the game reads them from files, the level server and the editor: the
// migration to the current version, then the level file read into registered classes only,
// then the validation that refuses unplayable boards, and the board built from it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Json/Json.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Data/LevelFile.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/Model/QuillonGrid.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Game::Quillon::LevelDocument;
using Game::Quillon::LevelFile;

LevelDocument Read(std::string_view text) {
    auto config = LevelFile::Read(text);
    if (const auto data = config.DataAs<Game::Quillon::LevelData>()) {
        data->Validate("fuzz");
        // The board as the level context builds it: shifted so that its corner is (0, 0).
        const auto bounds = data->GridBounds();
        auto grid = std::make_shared<Game::Quillon::QuillonGrid>(bounds.Size.x, bounds.Size.y, data->Cells,
                                                                 -bounds.Position.XY());
        for (const auto& cell : data->Cells) {
            if (!grid->Item(cell.Position - bounds.Position.XY())) Fuzz::Fail("a stored cell is missing", "");
        }
    }
    return config;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Initialize();
    Game::Quillon::QuillonJsonTypes::Register();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::CheckRoundTrip(Fuzz::AsText(data, size), Read,
                         [](const LevelDocument& config) { return LevelFile::Write(config); });
    return 0;
}
