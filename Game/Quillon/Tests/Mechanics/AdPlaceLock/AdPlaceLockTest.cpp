/*
 * Exercises a lock that covers a rectangle of board cells: what it takes from the grid, how a tap
 * opens it with or without an ad, and how its view covers the area. LockBoard wires grid,
 * controller, scripted ad placement and event journal by hand, so a tap runs from the controller,
 * through the placement if the lock is not free, to the lock's removal. The scene tests start a
 * whole level instead, to check set-up, the cell count and board clicks. The view tests give a
 * model to hand-built scene objects and read sizes, positions and states back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Advert/Testing/AdvertFakes.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Game/Quillon/Board/MechanicSuckers.h"
#include "Game/Quillon/Events/CellMechanicEvent.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceEvent.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanicController.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanicData.h"
#include "Game/Quillon/Mechanics/Catwalk/CatwalkMechanic.h"
#include "Game/Quillon/Mechanics/Cherry/CherryMechanic.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanic.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanicData.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"
#include "Game/Quillon/Tests/GameplayFixtures.h"
#include "Game/Quillon/Tests/GridFixtures.h"
#include "Game/Quillon/Tests/LevelFixtures.h"
#include "Game/Quillon/View/Effects/EffectsSpawner.h"
#include "Game/Quillon/View/Mechanics/AdPlaceLockView.h"

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Core::Interface::Advert::AdvertResult;
using Core::Interface::Advert::AdvertStatus;
using Core::Interface::Advert::IAdvertPlacement;
using Engine::Scene::Vec2Int;

namespace {

using Core::Interface::Advert::Testing::ScriptedPlacement;

// The field's rewarded placement, answering each watch when the test says.
class FakeAdverts final : public Core::Interface::Advert::Testing::PlacementTable {
public:
    // With holds set, a watch stays pending until the test calls Finish, which is what lets a test
    // tap again while an ad is still running.
    FakeAdverts() : placement(Add("rewarded_field_ad")) { placement->holds = true; }
    std::shared_ptr<ScriptedPlacement> placement;
};

class LockEvents final : public Core::Events::HandlesEvents<LockEvents> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<LockEvents>& t) {
        // REMOVED is bound without arguments, while for the created event the table takes the
        // property called Position and passes it to OnCreated as the cell. The name is a plain
        // string, so the compiler does not notice when the property is renamed.
        t.On(AdPlaceEvent::REMOVED, &LockEvents::OnRemoved)
            .On(CellMechanicEvent::MECHANIC_RUNTIME_CREATED, &LockEvents::OnCreated, 0, "Position");
    }
    void OnRemoved() { journal.push_back("removed"); }
    void OnCreated(Vec2Int cell) {
        journal.push_back("created " + std::to_string(cell.x) + ";" + std::to_string(cell.y));
    }
    std::vector<std::string> journal;
};

// A 2 x 3 lock at (4, 5) over a coin at (5, 7) and a catwalk at (4, 6).
struct LockBoard {
    // Members are built in the order of their declaration, whatever this list says: board needs
    // grid, and controller needs board and dispatcher, so those must stay declared first. The body
    // runs after all of them, when coin and catwalk already exist.
    LockBoard() : grid(MakeGrid(8, 8)), board(std::make_shared<MechanicBoard>(grid)) {
        AdPlaceLockMechanicData data;
        data.Position = {4, 5};
        data.Size = {2, 3};
        lock = std::dynamic_pointer_cast<AdPlaceLockMechanic>(data.ToCellMechanic());
        grid->Item({4, 5})->AddMechanic(lock);
        grid->Item({5, 7})->AddMechanic(coin);
        grid->Item({4, 6})->AddMechanic(catwalk);
        const MechanicSpot<> spots[] = {{{4, 5}, lock}, {{5, 7}, coin}, {{4, 6}, catwalk}};
        MechanicSuckers::Apply(spots, *grid);
        RegisterHandlers(dispatcher, events);
        // Passes the board's notice on as an event, which is how the journal hears of content put
        // back. The lambda keeps this, so a LockBoard must stay at one address: after a copy or
        // move the call would still go to the old object.
        board->OnRuntimeCreated().Add([this](const MechanicBoard::MechanicPtr& mechanic, Vec2Int cell) {
            dispatcher->Dispatch(
                CellMechanicEvent(CellMechanicEvent::MECHANIC_RUNTIME_CREATED, mechanic, cell));
        });
        controller->SetAdvertManager(adverts);
    }
    // Hands the controller a lock that is already known, so the step from a tapped cell to its
    // lock is skipped here; the CellClick test further down covers it.
    void Tap() { controller->OnClick(lock, {4, 5}); }

    std::shared_ptr<QuillonGrid> grid;
    std::shared_ptr<MechanicBoard> board;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<LockEvents> events = std::make_shared<LockEvents>();
    std::shared_ptr<FakeAdverts> adverts = std::make_shared<FakeAdverts>();
    std::shared_ptr<AdPlaceLockMechanicController> controller =
        std::make_shared<AdPlaceLockMechanicController>(board, dispatcher);
    std::shared_ptr<AdPlaceLockMechanic> lock;
    std::shared_ptr<CoinMechanic> coin = std::make_shared<CoinMechanic>();
    std::shared_ptr<CatwalkMechanic> catwalk = std::make_shared<CatwalkMechanic>();
};

}  // namespace

TEST(AdPlaceLock, TakesTheMechanicsOfItsRectangleButLeavesCatwalks) {
    LockBoard level;
    EXPECT_EQ(level.grid->Item({5, 7})->GetMechanic<CoinMechanic>(), nullptr);
    ASSERT_EQ(level.lock->Content().size(), 1u);
    // The content keeps offsets from the lock's origin, not board cells: (5, 7) - (4, 5) = (1, 2).
    // Opening has to add the origin again.
    EXPECT_EQ(level.lock->Content()[0].Position, (Vec2Int{1, 2}));
    EXPECT_EQ(level.lock->Content()[0].Mechanic, level.coin);
    EXPECT_EQ(level.grid->Item({4, 6})->GetMechanic<CatwalkMechanic>(), level.catwalk);
    EXPECT_EQ(level.grid->Item({4, 5})->GetMechanic<AdPlaceLockMechanic>(), level.lock);
    EXPECT_EQ(level.lock->ToString(), "[AdPlaceLockMechanic(Position=(4, 5), Size=(2, 3))]");
    // These are offsets too, ordered by x and then by y: 2 x 3 gives six points from (0, 0) to (1,
    // 2). The view returns the same list as its effect positions, so a change of order shows there
    // as well.
    EXPECT_EQ(level.lock->GetPoints(),
              (std::vector<Vec2Int>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
    EXPECT_EQ(Game::Interface::Quillon::ToBits(level.lock->Properties()), 325u);
}

TEST(AdPlaceLock, NeverTakesThePieceTeleportsCherriesOrOtherLocks) {
    // The offers all lie inside the 2 x 2 rectangle, so a refusal comes from the kind of mechanic
    // and not from its place. The coin at the end shows that the lock can still take something.
    AdPlaceLockMechanic lock({0, 0}, {2, 2});
    EXPECT_FALSE(lock.TrySuckMechanic(std::make_shared<PlayerMechanic>(), {0, 0}));
    EXPECT_FALSE(
        lock.TrySuckMechanic(std::make_shared<TeleportMechanic>(TeleportMechanicGroupType::Group1), {0, 1}));
    EXPECT_FALSE(lock.TrySuckMechanic(std::make_shared<CherryMechanic>(), {1, 0}));
    EXPECT_FALSE(
        lock.TrySuckMechanic(std::make_shared<AdPlaceLockMechanic>(Vec2Int{1, 1}, Vec2Int{1, 1}), {1, 1}));
    EXPECT_TRUE(lock.TrySuckMechanic(std::make_shared<CoinMechanic>(), {0, 0}));
}

TEST(AdPlaceLock, AFreeLockOpensOnATapAndGivesItsContentBack) {
    LockBoard level;
    int freed = 0;
    level.lock->OnStateChanged().Add([&] { ++freed; });
    level.lock->SetFree();
    // A second call on a lock that is already free raises the event again, so listeners have to
    // cope with repeats.
    level.lock->SetFree();
    EXPECT_EQ(freed, 2);
    level.Tap();
    EXPECT_EQ(level.adverts->placement->watches, 0);
    EXPECT_EQ(level.grid->Item({4, 5})->GetMechanic<AdPlaceLockMechanic>(), nullptr);
    EXPECT_EQ(level.grid->Item({5, 7})->GetMechanic<CoinMechanic>(), level.coin);
    // The coin is announced before the removal, so a listener of REMOVED can count on the content
    // being back. Its cell is the stored offset on the origin: (4, 5) + (1, 2) = (5, 7).
    EXPECT_EQ(level.events->journal, (std::vector<std::string>{"created 5;7", "removed"}));
    EXPECT_TRUE(level.lock->Content().empty());
}

TEST(AdPlaceLock, ALockedAreaOpensOnlyForAnAdThatPaysOut) {
    LockBoard level;
    level.Tap();
    level.Tap();  // one ad at a time
    EXPECT_EQ(level.adverts->placement->watches, 1);
    // A dismissed ad leaves the lock in place and also ends the pending watch, so the next tap can
    // start a new one. Without that, one closed ad would keep the area locked for good.
    level.adverts->placement->Finish(AdvertResult::Dismiss);
    EXPECT_EQ(level.grid->Item({4, 5})->GetMechanic<AdPlaceLockMechanic>(), level.lock);
    EXPECT_TRUE(level.events->journal.empty());
    level.Tap();
    level.adverts->placement->Finish(AdvertResult::Success);
    EXPECT_EQ(level.grid->Item({4, 5})->GetMechanic<AdPlaceLockMechanic>(), nullptr);
    EXPECT_EQ(level.grid->Item({5, 7})->GetMechanic<CoinMechanic>(), level.coin);
    EXPECT_EQ(level.events->journal.back(), "removed");
}

TEST(AdPlaceLock, TheOpenedCellCountsForTheFillSoTheBoardFillsToOneAtMost) {
    Engine::Runtime::TestLoop loop;
    // Both corners count, so the board has the cells (0, 0) and (1, 0), and the lock hides the
    // second. The count is 1 before opening and 2 after it, and two painted cells then give 2 / 2
    // = 1.
    auto level = RectangleLevel(0, 0, 1, 0);
    auto lockData = std::make_shared<AdPlaceLockMechanicData>();
    lockData->Position = {1, 0};
    level->Mechanics.push_back(lockData);
    GameplayScene scene(level);
    scene.Start();
    ASSERT_EQ(scene.manager->LevelCellsCount(), 1);
    const auto grid = scene.scene.context->Grid();
    auto lock = grid->Item({1, 0})->GetMechanic<AdPlaceLockMechanic>();
    ASSERT_NE(lock, nullptr);
    auto controller =
        std::make_shared<AdPlaceLockMechanicController>(scene.manager->Board(), scene.dispatcher);
    ASSERT_TRUE(controller->Open(lock));
    EXPECT_EQ(scene.manager->LevelCellsCount(), 2);
    grid->Item({0, 0})->SetHighlight(Game::Interface::Quillon::HighlightType::Player);
    grid->Item({1, 0})->SetHighlight(Game::Interface::Quillon::HighlightType::Player);
    EXPECT_FLOAT_EQ(scene.scene.context->CurrentFillPercent(), 1.f);
}

// The level's set-up hands the board to the lock: what lies in its rectangle leaves the board
// and gets no view until the lock opens.
TEST(AdPlaceLock, TheLevelSetUpPutsWhatLiesUnderTheLockIntoIt) {
    Engine::Runtime::TestLoop loop;
    auto level = RectangleLevel(0, 0, 3, 0);
    auto lockData = std::make_shared<AdPlaceLockMechanicData>();
    lockData->Position = {1, 0};
    lockData->Size = {2, 1};
    level->Mechanics.push_back(lockData);
    auto coinData = std::make_shared<CoinMechanicData>();
    coinData->Position = {2, 0};
    level->Mechanics.push_back(coinData);
    GameplayScene scene(level);
    scene.Start();
    // The text after the macro is evaluated only when the check fails, so the optional is not
    // dereferenced while it is empty. A set-up error ends the test here with its reason, not later
    // on a missing mechanic.
    ASSERT_FALSE(scene.manager->Error().has_value()) << *scene.manager->Error();
    const auto& grid = *scene.scene.context->Grid();
    const auto locks = grid.GetMechanicSpots<AdPlaceLockMechanic>().ToVector();
    ASSERT_EQ(locks.size(), 1u);
    EXPECT_TRUE(grid.GetMechanicSpots<CoinMechanic>().ToVector().empty());
    ASSERT_EQ(locks[0].Mechanic->Content().size(), 1u);
    // The rectangle covers (1, 0) and (2, 0), and the coin came from (2, 0). Its offset (2, 0) -
    // (1, 0) = (1, 0) only happens to look like the lock's own cell.
    EXPECT_EQ(locks[0].Mechanic->Content()[0].Position, (Vec2Int{1, 0}));
}

// The lock stands in its origin cell only, and the player sees it over its whole rectangle:
// a tap on any of its cells reaches it through the level's board taps, a tap beside it does not.
TEST(AdPlaceLock, ATapOnAnyCellOfAFreeAreaOpensIt) {
    struct Case {
        Vec2Int tap;
        bool opens;
    };
    // The lock covers x 1 to 2 and y 0 to 1, so four cells open it. The three misses lie on the 4
    // x 3 board as well, so they fail for being outside the lock and not for being off the board.
    const Case cases[] = {{{1, 0}, true},  {{2, 0}, true},  {{1, 1}, true}, {{2, 1}, true},
                          {{0, 0}, false}, {{3, 1}, false}, {{1, 2}, false}};
    for (const auto& [tap, opens] : cases) {
        SCOPED_TRACE(testing::Message() << "tap at (" << tap.x << ", " << tap.y << ")");
        Engine::Runtime::TestLoop loop;
        auto level = RectangleLevel(0, 0, 3, 2);
        auto lockData = std::make_shared<AdPlaceLockMechanicData>();
        lockData->Position = {1, 0};
        lockData->Size = {2, 2};
        level->Mechanics.push_back(lockData);
        std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
        // The scene makes the dispatcher, yet its constructor already wants this callback. The
        // capture by reference bridges that: the variable is filled below, before Start, and a
        // callback that ran earlier would give the controller a null dispatcher.
        GameplayScene scene(level, [&dispatcher](MechanicControllers& controllers,
                                                 const std::shared_ptr<MechanicBoard>& board) {
            controllers.Add(std::make_shared<AdPlaceLockMechanicController>(board, dispatcher));
        });
        dispatcher = scene.dispatcher;
        auto events = std::make_shared<LockEvents>();
        RegisterHandlers(scene.dispatcher, events);
        scene.Start();
        ASSERT_TRUE(loop.StepUntil([&] { return scene.manager->IsStarted(); }, 600));
        const auto grid = scene.scene.context->Grid();
        auto lock = grid->Item({1, 0})->GetMechanic<AdPlaceLockMechanic>();
        ASSERT_NE(lock, nullptr);
        lock->SetFree();
        scene.manager->CellClick(tap);
        EXPECT_EQ(grid->Item({1, 0})->GetMechanic<AdPlaceLockMechanic>() == nullptr, opens);
        EXPECT_EQ(events->journal, opens ? std::vector<std::string>{"removed"} : std::vector<std::string>{});
    }
}

TEST(AdPlaceLockView, CoversTheRectangleAndShowsTheFreeState) {
    Engine::Runtime::TestLoop loop;
    auto object = Engine::Scene::GameObject::Create("Lock");
    auto background = Engine::Scene::GameObject::Create("Background", object);
    auto backgroundSprite = background->AddComponent<Engine::Render::SpriteRenderer>();
    auto icon = Engine::Scene::GameObject::Create("Icon", object);
    icon->GetTransform()->SetLocalPosition({0.f, 0.25f, 0.f});
    auto states = object->AddComponent<Core::UI::StateViewContainer>();
    states->SetStates({AdPlaceLockView::LOCKED, AdPlaceLockView::FREE});
    auto view = object->AddComponent<AdPlaceLockView>();
    view->SetBackground(backgroundSprite);
    view->SetIcon(icon->GetTransform());
    view->SetStateViewContainer(states);
    auto lock = std::make_shared<AdPlaceLockMechanic>(Vec2Int{4, 5}, Vec2Int{3, 2});
    view->SetModel(lock);
    EXPECT_EQ(backgroundSprite->Size(), (Engine::Scene::Vec2{3.f, 2.f}));
    // The icon moves from its template place to the middle of the area: (3 - 1) / 2 = 1 and (2 -
    // 1) / 2 = 0.5 are added to (0, 0.25), which gives (1, 0.75).
    EXPECT_EQ(icon->GetTransform()->LocalPosition(), (Engine::Scene::Vec3{1.f, 0.75f, 0.f}));
    EXPECT_EQ(states->State(), AdPlaceLockView::LOCKED);
    // A second model moves the icon from its template place, not from the last one.
    view->SetModel(lock);
    EXPECT_EQ(icon->GetTransform()->LocalPosition(), (Engine::Scene::Vec3{1.f, 0.75f, 0.f}));
    lock->SetFree();
    EXPECT_EQ(states->State(), AdPlaceLockView::FREE);
    EXPECT_EQ(view->GetEffectPositions(), lock->GetPoints());
    view->PlayDestroyEffect();  // without a spawner it plays nothing
    Engine::Scene::Destroy(object);
}

// Opening plays the effect on every cell of the rectangle, where the lock stood.
TEST(AdPlaceLockView, TheDestroyEffectCoversTheRectangle) {
    Engine::Runtime::TestLoop loop;
    auto object = Engine::Scene::GameObject::Create("Lock");
    object->GetTransform()->SetPosition({4.f, 5.f, 0.f});
    auto root = Engine::Scene::GameObject::Create("Effect", object);
    auto ring = Engine::Scene::GameObject::Create("Ring", root);
    std::vector<std::shared_ptr<Engine::Scene::GameObject>> copies;
    auto spawner = object->AddComponent<EffectsSpawner>();
    spawner->SetEffectRoot(root->GetTransform());
    spawner->SetEffectInstance(ring);
    spawner->SetCopier([&](const Engine::Scene::GameObject&) {
        return copies.emplace_back(Engine::Scene::GameObject::Create("Copy"));
    });
    auto view = object->AddComponent<AdPlaceLockView>();
    view->SetEffectsSpawner(spawner);
    view->SetModel(std::make_shared<AdPlaceLockMechanic>(Vec2Int{4, 5}, Vec2Int{2, 2}));
    view->PlayDestroyEffect();
    // The lock's object goes right after the effect has started, so the copies must keep their
    // places without it. The list above holds a share of each copy for the check.
    Engine::Scene::Destroy(object);
    loop.Step();
    std::vector<Engine::Scene::Vec3> at;
    for (const auto& copy : copies) at.push_back(copy->GetTransform()->Position());
    // Each point is added to the object's place: offset (0, 1) on (4, 5) gives (4, 6). The copies
    // come in the order of GetPoints.
    EXPECT_EQ(at, (std::vector<Engine::Scene::Vec3>{
                      {4.f, 5.f, 0.f}, {4.f, 6.f, 0.f}, {5.f, 5.f, 0.f}, {5.f, 6.f, 0.f}}));
    loop.StepSeconds(1.5);
    EXPECT_FALSE(Engine::Scene::IsAlive(root));
}
