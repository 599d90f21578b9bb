#include "Game/Quillon/QuillonJsonTypes.h"

#include <mutex>

#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Game/Quillon/AdPlaceLockMechanicData.h"
#include "Game/Quillon/EarlyWinFullFillRule.h"
#include "Game/Quillon/EarlyWinRule.h"
#include "Game/Quillon/LevelData.h"

namespace Game::Quillon {

void QuillonJsonTypes::Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Core::Json::JsonPolymorphAttribute;
        using Core::Json::JsonPolymorphBuilder;
        JsonPolymorphBuilder::Register<EarlyWinRule>("Game.Quillon.EarlyWinRule, Game.Quillon",
                                                     JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<EarlyWinFullFillRule>(
            "Game.Quillon.EarlyWinFullFillRule, Game.Quillon", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<AdPlaceLockMechanicData>(
            "Game.Quillon.AdPlaceLockMechanicData, Game.Quillon", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<LevelData>("Game.Quillon.LevelData, Game.Quillon");
    });
}

}  // namespace Game::Quillon
