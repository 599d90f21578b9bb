/*
 * Checks how key, wheel and mouse input becomes undo, redo, deselection and camera moves. The
 * tests queue events, begin a frame and tick the controller by hand, in that order, because a tick
 * sees what the last frame left in the shared Input. Results are read from the counting undo, the
 * selection, the camera or the number of cells. Camera motion also needs loop steps and ticks of
 * CameraController, since the camera moves towards its target over several frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/UI/Elements/Controls.h"
#include "Game/Quillon/LevelEditor/Tests/EditingFixture.h"

using namespace Game::Quillon::LevelEditor;
using Engine::Input::InputEvent;
using Engine::Input::Key;
using Engine::Scene::Vec3;

namespace {

// The least a selection can hold: it has no transform or model, but reports itself valid.
class Selected final : public Game::CoreKernel::EditorState::ISelectable {
public:
    Engine::Scene::Transform* Transform() const override { return nullptr; }
    std::shared_ptr<const Game::CoreKernel::Processors::ILevelObject> Model() const override {
        return nullptr;
    }
    void SetSelect(bool) override {}
    bool IsValidObject() const override { return true; }
};

// Starts the editor in its constructor. A test that must change something before Start uses
// EditingBoard itself, as the camera restore test does.
struct InputBoard : Testing::EditingBoard {
    InputBoard() { Start(); }
    // Holds the modifiers, presses the key, runs one tick and lets everything go.
    void Press(std::vector<Key> held, Key key) {
        // The modifiers are queued before the key and land in the same frame, so the tick sees
        // them together. The second frame releases them all; without it a Shift from one call
        // would still be held in the next, and the key would not count as newly pressed.
        std::vector<InputEvent> events;
        for (Key k : held) events.push_back(InputEvent::KeyPress(k));
        events.push_back(InputEvent::KeyPress(key));
        auto& in = Engine::Input::Input::Instance();
        for (const auto& e : events) in.Enqueue(e);
        in.BeginFrame();
        input->Tick();
        for (Key k : held) in.Enqueue(InputEvent::KeyRelease(k));
        in.Enqueue(InputEvent::KeyRelease(key));
        in.BeginFrame();
    }
};

TEST(EditorInputController, HotkeysFireOnlyWithTheirExactModifiers) {
    struct Case {
        const char* name;
        std::vector<Key> held;
        Key key;
        int undos, redos;
        bool cleared;
    };
    // Shift on either side or Command gives undo, while Control doesn't, and adding Control spoils
    // Shift. S clears the selection only when bare.
    const std::vector<Case> cases = {
        {"Shift+Z", {Key::LeftShift}, Key::Z, 1, 0, false},
        {"Shift+Y", {Key::RightShift}, Key::Y, 0, 1, false},
        {"Command+Z", {Key::LeftCommand}, Key::Z, 1, 0, false},
        {"Control+Z", {Key::LeftControl}, Key::Z, 0, 0, false},
        {"Control+Shift+Z", {Key::LeftControl, Key::LeftShift}, Key::Z, 0, 0, false},
        {"Z", {}, Key::Z, 0, 0, false},
        {"S", {}, Key::S, 0, 0, true},
        {"Shift+S", {Key::LeftShift}, Key::S, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new board for each case, so the counters start at zero.
        InputBoard board;
        auto selection = board.container->Resolve<Game::CoreKernel::EditorState::SelectionManager>();
        auto selectable = std::make_shared<Selected>();
        // Something is selected in every case, so `cleared` being false also shows that the
        // selection survived the key.
        selection->Select(selectable);
        board.Press(c.held, c.key);
        EXPECT_EQ(board.undo->undos, c.undos);
        EXPECT_EQ(board.undo->redos, c.redos);
        EXPECT_EQ(!selection->IsSelected(selectable), c.cleared);
    }
}

TEST(EditorInputController, AtMostOneHotkeyFiresAFrameAndOneWithoutActionStillEndsTheWalk) {
    InputBoard board;
    int extra = 0;
    // Competes with the built-in undo on Shift+Z. That one was registered earlier, during Start,
    // and wins: undos ends at 1 and extra stays 0.
    board.input->AddHotkey(
        Key::Z, [&] { ++extra; }, true, false);
    // A null action still matches Q and uses up the frame, so the entry added after it isn't
    // reached.
    board.input->AddHotkey(Key::Q, nullptr, false, false);
    board.input->AddHotkey(
        Key::Q, [&] { ++extra; }, false, false);
    board.Press({Key::LeftShift}, Key::Z);
    board.Press({}, Key::Q);
    EXPECT_EQ(board.undo->undos, 1);
    EXPECT_EQ(extra, 0);
}

TEST(EditorInputController, NothingHappensWhileAFieldTakesTyping) {
    InputBoard board;
    board.Panels();
    auto field = std::make_shared<Engine::UI::Elements::TextField>();
    board.panel.Root()->Add(field);
    board.panel.Focus(field.get());
    ASSERT_TRUE(board.manager->IsTextFieldFocused());
    board.Press({Key::LeftShift}, Key::Z);
    EXPECT_EQ(board.undo->undos, 0);
    // Unlike Press, this leaves Shift held, which the check after the blur relies on.
    Testing::EditingBoard::Frame({InputEvent::KeyPress(Key::LeftShift)});
    board.input->Tick();
    EXPECT_FALSE(board.cameraMode->IsActive());
    board.panel.Blur();
    // No new key event comes in between: camera mode follows Shift being held, not the moment it
    // is pressed.
    board.input->Tick();
    EXPECT_TRUE(board.cameraMode->IsActive());
}

TEST(EditorInputController, CameraModeLastsAsLongAsShiftAndTheWheelZoomsAboutThePointer) {
    InputBoard board;
    board.touchSettings->MouseWheelZoomPerScroll = 0.5f;
    auto camera = board.container->Resolve<Game::CameraController::CameraController>();
    const float start = board.camera->OrthographicSize();
    // The middle of the 1080 x 1920 screen. Without Shift the wheel must leave the zoom target
    // alone.
    Testing::EditingBoard::Frame({InputEvent::MouseMoveTo(540.f, 960.f), InputEvent::Scroll(1.f)});
    board.input->Tick();
    EXPECT_FALSE(board.cameraMode->IsActive());
    EXPECT_FLOAT_EQ(camera->TargetZoom(), start);

    Testing::EditingBoard::Frame({InputEvent::KeyPress(Key::LeftShift), InputEvent::Scroll(1.f)});
    board.input->Tick();
    EXPECT_TRUE(board.cameraMode->IsActive());
    EXPECT_NEAR(camera->TargetZoom(), start - 0.5f, 1e-4f);
    // Gives the camera time to reach its target before the real size is read.
    for (int i = 0; i < 150; ++i) {
        board.loop.Step();
        camera->Tick();
    }

    const float zoomedIn = board.camera->OrthographicSize();
    // Shift is still held from the earlier frame. One notch back adds 0.5 to the size the camera
    // has now.
    Testing::EditingBoard::Frame({InputEvent::Scroll(-1.f)});
    board.input->Tick();
    EXPECT_NEAR(camera->TargetZoom(), zoomedIn + 0.5f, 1e-4f);

    Testing::EditingBoard::Frame({InputEvent::KeyRelease(Key::LeftShift)});
    board.input->Tick();
    EXPECT_FALSE(board.cameraMode->IsActive());
}

TEST(EditorInputController, WithShiftADragPansTheCameraAndPaintsNothing) {
    InputBoard board;
    // In Cell mode a stroke would create cells, so a count of zero means that the stroke was held
    // back.
    board.paint->SetBrushEditMode(BrushEditMode::Cell);
    auto camera = board.container->Resolve<Game::CameraController::CameraController>();
    const Vec3 before = board.camera->GetTransform()->Position();
    // Taken once, as a fixed screen point: computed again inside the loop it would follow the
    // panning camera.
    const auto from = board.ScreenOf({0, 0});
    Testing::EditingBoard::Frame({InputEvent::KeyPress(Key::LeftShift),
                                  InputEvent::MouseMoveTo(from.x, from.y),
                                  InputEvent::MousePress(from.x, from.y)});
    // The tick turns camera mode on before the paint manager hears of the button.
    board.input->Tick();
    board.paint->OnMouseDown();
    // Twenty moves of 20 pixels make 400, which is where the button is released.
    for (int i = 1; i <= 20; ++i) {
        board.loop.Step();
        Testing::EditingBoard::Frame({InputEvent::MouseMoveTo(from.x + 20.f * i, from.y)});
        board.input->Tick();
        board.paint->OnMouseMove();
        camera->Tick();
    }
    Testing::EditingBoard::Frame({InputEvent::MouseRelease(from.x + 400.f, from.y)});
    board.input->Tick();
    board.paint->OnMouseUp();
    EXPECT_GT(std::abs(board.camera->GetTransform()->Position().x - before.x), 0.5f);
    EXPECT_EQ(board.Cells(), 0u);

    // Without Shift the next stroke paints again.
    Testing::EditingBoard::Frame({InputEvent::KeyRelease(Key::LeftShift)});
    board.input->Tick();
    board.Click({0, 0});
    EXPECT_EQ(board.Cells(), 1u);
}

TEST(EditorCameraController, LeavingTheEditorPutsTheCameraBack) {
    Testing::EditingBoard board;
    // Set before Start, since these are the values that have to come back.
    board.camera->SetOrthographicSize(3.f);
    board.camera->GetTransform()->SetPosition({4.f, 5.f, -10.f});
    board.Start();
    EXPECT_FLOAT_EQ(board.camera->OrthographicSize(), board.settings->CameraZoom);
    // Moves the camera off, so that the position check can't pass without a restore.
    board.camera->GetTransform()->SetPosition({1.f, 1.f, -10.f});
    board.cameraMode->Dispose();
    EXPECT_FLOAT_EQ(board.camera->OrthographicSize(), 3.f);
    EXPECT_EQ(board.camera->GetTransform()->Position(), Vec3(4.f, 5.f, -10.f));
}

TEST(EditorInputController, AHotkeyMayDropTheController) {
    InputBoard board;
    // A separate instance, because the container and the board hold on to the resolved one and a
    // reset here would not destroy it.
    std::shared_ptr<EditorInputController> only = board.container->Instantiate<EditorInputController>();
    only->AddHotkey(
        Key::Q, [&] { only.reset(); }, false, false);
    Testing::EditingBoard::Frame({InputEvent::KeyPress(Key::Q)});
    // The action destroys the controller while its Tick is still running. The check below shows
    // that the action ran; that Tick copes with it shows in the test getting that far.
    only->Tick();
    EXPECT_EQ(only, nullptr);
}

}  // namespace
