/*
 * Maps level difficulties to cell kinds by their shared numeric value, with one range check behind
 * both the throwing and the non-throwing conversion.
 */
#include "Game/JourneyMeta/View/CellViewType.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Game::JourneyMeta::View {

std::string ToString(CellViewType type) {
    switch (type) {
        case CellViewType::Normal:
            return "Normal";
        case CellViewType::Hard:
            return "Hard";
        case CellViewType::SuperHard:
            return "SuperHard";
        case CellViewType::Bonus:
            return "Bonus";
    }
    return "Normal";
}

CellViewType ToCellViewType(Game::Interface::Levels::Difficulty difficulty) {
    CellViewType type = CellViewType::Normal;
    if (!TryToCellViewType(difficulty, type))
        throw std::out_of_range(
            fmt::format("difficulty: {} is not a cell kind", static_cast<int>(difficulty)));
    return type;
}

bool TryToCellViewType(Game::Interface::Levels::Difficulty difficulty, CellViewType& type) {
    const auto value = static_cast<std::int32_t>(difficulty);
    // The cast below would accept any integer, so the range is tested first: 2 becomes SuperHard,
    // 4 is refused. A new kind needs this bound raised with it.
    if (value < 0 || value > 3) return false;
    type = static_cast<CellViewType>(value);
    return true;
}

}  // namespace Game::JourneyMeta::View
