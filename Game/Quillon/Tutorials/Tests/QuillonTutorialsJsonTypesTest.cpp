/*
 * Parses a small tutorials config and checks that each entry becomes the right config class, with
 * its settings and its script type. The types are registered first, then the text is parsed, and
 * each config is cast to the class expected at its place in the list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Game/Quillon/Tutorials/AdPlaceLockTutorial.h"
#include "Game/Quillon/Tutorials/BoxTutorial.h"
#include "Game/Quillon/Tutorials/CarpetTutorial.h"
#include "Game/Quillon/Tutorials/FirstAdSlowerTutorial.h"
#include "Game/Quillon/Tutorials/FirstLevelFailTutorial.h"
#include "Game/Quillon/Tutorials/QuillonTutorialsJsonTypes.h"
#include "Game/Tutorial/TutorialScriptDescriptor.h"
#include "Game/Tutorial/TutorialsConfig.h"

namespace {

using namespace Game::Quillon;
using namespace Game::Quillon::Tutorials;

// The game's tutorials config names each in-level config by its class name.
TEST(QuillonTutorialsJsonTypesTest, ATutorialsConfigListsTheMechanicTutorialsWithTheirSettings) {
    // Comes before parsing, so that the `__type` names in the text can be turned into config
    // classes.
    QuillonTutorialsJsonTypes::Register();
    auto config = Game::Tutorial::TutorialsConfig::FromJson(R"({"Tutorials":[
        {"Reference":"a","Name":"BoxTutorial","Config":{"__type":"BoxTutorialConfig","Triggers":[],
         "_hint":"tutorial.box","_hintType":1}},
        {"Reference":"b","Name":"CarpetTutorial","Config":{"__type":"CarpetTutorialConfig","Triggers":[],
         "_hint":"tutorial.carpet","_hintType":0}},
        {"Reference":"c","Name":"AdPlaceLockTutorial","Config":{"__type":"AdPlaceLockTutorialScriptConfig",
         "Triggers":[],"_targetCell":"3;5","_hint":"tutorial.adslot","_hintType":1}},
        {"Reference":"d","Name":"FirstAdSlowerTutorial","IsBackground":true,
         "Config":{"__type":"FirstAdSlowerTutorialConfig","Triggers":[]}},
        {"Reference":"e","Name":"FirstLevelFailTutorial","IsBackground":true,
         "Config":{"__type":"FirstLevelFailTutorialConfig","Triggers":[]}}]})");
    const auto& tutorials = config->Tutorials();
    // Guards the fixed indexes 0 to 4 used below, which follow the order of the entries in the
    // text.
    ASSERT_EQ(tutorials.size(), 5u);

    // The cast gives null if the entry was built as another class, and the assert then stops
    // before the pointer is used.
    auto box = std::dynamic_pointer_cast<BoxTutorialConfig>(tutorials[0]->Config());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Hint(), "tutorial.box");
    // The text holds the hint type as a number: 1 here becomes Bottom, and the carpet's 0 becomes
    // Top.
    EXPECT_EQ(box->HintType(), TutorialHintType::Bottom);
    // The script class comes from the config itself, not from the entry's Name.
    EXPECT_TRUE(box->ScriptType().Type() == typeid(BoxTutorial));
    auto carpet = std::dynamic_pointer_cast<CarpetTutorialConfig>(tutorials[1]->Config());
    ASSERT_TRUE(carpet);
    EXPECT_EQ(carpet->HintType(), TutorialHintType::Top);
    EXPECT_TRUE(carpet->ScriptType().Type() == typeid(CarpetTutorial));
    auto lock = std::dynamic_pointer_cast<AdPlaceLockTutorialScriptConfig>(tutorials[2]->Config());
    ASSERT_TRUE(lock);
    // The cell is written as "3;5" and read in that order into {3, 5}.
    EXPECT_EQ(lock->TargetCell(), (Engine::Scene::Vec2Int{3, 5}));
    EXPECT_EQ(lock->Hint(), "tutorial.adslot");
    EXPECT_TRUE(lock->ScriptType().Type() == typeid(AdPlaceLockTutorial));
    // This config and the next have no settings here, so the class and the script type are what
    // there is to check.
    ASSERT_TRUE(std::dynamic_pointer_cast<FirstAdSlowerTutorialConfig>(tutorials[3]->Config()));
    EXPECT_TRUE(tutorials[3]->Config()->ScriptType().Type() == typeid(FirstAdSlowerTutorial));
    ASSERT_TRUE(std::dynamic_pointer_cast<FirstLevelFailTutorialConfig>(tutorials[4]->Config()));
    EXPECT_TRUE(tutorials[4]->Config()->ScriptType().Type() == typeid(FirstLevelFailTutorial));
    // The flag stands on the entry beside Config, so it is read from the entry.
    EXPECT_TRUE(tutorials[4]->IsBackground());
}

}  // namespace
