/*
 * Checks the editor side of cells and mechanics: the editors that make records, the views that
 * show models, and the window that edits one record. The scene tests set up an EditorBoard first,
 * then build models by hand, give them to a view or to the view manager and compare what comes
 * back. Class mismatches run through the tests: wrong parameters raise std::invalid_argument,
 * while a wrong model or record class raises std::bad_cast. Counting classes make the set and
 * unset hooks visible, so that a refused change can be told from an accepted one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Quillon/LevelEditor/Mechanics/MechanicEditorWindow.h"
#include "Game/Quillon/LevelEditor/Tests/EditorBoardFixture.h"
#include "Game/Quillon/Mechanics/Tank/TankBot.h"

using namespace Game::Quillon;
using namespace Game::Quillon::LevelEditor;
using Engine::Scene::Vec2Int;
using Engine::Scene::Vec3;
using Testing::EditorBoard;

namespace {

// Builds an editor model over a fresh record whose cell is set before the model gets it. The
// record is handed over as a pointer to its base class, so TData is known from then on only
// through the object's dynamic type.
template <class TData>
std::shared_ptr<EditorMechanicModel> Placed(Vec2Int position) {
    auto data = std::make_shared<TData>();
    data->Position = position;
    return std::make_shared<EditorMechanicModel>(std::shared_ptr<MechanicData>(data));
}

// A parameter class unrelated to the plain ones, used to reach the refusal. The error text is
// expected to hold this bare name, without the unnamed namespace around it.
class OtherParams final : public IMechanicParams {};

// Counts its hooks, to show which run on each change of model.
class CountingCellView final : public LevelObjectViewOf<EditorCellModel> {
public:
    // Running totals that are not reset, so the tests compare both as a pair: (1, 0) means set
    // once and not yet released.
    int set = 0, unset = 0;

protected:
    void OnModelSet() override { ++set; }
    void OnModelUnset() override { ++unset; }
};

// Derives straight from ObjectModel, so it is the wrong class for a typed cell view and also a
// class for which the view manager has no template.
class OtherObject final : public ObjectModel {
public:
    Vec2Int Position() const override { return {}; }
};

}  // namespace

TEST(MechanicEditor, CreatesRecordsOnlyFromItsParameterClass) {
    DecorationMechanicEditor decoration;
    const auto record =
        decoration.CreateMechanicData(DecorationMechanicParams(DecorationType::Wall01, {2, 3}));
    // The editor returns the base record class. The cast reaches Type and also proves which kind
    // of record was made.
    const auto data = std::dynamic_pointer_cast<DecorationMechanicData>(record);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Position, (Vec2Int{2, 3}));
    EXPECT_EQ(data->Type, DecorationType::Wall01);

    // Decoration parameters pass every editor of plain parameters.
    BoxMechanicEditor box;
    EXPECT_NE(std::dynamic_pointer_cast<BoxMechanicData>(
                  box.CreateMechanicData(DecorationMechanicParams(DecorationType::Wall01, {1, 1}))),
              nullptr);
    // EXPECT_THROW could not compare the message, hence the try block. FAIL returns from the test,
    // so a call that throws nothing cannot pass.
    try {
        box.CreateMechanicData(OtherParams());
        FAIL() << "other parameters were taken";
    } catch (const std::invalid_argument& error) {
        // The text names the refused class and the mechanic, not the editor or the record class.
        EXPECT_STREQ(error.what(), "Invalid parameters type OtherParams for BoxMechanic");
    }
}

TEST(MechanicEditor, AnEditorWithoutAnIconOffersNoButtonButStillMakesItsMechanics) {
    CherrySpawnerEditor spawner;
    EXPECT_FALSE(spawner.AvailableForNavbar());
    const auto model = spawner.CreateMechanicModel(DefaultMechanicParams({-1, 7}));
    EXPECT_TRUE(model->IsExternal());
    EXPECT_EQ(model->MechanicType(), spawner.MechanicType());
    EXPECT_EQ(model->Position(), (Vec2Int{-1, 7}));
    // A missing icon is reported as null, not by an exception, so callers have to expect null
    // here.
    EXPECT_EQ(spawner.GetMechanicIcon(*model), nullptr);

    CoinMechanicEditor coin;
    coin.Icon.Shape = "Circle";
    EXPECT_TRUE(coin.AvailableForNavbar());
    // The coin editor is asked with the spawner's model and still gives an icon, so a model of
    // another kind does not stop it.
    EXPECT_NE(coin.GetMechanicIcon(*model), nullptr);
}

// The steps depend on their order, because the counts add up on one view: the cell gives (1, 0),
// the refused object changes nothing, and null gives (1, 1).
TEST(LevelObjectView, RunsOnlyTheHooksOfTheChangeAndRefusesAnotherClass) {
    EditorBoard board;
    auto view = Engine::Scene::GameObject::Create("View")->AddComponent<CountingCellView>();
    auto cell = std::make_shared<EditorCellModel>(CellData{{1, 1}});
    view->SetModel(cell);
    EXPECT_EQ(std::make_pair(view->set, view->unset), std::make_pair(1, 0));
    // The class must be checked before the old model is released. If the refusal ran the unset
    // hook, the last pair would be (1, 2).
    EXPECT_THROW(view->SetModel(std::make_shared<OtherObject>()), std::bad_cast);
    EXPECT_EQ(view->Model(), cell);
    view->SetModel(nullptr);
    EXPECT_EQ(std::make_pair(view->set, view->unset), std::make_pair(1, 1));
}

// Refresh replaces the mechanic object but keeps the record under it. A mechanic pointer taken
// earlier is therefore stale after a refresh, and code has to ask the view or the model again.
TEST(EditorMechanicView, ShowsTheRebuiltMechanicOverTheSameRecord) {
    EditorBoard board;
    auto view = Engine::Scene::GameObject::Create("View")->AddComponent<EditorMechanicViewOf<BoxMechanic>>();
    auto box = Placed<BoxMechanicData>({0, 0});
    view->SetModel(box);
    const auto before = view->MechanicModel();
    const auto record = box->Data();
    box->Refresh();
    EXPECT_NE(view->MechanicModel(), before);
    EXPECT_EQ(view->MechanicModel(), box->GetMechanicModel<BoxMechanic>());
    EXPECT_EQ(view->GetModel()->Data(), record);
    // A coin model is accepted because both kinds share the class EditorMechanicModel. The
    // mechanic's own class is checked only when MechanicModel is called, so the exception comes
    // from there.
    view->SetModel(Placed<CoinMechanicData>({0, 0}));
    EXPECT_THROW(view->MechanicModel(), std::bad_cast);
}

TEST(LevelEditorViewConfig, FramesTheFieldHalfACellAndATenthOutside) {
    struct Case {
        Vec2Int field;
        float low, high;
    };
    // Eleven cells around 0 have centres from -5 to 5, and half a cell plus a tenth makes that
    // -5.6 to 5.6. Ten cells cannot be centred: they run from -5 to 4, so the low edge stays at
    // -5.6 and the high edge is 4 + 0.6 = 4.6.
    for (const Case& c : {Case{{11, 11}, -5.6f, 5.6f}, Case{{10, 10}, -5.6f, 4.6f}}) {
        LevelEditorViewConfig config;
        config.MaxFieldSize = c.field;
        const auto corners = config.GetSafeZoneWorldPositions();
        // The corners go round the field, from low-low by way of low-high and high-high to
        // high-low. A closed line through them in this order traces the outline; swapping two
        // neighbours would make it cross itself.
        const Vec3 expected[] = {
            {c.low, c.low, 0.f}, {c.low, c.high, 0.f}, {c.high, c.high, 0.f}, {c.high, c.low, 0.f}};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << c.field.x << " corner " << i);
            // The tolerance is needed because tenths have no exact binary float form.
            EXPECT_TRUE(Vec3::Approximately(corners[i], expected[i], 1e-5f));
        }
    }
}

TEST(LevelEditorViewConfig, AKindWithoutAnEditorIsNamedInFull) {
    LevelEditorViewConfig config;
    try {
        config.GetMechanicEditor(typeid(TankBot));
        FAIL() << "found an editor";
    } catch (const std::runtime_error& error) {
        // The kind is given with its namespaces here, unlike the short class name in the parameter
        // error.
        EXPECT_STREQ(error.what(), "Editor for Game::Quillon::TankBot not found");
    }
}

TEST(LevelEditorView, DrawsOneGreenFrameHoweverOftenItIsEnabledAndACursorAboveTheViews) {
    EditorBoard board;
    auto views = board.Views();
    auto root = views->EditorView();
    ASSERT_NE(root, nullptr);
    // Switching the root off and on enables it again. The frame must not be added a second time,
    // which the count of one line below checks.
    root->GetGameObject()->SetActive(false);
    root->GetGameObject()->SetActive(true);
    std::vector<std::shared_ptr<Engine::Scene::GameObject>> helpers;
    for (const auto& line : root->GetComponentsInChildren<Engine::Render::LineRenderer>(true))
        helpers.push_back(line->GetGameObject());
    ASSERT_EQ(helpers.size(), 1u);
    EXPECT_EQ(helpers[0]->Name(), "OuterHelper");
    EXPECT_EQ(helpers[0]->GetTransform()->LocalPosition(), (Vec3{0.f, 0.f, 1000.f}));
    const auto frame = root->Frame();
    EXPECT_EQ(frame->GetColor(), (Engine::Scene::Color{0.f, 1.f, 0.f, 1.f}));
    EXPECT_FLOAT_EQ(frame->Width(), 0.06f);
    EXPECT_TRUE(frame->Loop());
    // Four points make a full rectangle because the line loops: the last point is joined to the
    // first.
    EXPECT_EQ(frame->PositionCount(), 4u);
    EXPECT_EQ(root->CellView()->CellRenderer()->SortingOrder(), 100);

    views->SetSelectorPosition({2.f, -3.f, -3.f});
    EXPECT_EQ(root->CellView()->GetTransform()->Position(), (Vec3{2.f, -3.f, -3.f}));
}

TEST(EditorViewManager, PlacesViewsAtTheirCellsAndReusesAPooledInstance) {
    EditorBoard board;
    auto views = board.Views();
    auto cell = std::make_shared<EditorCellModel>(CellData{{2, -3}});
    auto first = views->CreateView(cell).Result();
    ASSERT_NE(first, nullptr);
    // Cell (2, -3) lands at (2, -3, -3), so the row number serves as depth as well as height.
    EXPECT_EQ(first->GetTransform()->Position(), (Vec3{2.f, -3.f, -3.f}));
    EXPECT_EQ(first->GetModel(), cell);
    // Noted before the removal, since the next view is expected to take over this very object
    // while showing the new cell's model.
    const auto instance = first->GetGameObject();
    views->RemoveView(*cell);
    EXPECT_TRUE(views->Views().empty());
    auto other = std::make_shared<EditorCellModel>(CellData{{0, 0}});
    auto second = views->CreateView(other).Result();
    EXPECT_EQ(second->GetGameObject(), instance);
    EXPECT_EQ(second->GetModel(), other);

    // A model class without a template gets no view.
    EXPECT_EQ(views->CreateView(std::make_shared<OtherObject>()).Result(), nullptr);
    // The null result is not stored: the one view left is that of the second cell.
    EXPECT_EQ(views->Views().size(), 1u);
}

TEST(EditorViewManager, FindsMechanicViewsByCellInCreationOrder) {
    EditorBoard board;
    auto views = board.Views();
    auto box = Placed<BoxMechanicData>({1, 2});
    auto coin = Placed<CoinMechanicData>({1, 2});
    auto boxView = views->CreateMechanicView(box).Result();
    auto coinView = views->CreateMechanicView(coin).Result();
    auto simple = std::dynamic_pointer_cast<SimpleEditorMechanicView>(boxView);
    ASSERT_NE(simple, nullptr);
    EXPECT_NE(simple->IconRenderer()->GetSprite(), nullptr);

    std::shared_ptr<EditorMechanicView> found;
    // The lookup is given the coin but finds the box's view. It goes by the cell alone, and the
    // view created first wins, so a match does not prove that the view shows the given model.
    ASSERT_TRUE(views->TryGetMechanicView(*coin, found));
    EXPECT_EQ(found, boxView);
    EXPECT_EQ(views->GetViews({1, 2}), (std::vector<std::shared_ptr<EditorMechanicView>>{boxView, coinView}));
    EXPECT_FALSE(views->TryGetMechanicView(Vec2Int{0, 0}, found));

    // Removal goes by the model, unlike the lookup: on the shared cell only the box's view
    // disappears, and its object is switched off.
    views->RemoveMechanicView(*box);
    EXPECT_EQ(views->GetViews({1, 2}), (std::vector<std::shared_ptr<EditorMechanicView>>{coinView}));
    EXPECT_FALSE(boxView->GetGameObject()->ActiveSelf());

    // The call itself does not throw. The returned task carries the failure, which comes out when
    // Result is read.
    const auto failed = views->CreateMechanicView(std::make_shared<EditorMechanicModel>(
        std::shared_ptr<MechanicData>(std::make_shared<TankBotData>())));
    EXPECT_THROW(failed.Result(), std::runtime_error);
}

namespace {

// Counts its hooks, as a property window's model would react to its record.
class BoxWindowModel final : public MechanicEditorWindowModelOf<BoxMechanicData> {
public:
    int set = 0, unset = 0;

protected:
    void OnDataSet() override { ++set; }
    void OnDataUnset() override { ++unset; }
};

// Takes any record and ignores it; it exists to give the window a model of a class other than the
// one it is typed for.
class OtherWindowModel final : public MechanicEditorWindowModel {
public:
    void SetData(const std::shared_ptr<Core::Json::JsonPolymorphicBase>&) override {}
};

}  // namespace

TEST(MechanicEditorWindow, EditsOneRecordOfItsClassInAWindowMarkedAsAMechanicWindow) {
    auto model = std::make_shared<BoxWindowModel>();
    const auto box = std::make_shared<BoxMechanicData>();
    model->SetData(std::shared_ptr<Core::Json::JsonPolymorphicBase>(box));
    EXPECT_EQ(std::make_pair(model->set, model->unset), std::make_pair(1, 0));
    // A refused record leaves the box in place and runs no unset hook, so the (1, 1) further down
    // is due to the null record alone.
    EXPECT_THROW(model->SetData(
                     std::shared_ptr<Core::Json::JsonPolymorphicBase>(std::make_shared<CoinMechanicData>())),
                 std::bad_cast);
    EXPECT_EQ(model->Data(), box);
    model->SetData(std::shared_ptr<BoxMechanicData>());
    EXPECT_EQ(std::make_pair(model->set, model->unset), std::make_pair(1, 1));

    auto root = std::make_shared<Engine::UI::Elements::VisualElement>();
    MechanicEditorWindowOf<BoxWindowModel> window(root);
    EXPECT_TRUE(window.Body().ClassListContains("mechanic-window"));
    // Before the first Show there is no model, and the typed accessor answers null. It throws for
    // a model of another class, which Show accepts without complaint at the end of this test.
    EXPECT_EQ(window.TypedModel(), nullptr);
    window.Show(model);
    EXPECT_TRUE(window.IsVisible());
    EXPECT_EQ(window.TypedModel(), model);
    window.Show(std::make_shared<OtherWindowModel>());
    EXPECT_THROW(window.TypedModel(), std::bad_cast);
}
