/*
 * Builds UI screens, changes them, and checks that a frame assembled from kept layout, geometry
 * and canvas order equals the frame made after ForgetKept drops all of that. Show runs the layout,
 * draws into a backend that records triangles, then probes a grid of points, and the three results
 * form a Frame that is compared by value. Other tests read the UI system's counters to tell a
 * patched canvas from a rebuilt one, so ResetStats has to come right before the frame being
 * measured. The scene manager, the UI system and the screen size are shared by the whole process,
 * which is why the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/RenderBackend.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"

using namespace Engine::UI;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

namespace {

// Every triangle that reaches the screen, with its texture and clip, whatever the calls.
class RecordingBackend final : public Engine::Render::IRenderBackend {
public:
    // Compared with exact float equality: a kept frame has to reproduce the same numbers, not
    // merely close ones.
    struct Corner {
        float x, y, u, v;
        Engine::Render::Rgba8 color;
        bool operator==(const Corner&) const = default;
    };
    // The texture is compared by address and not owned, so a recorded triangle says which texture
    // object was used, not what its pixels are.
    struct Triangle {
        const Engine::Render::Texture* texture;
        std::optional<Engine::Render::IntRect> clip;
        Corner corners[3];
        bool operator==(const Triangle&) const = default;
    };
    int Width() const override { return 540; }
    int Height() const override { return 960; }
    // The clip is deliberately not part of what is cleared here: _clip stays at the last value
    // passed to SetClip until another call replaces it.
    void BeginFrame(Engine::Render::Rgba8) override {
        triangles.clear();
        calls = 0;
    }
    void DrawGeometry(const Engine::Render::Texture* texture,
                      std::span<const Engine::Render::Vertex> vertices,
                      std::span<const int> indices) override {
        ++calls;
        // Takes whole triples and ignores one or two leftover indices: six indices give i = 0 and
        // 3, so two triangles.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // The clip in force at the call is stamped on the triangle, so two frames compare
            // equal however their triangles were grouped into calls.
            Triangle triangle{texture, _clip, {}};
            for (int k = 0; k < 3; ++k) {
                // Indices count from the start of the vertices passed in this same call, so they
                // are resolved here and not stored.
                const auto& v = vertices[static_cast<std::size_t>(indices[i + k])];
                triangle.corners[k] = {v.x, v.y, v.u, v.v, v.color};
            }
            triangles.push_back(triangle);
        }
    }
    void SetClip(std::optional<Engine::Render::IntRect> clip) override { _clip = clip; }
    void EndFrame() override {}
    bool ReadPixels(std::vector<std::uint8_t>&) override { return false; }

    std::vector<Triangle> triangles;
    // The one recorded value that depends on batching. Frame leaves it out, so tests that care
    // about draw calls read it separately.
    int calls = 0;

private:
    std::optional<Engine::Render::IntRect> _clip;
};

// What one frame shows: where every object ended up, what was drawn, what each probe hits.
struct Frame {
    // One line per object that is not destroyed, parents before children and siblings in order, so
    // a reordering shows even where no rectangle changes.
    std::vector<std::string> layout;
    std::vector<RecordingBackend::Triangle> triangles;
    // One line per probe point, with the names of the objects hit, front first. An empty line is a
    // point that hits nothing.
    std::vector<std::string> hits;
    bool operator==(const Frame&) const = default;
};

// std::to_string writes six decimals, so a position of 150 reads "150.000000" and smaller
// differences than that vanish here. The recorded triangles still compare exactly. The " off"
// suffix makes a change of active state visible even if the rectangle stays the same.
std::string Describe(const GameObject& object) {
    auto rect = object.GetRectTransform();
    auto r = rect->GetRect();
    auto p = rect->Position();
    return object.Name() + " " + std::to_string(p.x) + "," + std::to_string(p.y) + " " +
           std::to_string(r.width) + "x" + std::to_string(r.height) +
           (object.ActiveInHierarchy() ? "" : " off");
}

void Collect(const GameObject& object, std::vector<std::string>& out) {
    // Skips the whole subtree too. A destroyed object can still be reached through the handles a
    // test holds, and must not count as part of the layout.
    if (object.IsDestroyed()) return;
    out.push_back(Describe(object));
    for (auto& child : object.Children()) Collect(*child, out);
}

// A small screen with each kind of part a change can reach: a column of rows laid out,
// images with and without a sprite, labels, a hidden widget, a masked panel and a faded group.
struct Screen {
    std::shared_ptr<GameObject> canvas, column, rowA, rowB, panel, faded, hidden;
    std::shared_ptr<Image> button, icon, inner;
    std::shared_ptr<Text> label, title;
    std::shared_ptr<LayoutElement> buttonSize;
    std::shared_ptr<VerticalLayoutGroup> columnGroup;
    std::shared_ptr<CanvasGroup> group;
    std::shared_ptr<Mask> mask;

    // Creation order is sibling order, and so draw order: column, then panel, then faded. The
    // reference resolution equals the 540 x 960 that the fixture gives the screen.
    explicit Screen(const std::shared_ptr<Engine::Render::Sprite>& sprite) {
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({540.f, 960.f});
        column = GameObject::CreateUI("Column", canvas);
        // Row B asks for 200 + 6 + 100 = 306, or 372 once the hidden widget (60 and another gap of
        // 6) is shown. Both fit in 400, while the "size" case narrows the column to 300, which is
        // less than either.
        column->GetRectTransform()->SetSizeDelta({400.f, 600.f});
        columnGroup = column->AddComponent<VerticalLayoutGroup>();
        columnGroup->SetSpacing(10.f);
        columnGroup->SetChildControlWidth(true);
        columnGroup->SetChildControlHeight(true);
        columnGroup->SetChildForceExpandHeight(false);
        rowA = Row("RowA");
        rowB = Row("RowB");
        button = Widget(rowA, "Button", 120.f)->AddComponent<Image>();
        button->SetCornerRadius(8.f);
        buttonSize = button->GetComponent<LayoutElement>();
        icon = Widget(rowA, "Icon", 80.f)->AddComponent<Image>();
        icon->SetSprite(sprite);
        label = Widget(rowB, "Label", 200.f)->AddComponent<Text>();
        // Five characters, matched by the five of "Wait!" in the case that changes the text but
        // not its length.
        label->SetText("Ready");
        label->SetFontSize(30);
        title = Widget(rowB, "Title", 100.f)->AddComponent<Text>();
        title->SetText("Go");
        title->SetFontSize(24);
        // Leaves the label as the one text in row B that takes hits, so the "raycast target" case
        // has something to switch off.
        title->SetRaycastTarget(false);
        hidden = Widget(rowB, "Hidden", 60.f);
        hidden->AddComponent<Image>();
        hidden->SetActive(false);
        panel = GameObject::CreateUI("Panel", canvas);
        panel->GetRectTransform()->SetSizeDelta({100.f, 100.f});
        panel->GetRectTransform()->SetAnchoredPosition({150.f, -300.f});
        panel->AddComponent<Image>();
        mask = panel->AddComponent<Mask>();
        auto innerObject = GameObject::CreateUI("Inner", panel);
        // 60 wider than the panel that masks it, so part of it is cut off and switching the mask
        // off changes the picture.
        innerObject->GetRectTransform()->SetSizeDelta({160.f, 60.f});
        inner = innerObject->AddComponent<Image>();
        inner->SetColor({1.f, 0.f, 0.f, 1.f});
        faded = GameObject::CreateUI("Faded", canvas);
        faded->GetRectTransform()->SetSizeDelta({80.f, 80.f});
        faded->GetRectTransform()->SetAnchoredPosition({-150.f, -300.f});
        group = faded->AddComponent<CanvasGroup>();
        faded->AddComponent<Image>();
    }
    // The row controls its widgets' sizes without forcing them to expand in width, so the widths
    // come from their LayoutElement and a changed preferred width moves the neighbours.
    std::shared_ptr<GameObject> Row(const char* name) {
        auto row = GameObject::CreateUI(name, column);
        auto line = row->AddComponent<HorizontalLayoutGroup>();
        line->SetSpacing(6.f);
        line->SetChildControlWidth(true);
        line->SetChildControlHeight(true);
        line->SetChildForceExpandWidth(false);
        return row;
    }
    std::shared_ptr<GameObject> Widget(const std::shared_ptr<GameObject>& row, const char* name,
                                       float width) {
        // The LayoutElement comes first and the caller adds the graphic afterwards, so one helper
        // serves images, labels and the hidden widget alike.
        auto widget = GameObject::CreateUI(name, row);
        auto element = widget->AddComponent<LayoutElement>();
        element->SetPreferredWidth(width);
        element->SetPreferredHeight(70.f);
        return widget;
    }
};

class KeptFrameTest : public ::testing::Test {
protected:
    // The three resets stop objects or kept frames of an earlier test from leaking into this one.
    // The loop member already exists at this point, as the fixture's members are constructed
    // before SetUp runs.
    void SetUp() override {
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Render::Screen::SetSize(540, 960);
        UISystem::Instance().Reset();
        texture = Engine::Render::Texture::Solid(8, 8, 200, 100, 50, 255);
        sprite = Engine::Render::Sprite::Create(texture);
        // A second texture, so that swapping sprites changes the texture pointer and can split or
        // join draw calls.
        otherSprite = Engine::Render::Sprite::Create(Engine::Render::Texture::Solid(4, 4, 0, 0, 255, 255));
    }
    void TearDown() override {
        UISystem::Instance().Reset();
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Render::Screen::Reset();
    }
    // Produces one complete frame. Layout has to run first, since the rectangles collected, the
    // triangles drawn and the points probed all depend on it. BeginFrame then empties the
    // recorder, which would otherwise still hold the previous frame's triangles.
    Frame Show(const Screen& screen) {
        auto& ui = UISystem::Instance();
        ui.UpdateLayout();
        Frame frame;
        Collect(*screen.canvas, frame.layout);
        backend.BeginFrame({});
        ui.Draw(backend);
        frame.triangles = backend.triangles;
        // Probes the centres of 40 px cells: x from 20 to 500 and y from 20 to 940, which makes 13
        // x 24 = 312 points.
        for (float y = 20.f; y < 960.f; y += 40.f) {
            for (float x = 20.f; x < 540.f; x += 40.f) {
                auto hits = ui.RaycastAll({x, y});
                std::string line;
                for (auto& hit : hits) line += hit.gameObject->Name() + " ";
                auto top = ui.Raycast({x, y});
                // The single raycast must agree with the front of the full list at each point, or
                // return no object when the list is empty.
                EXPECT_EQ(top.gameObject, hits.empty() ? nullptr : hits.front().gameObject);
                frame.hits.push_back(line);
            }
        }
        return frame;
    }

public:
    // Public because the case lambdas reach these through a KeptFrameTest reference. TEST_F bodies
    // live in a derived class, which may not touch protected members through a reference to the
    // base.
    Engine::Runtime::TestLoop loop;
    RecordingBackend backend;
    std::shared_ptr<Engine::Render::Texture> texture;
    std::shared_ptr<Engine::Render::Sprite> sprite, otherSprite;
};

// Each way a change reaches what is laid out, drawn or hit: the frame after it, built from
// what the previous frames kept, differs from the frame before and equals the frame that
// lays out and draws the same state with nothing kept.
TEST_F(KeptFrameTest, AChangeShowsInTheNextFrameAsWithNothingKept) {
    struct Case {
        const char* name;
        std::function<void(Screen&, KeptFrameTest&)> change;
    };
    // Some of these reach just one part of a Frame. Switching off a raycast target, for example,
    // alters hits but no triangle, so the check that a change shows compares whole frames.
    const Case cases[] = {
        {"text", [](Screen& s, KeptFrameTest&) { s.label->SetText("Steady now"); }},
        {"text of the same length", [](Screen& s, KeptFrameTest&) { s.label->SetText("Wait!"); }},
        {"font size", [](Screen& s, KeptFrameTest&) { s.label->SetFontSize(40); }},
        {"colour",
         [](Screen& s, KeptFrameTest&) {
             s.button->SetColor({0.f, 1.f, 0.f, 1.f});
         }},
        {"alpha", [](Screen& s, KeptFrameTest&) { s.icon->SetAlpha(0.5f); }},
        {"sprite", [](Screen& s, KeptFrameTest& t) { s.icon->SetSprite(t.otherSprite); }},
        {"sprite on a plain image", [](Screen& s, KeptFrameTest& t) { s.button->SetSprite(t.sprite); }},
        {"fill",
         [](Screen& s, KeptFrameTest&) {
             s.icon->SetType(ImageType::Filled);
             s.icon->SetFillAmount(0.25f);
         }},
        {"corner radius", [](Screen& s, KeptFrameTest&) { s.button->SetCornerRadius(30.f); }},
        {"raycast target", [](Screen& s, KeptFrameTest&) { s.label->SetRaycastTarget(false); }},
        {"inactive", [](Screen& s, KeptFrameTest&) { s.rowA->SetActive(false); }},
        {"shown", [](Screen& s, KeptFrameTest&) { s.hidden->SetActive(true); }},
        {"disabled graphic", [](Screen& s, KeptFrameTest&) { s.icon->SetEnabled(false); }},
        {"disabled layout element", [](Screen& s, KeptFrameTest&) { s.buttonSize->SetEnabled(false); }},
        {"size",
         [](Screen& s, KeptFrameTest&) {
             // Shrinks the column from 400 x 600, so the rows and the widgets inside them have to
             // be laid out again, not just the column.
             s.column->GetRectTransform()->SetSizeDelta({300.f, 500.f});
         }},
        {"position",
         [](Screen& s, KeptFrameTest&) {
             s.panel->GetRectTransform()->SetAnchoredPosition({100.f, -250.f});
         }},
        {"scale",
         [](Screen& s, KeptFrameTest&) {
             s.column->GetRectTransform()->SetLocalScale({0.5f, 0.5f, 1.f});
         }},
        {"rotation",
         [](Screen& s, KeptFrameTest&) {
             s.panel->GetRectTransform()->SetLocalEulerAngles({0, 0, 30});
         }},
        {"parent", [](Screen& s, KeptFrameTest&) { s.icon->GetGameObject()->SetParent(s.rowB, false); }},
        {"sibling order", [](Screen& s, KeptFrameTest&) { s.rowB->SetAsFirstSibling(); }},
        {"layout option", [](Screen& s, KeptFrameTest&) { s.columnGroup->SetSpacing(40.f); }},
        {"layout element", [](Screen& s, KeptFrameTest&) { s.buttonSize->SetPreferredWidth(200.f); }},
        {"group alpha", [](Screen& s, KeptFrameTest&) { s.group->SetAlpha(0.3f); }},
        {"group blocks hits", [](Screen& s, KeptFrameTest&) { s.group->SetBlocksRaycasts(false); }},
        {"mask off", [](Screen& s, KeptFrameTest&) { s.mask->SetEnabled(false); }},
        {"mask graphic hidden", [](Screen& s, KeptFrameTest&) { s.mask->SetShowMaskGraphic(false); }},
        {"destroyed", [](Screen& s, KeptFrameTest&) { Engine::Scene::Destroy(s.panel); }},
        {"added graphic", [](Screen& s, KeptFrameTest&) { s.rowB->AddComponent<Image>(); }},
        {"new child",
         [](Screen& s, KeptFrameTest&) {
             // The local handle ends with the lambda. From then on the new object lives through
             // its parent.
             auto extra = GameObject::CreateUI("Extra", s.rowA);
             extra->AddComponent<Image>();
         }},
        {"sorting order",
         [](Screen& s, KeptFrameTest&) {
             // Takes the panel out of its sibling place between Column and Faded and into a canvas
             // sorted by its own number. Inner goes with it, as its child.
             auto nested = s.panel->AddComponent<Canvas>();
             nested->SetOverrideSorting(true);
             nested->SetSortingOrder(5);
         }},
    };
    for (const auto& c : cases) {
        // A new screen for each case, so changes do not add up and a failure points at one kind of
        // change.
        Screen screen(sprite);
        // The first frame has nothing kept for this screen. The second, taken as the reference, is
        // already built from kept state.
        Show(screen);
        Frame before = Show(screen);
        c.change(screen, *this);
        Frame changed = Show(screen);
        // The same state shown with nothing kept: layout run, every graphic asked again.
        UISystem::Instance().ForgetKept();
        Frame fresh = Show(screen);
        // Without this check a change that did nothing would pass the comparisons below, as the
        // stale frame and the fresh one would be equal.
        EXPECT_FALSE(changed == before) << c.name << ": the change shows";
        EXPECT_TRUE(changed.layout == fresh.layout) << c.name << ": layout";
        EXPECT_TRUE(changed.triangles == fresh.triangles) << c.name << ": drawing";
        EXPECT_TRUE(changed.hits == fresh.hits) << c.name << ": hits";
        // Settled: the frame after draws the same again.
        EXPECT_TRUE(Show(screen) == fresh) << c.name << ": the frame after";
        // Clears this case's objects from the scene, since the next case would otherwise show its
        // screen together with this one.
        Engine::Scene::SceneManager::Instance().Reset();
    }
}

TEST_F(KeptFrameTest, AnUnchangedScreenIsNeitherLaidOutNorBuiltAgain) {
    Screen screen(sprite);
    // The first layout moves everything, the second finds it settled.
    Show(screen);
    Show(screen);
    auto& ui = UISystem::Instance();
    // Clears what the two warm-up frames counted, so the zeros below speak for a single frame.
    ui.ResetStats();
    auto frame = Show(screen);
    EXPECT_EQ(ui.LastStats().canvasesLaidOut, 0);
    EXPECT_EQ(ui.LastStats().canvasesWalked, 0);
    EXPECT_EQ(ui.LastStats().canvasesRebuilt, 0);
    EXPECT_EQ(ui.LastStats().graphicsPopulated, 0);
    // Zero counters would also fit a screen that draws nothing, so this makes sure the kept
    // triangles really were drawn.
    EXPECT_FALSE(frame.triangles.empty());

    // One label changed: the screen is built again, but only that label asked for geometry.
    screen.title->SetText("Stop");
    ui.ResetStats();
    Show(screen);
    EXPECT_EQ(ui.LastStats().graphicsPopulated, 1);
    // "Go" became "Stop": two more glyphs, with textures of their own, need more draw calls, so
    // the canvas is rebuilt and not patched.
    EXPECT_EQ(ui.LastStats().canvasesRebuilt, 1);

    // As many glyphs as before: the label's vertices (and glyph textures) are copied over
    // its old ones in place, unless two glyphs now share a draw call or no longer do. Either
    // way the frame is the one built from nothing.
    struct Case {
        const char* text;
        bool patched;
    };
    // The order matters, as each text is compared with the one before. "Stop", "Stay" and "Stun"
    // have four different glyphs and so four calls. In "Ok!!" the two marks share one, which
    // leaves three. "Okay" goes back to four, and "Stopped" has seven glyphs in six calls because
    // of its double p.
    for (const Case& c : {Case{"Stay", true}, Case{"Stun", true}, Case{"Ok!!", false}, Case{"Okay", false},
                          Case{"Stopped", false}}) {
        screen.title->SetText(c.text);
        ui.ResetStats();
        Frame shown = Show(screen);
        // Exactly one of the two counters moves for each text: a canvas is either patched in place
        // or rebuilt.
        EXPECT_EQ(ui.LastStats().canvasesPatched, c.patched ? 1 : 0) << c.text;
        EXPECT_EQ(ui.LastStats().canvasesRebuilt, c.patched ? 0 : 1) << c.text;
        EXPECT_EQ(ui.LastStats().graphicsPopulated, 1) << c.text;
        ui.ForgetKept();
        // The first comparison is with a frame built from nothing, the second with a frame drawn
        // from what that build kept.
        EXPECT_TRUE(Show(screen) == shown) << c.text;
        EXPECT_TRUE(Show(screen) == shown) << c.text;
    }
}

// A graphic drawing another number of vertices in the same draw calls is written in
// place, the rest of the canvas moved along (two radial fills of one sprite share a call,
// so the second's indices move too); a change that ends a shared call rebuilds from there.
// Each frame equals the frame built from nothing.
TEST_F(KeptFrameTest, AGraphicOfAnotherLengthIsWrittenInPlaceAsBuiltFromNothing) {
    auto canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    // Adds one radial dial to the canvas. The amount of fill decides how many vertices it draws,
    // which is how the cases below change its length.
    auto image = [&](float x, float fill) {
        auto object = GameObject::CreateUI("Dial", canvas);
        object->GetRectTransform()->SetAnchoredPosition({x, 0.f});
        auto made = object->AddComponent<Image>();
        made->SetSprite(sprite);
        made->SetType(ImageType::Filled);
        made->SetFillMethod(FillMethod::Radial360);
        made->SetFillAmount(fill);
        return made;
    };
    auto first = image(-120.f, 0.5f);
    auto second = image(0.f, 0.5f);
    // Uses another texture, so this dial has a draw call of its own behind the shared one. Its
    // vertices must move along whenever the first two grow or shrink.
    image(120.f, 1.f)->SetSprite(otherSprite);
    auto& ui = UISystem::Instance();
    // Returns the number of calls along with the triangles, so a patched frame has to be batched
    // like a fresh one as well as look like it.
    auto show = [&] {
        ui.UpdateLayout();
        backend.BeginFrame({});
        ui.Draw(backend);
        return std::make_pair(backend.triangles, backend.calls);
    };
    show();
    show();
    struct Case {
        const char* name;
        std::function<void()> change;
        bool patched;
    };
    // Run in order on the same dials. At first the calls are {first, second} and {third}. Once the
    // second takes the other sprite they are {first} and {second, third}: still two calls, but
    // split elsewhere, so patching is not expected. Joining again moves the split back, and after
    // that a new fill can be patched once more.
    const Case cases[] = {
        {"shorter", [&] { first->SetFillAmount(0.25f); }, true},
        {"longer", [&] { first->SetFillAmount(0.9f); }, true},
        {"both", [&] { first->SetFillAmount(0.1f), second->SetFillAmount(0.7f); }, true},
        {"second leaves the shared call", [&] { second->SetSprite(otherSprite); }, false},
        {"and joins it again", [&] { second->SetSprite(sprite); }, false},
        {"first after that", [&] { first->SetFillAmount(0.6f); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto before = show();
        c.change();
        ui.ResetStats();
        auto shown = show();
        // Guards against a case that leaves the picture as it was, which the comparisons below
        // could not tell from success.
        EXPECT_NE(shown, before);
        EXPECT_EQ(ui.LastStats().canvasesPatched, c.patched ? 1 : 0);
        ui.ForgetKept();
        EXPECT_EQ(show(), shown);
        EXPECT_EQ(show(), shown);
    }
}

TEST_F(KeptFrameTest, QuadsOfOneTextureInARowAreOneDrawCall) {
    auto canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 5; ++i) {
        auto object = GameObject::CreateUI("Tile", canvas);
        object->GetRectTransform()->SetAnchoredPosition({i * 30.f, 0.f});
        // The fifth tile has the texture of the first three but cannot join their call: it would
        // then be drawn before the fourth tile instead of after it.
        object->AddComponent<Image>()->SetSprite(i == 3 ? otherSprite : sprite);
    }
    UISystem::Instance().UpdateLayout();
    backend.BeginFrame({});
    UISystem::Instance().Draw(backend);
    // Three textures runs: the first three tiles, the fourth, the fifth.
    EXPECT_EQ(backend.calls, 3);
    // Two triangles for each of the five quads, however they are split into calls.
    EXPECT_EQ(backend.triangles.size(), 10u);
}

TEST_F(KeptFrameTest, NestedCanvasesOfOneOrderFollowTheirSiblingOrder) {
    auto canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    auto make = [&](const char* name) {
        auto object = GameObject::CreateUI(name, canvas);
        object->GetRectTransform()->SetSizeDelta({100.f, 100.f});
        // Neither nested canvas sets a sorting order, so they tie and the order among siblings has
        // to decide.
        object->AddComponent<Canvas>()->SetOverrideSorting(true);
        object->AddComponent<Image>();
        return object;
    };
    auto first = make("First"), second = make("Second");
    auto& ui = UISystem::Instance();
    // The middle of the 540 x 960 screen, where both nested canvases lie on top of each other.
    const Vec2 centre{270.f, 480.f};
    ui.UpdateLayout();
    // The later sibling is drawn over the earlier one, so it also has to take the hit.
    EXPECT_EQ(ui.Raycast(centre).gameObject, second);
    first->SetAsLastSibling();
    ui.UpdateLayout();
    EXPECT_EQ(ui.Raycast(centre).gameObject, first);
    // The root canvas and the two nested ones. The last in the list is drawn on top, which has to
    // agree with the raycast above.
    ASSERT_EQ(ui.CanvasesInOrder().size(), 3u);
    EXPECT_EQ(&ui.CanvasesInOrder().back()->Owner(), first.get());
}

// Draws with a number it reads from outside, which no setter reports.
class ExternalGraphic final : public Graphic {
public:
    // Not owned, and read on every Populate: it must be set before the first draw and point to a
    // float that outlives the last one.
    float* width = nullptr;
    // Runs in the middle of a draw, before this graphic adds its quad, so a test can change the
    // scene while the UI system is walking it.
    std::function<void()> onPopulate;
    void Populate(Engine::Render::DrawList& list, float, float) override {
        if (onPopulate) onPopulate();
        // Starts at the lower left and goes round through lower right, upper right and upper left.
        // Corner 1 is therefore the one that moves with the width.
        const Engine::Scene::Vec3 corners[4] = {{0, 0, 0}, {*width, 0, 0}, {*width, 10, 0}, {0, 10, 0}};
        list.AddQuad(nullptr, corners, Engine::Render::ToRgba8(_color), {0, 0, 1, 1});
    }
};

TEST_F(KeptFrameTest, AGraphicThatKeepsNoGeometryIsAskedEveryFrame) {
    auto canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    float width = 10.f;
    auto graphic = GameObject::CreateUI("Bar", canvas)->AddComponent<ExternalGraphic>();
    graphic->width = &width;
    UISystem::Instance().UpdateLayout();
    backend.BeginFrame({});
    UISystem::Instance().Draw(backend);
    float before = backend.triangles.at(0).corners[1].x;
    // No setter is called and no layout is run, so the new number can reach the screen only if
    // Populate is called again.
    width = 50.f;
    backend.BeginFrame({});
    UISystem::Instance().Draw(backend);
    // Comparing the difference, 50 - 10 = 40, keeps the test independent of where the bar stands
    // on the screen.
    EXPECT_FLOAT_EQ(backend.triangles.at(0).corners[1].x - before, 40.f);
}

TEST_F(KeptFrameTest, AGraphicThatDestroysANeighbourAsItDrawsLeavesTheFrameWhole) {
    auto canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    float width = 10.f;
    // Created before its neighbour, so it is drawn first and its hook runs while the neighbour is
    // still to come.
    auto graphic = GameObject::CreateUI("Bar", canvas)->AddComponent<ExternalGraphic>();
    graphic->width = &width;
    std::weak_ptr<GameObject> neighbour;
    {
        auto after = GameObject::CreateUI("After", canvas);
        // Its texture too is owned by nothing else.
        after->AddComponent<Image>()->SetSprite(
            Engine::Render::Sprite::Create(Engine::Render::Texture::Solid(2, 2, 9, 9, 9, 255)));
        // Weak, so the test does not keep alive the object whose destruction it checks.
        neighbour = after;
    }
    UISystem::Instance().UpdateLayout();
    backend.BeginFrame({});
    UISystem::Instance().Draw(backend);
    // Two triangles for the bar and two for the neighbour, which proves that the neighbour was
    // drawn before it is destroyed.
    ASSERT_EQ(backend.triangles.size(), 4u);
    // The canvas's children are the only owners of the neighbour.
    graphic->onPopulate = [&] { Engine::Scene::DestroyImmediate(neighbour.lock()); };
    backend.BeginFrame({});
    UISystem::Instance().Draw(backend);
    // What went away is no longer drawn, in this frame already, nor in the next.
    EXPECT_TRUE(neighbour.expired());
    EXPECT_EQ(backend.triangles.size(), 2u);
    // The neighbour is gone, so lock() would now give the hook a null pointer to destroy.
    graphic->onPopulate = nullptr;
    backend.BeginFrame({});
    UISystem::Instance().Draw(backend);
    EXPECT_EQ(backend.triangles.size(), 2u);
}

TEST_F(KeptFrameTest, TheCanvasOrderFollowsEachHierarchyChange) {
    auto& ui = UISystem::Instance();
    // Asks for the order without a layout or a draw in between, so the list has to be right
    // immediately after each change.
    auto names = [&] {
        std::vector<std::string> out;
        for (auto& canvas : ui.CanvasesInOrder()) out.push_back(canvas->Owner().Name());
        return out;
    };
    auto make = [](const char* name, const std::shared_ptr<GameObject>& parent = {}) {
        auto object = GameObject::CreateUI(name, parent);
        object->AddComponent<Canvas>();
        return object;
    };
    auto a = make("A");
    auto b = make("B");
    auto nested = make("Nested", a);
    // A nested canvas that does not override sorting belongs to its parent's drawing and has no
    // entry of its own.
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B"}));
    nested->GetComponent<Canvas>()->SetOverrideSorting(true);
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "Nested", "B"}));
    auto c = make("C");  // added
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "Nested", "B", "C"}));
    b->SetParent(a);  // reparented under a canvas: drawn with it
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "Nested", "C"}));
    b->SetParent(nullptr);  // root canvases of one order draw in the order they came on
    // B returns to its old place before C: moving it under another parent and back does not count
    // as coming on again.
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "Nested", "B", "C"}));
    a->SetActive(false);  // deactivated with its nested canvas
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "C"}));
    a->SetActive(true);
    // Deactivating does lose the place. A was switched on last, so it now follows C, with its
    // nested canvas right behind it.
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "C", "A", "Nested"}));
    Engine::Scene::Destroy(c);  // gone at once, before the end of the frame
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A", "Nested"}));
    Engine::Scene::SceneManager::Instance().ProcessPendingDestroys();
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A", "Nested"}));

    // A graphic of the first canvas destroys a later canvas that only the scene holds.
    float width = 10.f;
    // B is first in the order, so this bar is populated while A and its nested canvas are still
    // waiting to be drawn.
    auto graphic = GameObject::CreateUI("Bar", b)->AddComponent<ExternalGraphic>();
    graphic->width = &width;
    GameObject::CreateUI("Mark", nested)->AddComponent<Image>();
    ui.UpdateLayout();
    backend.BeginFrame({});
    ui.Draw(backend);
    ASSERT_EQ(backend.triangles.size(), 4u);
    std::weak_ptr<GameObject> later = a;
    // Both handles have to go, or the test itself would keep the objects alive and the weak
    // pointer could not expire.
    a.reset();
    nested.reset();
    graphic->onPopulate = [&] { Engine::Scene::DestroyImmediate(later.lock()); };
    // Starts from nothing kept, so the canvas is destroyed during a full build and not while kept
    // geometry is drawn.
    ui.ForgetKept();
    ui.UpdateLayout();
    backend.BeginFrame({});
    ui.Draw(backend);
    EXPECT_TRUE(later.expired());
    // The bar alone remains. Mark disappeared together with the nested canvas under A.
    EXPECT_EQ(backend.triangles.size(), 2u);
    EXPECT_EQ(names(), (std::vector<std::string>{"B"}));
}

}  // namespace
