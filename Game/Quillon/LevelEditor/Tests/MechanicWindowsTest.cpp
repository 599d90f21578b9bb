/*
 * Tests the property windows and clickable views of the level editor from the edit to its visible
 * result. Each test places mechanics on a fresh board, opens a window or takes a view, and sets
 * field values as a user would. It then checks that the record, the covered cells, the field and
 * the board view agree. Edits that cannot be applied must leave all of these as they were and put
 * the stored value back in the field. Windows share the record with the level, so several tests
 * look at what happens when the level or the window goes away first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Scene/Transform.h"
#include "Game/Quillon/LevelEditor/Tests/MechanicWindowFixture.h"

using namespace Game::Quillon;
using namespace Game::Quillon::LevelEditor;
using Engine::Scene::Vec2;
using Engine::Scene::Vec2Int;
using Engine::Scene::Vec3;
using Game::Interface::Quillon::Direction;
using Testing::WindowBoard;

namespace {

// The header must hold a label named "title"; the result of the query is used without a check.
std::string Title(const Core::UISolution::WindowFrame& window) {
    return window.Header().Q<Engine::UI::Elements::Label>("title")->Text();
}

// Holds a Shift or Command key for the frame, as the editor's modifier test reads it.
struct HeldKey {
    explicit HeldKey(Engine::Input::Key key) : key(key) { Press(Engine::Input::InputEvent::Kind::KeyDown); }
    // Input is one instance shared by the whole process, so the release has to run even when a
    // test leaves early; otherwise the key would stay down for later tests.
    ~HeldKey() { Press(Engine::Input::InputEvent::Kind::KeyUp); }
    void Press(Engine::Input::InputEvent::Kind kind) const {
        Engine::Input::InputEvent event;
        event.kind = kind;
        event.key = key;
        // The event is queued first and the frame begun after it, so the key state has changed by
        // the time the constructor returns.
        Engine::Input::Input::Instance().Enqueue(event);
        Engine::Input::Input::Instance().BeginFrame();
    }
    Engine::Input::Key key;
};

}  // namespace

TEST(MechanicEditors, NewRecordsTakeTheKindsDefaultsAndOnlyWindowedKindsOpenOne) {
    WindowBoard w;
    const auto box = w.Place<BoxMechanic>({0, 0});
    // Shares the cell with the box on purpose: mechanics of different kinds can stand on one cell.
    const auto coin = w.Place<CoinMechanic>({0, 0});
    const auto carpet = w.Place<CarpetMechanic>({1, 0});
    const auto lock = w.Place<AdPlaceLockMechanic>({2, 0});
    const auto wall = w.Place<DecorationMechanic>({3, 0});
    const auto player = w.Place<PlayerMechanic>({4, 0});
    const auto tank = w.Place<TankBot>({0, 1});
    EXPECT_EQ(box->GetMechanicData<BoxMechanicData>()->Durability, 1);
    EXPECT_EQ(carpet->GetMechanicData<CarpetMechanicData>()->Durability, 1);
    EXPECT_EQ(coin->GetMechanicData<CoinMechanicData>()->RewardAmount, 1);
    EXPECT_EQ(lock->GetMechanicData<AdPlaceLockMechanicData>()->Size, (Vec2Int{1, 1}));
    EXPECT_EQ(wall->GetMechanicData<DecorationMechanicData>()->Size, (Vec2Int{1, 1}));
    EXPECT_EQ(player->GetMechanicData<PlayerMechanicData>()->InitialDirection, Direction::None);

    // A bot and a coin have nothing to edit; the windowed kinds pair their own model and window.
    EXPECT_EQ(w.Open<MechanicEditorWindow>(*tank), nullptr);
    EXPECT_EQ(w.Open<MechanicEditorWindow>(*coin), nullptr);
    const auto boxWindow = w.Open<BoxMechanicWindow>(*box);
    ASSERT_NE(boxWindow, nullptr);
    // The window holds the level's own record, not a copy, which is why its edits need no separate
    // save.
    EXPECT_EQ(boxWindow->Record(), box->Data());
    const auto provider =
        std::dynamic_pointer_cast<IMechanicContextMenuProvider>(w.board.config->GetMechanicEditor(*box));
    // The box's editor refuses a record of another kind with an exception instead of opening a
    // window on the wrong data.
    EXPECT_THROW(provider->GetContextMenuModel(carpet->Data()), std::bad_cast);

    struct Case {
        LevelModel::MechanicPtr mechanic;
        const char* title;
    };
    for (const Case& c : {Case{box, "BoxMechanic"}, Case{carpet, "CarpetMechanic"},
                          Case{lock, "Ad Place Lock Mechanic"}, Case{wall, "Decoration Mechanic"}}) {
        // Opened through the common base class, so one loop can check the four different window
        // types.
        const auto window = w.Open<MechanicEditorWindow>(*c.mechanic);
        ASSERT_NE(window, nullptr) << c.title;
        EXPECT_EQ(Title(*window), c.title);
        EXPECT_TRUE(window->Body().ClassListContains("mechanic-window"));
    }
    // Exactly these two labels may show; a further visible field in the lock's window would fail
    // here.
    EXPECT_EQ(Testing::ShownFieldLabels(w.Open<AdPlaceLockMechanicWindow>(*lock)->Body()),
              (std::vector<std::string>{"Position:", "Size:"}));
}

TEST(MechanicWindows, DurabilityIsWrittenAsTypedIntoTheOneRecordOfEveryWindow) {
    WindowBoard w;
    const auto box = w.Place<BoxMechanic>({0, 0});
    const auto first = w.Open<BoxMechanicWindow>(*box);
    // Opened on the same record before either window is edited, so both write to one object and
    // the last edit wins.
    const auto second = w.Open<BoxMechanicWindow>(*box);
    const auto record = box->GetMechanicData<BoxMechanicData>();
    EXPECT_EQ(first->DurabilityField()->Value(), 1);
    first->DurabilityField()->SetValue(4);
    EXPECT_EQ(record->Durability, 4);
    // Durability has no lower limit here: -2 is stored as typed, unlike the sizes below, which are
    // clamped.
    second->DurabilityField()->SetValue(-2);
    EXPECT_EQ(record->Durability, -2);
    const auto carpet = w.Place<CarpetMechanic>({1, 0});
    // The temporary window lives until the end of the statement, long enough for its field to
    // write.
    w.Open<CarpetMechanicWindow>(*carpet)->DurabilityField()->SetValue(3);
    EXPECT_EQ(carpet->GetMechanicData<CarpetMechanicData>()->Durability, 3);
}

TEST(MechanicWindows, SizeIsKeptInsideTheFieldAndAGrownLockCoversItsCellsWithItsIconCentred) {
    WindowBoard w;
    const auto lock = w.Place<AdPlaceLockMechanic>({0, 0});
    const auto window = w.Open<AdPlaceLockMechanicWindow>(*lock);
    const auto record = lock->GetMechanicData<AdPlaceLockMechanicData>();
    struct Case {
        Vec2Int typed, stored;
    };
    // Each axis is clamped to 1..11 on its own, so {0, 5} becomes {1, 5} and {99, 99} becomes {11,
    // 11}. All cases go through the same window, and {2, 3} has to stay last because the checks
    // below rely on that size.
    for (const Case& c : {Case{{0, 5}, {1, 5}}, Case{{99, 99}, {11, 11}}, Case{{2, 3}, {2, 3}}}) {
        window->SizeField()->SetValue(c.typed);
        EXPECT_EQ(record->Size, c.stored) << c.typed.x << ", " << c.typed.y;
        EXPECT_EQ(window->SizeField()->Value(), c.stored);
    }
    // The position is the lowest corner and the area grows towards larger x and y. Cells are
    // listed column by column, with y running fastest.
    EXPECT_EQ(w.CellsOf(lock), (std::vector<Vec2Int>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
    EXPECT_EQ(lock->GetMechanicModel<AdPlaceLockMechanic>()->Size(), (Vec2Int{2, 3}));
    const auto view = w.ViewOf<AdPlaceLockEditorMechanicView>(lock);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Background()->Size(), (Vec2{2.f, 3.f}));
    // Cell positions are cell centres, so the middle of the area lies (size - 1) / 2 from the
    // first cell: (2 - 1) / 2 = 0.5 and (3 - 1) / 2 = 1.
    EXPECT_EQ(view->AdIcon()->GetTransform()->LocalPosition(), (Vec3{0.5f, 1.f, 0.f}));

    // The position stays inside the field too and moves the whole area.
    window->PositionField()->SetValue({-20, 1});
    // The 11 cells of the field run from -5 to 5, so x = -20 is moved to -5 while y = 1 is kept.
    EXPECT_EQ(record->Position, (Vec2Int{-5, 1}));
    EXPECT_EQ(w.CellsOf(lock).front(), (Vec2Int{-5, 1}));
}

TEST(MechanicWindows, ASizeOntoACellOfTheSameKindIsRefusedAndTheFieldShowsTheRecordAgain) {
    struct Case {
        const char* kind;
        bool wall;
    };
    for (const Case& c : {Case{"ad lock", false}, Case{"decoration", true}}) {
        SCOPED_TRACE(c.kind);
        WindowBoard w;
        const auto place = [&](Vec2Int cell) {
            return c.wall ? w.Place<DecorationMechanic>(cell) : w.Place<AdPlaceLockMechanic>(cell);
        };
        const auto grown = place({0, 0});
        const auto neighbour = place({2, 0});
        // A mechanic of another kind on the new cells does not stand in the way.
        w.Place<BoxMechanic>({1, 0});
        // Keeps the opened window alive after the branch ends, since a field that outlives its
        // window no longer writes. The size and position fields have the same type in both
        // windows, so the checks below serve both kinds.
        std::shared_ptr<Core::UISolution::WindowFrame> window;
        std::shared_ptr<Engine::UI::Elements::Vector2IntField> size, position;
        Vec2 before;
        if (c.wall) {
            auto typed = w.Open<DecorationMechanicWindow>(*grown);
            size = typed->SizeField();
            position = typed->PositionField();
            window = typed;
            before = w.ViewOf<DecorationEditorMechanicView>(grown)->Background()->Size();
        } else {
            auto typed = w.Open<AdPlaceLockMechanicWindow>(*grown);
            size = typed->SizeField();
            position = typed->PositionField();
            window = typed;
            before = w.ViewOf<AdPlaceLockEditorMechanicView>(grown)->Background()->Size();
        }
        // Taken after the setup, so that only the edits below can alter the count of placements or
        // changes.
        const auto placements = w.editor->GetLevelModel()->Placements().size();
        int changes = 0;
        auto counted = w.editor->OnLevelChanged.Connect([&] { ++changes; });

        // Three cells from {0, 0} would reach {2, 0}, where the neighbour stands. The edit is
        // refused as a whole: {1, 0} is not taken either, although it is free of this kind.
        size->SetValue({3, 1});
        EXPECT_EQ(size->Value(), (Vec2Int{1, 1}));
        EXPECT_EQ(w.CellsOf(grown), (std::vector<Vec2Int>{{0, 0}}));
        EXPECT_EQ(w.CellsOf(neighbour), (std::vector<Vec2Int>{{2, 0}}));
        EXPECT_EQ(w.editor->GetLevelModel()->Placements().size(), placements);
        // A refused edit must not announce a change, or listeners would react to a level that is
        // still the same.
        EXPECT_EQ(changes, 0);
        const Vec2 after = c.wall ? w.ViewOf<DecorationEditorMechanicView>(grown)->Background()->Size()
                                  : w.ViewOf<AdPlaceLockEditorMechanicView>(grown)->Background()->Size();
        EXPECT_EQ(after, before);
        const Vec2Int stored = c.wall ? grown->GetMechanicData<DecorationMechanicData>()->Size
                                      : grown->GetMechanicData<AdPlaceLockMechanicData>()->Size;
        EXPECT_EQ(stored, (Vec2Int{1, 1}));

        // A move onto the neighbour is refused alike, and nothing is thrown at the field.
        position->SetValue({2, 0});
        EXPECT_EQ(position->Value(), (Vec2Int{0, 0}));
        EXPECT_EQ(w.CellsOf(grown), (std::vector<Vec2Int>{{0, 0}}));
        EXPECT_EQ(changes, 0);

        // This size ends at x = 1 and so misses the neighbour. It shows that the window still
        // works after two refusals, and that four cells are announced as one change.
        size->SetValue({2, 2});
        EXPECT_EQ(w.CellsOf(grown), (std::vector<Vec2Int>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
        EXPECT_EQ(changes, 1);
    }
}

TEST(MechanicWindows, AWindowWhoseRecordLeftTheLevelChangesNothing) {
    WindowBoard w;
    const auto lock = w.Place<AdPlaceLockMechanic>({0, 0});
    const auto wall = w.Place<DecorationMechanic>({2, 2});
    // Both windows are opened before the other level is loaded, so they keep records that no
    // longer belong to the level.
    const auto lockWindow = w.Open<AdPlaceLockMechanicWindow>(*lock);
    const auto wallWindow = w.Open<DecorationMechanicWindow>(*wall);
    // Another level with walls of its own where the old ones stood.
    auto level = std::make_shared<LevelData>();
    // The new walls stand exactly on the old cells. An edit that looked up its target by cell
    // instead of by record would hit them and be noticed.
    for (Vec2Int cell : {Vec2Int{0, 0}, Vec2Int{2, 2}}) {
        level->Cells.push_back(CellData{cell});
        auto data = std::make_shared<DecorationMechanicData>();
        data->Position = cell;
        level->Mechanics.push_back(data);
    }
    w.Load(level);
    const auto placements = w.editor->GetLevelModel()->Placements().size();
    const auto other = w.editor->GetLevelModel()->GetMechanic<DecorationMechanic>({2, 2});
    // Remembered before the edits, to show that the new wall at {2, 2} does not take the image
    // chosen in the old window.
    const auto sprite = w.ViewOf<DecorationEditorMechanicView>(other)->Background()->GetSprite();

    lockWindow->SizeField()->SetValue({2, 2});
    lockWindow->PositionField()->SetValue({3, 3});
    wallWindow->IconList()->SetSelection({3});
    // The old record keeps its values as well, and the fields go back to them: size {1, 1} and
    // position {0, 0}.
    EXPECT_EQ(lock->GetMechanicData<AdPlaceLockMechanicData>()->Size, (Vec2Int{1, 1}));
    EXPECT_EQ(lockWindow->SizeField()->Value(), (Vec2Int{1, 1}));
    EXPECT_EQ(lockWindow->PositionField()->Value(), (Vec2Int{0, 0}));
    EXPECT_EQ(w.editor->GetLevelModel()->Placements().size(), placements);
    EXPECT_EQ(w.ViewOf<DecorationEditorMechanicView>(other)->Background()->GetSprite(), sprite);
}

TEST(MechanicWindows, AListenerMayEndTheWindowWhileItsEditIsUnderWay) {
    WindowBoard w;
    const auto lock = w.Place<AdPlaceLockMechanic>({0, 0});
    auto window = w.Open<AdPlaceLockMechanicWindow>(*lock);
    // The fields are held separately because the window disappears during the edit, while the test
    // still needs them afterwards.
    const auto size = window->SizeField();
    const auto position = window->PositionField();
    // The window is the only owner of itself here; the listener lets it go.
    auto closing = w.editor->OnLevelChanged.Connect([&] { window.reset(); });
    // The change signal is raised inside this call, so the window is released while its own
    // handler is still running. The edit must nevertheless be complete in the record.
    size->SetValue({2, 1});
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(lock->GetMechanicData<AdPlaceLockMechanicData>()->Size, (Vec2Int{2, 1}));

    // The listener is still connected, so the second window is also released by its first
    // successful edit.
    window = w.Open<AdPlaceLockMechanicWindow>(*lock);
    window->PositionField()->SetValue({1, 1});
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(lock->Position(), (Vec2Int{1, 1}));
    // A field held beyond its window writes nothing.
    position->SetValue({2, 2});
    EXPECT_EQ(lock->Position(), (Vec2Int{1, 1}));
}

TEST(MechanicWindows, TheChosenDecorationImageIsStoredAsTheTypeAndShownAtOnce) {
    WindowBoard w;
    // Starts from the second type, so the selected index 1 cannot be mistaken for a default of 0.
    w.editor->CreateDecoration(DecorationType::Wall02, {1, 1});
    w.Settle();
    const auto wall = w.editor->GetLevelModel()->GetMechanic<DecorationMechanic>({1, 1});
    const auto view = w.ViewOf<DecorationEditorMechanicView>(wall);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Background()->GetSprite(), w.walls[1]);
    const auto window = w.Open<DecorationMechanicWindow>(*wall);
    // One entry for each wall in the rendering config, in the same order, so a list index is also
    // the enum value.
    EXPECT_EQ(window->IconList()->ItemCount(), 4);
    EXPECT_EQ(window->IconList()->SelectedIndex(), 1);
    EXPECT_TRUE(window->Footer().Style().display == Engine::UI::Elements::Display::None);
    const auto record = wall->GetMechanicData<DecorationMechanicData>();
    EXPECT_EQ(record->Type, DecorationType::Wall02);

    window->IconList()->SetSelection({2});
    EXPECT_EQ(record->Type, DecorationType::Wall03);
    EXPECT_EQ(static_cast<int>(record->Type), 2);
    // No Settle runs after the selection, so the view has to follow within the edit itself.
    EXPECT_EQ(view->Background()->GetSprite(), w.walls[2]);

    // A grown wall's image is centred on its cells.
    window->SizeField()->SetValue({2, 1});
    // Two cells wide gives (2 - 1) / 2 = 0.5 in x, and a single row gives 0 in y.
    EXPECT_EQ(view->Background()->GetTransform()->LocalPosition(), (Vec3{0.5f, 0.f, 0.f}));
    EXPECT_EQ(view->Background()->Size(), (Vec2{2.f, 1.f}));
}

TEST(PlayerView, AModifiedClickTurnsTheStartDirectionAndFiveBringItBack) {
    WindowBoard w;
    const auto player = w.Place<PlayerMechanic>({0, 0});
    const auto view = w.ViewOf<PlayerMechanicEditorView>(player);
    ASSERT_NE(view, nullptr);
    // A direction of None is shown by a marker of its own, and exactly one of the two markers is
    // active at a time.
    EXPECT_TRUE(view->NoMoveMarker()->ActiveSelf());
    EXPECT_FALSE(view->DirectionMarker()->GetGameObject()->ActiveSelf());
    const auto record = player->GetMechanicData<PlayerMechanicData>();

    // Without a modifier key a click leaves the direction alone.
    view->OnMechanicClick();
    EXPECT_EQ(record->InitialDirection, Direction::None);

    // Where the marker's arrow points after each turn.
    const Vec3 pointed[] = {{0.f, 1.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, -1.f, 0.f}, {-1.f, 0.f, 0.f}};
    for (const auto key : {Engine::Input::Key::LeftShift, Engine::Input::Key::RightCommand}) {
        // Lives for one pass of the loop, so the first key is up again before the second is tried.
        // Five turns end on None, which gives both keys the same start.
        HeldKey held(key);
        for (int turn = 0; turn < 5; ++turn) {
            view->OnMechanicClick();
            const bool none = record->InitialDirection == Direction::None;
            EXPECT_EQ(none, turn == 4);
            EXPECT_EQ(view->NoMoveMarker()->ActiveSelf(), none);
            EXPECT_EQ(view->DirectionMarker()->GetGameObject()->ActiveSelf(), !none);
            // The fifth turn ends on None, so the table needs only four entries. Turning the up
            // vector by the marker's rotation gives the direction of its arrow, compared with a
            // tolerance because rotations are rounded.
            if (!none)
                EXPECT_TRUE(Vec3::Approximately(
                    view->DirectionMarker()->LocalRotation() * Vec3{0.f, 1.f, 0.f}, pointed[turn], 1e-4f))
                    << turn;
        }
    }
}

TEST(TeleportWindow, AChosenGroupIsStoredAndShownOnTheBoardAtOnce) {
    WindowBoard w;
    const auto teleport = w.Place<TeleportMechanic>({0, 0});
    const auto view = w.ViewOf<TeleportEditorMechanicView>(teleport);
    ASSERT_NE(view, nullptr);
    // The view's state carries the same name as the choice in the window, so a group's name has to
    // match in both.
    EXPECT_EQ(view->States()->State(), "Group1");
    const auto window = w.Open<TeleportMechanicWindow>(*teleport);
    EXPECT_EQ(Title(*window), "Teleport Mechanic");
    EXPECT_EQ(window->GroupField()->Choices(), (std::vector<std::string>{"Group1", "Group2", "Group3"}));
    EXPECT_EQ(window->GroupField()->Value(), "Group1");
    window->GroupField()->SetValue("Group2");
    // The record holds the enum value although the field works with text.
    EXPECT_EQ(teleport->GetMechanicData<TeleportMechanicData>()->GroupType,
              TeleportMechanicGroupType::Group2);
    EXPECT_EQ(view->States()->State(), "Group2");
}
