#include <gtest/gtest.h>

#include <set>
#include <string>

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
