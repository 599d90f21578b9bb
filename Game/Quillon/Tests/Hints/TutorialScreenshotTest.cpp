/*
 * Draws the first shipped level through a gameplay camera, lays a tap pointer and a bottom hint
 * over it, and compares single pixels of a captured frame with expected colours. The fixture
 * constructor prepares sorting layers, templates and texts; StartLevel then builds level, board
 * view, binding and cameras. The cameras must be bound before the advisor and hint controllers are
 * resolved from the same container. Expected positions come from projecting a board cell through
 * the gameplay camera, since the screen canvas uses pixels as its world units. One host steps
 * every frame, so loading, showing, capturing and hiding run strictly in sequence.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/UI/Testing/StubTexts.h"
#include "Core/UI/Testing/UITesting.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/Testing/TestPaths.h"
#include "Engine/UI/Canvas.h"
#include "Game/Advisor/AdvisorController.h"
#include "Game/Advisor/AdvisorInstaller.h"
#include "Game/Advisor/QuillonTapAdvisor.h"
#include "Game/Advisor/QuillonTapAdvisorModel.h"
#include "Game/Quillon/Data/LevelFile.h"
#include "Game/Quillon/Hints/CoreTutorialHintController.h"
#include "Game/Quillon/Hints/TutorialHintModel.h"
#include "Game/Quillon/Manager/LevelControllers.h"
#include "Game/Quillon/Tests/GameplayFixtures.h"
#include "Game/Quillon/UI/Notices/TutorialNoticeTemplates.h"
#include "Game/Quillon/View/Board/BoardTemplates.h"
#include "Game/Quillon/View/Board/BoardViewBinding.h"
#include "Game/Quillon/View/Board/QuillonBoardView.h"

namespace {

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Render::Rgba8;
using Engine::Scene::Vec2Int;
using Engine::Scene::Vec3;
using Engine::Testing::Near;

// The path starts at the source directory, so the working directory doesn't matter. The file is
// read whole in binary mode; one that can't be opened leaves the string empty, and LevelFile::Read
// then gets empty text.
std::shared_ptr<LevelData> FirstLevel() {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/Content/Levels/Level_1.json", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return LevelFile::Read(text.str()).Data();
}

// The first shipped level drawn by the board view through the gameplay camera, and the
// level's interface over it: a UI camera whose world is the screen's pixels, as the screen
// canvases' is.
class TutorialScreenshotTest : public ::testing::Test, public UITesting::UIFixture {
protected:
    // Sorting layers are process-wide, so the destructor resets them for the tests that follow.
    // "Gameplay" has to be defined because the pointer model names it as its layer.
    TutorialScreenshotTest() {
        Engine::Render::SortingLayers::Define({"Default", "Gameplay", "UI"});
        BoardTemplates::Register();
        container->Bind<Core::Interface::Localization::ILocalizationManager>().FromInstance(
            std::make_shared<WindowTesting::StubTexts>(
                WindowTesting::StubTexts::Table{{"tutorial.hint.level1", "Swipe to steer the cleaner"}}));
    }
    ~TutorialScreenshotTest() override {
        // The binding was attached to the board owned by the level's manager, so it is let go
        // before the level.
        binding.reset();
        level.reset();
        Engine::Render::SortingLayers::Reset();
    }

    // Needs the templates registered by the constructor, and must run before anything uses
    // `level`, `board` or the cameras. It starts the level but doesn't wait for it: the caller
    // steps frames until the manager reports that it has started.
    void StartLevel() {
        level = std::make_unique<GameplayScene>(
            FirstLevel(),
            [this](MechanicControllers& controllers, const std::shared_ptr<MechanicBoard>& board) {
                // Reads `level`, which is assigned only once make_unique has returned, so this
                // callback must not run inside the GameplayScene constructor.
                AddLevelControllers(controllers, board, level->dispatcher, LevelControllerSettings{});
            });
        level->Start();
        auto root = Engine::Scene::TemplateRegistry::Instance().Instantiate(BoardTemplates::Board);
        board = root->GetComponent<QuillonBoardView>();
        board->SetServices({level->scene.context, BoardTemplates::ViewFactory(), nullptr, nullptr,
                            BoardTemplates::Config()});
        binding = std::make_shared<BoardViewBinding>(board, level->manager->Board());
        binding->Attach();
        // The midpoint between the position of cell (0, 0) and that of Size() centres the camera
        // on the board whatever the level's dimensions. Only x and y are used; z is fixed at -10
        // to stand back from the board.
        const Vec3 centre = (board->GetWorldPosition({0, 0}) + board->GetWorldPosition(board->Size())) * 0.5f;
        auto gameplayObject = Engine::Scene::GameObject::Create("CameraGameplay");
        gameplayObject->GetTransform()->SetPosition({centre.x, centre.y, -10.f});
        gameplay = gameplayObject->AddComponent<Engine::Render::Camera>();
        // Orthographic size is half the visible height, so 12 world units fill the 960 px screen,
        // 80 px to a unit.
        gameplay->SetOrthographicSize(6.f);
        gameplay->SetBackgroundColor(Engine::Render::ColorFromHex("#2B2D6E"));
        auto uiObject = Engine::Scene::GameObject::Create("CameraUI");
        // Centred on (270, 480) with a half height of 480, the camera sees y from 0 to 960, so one
        // world unit is one pixel and a canvas position can be compared directly with a screen
        // point.
        uiObject->GetTransform()->SetPosition({270.f, 480.f, -10.f});
        ui = uiObject->AddComponent<Engine::Render::Camera>();
        ui->SetOrthographicSize(480.f);
        ui->SetDepth(1.f);
        ui->SetCullingMask(0u);
        container->Bind<Engine::Render::Camera>().WithId("CameraGameplay").FromInstance(gameplay);
        container->Bind<Engine::Render::Camera>().WithId("CameraUI").FromInstance(ui);
    }

    // A screenshot pixel of a screen point (from the lower left).
    static Rgba8 Pixel(const Engine::Testing::Frame& shot, float x, float y) {
        // Screen points count y from the bottom and the frame counts rows from the top, hence the
        // flip: y = 103 reads row 856, and y = 0 reads the last row, 959.
        return shot.At(static_cast<int>(x), 960 - 1 - static_cast<int>(y));
    }

    std::unique_ptr<GameplayScene> level;
    std::shared_ptr<QuillonBoardView> board;
    std::shared_ptr<BoardViewBinding> binding;
    std::shared_ptr<Engine::Render::Camera> gameplay;
    std::shared_ptr<Engine::Render::Camera> ui;
};

TEST_F(TutorialScreenshotTest, ATapPointerOnABoardCellOfTheFirstLevelAndABottomHint) {
    auto host = Engine::Testing::CreateHiddenHost();
    // The pixel checks need a frame that was really drawn, so a headless host ends the test here.
    ASSERT_FALSE(host->Headless());
    auto scaler = canvas->GetGameObject()->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetReferenceResolution({1080.f, 1920.f});
    // Matching the width alone gives a scale of 540 / 1080 = 0.5, on which the hint's pixel sizes
    // below depend.
    scaler->SetMatchWidthOrHeight(0.f);
    StartLevel();
    // The shipped level's pieces load on worker threads: the bound is the wall clock.
    Engine::Runtime::StepUntil([&] { return level->manager->IsStarted(); }, [&] { host->Step(); });
    // The wait above can also end at its time limit, so the start is checked again before the
    // board's cells are used.
    ASSERT_TRUE(level->manager->IsStarted());

    container->Install<Game::Advisor::AdvisorInstaller>();
    TutorialNoticeTemplates::Register();
    auto pointers = container->Resolve<Game::Advisor::AdvisorController>();
    auto hints = container->Instantiate<CoreTutorialHintController>();
    // The pointer of a board-cell tutorial step: no rotation, over the board, under the interface.
    const Vec2Int target{2, 1};
    auto cell = board->GetCellView(target);
    ASSERT_TRUE(cell);
    auto pointer = std::make_shared<Game::Advisor::QuillonTapAdvisorModel>(
        cell->GetTransform(), std::nullopt, false, std::string("Gameplay"), 200);
    auto hint = std::make_shared<TutorialHintModel>("tutorial.hint.level1", TutorialHintType::Bottom);
    pointers->Show(pointer);
    hints->Show(hint);
    // Both animations run side by side, and the loop ends when both are complete or after 600
    // frames. Completion alone ends the wait; the asserts after it demand success.
    for (int i = 0;
         i < 600 && !(pointer->ShowCompletion().IsCompleted() && hint->ShowCompletion().IsCompleted()); ++i)
        host->Step();
    ASSERT_TRUE(pointer->ShowCompletion().IsCompletedSuccessfully());
    ASSERT_TRUE(hint->ShowCompletion().IsCompletedSuccessfully());
    for (int i = 0; i < 5; ++i) host->Step();

    auto shot = Engine::Testing::Capture(*host, "tutorial-pointer-hint.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // The fingertip stands on the cell's centre, the finger runs down from it.
    const Vec3 tip = gameplay->WorldToScreenPoint(board->GetWorldCellCenter(target));
    // Passing true also finds inactive views, so the count of one rules out a hidden second
    // pointer as well.
    auto views = canvas->GetGameObject()->GetComponentsInChildren<Game::Advisor::QuillonTapAdvisor>(true);
    ASSERT_EQ(views.size(), 1u);
    const Vec3 at = views.front()->GetTransform()->Position();
    EXPECT_NEAR(at.x, tip.x, 1.f);
    EXPECT_NEAR(at.y, tip.y, 1.f);
    // Samples around the tip: 12 px above it the bare cell still shows, 20 px below it lies the
    // finger's fill, and 14 px to the side at that height its rim. Moving the sprite or changing
    // its scale shifts these points.
    EXPECT_TRUE(Near(Pixel(shot, tip.x, tip.y + 12.f), Rgba8::FromHex("#E9ECF5")))
        << "the cell above the fingertip";
    EXPECT_TRUE(Near(Pixel(shot, tip.x, tip.y - 20.f), Rgba8::FromHex("#FFFFFF"), 20)) << "the finger";
    EXPECT_TRUE(Near(Pixel(shot, tip.x + 14.f, tip.y - 20.f), Rgba8::FromHex("#5A4FCF")))
        << "the finger's rim";
    // The bottom hint rests where the trick buttons stand: 48 px up from the bottom edge,
    // 492 px wide and 110 px tall at the window's half scale.
    EXPECT_TRUE(Near(Pixel(shot, 40.f, 103.f), Rgba8::FromHex("#FFFFFF"), 20)) << "the hint panel's left end";
    EXPECT_TRUE(Near(Pixel(shot, 500.f, 103.f), Rgba8::FromHex("#FFFFFF"), 20))
        << "the hint panel's right end";
    EXPECT_TRUE(Near(Pixel(shot, 270.f, 30.f), Rgba8::FromHex("#2B2D6E"))) << "below the hint";
    EXPECT_TRUE(Near(Pixel(shot, 20.f, 940.f), Rgba8::FromHex("#2B2D6E"))) << "the background";

    // Hiding takes the same model objects that were shown; their hide completions are awaited with
    // the same frame limit.
    pointers->Hide(pointer);
    hints->Hide(hint);
    for (int i = 0;
         i < 600 && !(pointer->HideCompletion().IsCompleted() && hint->HideCompletion().IsCompleted()); ++i)
        host->Step();
    EXPECT_TRUE(pointer->HideCompletion().IsCompletedSuccessfully());
    EXPECT_TRUE(hint->HideCompletion().IsCompletedSuccessfully());
}

}  // namespace
