/*
 * Exercises the transform, scene-object, colour, clipboard and handler-container helpers on small
 * scenes that the tests build in code. A typical test creates game objects, calls a static helper
 * and compares the result with numbers worked out by hand from the sizes and positions it has just
 * set. Destruction is deferred, so tests that need an object gone call loop.Step() to finish the
 * frame before they look again. Screen, clipboard and asset system are shared by the whole
 * process, which is why the screen and clipboard are reset before use and loads are counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Common/Assets/HandlerContainer.h"
#include "Core/Common/Assets/Tests/AssetTestSupport.h"
#include "Core/Common/Base/ArgumentNullException.h"
#include "Core/Common/Device/EngineExtensions.h"
#include "Core/Common/Scene/ColorExtensions.h"
#include "Core/Common/Scene/SceneObjectExtensions.h"
#include "Core/Common/Scene/TransformExtensions.h"
#include "Engine/Device/Clipboard.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

using namespace Core::Common;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

namespace CommonTests {
namespace {

// The base fixture supplies the frame loop and the AddFile helper that several tests here rely on.
class TransformExtensionsTest : public AssetTest {
protected:
    // Screen state is static and outlives a test, while the screen-point test uses fixed pixel
    // coordinates, so it has to start from the default size.
    TransformExtensionsTest() { Engine::Render::Screen::Reset(); }
};

// The fill's anchors span the parent, so its width is the parent's width plus size delta x. For
// 0.25 of a 200 wide bar the delta is (0.25 - 1) * 200 = -150, which leaves a width of 50.
TEST_F(TransformExtensionsTest, HorizontalProgressFillsThePartOfTheParentWidth) {
    auto bar = GameObject::CreateUI("Bar");
    bar->GetRectTransform()->SetSizeDelta({200.f, 40.f});
    auto fill = GameObject::CreateUI("Fill", bar)->GetRectTransform();
    fill->SetAnchorMin({0.f, 0.f});
    fill->SetAnchorMax({1.f, 1.f});
    fill->SetSizeDelta({0.f, 7.f});
    struct Case {
        float value;
        float sizeX;
    };
    // The values outside the range check the clamp: 1.5 acts as 1 and gives 0, -0.2 acts as 0 and
    // gives -200. The y delta of 7 must survive each call.
    for (Case c :
         {Case{0.25f, -150.f}, Case{1.5f, 0.f}, Case{-0.2f, -200.f}, Case{1.f, 0.f}, Case{0.f, -200.f}}) {
        SCOPED_TRACE(c.value);
        TransformExtensions::SetHorizontalProgress(*fill, c.value);
        EXPECT_FLOAT_EQ(fill->SizeDelta().x, c.sizeX);
        EXPECT_FLOAT_EQ(fill->SizeDelta().y, 7.f);
    }
    TransformExtensions::SetHorizontalProgress(*fill, 0.25f);
    EXPECT_FLOAT_EQ(fill->Width(), 50.f);

    // Loose does have a parent, but one with a plain transform. The cast to RectTransform then
    // yields null, which takes the same error path as having no parent.
    auto loose = GameObject::CreateUI("Loose", GameObject::Create("Plain"))->GetRectTransform();
    try {
        TransformExtensions::SetHorizontalProgress(*loose, 0.5f);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Parent of Loose is null.");
    }
}

TEST_F(TransformExtensionsTest, AnObjectNoCameraDrawsFailsWithItsNameAndLayer) {
    auto badge = GameObject::Create("Badge");
    badge->SetLayer(5);
    try {
        SceneObjectExtensions::GetCamera(*badge);
        FAIL() << "expected an error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Failed to find camera for object name: Badge layer: 5");
    }

    auto world = GameObject::Create("WorldCamera")->AddComponent<Engine::Render::Camera>();
    // The culling mask has one bit per layer. Bit 0 alone does not cover the badge on layer 5, so
    // the lookup must still throw although a camera now exists.
    world->SetCullingMask(1u << 0);
    EXPECT_THROW(SceneObjectExtensions::GetCamera(*badge), std::logic_error);
    auto ui = GameObject::Create("UiCamera")->AddComponent<Engine::Render::Camera>();
    ui->SetCullingMask(1u << 5);
    EXPECT_EQ(SceneObjectExtensions::GetCamera(*badge), ui);

    // The nearest canvas with a camera wins over the layer.
    auto canvasObject = GameObject::CreateUI("Canvas");
    auto canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    auto child = GameObject::CreateUI("Child", canvasObject);
    // The canvas has no camera yet, so the lookup falls back to the layer. The child's layer was
    // left at its default, which the camera with bit 0 draws.
    EXPECT_EQ(SceneObjectExtensions::GetCamera(*child), world);
    canvas->SetWorldCamera(ui);
    EXPECT_EQ(SceneObjectExtensions::GetCamera(*child), ui);
}

TEST_F(TransformExtensionsTest, BoundsOfARectangleInWorldAndInItsParent) {
    auto parent = GameObject::CreateUI("Panel");
    auto panel = parent->GetRectTransform();
    auto rect = GameObject::CreateUI("Button", parent)->GetRectTransform();
    rect->SetSizeDelta({40.f, 20.f});
    rect->SetAnchoredPosition({10.f, 5.f});
    // The panel moves after the button was placed. The anchored position is relative to the panel,
    // so the button's centre follows to 100 + 10 and 50 + 5, and half of 40 by 20 gives the
    // extents.
    panel->SetPosition({100.f, 50.f, 0.f});

    auto bounds = TransformExtensions::GetBounds(*rect);
    EXPECT_TRUE(Vec3::Approximately(bounds.center, {110.f, 55.f, 0.f}));
    EXPECT_TRUE(Vec3::Approximately(bounds.extents, {20.f, 10.f, 0.f}));
    // The world rectangle starts at the lower corner, not the centre: 110 - 20 = 90 and 55 - 10 =
    // 45.
    auto worldRect = TransformExtensions::GetWorldRect(*rect);
    EXPECT_FLOAT_EQ(worldRect.x, 90.f);
    EXPECT_FLOAT_EQ(worldRect.y, 45.f);
    EXPECT_FLOAT_EQ(worldRect.width, 40.f);
    EXPECT_FLOAT_EQ(worldRect.height, 20.f);

    // Scaled and turned, the bounds in the parent's own space stay in its units.
    panel->SetLocalScale({2.f, 2.f, 1.f});
    // In world space the button's offset {10, 5} is now doubled and turned to {-10, 20}, and its
    // extents become {20, 40}. Mapping the corners back through the panel's inverse matrix must
    // undo both, so the expected numbers equal the unscaled ones.
    panel->SetRotation(Engine::Scene::Quaternion::Euler(0.f, 0.f, 90.f));
    auto local = TransformExtensions::TransformBoundsTo(rect.get(), *panel);
    EXPECT_TRUE(Vec3::Approximately(local.center, {10.f, 5.f, 0.f}));
    EXPECT_TRUE(Vec3::Approximately(local.extents, {20.f, 10.f, 0.f}));

    // No frame step follows: the rectangle must count as destroyed as soon as destruction is
    // requested. The local shared pointer keeps the memory valid, so passing the raw pointer is
    // still allowed.
    Engine::Scene::Destroy(rect->GetGameObject());
    EXPECT_EQ(TransformExtensions::TransformBoundsTo(rect.get(), *panel), Engine::Scene::Bounds{});
    EXPECT_EQ(TransformExtensions::TransformBoundsTo(nullptr, *panel), Engine::Scene::Bounds{});
}

TEST_F(TransformExtensionsTest, AScreenPointHitsARectangleSeenByItsCamera) {
    auto cameraObject = GameObject::Create("Camera");
    cameraObject->AddComponent<Engine::Render::Camera>();
    // The camera stands 10 units in front of the card, which is the z expected from
    // GetViewportPosition; x and y of 0.5 mean the middle of the view. The card has no canvas, so
    // its camera is found by layer.
    cameraObject->GetTransform()->SetPosition({0.f, 0.f, -10.f});
    auto card = GameObject::CreateUI("Card")->GetRectTransform();
    card->SetSizeDelta({2.f, 2.f});
    EXPECT_TRUE(TransformExtensions::ContainsScreenPoint(*card, {540.f, 960.f}));
    EXPECT_FALSE(TransformExtensions::ContainsScreenPoint(*card, {0.f, 0.f}));
    EXPECT_TRUE(Vec3::Approximately(TransformExtensions::GetViewportPosition(*card), {0.5f, 0.5f, 10.f}));
}

TEST_F(TransformExtensionsTest, ChildCountsSearchesAndDestruction) {
    auto root = GameObject::Create("Root");
    auto a = GameObject::Create("A", root);
    auto b = GameObject::Create("B", root);
    auto c = GameObject::Create("C", root);
    // With B inactive the direct count is A and C, 2. The recursive count adds Target under A for
    // 3, and leaves out "Under B" although its own flag is set. GetAllChildren ignores the flags
    // and returns three.
    b->SetActive(false);
    GameObject::Create("Target", a);
    auto hiddenGrandchild = GameObject::Create("Under B", b);
    auto& transform = root->TransformRef();
    EXPECT_EQ(TransformExtensions::GetActiveChildCount(transform), 2);
    EXPECT_EQ(TransformExtensions::GetActiveChildCount(transform, true), 3);
    EXPECT_EQ(TransformExtensions::GetAllChildren(transform).size(), 3u);

    // Depth first: the grandchild under A before the later sibling C of the same name.
    c->SetName("Target");
    EXPECT_EQ(TransformExtensions::FindChildren(transform, "Target")->Owner().Parent(), a);
    EXPECT_EQ(TransformExtensions::FindChildren(transform, "Root"), nullptr);
    // Names are compared exactly, so a different case finds nothing.
    EXPECT_EQ(TransformExtensions::FindChildren(transform, "target"), nullptr);

    auto* grandchild = &hiddenGrandchild->TransformRef();
    EXPECT_TRUE(TransformExtensions::HasParent(grandchild, grandchild));
    EXPECT_TRUE(TransformExtensions::HasParent(grandchild, &transform));
    EXPECT_FALSE(TransformExtensions::HasParent(&transform, grandchild));
    EXPECT_FALSE(TransformExtensions::HasParent(grandchild, nullptr));
    EXPECT_THROW(TransformExtensions::HasParent(nullptr, grandchild), ArgumentNullException);

    // B is spared because it is in the list, even though it is inactive. The last argument is
    // false, so no canvas layout is run.
    std::vector<std::shared_ptr<GameObject>> keep{b};
    TransformExtensions::DestroyChildren(transform, keep, false);
    EXPECT_EQ(root->ChildCount(), 3u);  // removed at the end of the frame
    loop.Step();
    // ASSERT stops the test here, because GetChild(0) below needs a remaining child.
    ASSERT_EQ(root->ChildCount(), 1u);
    EXPECT_EQ(root->GetChild(0), b);
}

TEST_F(TransformExtensionsTest, PlacementHelpers) {
    auto parent = GameObject::Create("Parent");
    parent->GetTransform()->SetPosition({5.f, 0.f, 0.f});
    auto object = GameObject::Create("Object");
    auto& transform = object->TransformRef();
    transform.SetPosition({1.f, 2.f, 3.f});
    // The scale of 3, like the rotations set below, gives SetParentAndReset something visible to
    // undo.
    transform.SetLocalScale({3.f, 3.f, 3.f});
    TransformExtensions::SetY(transform, 7.f);
    TransformExtensions::SetZ(transform, -1.f);
    EXPECT_EQ(transform.Position(), (Vec3{1.f, 7.f, -1.f}));
    TransformExtensions::SetRotationZ(transform, 30.f);
    // Angles pass through a quaternion and back, so they are compared with a tolerance rather than
    // exactly.
    EXPECT_NEAR(transform.EulerAngles().z, 30.f, 1e-3f);
    TransformExtensions::SetLocalRotationZ(transform, 45.f);
    EXPECT_NEAR(transform.LocalEulerAngles().z, 45.f, 1e-3f);

    TransformExtensions::SetParentAndReset(transform, parent->GetTransform());
    EXPECT_EQ(object->Parent(), parent);
    // A local position of zero puts the object on its parent's origin, so its world position
    // becomes {5, 0, 0} and the earlier {1, 7, -1} is gone.
    EXPECT_EQ(transform.Position(), (Vec3{5.f, 0.f, 0.f}));
    EXPECT_EQ(transform.LocalScale(), Vec3::One());
    EXPECT_EQ(transform.LocalRotation(), Engine::Scene::Quaternion::Identity());

    EXPECT_EQ(TransformExtensions::WithInvertedX(Engine::Scene::Vec2Int{2, 3}),
              (Engine::Scene::Vec2Int{-2, 3}));
    EXPECT_EQ(TransformExtensions::AddZ({1.f, 2.f, 3.f}, 1.f), (Vec3{1.f, 2.f, 4.f}));
    EXPECT_EQ(TransformExtensions::WithY(Vec2{1.f, 2.f}, 5.f), (Vec2{1.f, 5.f}));
    EXPECT_EQ(TransformExtensions::GetRectTransform(*object), nullptr);
    EXPECT_NE(TransformExtensions::GetRectTransform(*GameObject::CreateUI("Ui")), nullptr);
}

TEST_F(TransformExtensionsTest, ComponentLookUpsAndTemplates) {
    auto object = GameObject::Create("Holder");
    std::shared_ptr<Engine::UI::Image> image;
    SceneObjectExtensions::GetOrAddComponent(*object, image);
    ASSERT_NE(image, nullptr);
    // Besides serving the comparison, this second pointer keeps the first image allocated after
    // its destruction. A new image therefore cannot reuse the address, and the inequality below is
    // meaningful.
    auto same = image;
    SceneObjectExtensions::GetOrAddComponent(*object, image);
    EXPECT_EQ(image, same);
    Engine::Scene::Destroy(std::static_pointer_cast<Engine::Scene::Component>(image));
    loop.Step();
    // The variable still points to the destroyed image here. The helper must not accept that as a
    // result, but attach a live component and store it instead.
    SceneObjectExtensions::GetOrAddComponent(*object, image);
    EXPECT_NE(image, same);
    EXPECT_TRUE(Engine::Scene::IsAlive(image));

    auto child = GameObject::Create("Child", object);
    child->AddComponent<Engine::Render::SpriteRenderer>();
    std::shared_ptr<Engine::Render::SpriteRenderer> renderer;
    EXPECT_TRUE(SceneObjectExtensions::TryGetComponentInChildren(*object, renderer));
    // An inactive child is skipped by default, and the failed search must also clear the pointer
    // left from the previous success. Passing true includes inactive children.
    child->SetActive(false);
    EXPECT_FALSE(SceneObjectExtensions::TryGetComponentInChildren(*object, renderer));
    EXPECT_EQ(renderer, nullptr);
    EXPECT_TRUE(SceneObjectExtensions::TryGetComponentInChildren(*object, renderer, true));
    std::shared_ptr<Engine::UI::Image> up;
    // Leaf has no image of its own, so the search has to climb to Holder, which got one again
    // above.
    EXPECT_TRUE(SceneObjectExtensions::TryGetComponentInParent(*GameObject::Create("Leaf", object), up));

    EXPECT_FALSE(SceneObjectExtensions::IsTemplate(*object));
    std::shared_ptr<GameObject> free;
    {
        // Objects made while this scope is alive belong to no scene, and that is what IsTemplate
        // detects. The scope has closed before the check, so the result depends on the object and
        // not on the current scope.
        Engine::Scene::SceneManager::CreationScope nowhere(nullptr);
        free = GameObject::Create("Template");
    }
    EXPECT_TRUE(SceneObjectExtensions::IsTemplate(*free));
}

TEST_F(TransformExtensionsTest, ColoursFadeAndKeepTheirHue) {
    auto object = GameObject::CreateUI("Faded");
    auto image = object->AddComponent<Engine::UI::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1.f});
    ColorExtensions::SetFade(*image, 0.25f);
    EXPECT_EQ(image->GetColor(), (Engine::Scene::Color{0.2f, 0.4f, 0.6f, 0.25f}));
    auto renderer = GameObject::Create("Sprite")->AddComponent<Engine::Render::SpriteRenderer>();
    // The sprite's colour was not set, so this also relies on a new renderer being opaque white;
    // only alpha changes.
    ColorExtensions::SetFade(*renderer, 0.f);
    EXPECT_EQ(renderer->GetColor(), (Engine::Scene::Color{1.f, 1.f, 1.f, 0.f}));
    EXPECT_EQ(ColorExtensions::WithAlpha(Engine::Scene::Color::Red(), 0.5f),
              (Engine::Scene::Color{1.f, 0.f, 0.f, 0.5f}));
}

// Sample object for the serializer. Describe hands each field to the visitor with its key, and the
// order of the calls is the order of the keys in the expected JSON.
struct Settings {
    template <class V>
    void Describe(V& v) {
        v("Limit", Limit);
        v("Name", Name);
    }
    int Limit = 3;
    std::string Name = "daily";
};

TEST_F(TransformExtensionsTest, ObjectsGoToTheClipboardAsJson) {
    // The clipboard is global, so state left by another test is dropped first.
    Engine::Device::Clipboard::ResetBackend();
    EngineExtensions::SerializeToClipboard(Settings{}, Core::Json::Formatting::None);
    EXPECT_EQ(Engine::Device::Clipboard::Text(), R"({"Limit":3,"Name":"daily"})");
    // The overload with a name wraps the object under that key and, without a formatting argument,
    // indents by two spaces.
    EngineExtensions::SerializeToClipboard(Settings{}, "Offers");
    EXPECT_EQ(Engine::Device::Clipboard::Text(),
              "{\n  \"Offers\": {\n    \"Limit\": 3,\n    \"Name\": \"daily\"\n  }\n}");
    // No expectation follows; the call only has to compile and return for a plain struct.
    EngineExtensions::SetEditorObjectDirty(Settings{});
}

TEST_F(TransformExtensionsTest, AHandlerContainerKeepsExactlyOneLoad) {
    auto& assets = Engine::Assets::AssetSystem::Instance();
    AddFile("a", "Icons/A", "sprite");
    AddFile("b", "Icons/B", "sprite");
    AddFile("c", "Icons/C", "sprite");
    auto holder = GameObject::Create("Icon")->AddComponent<HandlerContainer>();
    holder->Initialize(assets.LoadAsync("Icons/A"));
    // The second Initialize must release the load of the first, otherwise two loads would stay
    // alive.
    holder->Initialize(assets.LoadAsync("Icons/B"));
    EXPECT_EQ(assets.LiveLoads(), 1u);
    EXPECT_EQ(holder->Handle().Location()->address, "Icons/B");

    Engine::Scene::Destroy(holder->GetGameObject());
    loop.Step();
    EXPECT_EQ(assets.LiveLoads(), 0u);
    // The holder's object is destroyed, but the shared pointer keeps the component callable. A
    // load handed over this late must not be kept, as nothing would release it afterwards.
    holder->Initialize(assets.LoadAsync("Icons/C"));
    EXPECT_EQ(assets.LiveLoads(), 0u);  // released on arrival
    EXPECT_FALSE(holder->Handle().IsValid());
    // The read still running is joined by the fixture's reset.
}

}  // namespace
}  // namespace CommonTests
