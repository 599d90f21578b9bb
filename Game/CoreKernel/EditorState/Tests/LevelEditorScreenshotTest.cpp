/*
 * Draws the level editor in a hidden window, captures frames and compares sampled pixels with
 * expected colours. Drawn sets up the scene, document and editor shell on top of the shared test
 * shell; each test then starts a level, changes the interface, runs a few frames and captures.
 * Sample points are taken from the elements' current bounds, so the checks follow the layout
 * instead of relying on fixed positions.
 */
#include <gtest/gtest.h>

#include <string>

#include "EditorFixture.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Elements/StyleSheet.h"
#include "Engine/UI/Elements/UIDocument.h"
#include "Engine/UI/EventSystem.h"
#include "Game/CoreKernel/EditorState/LevelEditorNavbarLevels.h"
#include "Game/CoreKernel/EditorState/LevelEditorShell.h"
#include "Game/CoreKernel/EditorState/LevelsPanelModalWindow.h"

using namespace EditorTesting;
using namespace Game::CoreKernel::EditorState;
using Engine::Render::Rgba8;
using Engine::Scene::Rect;
using Engine::Testing::Near;

namespace {

// Sums the colour channels and leaves out alpha, giving 0 for black and 765 for white. The header
// colour #5A4FCF gives 90 + 79 + 207 = 376.
int Brightness(Rgba8 c) {
    return c.r + c.g + c.b;
}

// The shell drawn on a document of the kit's style sheet in a hidden window.
struct Drawn : Shell {
    std::unique_ptr<Engine::Host::EngineHost> host;
    std::shared_ptr<Engine::UI::Elements::UIDocument> document;
    std::shared_ptr<LevelEditorShell> shell;

    Drawn() {
        // These singletons outlive a test, so objects, input and focus from an earlier one are
        // cleared before the host and the new scene objects are created.
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Input::Input::Instance().Reset();
        Engine::UI::EventSystem::Current().Reset();
        host = Engine::Testing::CreateHiddenHost();
        auto camera = Engine::Scene::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Engine::Render::Camera>();
        document = Engine::UI::Elements::UIDocument::Create("LevelEditor", 10);
        document->SetStyleSheet(Engine::UI::Elements::StyleSheet::LoadFile(
            std::string(GAME_SOURCE_DIR) + "/Content/UISolution/WindowKit.uss"));
        // The order matters: the batch test takes the first group of the manager's data to be dev.
        source->groups = {{"dev", {"L1", "L2", "L3"}}, {"spring", {"S1"}}};
        shell = LevelEditorShell::Build(*root, document->GetPanel().Root());
    }
    // The editor shell is released while the document, the host and the base's root object still
    // exist, since it was built on them.
    ~Drawn() { shell.reset(); }
    // Panel pixels are twice the window's.
    Rgba8 At(const Engine::Testing::Frame& frame, float x, float y) const {
        // Panel x 540 is read at window column 270. The cast drops fractions, so 13 becomes 6.
        return frame.At(static_cast<int>(x * 0.5f), static_cast<int>(y * 0.5f));
    }
};

}  // namespace

TEST(LevelEditorScreenshotTest, TheTopBarAndTheLevelsPanelAreDrawn) {
    Drawn d;
    ASSERT_FALSE(d.host->Headless());
    d.Run(d.shell->Start("dev", "L2", ""));
    // The frames run here let the changes made by Start be laid out and drawn before bounds and
    // pixels are read.
    d.host->Run(3);
    {
        auto bare = Engine::Testing::Capture(*d.host, "level-editor-top-bar.png");
        ASSERT_TRUE(bare.Valid());
        EXPECT_EQ(d.shell->Navbar().LevelName(), "dev | L2");
        // Reaches the bar as the menu button's grandparent, so an extra container between them
        // would shift the sample to another element.
        const Rect bar = d.shell->Navbar().MenuButton().Parent()->Parent()->WorldBound();
        EXPECT_TRUE(Near(d.At(bare, bar.Center().x, bar.y + 4.f), Rgba8::FromHex("#5A4FCF"), 30));
    }
    d.shell->LevelsPanelShow();
    d.host->Run(3);
    auto frame = Engine::Testing::Capture(*d.host, "level-editor-levels-panel.png");
    ASSERT_TRUE(frame.Valid());
    const Rect header = d.shell->LevelsPanel().Header().WorldBound();
    // Sampled near the left edge at half height, which keeps clear of centred text; the tolerance
    // of 30 allows for small drawing differences.
    EXPECT_TRUE(Near(d.At(frame, header.x + 12.f, header.Center().y), Rgba8::FromHex("#5A4FCF"), 30));
    const Rect body = d.shell->LevelsPanel().Body().WorldBound();
    // The threshold of 600 asks for an average above 200 per channel, a light body; the header's
    // 376 would fail it.
    EXPECT_GT(Brightness(d.At(frame, body.x + 16.f, body.y + 8.f)), 3 * 200);
    EXPECT_EQ(d.shell->LevelsPanel().Groups().List().ItemCount(), 3);
}

TEST(LevelEditorScreenshotTest, TheResultOfABatchWithOneFailedLevelIsDrawn) {
    Drawn d;
    ASSERT_FALSE(d.host->Headless());
    d.Run(d.shell->Start("dev", "L1", ""));
    d.source->refuse["DeleteLevel dev/L2"] = "L2 is locked";
    const auto dev = d.shell->Manager()->Data().front();
    // Passes the group with all its levels, so L1 and L3 are deleted and L2 alone adds a line to
    // the report.
    d.Run(d.shell->Manager()->DeleteLevelsProcess({dev, dev->Levels()}));
    d.host->Run(3);
    auto frame = Engine::Testing::Capture(*d.host, "level-editor-batch-result.png");
    ASSERT_TRUE(frame.Valid());
    auto& info = d.shell->InfoDialog();
    ASSERT_TRUE(info.IsVisible());
    EXPECT_FALSE(d.shell->MessageDialog().IsVisible());
    EXPECT_EQ(info.MessageLabel().Text(), "L2 is locked\n");
    const Rect header = info.Header().WorldBound();
    EXPECT_TRUE(Near(d.At(frame, header.x + 12.f, header.Center().y), Rgba8::FromHex("#5A4FCF"), 30));
    const Rect dialog = info.Frame()->WorldBound();
    // The dialog is centred on panel x 540, within 2 panel pixels or one window pixel.
    EXPECT_NEAR(dialog.Center().x, 540.f, 2.f);
    // The veil dims what lies beside the dialog.
    EXPECT_LT(Brightness(d.At(frame, 20.f, dialog.Center().y)),
              Brightness(d.At(frame, dialog.Center().x, dialog.YMax() - 12.f)));
}
