/*
 * Drives MarketingManager through its cheat buttons and its keys, and checks opacity, background
 * colour and backdrop activity after each step. The fixture supplies a stub UI manager with two
 * canvases and a blue camera carrying two backdrops, all handed over through Set, so no container
 * or game state is involved. Keys go through the global input instance, which needs a loop step
 * before the manager's Tick can see them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Core/Admin/Button.h"
#include "Core/Interface/UI/IUIManager.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Game/Marketing/MarketingManager.h"

using Engine::Scene::GameObject;
using Game::Marketing::MarketingManager;

namespace {

// Two layer canvases, the overlay's with its "Root".
class Canvases final : public Core::Interface::UI::IUIManager {
public:
    // The default member initialisers have already created the objects when this body runs. The
    // parenting lets ToggleUI find "Root" under the overlay.
    Canvases() { overlayRoot->GetTransform()->SetParent(overlay->GetTransform()); }
    std::shared_ptr<Engine::Scene::RectTransform> GetCanvasTransform(
        Core::Interface::UI::UILayer layer) const override {
        if (layer == Core::Interface::UI::UILayer::UI) return ui->GetRectTransform();
        if (layer == Core::Interface::UI::UILayer::Overlay) return overlay->GetRectTransform();
        return nullptr;
    }
    // The manager asks only for canvas transforms, so the remaining interface methods are empty
    // stubs.
    void Register(const std::shared_ptr<Core::Interface::UI::IUIComponent>&) override {}
    void Unregister(const std::shared_ptr<Core::Interface::UI::IUIComponent>&) override {}
    Engine::Tasks::Task<std::shared_ptr<Core::Interface::UI::IUIComponent>> CreateUI(
        ViewType, std::string, Core::Interface::UI::UILayer, Engine::Tasks::CancellationToken) override {
        co_return nullptr;
    }
    void RemoveUI(const std::shared_ptr<Core::Interface::UI::IUIComponent>&) override {}

    std::shared_ptr<GameObject> ui = GameObject::CreateUI("UI");
    std::shared_ptr<GameObject> overlay = GameObject::CreateUI("Overlay");
    std::shared_ptr<GameObject> overlayRoot = GameObject::CreateUI("Root");
};

// Returns -1 when there is no group, which cannot be mistaken for hidden (0) or shown (1).
float Alpha(const std::shared_ptr<GameObject>& canvas) {
    auto group = canvas->GetComponent<Engine::UI::CanvasGroup>();
    return group ? group->Alpha() : -1.f;
}

class MarketingManagerTest : public ::testing::Test {
protected:
    MarketingManagerTest() {
        // The input instance is shared by the whole process, so keys left by an earlier test are
        // cleared first. The loop member already exists by the time this body attaches to it.
        Engine::Input::Input::Instance().Reset();
        Engine::Input::Input::Instance().AttachToLoop();
        camera = cameraObject->AddComponent<Engine::Render::Camera>();
        camera->SetBackgroundColor(blue);
        // A UI image and a sprite on the camera, the backdrops a scene gives it.
        images[0] = GameObject::CreateUI("Backdrop");
        images[0]->AddComponent<Engine::UI::Image>();
        // This one is created under the camera and the other is moved there below; both must end
        // up as its children to be found as backdrops.
        images[1] = GameObject::Create("Gradient", cameraObject);
        images[1]->AddComponent<Engine::Render::SpriteRenderer>();
        images[0]->GetTransform()->SetParent(cameraObject->GetTransform());
        manager->Set(canvases, camera);
    }

    // Runs the button with that label and expects it to close the panel; an unknown label fails
    // the test instead of passing silently.
    void Press(const std::string& label) {
        // Held in a variable because the loop walks a list inside it; a temporary could be gone
        // before the loop ends.
        const auto lists = manager->Cheats();
        for (const auto& item : lists.at(0).Cheats()) {
            auto button = std::dynamic_pointer_cast<Core::Admin::Button>(item);
            if (button && button->Label() == label) {
                EXPECT_EQ(button->Execute({}), Core::Admin::CheatAction::Hide) << label;
                return;
            }
        }
        ADD_FAILURE() << label;
    }

    // The step after the press lets the input take in the queued event, and Tick then sees the key
    // go down. The release and its own step leave the key up, so the same key can be pressed
    // again, as F2 is.
    void PressKey(Engine::Input::Key key) {
        Engine::Input::Input::Instance().Enqueue(Engine::Input::InputEvent::KeyPress(key));
        loop.Step();
        manager->Tick();
        Engine::Input::Input::Instance().Enqueue(Engine::Input::InputEvent::KeyRelease(key));
        loop.Step();
    }

    // True only if both backdrops are active, so one left hidden is enough to fail a restore.
    bool ImagesShown() const {
        for (const auto& image : images)
            if (!image->ActiveSelf()) return false;
        return true;
    }

    Engine::Runtime::TestLoop loop;
    // Its blue part, 0.8, is what the tests compare, since black gives 0 there.
    const Engine::Scene::Color blue{0.2f, 0.4f, 0.8f, 1.f};
    std::shared_ptr<GameObject> cameraObject = GameObject::Create("CameraGameplay");
    std::shared_ptr<Engine::Render::Camera> camera;
    std::shared_ptr<GameObject> images[2];
    std::shared_ptr<Canvases> canvases = std::make_shared<Canvases>();
    std::shared_ptr<MarketingManager> manager = std::make_shared<MarketingManager>();
};

}  // namespace

TEST_F(MarketingManagerTest, TheFiveButtonsCloseThePanelAndBlackTwiceIsUndoneByOneNormal) {
    const auto lists = manager->Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "Marketing");
    EXPECT_EQ(lists[0].Cheats().size(), 5u);

    Press("Black Back");
    // The second press finds the camera already remembered and the backdrops already inactive, so
    // it must not overwrite the saved colour or lose the list.
    Press("Black Back");
    EXPECT_FALSE(images[0]->ActiveSelf());
    EXPECT_FLOAT_EQ(camera->BackgroundColor().b, 0.f);
    Press("Normal Back");
    EXPECT_TRUE(ImagesShown());
    EXPECT_FLOAT_EQ(camera->BackgroundColor().b, blue.b) << "the camera's own colour, not the black";

    // A canvas without a group gets one on its first hide; only the opacity changes.
    EXPECT_EQ(canvases->ui->GetComponent<Engine::UI::CanvasGroup>(), nullptr);
    Press("Hide UI and Black Back");
    EXPECT_FLOAT_EQ(Alpha(canvases->ui), 0.f);
    EXPECT_FLOAT_EQ(Alpha(canvases->overlayRoot), 0.f);
    // The group belongs on the overlay's "Root" and not on the overlay canvas itself.
    EXPECT_EQ(canvases->overlay->GetComponent<Engine::UI::CanvasGroup>(), nullptr);
    EXPECT_FALSE(images[1]->ActiveSelf());
    Press("Show UI");
    EXPECT_FLOAT_EQ(Alpha(canvases->ui), 1.f);
    Press("Hide UI");
    EXPECT_FLOAT_EQ(Alpha(canvases->overlayRoot), 0.f);
    // Normal Back restores the backdrops although the interface is still hidden, as the two
    // settings are independent.
    Press("Normal Back");
    EXPECT_TRUE(ImagesShown());
}

TEST_F(MarketingManagerTest, TheFunctionKeysBlackenHideShowAndRestore) {
    PressKey(Engine::Input::Key::F2);  // without an F1 first
    // F2 adds the missing group and sets it to 1, so Alpha gives 1 and not -1. With no camera
    // remembered yet, the background keeps its colour.
    EXPECT_FLOAT_EQ(Alpha(canvases->ui), 1.f);
    EXPECT_FLOAT_EQ(camera->BackgroundColor().b, blue.b);
    PressKey(Engine::Input::Key::F1);
    EXPECT_FLOAT_EQ(Alpha(canvases->ui), 0.f);
    EXPECT_FALSE(images[0]->ActiveSelf());
    PressKey(Engine::Input::Key::F2);
    EXPECT_FLOAT_EQ(Alpha(canvases->ui), 1.f);
    EXPECT_TRUE(ImagesShown());
    EXPECT_FLOAT_EQ(camera->BackgroundColor().b, blue.b);
    // The interface is visible here from the F2 before, so an opacity still at 1 shows that F3
    // changed only the background.
    PressKey(Engine::Input::Key::F3);
    EXPECT_FLOAT_EQ(camera->BackgroundColor().b, 0.f);
    EXPECT_FLOAT_EQ(Alpha(canvases->ui), 1.f) << "F3 leaves the interface";
    PressKey(Engine::Input::Key::F4);
    EXPECT_FLOAT_EQ(Alpha(canvases->ui), 0.f);
}
