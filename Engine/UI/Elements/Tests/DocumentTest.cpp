/*
 * Checks a UIDocument inside a running frame loop, next to canvases: who gets a press, how typed
 * text comes to a focused field, and how world points map to panel pixels. The fixture lays a
 * document with one element over a full-screen canvas button, and two counters tell which was
 * clicked. Tap takes screen pixels with y growing upwards, whereas the panel counts y from its top
 * and at twice the scale. New objects and changed sorting orders are followed by a step of the
 * loop before the next tap.
 */
#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Elements/Controls.h"
#include "Engine/UI/Elements/UIDocument.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Tests/EventTestSupport.h"

using namespace Engine::UI::Elements;
using Engine::UI::Testing::UiTest;

namespace {

// A 540 x 960 screen: the document's panel is 1080 x 1920, two panel pixels a screen pixel.
class DocumentTest : public UiTest {
protected:
    void SetUp() override {
        // The base set-up comes first, as the canvas and the loop used below belong to it.
        UiTest::SetUp();
        // A canvas button over the whole screen, beneath the document.
        auto below = MakeRect("Below", canvas, 0.f, 0.f, 540.f, 960.f);
        below->AddComponent<Engine::UI::Image>();
        below->AddComponent<Engine::UI::Button>()->OnClick().AddListener([this] { ++canvasClicks; });
        document = UIDocument::Create("Document", 10);
        element = Make<Button>("Element", [this] { ++elementClicks; });
        auto& s = element->Style();
        // In panel pixels the element covers x 100 to 500 and y 100 to 300. On the screen that is
        // x 50 to 250 and, counted from below, y 810 to 910.
        s.position = Position::Absolute;
        s.left = Length::Px(100.f);
        s.top = Length::Px(100.f);
        s.width = Length::Px(400.f);
        s.height = Length::Px(200.f);
        document->RootVisualElement().Add(element);
        loop.Step();
    }
    std::shared_ptr<UIDocument> document;
    std::shared_ptr<Button> element;
    int canvasClicks = 0, elementClicks = 0;
};

}  // namespace

TEST_F(DocumentTest, APressOnAPickedElementNeverReachesTheCanvasBeneath) {
    EXPECT_EQ(document->GetPanel().Size(), (Engine::Scene::Vec2{1080.f, 1920.f}));
    // Screen y 860 is 100 below the top edge of 960; doubled, (150, 100) gives the panel point.
    Tap(150.f, 860.f);  // panel (300, 200): the element
    EXPECT_EQ(elementClicks, 1);
    EXPECT_EQ(canvasClicks, 0);
    EXPECT_TRUE(Engine::UI::EventSystem::Current().IsPointerOverGameObject());
    Tap(400.f, 300.f);  // nothing of the document there
    EXPECT_EQ(elementClicks, 1);
    EXPECT_EQ(canvasClicks, 1);
}

TEST_F(DocumentTest, ACanvasAboveTheDocumentTakesThePressFirst) {
    auto overlay = Engine::Scene::GameObject::CreateUI("Overlay");
    auto overlayCanvas = overlay->AddComponent<Engine::UI::Canvas>();
    // Constant pixel size keeps this canvas in screen pixels, so the rectangle at (100, 800), 100
    // x 100 in size, covers the tapped point (150, 860).
    overlay->AddComponent<Engine::UI::CanvasScaler>()->SetScaleMode(Engine::UI::ScaleMode::ConstantPixelSize);
    overlayCanvas->SetSortingOrder(20);
    int overlayClicks = 0;
    auto cheat = MakeRect("Cheat", overlay, 100.f, 800.f, 100.f, 100.f);
    cheat->AddComponent<Engine::UI::Image>();
    cheat->AddComponent<Engine::UI::Button>()->OnClick().AddListener([&] { ++overlayClicks; });
    loop.Step();
    Tap(150.f, 860.f);
    EXPECT_EQ(overlayClicks, 1);
    EXPECT_EQ(elementClicks, 0);
    // Lowering the document under the game's canvas hands the spot to that canvas too.
    overlayCanvas->SetSortingOrder(-5);
    // From the top the order is now the fixture's canvas, the overlay and the document, so the
    // full-screen button gets the tap.
    document->SetSortingOrder(-10);
    loop.Step();
    Tap(150.f, 860.f);
    EXPECT_EQ(elementClicks, 0);
    EXPECT_EQ(canvasClicks, 1);
}

TEST_F(DocumentTest, TypedTextReachesTheFocusedFieldThroughTheFrameInput) {
    auto field = Make<TextField>();
    field->Style().position = Position::Absolute;
    field->Style().left = Length::Px(100.f);
    field->Style().top = Length::Px(600.f);
    field->Style().width = Length::Px(600.f);
    field->Style().height = Length::Px(80.f);
    document->RootVisualElement().Add(field);
    loop.Step();
    Tap(200.f, 960.f - 320.f);  // panel (400, 640)
    ASSERT_TRUE(document->GetPanel().FocusedTextField());
    Type(U"ab");
    PressKey(Engine::Input::Key::Backspace);
    loop.Step();
    // The "a" shows that the text went in before the Backspace; the other way round the field
    // would hold "ab".
    EXPECT_EQ(field->Value(), "a");
    PressKey(Engine::Input::Key::Escape);
    loop.Step();
    EXPECT_FALSE(document->GetPanel().FocusedTextField());
    // A press on the canvas beneath blurs a focused field as well.
    Tap(200.f, 960.f - 320.f);
    // Checked before the last tap, since the final expectation would also hold for a field that
    // never got its focus back.
    ASSERT_TRUE(document->GetPanel().FocusedTextField());
    Tap(400.f, 300.f);
    EXPECT_FALSE(document->GetPanel().FocusedTextField());
}

TEST_F(DocumentTest, AWorldPointAtTheCameraCentreIsThePanelCentre) {
    auto cameraObject = Engine::Scene::GameObject::Create("Camera");
    // The camera stands off the origin, so a conversion that left out its position would miss the
    // centre.
    cameraObject->GetTransform()->SetPosition({3.f, -2.f, -10.f});
    auto camera = cameraObject->AddComponent<Engine::Render::Camera>();
    // The orthographic size is half the visible height, so 16 world units fill the 1920 pixels of
    // the panel.
    camera->SetOrthographicSize(8.f);
    auto centre = document->WorldToPanel(*camera, {3.f, -2.f, 0.f});
    EXPECT_NEAR(centre.x, 540.f, 1e-3f);
    EXPECT_NEAR(centre.y, 960.f, 1e-3f);
    // One world unit up is 960 / 8 panel pixels up: y grows downwards.
    auto above = document->WorldToPanel(*camera, {3.f, -1.f, 0.f});
    EXPECT_NEAR(above.y, 960.f - 120.f, 1e-3f);
}

TEST_F(DocumentTest, ADocumentDestroyedByItsOwnCallbackEndsCleanly) {
    // The scene and the tree are the only owners of the document and its element.
    std::weak_ptr<UIDocument> weak = document;
    // Held weakly, because the callback belongs to a button inside the document: a strong pointer
    // there would keep the object alive through its own tree.
    std::weak_ptr<Engine::Scene::GameObject> object = document->GetGameObject();
    // Added beside the counting callback given to Make, so this click is still counted in
    // elementClicks.
    element->AddClicked([object] {
        if (auto o = object.lock()) Engine::Scene::DestroyImmediate(o);
    });
    std::weak_ptr<VisualElement> weakElement = element;
    // The fixture's own pointers have to go, or neither weak pointer could expire.
    document.reset();
    element.reset();
    Tap(150.f, 860.f);
    loop.Step();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(weakElement.expired());
    EXPECT_EQ(elementClicks, 1);
    // With the document gone the same spot belongs to the canvas. The first tap did not reach it,
    // so this is its only click.
    Tap(150.f, 860.f);
    EXPECT_EQ(canvasClicks, 1);
}
