#pragma once

#include <memory>

#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Advert/AdvertType.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/JourneyMeta/View/CellViewType.h"

namespace Engine::Container {
class Container;
}
namespace Engine::Render {
class Camera;
}
namespace Engine::Scene {
class Transform;
}
namespace Game::Interface::Progression {
class IProgressionManager;
}

namespace Game::JourneyMeta::View {

class BoardTrackBase;
class CellView;
class ViewConfig;

// The journey map's column of numbered cells on their track pieces. The root is placed on
// screen; the field root under it holds the cells and scrolls during the walk.
class BoardView : public Engine::Scene::Component,
                  public Engine::Container::IInjectable,
                  public Core::Events::HandlesEvents<BoardView> {
public:
    static constexpr float Z_OFFSET = -0.5f;
    static constexpr const char* StartMapAnchor = "start_map_anchor";

    void Inject(Engine::Container::Injector& injector) override;
    static void DeclareHandlers(Core::Events::HandlerTable<BoardView>& table);

    // Builds the cells from `current` (from the level before it with new progress) up to
    // CellToInstantiate levels above `current`. A level whose kind has no cell leaves a gap.
    Engine::Tasks::Task<> GenerateBoard(int current, bool hasNew);
    Engine::Tasks::Task<> Initialize(int current, bool hasNew) { return GenerateBoard(current, hasNew); }

    // Null when the kind has no cell config or its template cannot be made.
    std::shared_ptr<CellView> InstantiateCellView(CellViewType type);
    std::shared_ptr<BoardTrackBase> InstantiateTrackView(int index, bool even, Engine::Scene::Vec3 position);
    Engine::Scene::Vec3 GetCellPosition(int index, int level) const;

    // Steps of the walk; each ends at once when a cell or track it needs is missing.
    Engine::Tasks::Task<> ScrollToNextCell(Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> ActivateNextCell(Engine::Tasks::CancellationToken token);

    void AdaptAnchors();
    // Every frame, after the walk's tweens: the pieces that reach under the HUD's bars are
    // not drawn (see BoardClip).
    void LateUpdate() override;
    void OnBannerShow(Core::Interface::Advert::AdvertType type);
    void DestroyPreviousBoard();

    const std::shared_ptr<CellView>& ActiveCellView() const { return _activeCellView; }
    const std::shared_ptr<CellView>& PreviousCellView() const { return _previousCellView; }
    const std::shared_ptr<BoardTrackBase>& ActiveTrackView() const { return _activeTrackView; }
    const std::shared_ptr<BoardTrackBase>& PreviousTrackView() const { return _previousTrackView; }

    std::shared_ptr<Engine::Scene::Transform> Root() const;
    std::shared_ptr<Engine::Scene::Transform> FieldRoot() const;
    void SetRoots(const std::shared_ptr<Engine::Scene::Transform>& root,
                  const std::shared_ptr<Engine::Scene::Transform>& fieldRoot) {
        _root = root;
        _fieldRoot = fieldRoot;
    }

private:
    CellViewType KindOf(int level);

    std::shared_ptr<Game::Interface::Progression::IProgressionManager> _progressionManager;
    std::shared_ptr<ViewConfig> _viewConfig;
    std::shared_ptr<Engine::Render::Camera> _camera;
    std::shared_ptr<Engine::Render::Camera> _cameraUI;
    std::weak_ptr<Engine::Container::Container> _instantiator;
    // Parts of the board's own tree, held weakly.
    std::weak_ptr<Engine::Scene::Transform> _root;
    std::weak_ptr<Engine::Scene::Transform> _fieldRoot;
    // The cells and tracks are children of the field root; they are held as the design
    // holds them, and read through IsAlive before use.
    std::shared_ptr<CellView> _activeCellView;
    std::shared_ptr<CellView> _previousCellView;
    std::shared_ptr<BoardTrackBase> _activeTrackView;
    std::shared_ptr<BoardTrackBase> _previousTrackView;
    bool _difficultyLogged = false;
};

}  // namespace Game::JourneyMeta::View
