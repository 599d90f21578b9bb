/*
 * Feeds SDL events to an open window on SDL's dummy video driver and checks what comes out as
 * input, lifecycle events and clipboard text. Events pushed onto SDL's queue have no effect until
 * loop.Step(), when the window's subscription drains them. The input state is a process-wide
 * singleton, so the fixture resets it on both sides of a test. The key table test needs neither
 * window nor loop.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "Engine/Device/Clipboard.h"
#include "Engine/Input/Input.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Window/KeyMap.h"
#include "Engine/Window/Window.h"

using namespace Engine;

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when the video subsystem starts, so it has to be set before
        // Window::Open.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Input::Input::Instance().Reset();
    }
    void TearDown() override { Input::Input::Instance().Reset(); }
    Runtime::TestLoop loop;
};

TEST_F(WindowTest, OpensPortraitOffscreenAndTurnsEventsIntoInputAndLifecycle) {
    auto window = Window::Window::Open({});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Width(), 540);
    EXPECT_EQ(window->Height(), 960);

    int pauses = 0, resumes = 0, quits = 0;
    loop.Loop().Events().Pause.Add([&] { ++pauses; });
    loop.Loop().Events().Resume.Add([&] { ++resumes; });
    loop.Loop().Events().Quit.Add([&] { ++quits; });

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 10;
    SDL_PushEvent(&e);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    SDL_Event minimized{};
    minimized.type = SDL_WINDOWEVENT;
    minimized.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&minimized);
    // The second minimise finds the window already marked as minimised, so the pause count below
    // stays at 1.
    minimized.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&minimized);
    loop.Step();

    auto& input = Input::Input::Instance();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.x, 100.f);
    // The y axis is flipped: 10 pixels from the top of a 960 pixel window is 960 - 10 = 950 from
    // the bottom.
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, 950.f);
    EXPECT_TRUE(input.BackPressed());
    EXPECT_EQ(pauses, 1);

    SDL_Event restored{};
    restored.type = SDL_WINDOWEVENT;
    restored.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&restored);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    loop.Step();
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(loop.Loop().QuitRequested());
}

TEST_F(WindowTest, TheOpenWindowBacksTheClipboardWithSdl) {
    auto window = Window::Window::Open({});
    ASSERT_NE(window, nullptr);
    Device::Clipboard::SetText("level-7");
    char* sdl = SDL_GetClipboardText();
    // The text is copied before SDL's buffer is released, and a null result becomes an empty
    // string.
    std::string seen = sdl ? sdl : "";
    SDL_free(sdl);
    // The dummy video driver keeps no clipboard of its own, so SDL's fallback store answers.
    EXPECT_EQ(seen, "level-7");
    EXPECT_EQ(Device::Clipboard::Text(), "level-7");
}

TEST(KeyMapTest, MapsTheKeysTheGameReads) {
    using Input::Key;
    EXPECT_EQ(Window::MapKey(SDLK_w), Key::W);
    EXPECT_EQ(Window::MapKey(SDLK_1), Key::Alpha1);
    EXPECT_EQ(Window::MapKey(SDLK_F4), Key::F4);
    EXPECT_EQ(Window::MapKey(SDLK_LEFT), Key::LeftArrow);
    EXPECT_EQ(Window::MapKey(SDLK_LGUI), Key::LeftCommand);
    EXPECT_EQ(Window::MapKey(SDLK_CAPSLOCK), Key::None);
}
