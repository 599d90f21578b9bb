/*
 * Checks the editor content in the source tree against the code that reads it: the view config,
 * the settings and the level files. The tests load the real config, build an editor board from it,
 * and then place mechanics, open their windows or load levels through the editor service. On a
 * board the service is bound and the views are taken before a level is loaded, and the loop is
 * stepped until the load completes. Adding or removing a kind in the config therefore means
 * updating the counts and tables here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "Core/Json/Json.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Testing/TestPaths.h"
#include "Engine/UI/Elements/Panel.h"
#include "Game/Quillon/Data/LevelFile.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/LevelEditor/LevelModelEditor.h"
#include "Game/Quillon/LevelEditor/Tests/EditorBoardFixture.h"

using namespace Game::Quillon;
using namespace Game::Quillon::LevelEditor;

namespace {

// A file that cannot be opened gives an empty string and no error, so a wrong path shows up later,
// when the text is parsed.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string ContentPath(const char* file) {
    return std::string(GAME_SOURCE_DIR) + "/Content/LevelEditor/" + file;
}

// Reads the file anew on each call, so no test sees editor objects that another one has used.
std::shared_ptr<LevelEditorViewConfig> ShippedConfig() {
    return LevelEditorViewConfig::Read(ReadText(ContentPath("LevelEditorViewConfig.json")));
}

// The kinds drawn by a view of their own; every other kind shows its editor's icon.
std::string ExpectedTemplate(const std::string& kind) {
    static const std::map<std::string, std::string_view> own{
        {"AdPlaceLockMechanic", EditorTemplates::AdPlaceLock},
        {"DecorationMechanic", EditorTemplates::Decoration},
        {"PlayerMechanic", EditorTemplates::Player},
        {"TeleportMechanic", EditorTemplates::Teleport}};
    // A kind missing from the table falls back to the shared template: "BoxMechanic" is not listed
    // and gives EditorTemplates::Mechanic, while "PlayerMechanic" gives its own.
    const auto found = own.find(kind);
    return std::string(found == own.end() ? EditorTemplates::Mechanic : found->second);
}

}  // namespace

// Every editor of the shipped config serves the runtime class its new records build, each
// class once, so a placed mechanic always finds its editor and its view.
TEST(ShippedViewConfig, HoldsOneEditorPerKindWhoseRecordsBuildItsClass) {
    const auto config = ShippedConfig();
    EXPECT_EQ(config->CellSize, (Engine::Scene::Vec2{1.f, 1.f}));
    EXPECT_EQ(config->MaxFieldSize, (Engine::Scene::Vec2Int{11, 11}));
    EXPECT_EQ(config->HandOffset, (Engine::Scene::Vec2Int{17, 13}));
    std::string cell;
    ASSERT_TRUE(config->TryFindView("EditorCellModel", cell));
    EXPECT_EQ(cell, EditorTemplates::Cell);

    std::set<std::type_index> served;
    // The exact count catches an editor lost from the config, which the loop below could not
    // notice.
    ASSERT_EQ(config->MechanicEditors.size(), 23u);
    for (const auto& editor : config->MechanicEditors) {
        SCOPED_TRACE(Core::Events::SimpleTypeName(editor->MechanicType()));
        // insert reports false when the class is already in the set, so two editors serving one
        // mechanic fail here, with the class named by the trace.
        EXPECT_TRUE(served.insert(editor->MechanicType()).second);
        EXPECT_TRUE(editor->AvailableForNavbar());
        EXPECT_EQ(editor->MechanicTemplate(),
                  ExpectedTemplate(Core::Events::SimpleTypeName(editor->MechanicType())));
        // The coordinates differ from each other and from zero, so a swapped or forgotten position
        // would show.
        const auto model = editor->CreateMechanicModel(DefaultMechanicParams({1, 2}));
        // The editor names its class and also creates the model; this ties the two together.
        EXPECT_EQ(model->MechanicType(), editor->MechanicType());
        EXPECT_EQ(model->Position(), (Engine::Scene::Vec2Int{1, 2}));
    }
    std::set<std::type_index> goals;
    for (const auto& editor : config->LevelGoalEditors) goals.insert(editor->GoalType());
    // The set and the list are both counted: with one goal type served twice the list would still
    // hold 12 editors, but the set only 11.
    EXPECT_EQ(goals.size(), 12u);
    EXPECT_EQ(config->LevelGoalEditors.size(), 12u);

    const auto settings =
        Core::Json::Json::Deserialize<LevelEditorSettings>(ReadText(ContentPath("LevelEditorSettings.json")));
    EXPECT_EQ(settings.LevelEditorView, EditorTemplates::Root);
}

// Through the shipped config as the board's menu does it: every kind with properties opens
// its own window on a record of its own, the others none, and the shaped kinds show their
// own views on the board.
TEST(ShippedViewConfig, EveryKindWithPropertiesOpensItsWindowAndTheShapedKindsTheirViews) {
    Testing::EditorBoard board(ShippedConfig());
    board.container->Bind<LevelModelEditor>().AsSingle();
    auto views = board.Views();
    auto editor = board.container->Resolve<LevelModelEditor>();
    // An empty level is loaded first, because the mechanics placed further down need a level in
    // the editor.
    auto load = editor->CreateFrom(std::make_shared<LevelData>());
    ASSERT_TRUE(board.loop.StepUntil([&] { return load.IsCompleted(); }, 10));
    Engine::UI::Elements::Panel panel;
    panel.SetSize({1000.f, 800.f});
    // Lists each kind that has a properties window, with the title expected in its header. Some
    // titles are class names and some are written out, so they are compared exactly as they stand.
    const std::map<std::string, std::string> titles{{"BoxMechanic", "BoxMechanic"},
                                                    {"CarpetMechanic", "CarpetMechanic"},
                                                    {"AdPlaceLockMechanic", "Ad Place Lock Mechanic"},
                                                    {"DecorationMechanic", "Decoration Mechanic"},
                                                    {"TeleportMechanic", "Teleport Mechanic"},
                                                    {"MosquitoSpawner", "SpawnerMechanicWindow"},
                                                    {"SprinklerSpawner", "SpawnerMechanicWindow"},
                                                    {"HatchSpawner", "HatchSpawnerWindow"},
                                                    {"CompetitorSpawner", "CompetitorSpawnerWindow"},
                                                    {"CherrySpawner", "CherrySpawnerWindow"},
                                                    {"SpeedUpMechanic", "SpeedUpMechanicWindow"},
                                                    {"PaintBucketMechanic", "PaintBucketMechanic"},
                                                    {"StopBlockersMechanic", "StopBlockersWindow"},
                                                    {"StopBotMechanic", "StopBotMechanic"},
                                                    {"AdFieldSlowerMechanic", "Ad Field Slower Mechanic"}};
    std::set<std::string> opened;
    for (const auto& kind : board.config->MechanicEditors) {
        const std::string name = Core::Events::SimpleTypeName(kind->MechanicType());
        SCOPED_TRACE(name);
        const auto provider = std::dynamic_pointer_cast<IMechanicContextMenuProvider>(kind);
        // Having a window is an optional interface of an editor, found by the cast. An editor
        // without it must not appear in the table either.
        if (!provider) {
            EXPECT_EQ(titles.count(name), 0u);
            continue;
        }
        const auto window = provider->GetContextMenuWindow(panel.Root());
        // Injected before it is shown, so that the window has what it needs from the container
        // when it fills its fields.
        board.container->Inject(window);
        window->Show(provider->GetContextMenuModel(kind->CreateMechanicData(DefaultMechanicParams({0, 0}))));
        EXPECT_TRUE(window->IsVisible());
        // at() throws for a kind that has a window but no entry in the table, so a new window
        // cannot slip by unnoticed.
        EXPECT_EQ(window->Header().Q<Engine::UI::Elements::Label>("title")->Text(), titles.at(name));
        opened.insert(name);
    }
    // The check in the other direction: a table entry whose kind is not in the config would leave
    // fewer windows opened than titles.
    EXPECT_EQ(opened.size(), titles.size());

    // One mechanic per cell along the first row. The order of creation matters, as the views are
    // compared below in that same order.
    editor->CreateMechanic(typeid(AdPlaceLockMechanic), {0, 0});
    editor->CreateMechanic(typeid(DecorationMechanic), {1, 0});
    editor->CreateMechanic(typeid(PlayerMechanic), {2, 0});
    editor->CreateMechanic(typeid(TeleportMechanic), {3, 0});
    board.loop.Step();
    std::vector<std::string> shown;
    for (const auto& view : views->MechanicViews()) {
        // typeid on a reference to the object gives its actual class; the pointer's type would
        // only give the declared one.
        const auto& object = *view;
        shown.push_back(Core::Events::SimpleTypeName(typeid(object)));
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"AdPlaceLockEditorMechanicView", "DecorationEditorMechanicView",
                                        "PlayerMechanicEditorView", "TeleportEditorMechanicView"}));
}

TEST(ShippedViewConfig, AnUnknownEditorClassFailsTheReadWithAWarning) {
    // Three ways to fail: a class name nobody knows, a mechanic editor put in the goal list, and
    // an entry with no "__type" at all. Each must throw and leave a warning.
    for (const char* text : {R"({"MechanicEditors": [{"__type": "NoSuchEditor"}]})",
                             R"({"LevelGoalEditors": [{"__type": "BoxMechanicEditor"}]})",
                             R"({"MechanicEditors": [{"Template": "x"}]})"}) {
        SCOPED_TRACE(text);
        Engine::Log::LogCapture log;
        EXPECT_THROW(LevelEditorViewConfig::Read(text), std::invalid_argument);
        EXPECT_TRUE(log.Contains("[LevelEditorViewConfig] Unknown class in"));
    }
}

// Through the editor service and the shipped config: every shipped level shows whole and is
// written back as stored, but for the early-win flag the editor does not keep.
TEST(ShippedViewConfig, EveryShippedLevelLoadsOnTheBoardAndIsWrittenBackAsStored) {
    // Registered before the first level is read, since the mechanics in a level are told apart by
    // their type.
    QuillonJsonTypes::Register();
    Testing::EditorBoard board(ShippedConfig());
    board.container->Bind<LevelModelEditor>().AsSingle();
    auto views = board.Views();
    // One editor and one board serve all the levels, so each load also has to replace what the
    // level before it left behind.
    auto editor = board.container->Resolve<LevelModelEditor>();
    int levels = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(GAME_SOURCE_DIR) + "/Content/Levels")) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++levels;
        const std::string text = ReadText(entry.path());
        LevelDocument document = LevelFile::Read(text);
        auto task = editor->CreateFrom(document.DataAs<LevelData>());
        ASSERT_TRUE(board.loop.StepUntil([&] { return task.IsCompleted(); }, 10));
        task.Result();
        ASSERT_TRUE(editor->CanSave());
        // Expects one view per stored cell, so a leftover from the previous level counts as a
        // failure just as a missing cell does.
        EXPECT_EQ(views->Views().size(), document.DataAs<LevelData>()->Cells.size());

        LevelDocument rewritten;
        // Takes over the version of the document read, so that the comparison is about the data
        // alone.
        LevelDocument::SetData(rewritten, editor->GetLevelModel()->GetData(), document.Version);
        // The expected text goes through the same writer as the result, so the file's own spacing
        // plays no part. Ordered JSON objects compare their keys in sequence, so a changed key
        // order fails too.
        auto expected = nlohmann::ordered_json::parse(LevelFile::Write(document));
        // An existing key is overwritten in its place, which keeps the order intact for the
        // comparison.
        expected["Data"]["IsEarlyWin"] = false;
        EXPECT_EQ(nlohmann::ordered_json::parse(LevelFile::Write(rewritten)), expected);
    }
    // Without this an empty folder would pass, as the loop would have checked nothing.
    EXPECT_GT(levels, 0);
}
