/*
 * Draws the level's grid with one object per position, painted tile layers and a view for each
 * mechanic that has one. Inject must fill _services before CreateBoard, which makes the cells,
 * sets _built and only then adds the mechanics. Later changes go through the same cell lookup and
 * tile layers, so position and layer checks sit in GetCellView and GetTilemap. Moving mechanics
 * are followed through _moveSubscriptions, whose handlers slide a view between two cells.
 * OnDestroy ends those subscriptions and then lets go of the handles.
 */
#include "Game/Quillon/View/Board/QuillonBoardView.h"

#include <fmt/format.h>

#include <array>
#include <set>
#include <stdexcept>

#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawner.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/StopBot/IStopBotListener.h"
#include "Game/Quillon/Model/QuillonGrid.h"
#include "Game/Quillon/View/Board/BackgroundView.h"
#include "Game/Quillon/View/Board/BoardViewConfig.h"
#include "Game/Quillon/View/Board/IMechanicTileData.h"
#include "Game/Quillon/View/Mechanics/IMechanicShadowCaster.h"
#include "Game/Quillon/View/Mechanics/IMechanicViewFactory.h"
#include "Game/Quillon/View/Mechanics/IStartupMechanicView.h"
#include "Game/Quillon/View/WorldLayout/WorldLayoutTarget.h"

namespace Game::Quillon {

using Game::Interface::Quillon::CellMechanicProperty;
using Game::Interface::Quillon::HighlightType;
using Game::Interface::Quillon::ICellMechanic;
using Game::Interface::Quillon::IMovingMechanic;

namespace {

Engine::Scene::Vec3Int Cell(Engine::Scene::Vec2Int position) {
    return {position.x, position.y, 0};
}

// The 2x2 sub-cells that a filler layer paints for one board cell.
std::array<Engine::Scene::Vec3Int, 4> SubCells(Engine::Scene::Vec2Int position) {
    // Cell (3, 2) gives (6, 4), (7, 4), (6, 5) and (7, 5), so the blocks of neighbouring cells
    // touch without overlapping.
    const int x = position.x * 2, y = position.y * 2;
    return {Engine::Scene::Vec3Int{x, y, 0}, {x + 1, y, 0}, {x, y + 1, 0}, {x + 1, y + 1, 0}};
}

// Where an external mechanic stands; none for a kind that has no place on the board.
std::optional<Engine::Scene::Vec2Int> ExternalPosition(
    const Game::Interface::Quillon::IExternalBoardMechanic& m) {
    // Another kind of external mechanic with a place needs its own cast here. Without one,
    // CreateBoard does not position its view and GetExternalView does not find it.
    if (const auto* spawner = dynamic_cast<const CherrySpawner*>(&m)) return spawner->Position();
    return std::nullopt;
}

}  // namespace

void QuillonBoardView::Inject(Engine::Container::Injector& injector) {
    // Get is used for what the board cannot be built without. TryGet may leave the config and the
    // cameras null, so the methods below test them before use.
    _services.Context = injector.Get<QuillonGameContext>();
    _services.MechanicViewFactory = injector.Get<IMechanicViewFactory>();
    _services.Config = injector.TryGet<BoardViewConfig>();
    _services.CameraGameplay = injector.TryGet<Engine::Render::Camera>("CameraGameplay");
    _services.CameraUI = injector.TryGet<Engine::Render::Camera>("CameraUI");
}

// The size and the Board layer are checked before any member changes, so a call refused there
// leaves the view as it was. A tile mechanic without tile data throws later, when the cells
// already exist.
void QuillonBoardView::CreateBoard(Vec2Int size) {
    // The size comes from the level's bounds; refuse anything the grid itself would refuse
    // before memory is sized from it.
    if (size.x < 0 || size.y < 0 || size.x > QuillonGrid::MaxSize || size.y > QuillonGrid::MaxSize)
        throw std::invalid_argument(
            fmt::format("Board size {}x{} is outside 0 to {}", size.x, size.y, QuillonGrid::MaxSize));
    auto board = GetTilemap(TilemapLayersID::Board);
    if (!board)
        throw std::runtime_error(fmt::format("Board template '{}' has no Board layer", Owner().Name()));
    const auto& grid = _services.Context->Grid();
    auto container = _container ? _container : GetGameObject();
    auto& registry = Engine::Scene::TemplateRegistry::Instance();

    _size = size;
    // Each position gets a slot, gaps in the grid included: a 9x7 board has 63. The factors are
    // widened before they are multiplied, so the product is not taken in int.
    _cellViews.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), nullptr);
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            const Vec2Int position{x, y};
            auto object = registry.Instantiate(_cellTemplate, container);
            object->SetName(fmt::format("{0}[{1},{2}]", object->Name(), x, y));
            // Switched off while it is placed, so whatever runs on activation finds the cell at
            // its final position. The model is set only after that.
            object->SetActive(false);
            auto model = grid->Item(position);
            // A gap in the grid still gets its object and cell view, with a null model; only the
            // board tile is left out.
            if (model) board->SetTile(Cell(position), _cellTile);
            object->GetTransform()->SetPosition(board->GetCellCenterWorld(Cell(position)));
            object->SetActive(true);
            auto cellView = object->GetComponent<BoardCellView>();
            if (!cellView) cellView = object->AddComponent<BoardCellView>();
            cellView->SetModel(std::move(model));
            _cellViews[Index(position)] = std::move(cellView);
        }
    }
    // Must come before the mechanics are added: GetCellView answers null until this is set, and
    // their views would be given to no cell.
    _built = true;

    // A separate pass, so that every cell view is in place before the first mechanic is added.
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            auto model = grid->Item({x, y});
            if (!model) continue;
            // A copy: placing a view never changes the list, but a caller's handler might.
            const auto mechanics = model->Mechanics();
            for (const auto& mechanic : mechanics) AddNormalMechanic({x, y}, mechanic);
        }
    }

    if (auto border = GetTilemap(TilemapLayersID::Border)) {
        std::set<Vec2Int> cells;
        // Looks one position past the size on each side and collects the cells that the grid says
        // exist.
        for (int x = -1; x <= size.x; ++x) {
            for (int y = -1; y <= size.y; ++y) {
                if (!grid->IsCellExists({x, y})) continue;
                cells.insert({x, y});
                border->SetTile(Cell({x, y}), _tileBorder);
            }
        }
        static constexpr std::array<Vec2Int, 8> Offsets{Vec2Int{0, 1}, {0, -1}, {-1, 0},  {1, 0},
                                                        {-1, 1},       {1, 1},  {-1, -1}, {1, -1}};
        // Adds a ring of border around the existing cells, gaps inside the board included. A lone
        // cell at (0, 0) ends with nine border tiles, from (-1, -1) to (1, 1). Neighbours in the
        // set were painted above; an outside neighbour shared by two cells is just painted twice
        // with the same tile.
        for (const Vec2Int cell : cells) {
            for (const Vec2Int offset : Offsets) {
                if (!cells.count(cell + offset)) border->SetTile(Cell(cell + offset), _tileBorder);
            }
        }
    }

    auto externalParent = _externalMechanicsContainer ? _externalMechanicsContainer : GetGameObject();
    for (const auto& external : _services.Context->ExternalMechanics()) {
        auto mechanic = std::dynamic_pointer_cast<ICellMechanic>(external);
        // External mechanics that are not cell mechanics, or are not marked Visible, get no view.
        if (!mechanic || !mechanic->HasProperty(CellMechanicProperty::Visible)) continue;
        auto view = _services.MechanicViewFactory->Create(mechanic, externalParent);
        if (!view) continue;
        // A mechanic without a board position leaves its view where the factory put it.
        if (auto position = ExternalPosition(*external))
            view->ViewComponent().GetTransform()->SetPosition(GetWorldCellCenter(*position));
        _externalViews.push_back(std::move(view));
    }

    if (auto target = _layoutTarget.lock()) {
        // The position one past the last cell marks the board's far corner. With cells one unit
        // wide, a 9x7 board spans 9 by 7.
        const Vec3 span = GetWorldPosition(size) - GetWorldPosition({0, 0});
        target->SetSize({span.x, span.y});
        target->SetBounds(board->LocalBounds());
        target->SetPadding(_boundsPadding);
    }

    if (Engine::Scene::IsAlive(_services.CameraGameplay)) {
        if (auto background = _services.CameraGameplay->GetComponent<BackgroundView>()) {
            // Without level data the background is kind number 0.
            const auto level = _services.Context->GetLevelData();
            background->SetBackground(static_cast<BackgroundType>(level ? level->BackgroundType : 0));
        }
    }
}

// The range test comes before Index, because a position off the board could otherwise read another
// cell's slot or run past the list. On a board 9 wide, x = 9 already gives null.
std::shared_ptr<BoardCellView> QuillonBoardView::GetCellView(Vec2Int position) const {
    if (!_built || position.x < 0 || position.y < 0 || position.x >= _size.x || position.y >= _size.y)
        return nullptr;
    return _cellViews[Index(position)];
}

// Compares addresses in the cell models rather than in the views, so it also finds a mechanic that
// is painted as a tile and has no view of its own.
std::shared_ptr<BoardCellView> QuillonBoardView::GetCellViewWithMechanic(
    const ICellMechanic& mechanic) const {
    for (const auto& cellView : _cellViews) {
        if (!cellView || !cellView->Model()) continue;
        for (const auto& held : cellView->Model()->Mechanics()) {
            if (held.get() == &mechanic) return cellView;
        }
    }
    return nullptr;
}

// viewType may name the component behind the view or the view's own class. Both tests compare the
// exact runtime type, so asking for a base class finds nothing. The position is taken from the
// mechanic, not from where the view's object stands.
MechanicViewPtr QuillonBoardView::GetExternalView(std::type_index viewType, Vec2Int position) const {
    for (const auto& view : _externalViews) {
        if (std::type_index(typeid(view->ViewComponent())) != viewType &&
            std::type_index(typeid(*view)) != viewType)
            continue;
        const auto external =
            std::dynamic_pointer_cast<Game::Interface::Quillon::IExternalBoardMechanic>(view->GetMechanic());
        if (!external) continue;
        const auto at = ExternalPosition(*external);
        if (at && *at == position) return view;
    }
    return nullptr;
}

// The first layer with the id wins. A miss is logged and gives null, so callers have to test the
// result, and code that can do without a layer should avoid asking for it needlessly.
std::shared_ptr<Engine::Render::Tilemap> QuillonBoardView::GetTilemap(TilemapLayersID id) const {
    for (const auto& layer : _tilemapLayers) {
        if (layer && layer->LayerID() == id) return layer->Tilemap();
    }
    Engine::Log::Error(fmt::format("Tilemap layer '{0}' not found!", ToString(id)));
    return nullptr;
}

// Without a Board layer this and the two conversions below return default values instead of
// failing.
Engine::Scene::Vec2Int QuillonBoardView::GetCellPosition(Vec3 world) const {
    auto board = BoardTilemap();
    return board ? board->WorldToCell(world).XY() : Vec2Int{};
}

Engine::Scene::Vec3 QuillonBoardView::GetWorldPosition(Vec2Int position) const {
    auto board = BoardTilemap();
    return board ? board->CellToWorld(Cell(position)) : Vec3{};
}

Engine::Scene::Vec3 QuillonBoardView::GetWorldCellCenter(Vec2Int position) const {
    auto board = BoardTilemap();
    return board ? board->GetCellCenterWorld(Cell(position)) : Vec3{};
}

// Goes through viewport space, which both cameras share: a point in the middle of the gameplay
// view lands in the middle of the UI view. If either camera is missing, the world point comes back
// unchanged.
Engine::Scene::Vec3 QuillonBoardView::GetUIPoint(Vec3 world) const {
    if (!_services.CameraGameplay || !_services.CameraUI) return world;
    return _services.CameraUI->ViewportToWorldPoint(_services.CameraGameplay->WorldToViewportPoint(world));
}

// Counts the highlight stored in the cell models, not the tiles that HighlightCell paints.
int QuillonBoardView::GetHighlightPlayerCellsCount() const {
    int count = 0;
    for (const auto& cellView : _cellViews) {
        if (cellView && cellView->Model() && cellView->Model()->HighlightType() == HighlightType::Player)
            ++count;
    }
    return count;
}

// The TileMechanic property decides the route: such a mechanic is painted on a layer and joins no
// cell's view list, while others get a view from the factory. The result is null for a null
// mechanic, for a tile that spawns no view and when the factory makes none.
MechanicViewPtr QuillonBoardView::AddNormalMechanic(Vec2Int position, const MechanicPtr& mechanic) {
    if (!mechanic) return nullptr;
    // The tile data is held by a temporary that lives until the call returns, so AddMechanicTile
    // must not keep the reference.
    if (mechanic->HasProperty(CellMechanicProperty::TileMechanic))
        return AddMechanicTile(mechanic, position, *RequireTileData(*mechanic));
    // The player's own cell is marked on the model before its view is added.
    if (std::dynamic_pointer_cast<PlayerMechanic>(mechanic)) {
        if (auto model = _services.Context->Grid()->Item(position))
            model->SetHighlight(HighlightType::Player);
    }
    return AddCellMechanicView(position, mechanic);
}

MechanicViewPtr QuillonBoardView::AddCellMechanicView(Vec2Int position, const MechanicPtr& mechanic) {
    auto view = _services.MechanicViewFactory->Create(mechanic, nullptr);
    // The overload ignores a null view, so a factory that makes none needs no test here.
    AddCellMechanicView(position, view);
    return view;
}

void QuillonBoardView::AddCellMechanicView(Vec2Int position, const MechanicViewPtr& view) {
    if (!view) return;
    // Following the mechanic does not depend on the cell: it starts even when the position has no
    // cell view.
    if (auto moving = std::dynamic_pointer_cast<IMovingMechanic>(view->GetMechanic())) Subscribe(moving);
    if (auto cellView = GetCellView(position)) cellView->AddMechanicView(view);
    // The view only names its shadow type; the shadow itself is a tile on the Shadow layer, and a
    // type without a tile gets none.
    if (auto caster = FindViewAbility<IMechanicShadowCaster>(*view)) {
        if (auto tile = _services.MechanicViewFactory->GetShadowTile(caster->ShadowType()))
            AddShadow(position, tile);
    }
}

MechanicViewPtr QuillonBoardView::AddMechanicTile(const MechanicPtr& mechanic, Vec2Int position,
                                                  const IMechanicTileData& data) {
    auto layer = GetTilemap(data.Layer());
    auto tile = data.GetTile(*mechanic);
    auto shadowTile = _services.MechanicViewFactory->GetShadowTile(data.ShadowType());
    // Looked up only when there is a shadow to paint, since GetTilemap logs an error for a missing
    // layer.
    auto shadow = shadowTile ? GetTilemap(TilemapLayersID::Shadow) : nullptr;
    // A filler covers the cell with four sub-cells and has no view to return.
    if (data.UseFiller()) {
        for (const auto& cell : SubCells(position)) {
            if (layer) layer->SetTile(cell, tile);
            if (shadow) shadow->SetTile(cell, shadowTile);
        }
        return nullptr;
    }
    if (shadow) shadow->SetTile(Cell(position), shadowTile);
    if (!layer) return nullptr;
    layer->SetTile(Cell(position), tile);
    // The object belongs to the painted tile, so it can be asked for only after SetTile. A view
    // found on it receives its mechanic here, because the factory did not create it.
    auto spawned = layer->GetInstantiatedObject(Cell(position));
    auto view = spawned ? FindMechanicView(*spawned) : nullptr;
    if (view) view->SetMechanic(mechanic);
    return view;
}

// Throws instead of returning null, so callers can use the result without a test.
std::shared_ptr<IMechanicTileData> QuillonBoardView::RequireTileData(const ICellMechanic& mechanic) const {
    auto data = _services.MechanicViewFactory->GetTileData(mechanic);
    if (!data)
        throw std::invalid_argument(fmt::format(
            "No tile data for the tile mechanic {} in the mechanic view factory", typeid(mechanic).name()));
    return data;
}

void QuillonBoardView::RemoveMechanicView(Vec2Int position, const MechanicPtr& mechanic) {
    if (!mechanic) return;
    // Done before the routes split, so tile mechanics and those with views both stop being
    // followed.
    if (auto moving = std::dynamic_pointer_cast<IMovingMechanic>(mechanic)) Unsubscribe(moving.get());
    if (mechanic->HasProperty(CellMechanicProperty::TileMechanic)) {
        const auto data = RequireTileData(*mechanic);
        auto layer = GetTilemap(data->Layer());
        if (layer) {
            if (data->UseFiller()) {
                for (const auto& cell : SubCells(position)) layer->SetTile(cell, nullptr);
            } else {
                // The spawned view lets go of its mechanic first; once the tile is cleared, its
                // object can no longer be looked up.
                if (auto spawned = layer->GetInstantiatedObject(Cell(position))) {
                    if (auto view = FindMechanicView(*spawned)) view->SetMechanic(nullptr);
                }
                layer->SetTile(Cell(position), nullptr);
            }
        }
        // Shadows follow the pattern of the tile they belong to, so they are cleared the same way:
        // four sub-cells for a filler, one cell otherwise.
        if (data->ShadowType() != ShadowType::None) {
            if (auto shadow = GetTilemap(TilemapLayersID::Shadow)) {
                if (data->UseFiller()) {
                    for (const auto& cell : SubCells(position)) shadow->SetTile(cell, nullptr);
                } else {
                    shadow->SetTile(Cell(position), nullptr);
                }
            }
        }
        return;
    }
    auto cellView = GetCellView(position);
    // A position off the board and a cell that does not hold the view end alike, in a logged error
    // and no exception.
    if (!cellView || !cellView->TryRemoveMechanicView(*mechanic))
        Engine::Log::Error(fmt::format("Unable to remove mechanic {0} view from cell at {1}",
                                       mechanic->ToString(),
                                       fmt::format("({}, {})", position.x, position.y)));
}

// Changes only which cell lists the view. The move subscription is keyed by mechanic, not by cell,
// so it carries on. If the target is off the board, the view ends up in no cell's list.
void QuillonBoardView::TransferMechanicView(const MechanicViewPtr& view, Vec2Int from, Vec2Int to) {
    if (auto old = GetCellView(from)) old->RemoveMechanicView(view);
    if (auto next = GetCellView(to)) next->TransferMechanicView(view);
}

void QuillonBoardView::HighlightCell(Vec2Int position, HighlightType type) {
    auto layer = GetTilemap(TilemapLayersID::Highlight);
    if (!layer) return;
    // A null tile empties the cell, which is what happens when no config is bound.
    layer->SetTile(Cell(position), _services.Config ? _services.Config->GetHighlightTile(type) : nullptr);
}

// Each cell picks the views concerned, and the ability lookup passes over those that do not
// listen. DeactivateStopBotView walks the cells in the same way.
void QuillonBoardView::ActivateStopBotView() {
    for (const auto& cellView : _cellViews) {
        if (!cellView || !cellView->Model()) continue;
        for (const auto& view : cellView->GetStopBotAffectedView()) {
            if (auto listener = FindViewAbility<IStopBotListener>(*view)) listener->ActivateStopBot();
        }
    }
}

void QuillonBoardView::DeactivateStopBotView() {
    for (const auto& cellView : _cellViews) {
        if (!cellView || !cellView->Model()) continue;
        for (const auto& view : cellView->GetStopBotAffectedView()) {
            if (auto listener = FindViewAbility<IStopBotListener>(*view)) listener->DeactivateStopBot();
        }
    }
}

void QuillonBoardView::StartupViews() {
    // A copy of each cell's list: a start-up may change the board.
    for (const auto& cellView : _cellViews) {
        if (!cellView || !cellView->Model()) continue;
        const auto views = cellView->Views();
        for (const auto& view : views) {
            if (auto startup = FindViewAbility<IStartupMechanicView>(*view)) startup->Startup();
        }
    }
}

// Each effect type has one object that is moved and played again, so a second call moves the
// effect that may still be playing. Entries without a view are passed over, and a type with none
// left is only logged.
void QuillonBoardView::PlayEffect(Vec3 world, BoardEffectType type) {
    for (const auto& entry : _effects) {
        if (entry.Type != type || !entry.EffectView) continue;
        entry.EffectView->GetTransform()->SetPosition(world);
        entry.EffectView->Play();
        return;
    }
    Engine::Log::Error(fmt::format("Effect {0} not defined in {1}", ToString(type), "QuillonBoardView"));
}

void QuillonBoardView::AddShadow(Vec2Int position, const std::shared_ptr<Engine::Render::Tile>& tile) {
    if (auto shadow = GetTilemap(TilemapLayersID::Shadow)) shadow->SetTile(Cell(position), tile);
}

void QuillonBoardView::Subscribe(const std::shared_ptr<IMovingMechanic>& mechanic) {
    // A connection that ended with its mechanic leaves room for one now at the same address.
    auto& connection = _moveSubscriptions[mechanic.get()];
    // A mechanic added again while still connected keeps its one handler; a second would run
    // OnMechanicMove twice for each update.
    if (connection.Connected()) return;
    // The signal belongs to the mechanic, which can outlive this view, so the handler holds the
    // view weakly and also checks that its scene object is alive.
    std::weak_ptr<QuillonBoardView> weak = SharedFromThis<QuillonBoardView>();
    connection = mechanic->OnMoveUpdated().Connect([weak](IMovingMechanic& moved) {
        if (auto self = weak.lock(); self && Engine::Scene::IsAlive(self)) self->OnMechanicMove(moved);
    });
}

// Erasing a key that is not in the map does nothing, so a mechanic that was not followed may be
// passed.
void QuillonBoardView::Unsubscribe(const IMovingMechanic* mechanic) {
    _moveSubscriptions.erase(mechanic);
}

void QuillonBoardView::OnMechanicMove(IMovingMechanic& mechanic) {
    auto from = GetCellView(mechanic.Position());
    if (!from) return;
    auto view = from->GetMechanicView(mechanic);
    if (!view) return;
    auto to = GetCellView(mechanic.NextPosition());
    const Vec3 start = from->GetTransform()->Position();
    const Vec3 end = to ? to->GetTransform()->Position() : start;
    view->ViewComponent().GetTransform()->SetPosition(Vec3::Lerp(start, end, mechanic.MoveProgress()));
}

// Subscriptions go first, so no move reaches views that are being released. The loop takes the
// first key afresh each time, because erasing an entry invalidates its iterator.
void QuillonBoardView::OnDestroy() {
    while (!_moveSubscriptions.empty()) Unsubscribe(_moveSubscriptions.begin()->first);
    // The handles below point into the board's own tree: let the tree go with the board.
    _cellViews.clear();
    _externalViews.clear();
    _tilemapLayers.clear();
    _effects.clear();
    _container.reset();
    _externalMechanicsContainer.reset();
    _layoutTarget.reset();
    // Drops the shared context, factory, config and cameras too, so this component no longer keeps
    // them alive.
    _services = {};
}

}  // namespace Game::Quillon
