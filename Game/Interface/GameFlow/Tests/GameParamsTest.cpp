/*
 * Checks the rules of level-start parameters: what a clone keeps and renews, and when a start
 * counts as empty, for progression and editor starts alike. It also pins the camera binding ids.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/Interface/GameFlow/CameraId.h"
#include "Game/Interface/GameFlow/EditorGameParams.h"
#include "Game/Interface/GameFlow/GameParams.h"

namespace Game::Interface::GameFlow {
namespace {

TEST(GameParamsTest, ACloneKeepsTheLevelWithANewSourceAndANewGameID) {
    const GameParams params("base", 4, "meta");
    const auto clone = params.Clone("retry");
    EXPECT_EQ(clone->LevelGroupId, "base");
    EXPECT_EQ(clone->LevelId, 4);
    EXPECT_EQ(clone->Source, "retry");
    EXPECT_FALSE(params.GameID.empty());
    EXPECT_NE(clone->GameID, params.GameID);
    EXPECT_FALSE(params.IsEmpty());
    EXPECT_TRUE(GameParams("", 4, "meta").IsEmpty());
    // Either missing part is enough: here the group is set but level -1 makes the start empty.
    EXPECT_TRUE(GameParams("base", -1, "meta").IsEmpty());
}

TEST(GameParamsTest, AnEditorStartIsEmptyOnlyWithoutContent) {
    EditorGameParams params;
    EXPECT_EQ(params.LevelGroupId, "");
    EXPECT_EQ(params.LevelId, -1);
    EXPECT_EQ(params.Source, "admin");
    EXPECT_TRUE(params.IsEmpty());
    params.LevelContent = R"({"Version":3,"Data":{}})";
    EXPECT_FALSE(params.IsEmpty());
    // Through the base type the override must still answer; the base rule would give true for the
    // empty group and level -1.
    const GameParams& base = params;
    EXPECT_FALSE(base.IsEmpty());
}

TEST(GameParamsTest, CameraIds) {
    EXPECT_STREQ(CameraId::GAMEPLAY, "CameraGameplay");
    EXPECT_STREQ(CameraId::UI, "CameraUI");
}

}  // namespace
}  // namespace Game::Interface::GameFlow
