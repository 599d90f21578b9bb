#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "Engine/Container/IInjectable.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Tilemap.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Math.h"
#include "Game/Interface/Quillon/HighlightType.h"
#include "Game/Interface/Quillon/ICellMechanic.h"
#include "Game/Interface/Quillon/IMovingMechanic.h"
#include "Game/Quillon/Manager/ILevelBoardView.h"
#include "Game/Quillon/View/Board/BoardCellView.h"
#include "Game/Quillon/View/Board/BoardEffectType.h"
#include "Game/Quillon/View/Board/BoardEffectView.h"
#include "Game/Quillon/View/Board/TilemapLayer.h"
#include "Game/Quillon/View/Board/TilemapLayersID.h"
#include "Game/Quillon/View/Mechanics/IMechanicView.h"
#include "Game/Quillon/View/WorldLayout/LayoutPadding.h"

namespace Game::Quillon {

class BoardTapLayer;
class BoardViewConfig;
class IMechanicTileData;
class IMechanicViewFactory;
class QuillonGameContext;
class WorldLayoutTarget;

// Draws one level's board: its tile layers, one cell view per position of the board
// rectangle (holes included) with the mechanic views standing on it, the external
// mechanics' views and the named board effects. Built once per level by CreateBoard; the
// board rules and controllers change it only through the operations below. Main thread
// only.
class QuillonBoardView final : public Engine::Scene::Component,
                               public Engine::Container::IInjectable,
                               public ILevelBoardView {
public:
    using Vec2Int = Engine::Scene::Vec2Int;
    using Vec3 = Engine::Scene::Vec3;
    using MechanicPtr = std::shared_ptr<Game::Interface::Quillon::ICellMechanic>;

    struct EffectEntry {
        BoardEffectType Type = BoardEffectType::HammerSwing;
        std::shared_ptr<BoardEffectView> EffectView;
    };

    struct Services {
        std::shared_ptr<QuillonGameContext> Context;
        std::shared_ptr<IMechanicViewFactory> MechanicViewFactory;
        std::shared_ptr<Engine::Render::Camera> CameraGameplay;
        std::shared_ptr<Engine::Render::Camera> CameraUI;
        std::shared_ptr<BoardViewConfig> Config;
    };

    // Context, MechanicViewFactory, BoardViewConfig, and the cameras "CameraGameplay" and
    // "CameraUI" (optional).
    void Inject(Engine::Container::Injector& injector) override;
    void SetServices(Services services) { _services = std::move(services); }

    // ---- template fields ----
    void SetBoundsPadding(LayoutPadding padding) { _boundsPadding = padding; }
    // The cell template's address in the template registry.
    void SetCellTemplate(std::string address) { _cellTemplate = std::move(address); }
    void SetTilemapLayers(std::vector<std::shared_ptr<TilemapLayer>> layers) {
        _tilemapLayers = std::move(layers);
    }
    void SetCellTile(std::shared_ptr<Engine::Render::Tile> tile) { _cellTile = std::move(tile); }
    void SetTileBorder(std::shared_ptr<Engine::Render::Tile> tile) { _tileBorder = std::move(tile); }
    void SetContainer(std::shared_ptr<Engine::Scene::GameObject> container) {
        _container = std::move(container);
    }
    void SetLayoutTarget(const std::shared_ptr<WorldLayoutTarget>& target) { _layoutTarget = target; }
    void SetExternalMechanicsContainer(std::shared_ptr<Engine::Scene::GameObject> container) {
        _externalMechanicsContainer = std::move(container);
    }
    void SetBoardTapLayer(const std::shared_ptr<Game::Quillon::BoardTapLayer>& layer) {
        _boardTapLayer = layer;
    }
    std::shared_ptr<Game::Quillon::BoardTapLayer> BoardTapLayer() const { return _boardTapLayer.lock(); }
    void SetEffects(std::vector<EffectEntry> effects) { _effects = std::move(effects); }

    // ---- building and queries ----
    // Builds the whole board. Throws std::invalid_argument for a size outside 0 to the
    // grid's limit or a tile mechanic without tile data, and std::runtime_error for a
    // template without a Board layer.
    void CreateBoard(Vec2Int size);
    bool IsBuilt() const { return _built; }
    Vec2Int Size() const { return _size; }
    std::shared_ptr<BoardCellView> GetCellView(Vec2Int position) const;
    std::shared_ptr<BoardCellView> GetCellViewWithMechanic(
        const Game::Interface::Quillon::ICellMechanic& mechanic) const;
    // The first view of an external mechanic of that view type standing at the position.
    MechanicViewPtr GetExternalView(std::type_index viewType, Vec2Int position) const;
    const std::vector<MechanicViewPtr>& ExternalViews() const { return _externalViews; }
    // Logs "Tilemap layer '{0}' not found!" and gives null when the template has no such layer.
    std::shared_ptr<Engine::Render::Tilemap> GetTilemap(TilemapLayersID id) const;
    std::shared_ptr<Engine::Render::Tilemap> BoardTilemap() const {
        return GetTilemap(TilemapLayersID::Board);
    }
    Vec2Int GetCellPosition(Vec3 world) const;
    // The cell's origin corner.
    Vec3 GetWorldPosition(Vec2Int position) const;
    Vec3 GetWorldCellCenter(Vec2Int position) const;
    // The gameplay camera's viewport point of the position, as a world point of the UI camera.
    Vec3 GetUIPoint(Vec3 world) const;
    // Cells whose model is cleaned (highlight Player); 0 before the board is built.
    int GetHighlightPlayerCellsCount() const;

    // ---- changes ----
    MechanicViewPtr AddNormalMechanic(Vec2Int position, const MechanicPtr& mechanic);
    MechanicViewPtr AddCellMechanicView(Vec2Int position, const MechanicPtr& mechanic);
    void AddCellMechanicView(Vec2Int position, const MechanicViewPtr& view);
    void RemoveMechanicView(Vec2Int position, const MechanicPtr& mechanic);
    // The old cell forgets the view; the new one adopts it where it stands.
    void TransferMechanicView(const MechanicViewPtr& view, Vec2Int from, Vec2Int to);
    void HighlightCell(Vec2Int position, Game::Interface::Quillon::HighlightType type);
    void ActivateStopBotView() override;
    void DeactivateStopBotView() override;
    // Play starts: every start-up view on the board, in board order (x outer, y inner).
    void StartupViews() override;
    // Logs "Effect {0} not defined in QuillonBoardView" when the template has no such effect.
    void PlayEffect(Vec3 world, BoardEffectType type);
    void AddShadow(Vec2Int position, const std::shared_ptr<Engine::Render::Tile>& tile);

protected:
    void OnDestroy() override;

private:
    MechanicViewPtr AddMechanicTile(const MechanicPtr& mechanic, Vec2Int position,
                                    const IMechanicTileData& data);
    std::shared_ptr<IMechanicTileData> RequireTileData(
        const Game::Interface::Quillon::ICellMechanic& mechanic) const;
    void Subscribe(const std::shared_ptr<Game::Interface::Quillon::IMovingMechanic>& mechanic);
    void Unsubscribe(const Game::Interface::Quillon::IMovingMechanic* mechanic);
    void OnMechanicMove(Game::Interface::Quillon::IMovingMechanic& mechanic);
    std::size_t Index(Vec2Int position) const {
        return static_cast<std::size_t>(position.x) * static_cast<std::size_t>(_size.y) +
               static_cast<std::size_t>(position.y);
    }

    Services _services;
    LayoutPadding _boundsPadding;
    std::string _cellTemplate;
    std::vector<std::shared_ptr<TilemapLayer>> _tilemapLayers;
    std::shared_ptr<Engine::Render::Tile> _cellTile;
    std::shared_ptr<Engine::Render::Tile> _tileBorder;
    std::shared_ptr<Engine::Scene::GameObject> _container;
    // Weak: usually a component of the board's own object.
    std::weak_ptr<WorldLayoutTarget> _layoutTarget;
    std::shared_ptr<Engine::Scene::GameObject> _externalMechanicsContainer;
    // Weak: it may sit on the board's own object, which a strong handle would keep alive.
    std::weak_ptr<Game::Quillon::BoardTapLayer> _boardTapLayer;
    std::vector<EffectEntry> _effects;

    bool _built = false;
    Vec2Int _size{};
    // Width x height, x-major; holes included.
    std::vector<std::shared_ptr<BoardCellView>> _cellViews;
    std::vector<MechanicViewPtr> _externalViews;
    std::map<const Game::Interface::Quillon::IMovingMechanic*, Engine::Runtime::Connection>
        _moveSubscriptions;
};

}  // namespace Game::Quillon
