#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Runtime/TestLoop.h"

using namespace Engine::Input;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Instance().Reset();
        Input::Instance().AttachToLoop();
    }
    void TearDown() override { Input::Instance().Reset(); }
    Engine::Runtime::TestLoop loop;
    Input& input = Input::Instance();
};

TEST_F(InputTest, KeyDownHoldsForOneFrameWhileHeldStays) {
    input.Enqueue(InputEvent::KeyPress(Key::W));
    loop.Step();
    EXPECT_TRUE(input.GetKeyDown(Key::W));
    EXPECT_TRUE(input.GetKey(Key::W));
    EXPECT_TRUE(input.AnyKeyDown());
    loop.Step();
    EXPECT_FALSE(input.GetKeyDown(Key::W));
    EXPECT_TRUE(input.GetKey(Key::W));
    input.Enqueue(InputEvent::KeyRelease(Key::W));
    loop.Step();
    EXPECT_TRUE(input.GetKeyUp(Key::W));
    EXPECT_FALSE(input.GetKey(Key::W));
    // A repeated press while held is not a second "down".
    input.Enqueue(InputEvent::KeyPress(Key::Escape));
    input.Enqueue(InputEvent::KeyPress(Key::Escape));
    loop.Step();
    EXPECT_TRUE(input.BackPressed());
    input.Enqueue(InputEvent::KeyPress(Key::Escape));
    loop.Step();
    EXPECT_FALSE(input.BackPressed());
}

TEST_F(InputTest, MouseIsReportedAsFingerZeroThroughItsPhases) {
    input.Enqueue(InputEvent::MousePress(10, 20));
    loop.Step();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    loop.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    input.Enqueue(InputEvent::MouseMoveTo(30, 25));
    loop.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (PointerPosition{20, 5}));
    input.Enqueue(InputEvent::MouseRelease(30, 25));
    loop.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    loop.Step();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.PrimaryPointerPosition(), (PointerPosition{30, 25}));
}

TEST_F(InputTest, WheelIsPerFrameAndScriptedStepsArriveOnTheirFrames) {
    ScriptedInput script;
    script.At(0, InputEvent::Scroll(1.5f));
    script.PressKey(2, Key::Alpha1);
    script.Start();
    loop.Step();
    EXPECT_FLOAT_EQ(input.ScrollDeltaY(), 1.5f);
    loop.Step();
    EXPECT_FLOAT_EQ(input.ScrollDeltaY(), 0.f);
    EXPECT_FALSE(input.GetKey(Key::Alpha1));
    loop.Step();
    EXPECT_TRUE(input.GetKeyDown(Key::Alpha1));
    loop.Step();
    EXPECT_TRUE(input.GetKeyUp(Key::Alpha1));
    EXPECT_TRUE(script.Finished());
}
