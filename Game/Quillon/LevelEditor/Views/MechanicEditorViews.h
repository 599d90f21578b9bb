#pragma once

#include <memory>

#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Quillon/LevelEditor/Configs/LevelEditorViewConfig.h"
#include "Game/Quillon/LevelEditor/Views/EditorMechanicView.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanic.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationMechanic.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"

namespace Game::Quillon::LevelEditor {

// A locked area: a background stretched over its rectangle and the ad icon at its centre.
class AdPlaceLockEditorMechanicView final : public EditorMechanicViewOf<AdPlaceLockMechanic>,
                                            public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetParts(std::shared_ptr<Engine::Render::SpriteRenderer> background,
                  std::shared_ptr<Engine::Render::SpriteRenderer> adIcon) {
        _background = std::move(background);
        _adIcon = std::move(adIcon);
    }
    const std::shared_ptr<Engine::Render::SpriteRenderer>& Background() const { return _background; }
    const std::shared_ptr<Engine::Render::SpriteRenderer>& AdIcon() const { return _adIcon; }
    // Follows the runtime area's size.
    void Refresh();

protected:
    void OnModelSet() override { Refresh(); }

private:
    std::shared_ptr<LevelEditorViewConfig> _config;
    std::shared_ptr<Engine::Render::SpriteRenderer> _background, _adIcon;
};

// A wall of one or more cells drawn as its kind's image.
class DecorationEditorMechanicView final : public EditorMechanicViewOf<DecorationMechanic>,
                                           public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetBackground(std::shared_ptr<Engine::Render::SpriteRenderer> background) {
        _background = std::move(background);
    }
    const std::shared_ptr<Engine::Render::SpriteRenderer>& Background() const { return _background; }
    // Centres the background on the covered cells and stretches it over them.
    void Refresh();
    void RefreshIcon(std::shared_ptr<Engine::Render::Sprite> icon);

protected:
    void OnModelSet() override;

private:
    std::shared_ptr<LevelEditorViewConfig> _config;
    std::shared_ptr<Engine::Render::SpriteRenderer> _background;
};

// The cleaner piece with its start direction: an arrow turned towards it, or a marker that
// it waits for input. A press with Shift (or Command) turns the start direction on.
class PlayerMechanicEditorView final : public EditorMechanicViewOf<PlayerMechanic>,
                                       public IEditorMechanicClickHandler {
public:
    void SetMarkers(std::shared_ptr<Engine::Scene::Transform> direction,
                    std::shared_ptr<Engine::Scene::GameObject> noMove) {
        _direction = std::move(direction);
        _noMove = std::move(noMove);
    }
    const std::shared_ptr<Engine::Scene::Transform>& DirectionMarker() const { return _direction; }
    const std::shared_ptr<Engine::Scene::GameObject>& NoMoveMarker() const { return _noMove; }
    void OnMechanicClick() override;
    void Refresh();

protected:
    void OnModelSet() override { Refresh(); }

private:
    std::shared_ptr<Engine::Scene::Transform> _direction;
    std::shared_ptr<Engine::Scene::GameObject> _noMove;
};

// A teleport in its group's look: the state container is set to the group's name.
class TeleportEditorMechanicView final : public EditorMechanicViewOf<TeleportMechanic> {
public:
    void SetStates(const std::shared_ptr<Core::UI::StateViewContainer>& states) { _states = states; }
    std::shared_ptr<Core::UI::StateViewContainer> States() const { return _states.lock(); }
    void Refresh();

protected:
    void OnModelSet() override { Refresh(); }

private:
    // A component of this view's own object: a strong handle would keep the object alive.
    std::weak_ptr<Core::UI::StateViewContainer> _states;
};

}  // namespace Game::Quillon::LevelEditor
