/*
 * Loads the journey map's settings from JSON and guards two values at read time: duplicate cell
 * kinds and a cell count below 1. The mutable flags let these const reads warn once per config
 * object.
 */
#include "Game/JourneyMeta/View/ViewConfig.h"

#include <fmt/format.h>

#include <utility>

#include "Core/Json/Json.h"
#include "Engine/Log/Log.h"

namespace Game::JourneyMeta::View {

std::map<CellViewType, CellConfig> ViewConfig::CellLookup() const {
    std::map<CellViewType, CellConfig> lookup;
    for (const auto& cell : Cells) {
        // emplace leaves an existing key untouched, so the first entry wins; for kinds 1, 2, 1 the
        // map holds two cells and the third entry reaches the warning.
        if (lookup.emplace(cell.Type(), cell).second) continue;
        if (!std::exchange(_duplicateLogged, true))
            Engine::Log::Warning(fmt::format(
                "[Journey] ViewConfig.Cells lists the kind {} twice; the first is kept", cell.ViewType));
    }
    return lookup;
}

int ViewConfig::CellsToInstantiate() const {
    if (CellToInstantiate >= 1) return CellToInstantiate;
    if (!std::exchange(_countLogged, true))
        Engine::Log::Warning(fmt::format("[Journey] ViewConfig.CellToInstantiate is {}; one cell is built",
                                         CellToInstantiate));
    return 1;
}

std::shared_ptr<ViewConfig> ViewConfig::FromJson(const std::string& text) {
    return std::make_shared<ViewConfig>(Core::Json::Json::Deserialize<ViewConfig>(text));
}

}  // namespace Game::JourneyMeta::View
