#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>

#include "Game/Quillon/Mechanics/Decoration/DecorationMechanic.h"
#include "Game/Quillon/Mechanics/MechanicKinds.h"
#include "Game/Quillon/View/Board/BoardTemplates.h"
#include "Game/Quillon/View/Mechanics/MechanicViewFactory.h"

using namespace Game::Quillon;

// A kind added without a look would put pieces on the board that nobody sees.
TEST(MechanicKindsTest, EveryClassAKindDrawsHasAShippedLookAndNoKindIsListedTwice) {
    const auto factory = BoardTemplates::ViewFactory();
    std::set<std::string> names;
    for (const auto& kind : MechanicKinds::All()) {
        EXPECT_TRUE(names.insert(kind.Name()).second) << kind.Name() << " is listed twice";
        for (const std::type_info& type : kind.DrawnTypes())
            EXPECT_TRUE(factory->Draws(type)) << kind.Name() << ": " << type.name() << " has no look";
    }
    EXPECT_FALSE(factory->Draws(typeid(MechanicKinds))) << "a class no look names is not drawn";
}

// The level's wall tiles and the editor's walls draw one image set: one entry per kind in the
// kinds' numeric order, as the editor stores a chosen entry's position as the kind.
TEST(MechanicKindsTest, EachWallKindsTileShowsItsImageListedInKindOrder) {
    const auto& walls = BoardTemplates::DecorationRendering()->DecorationViews();
    const auto factory = BoardTemplates::ViewFactory();
    ASSERT_EQ(walls.size(), 10u);
    for (std::size_t i = 0; i < walls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<std::size_t>(walls[i].Type), i);
        ASSERT_NE(walls[i].Icon, nullptr);
        const DecorationMechanic wall(walls[i].Type);
        const auto tiles = factory->GetTileData(wall);
        ASSERT_NE(tiles, nullptr);
        EXPECT_EQ(tiles->GetTile(wall)->sprite, walls[i].Icon);
    }
}
