/*
 * Draws the editor's mechanics from their models: a locked area, a wall, the player piece and a
 * teleport. Setting a model leads to Refresh, which reads the model again and adjusts whichever
 * parts have been supplied. Refresh does nothing without the data it needs, so parts and model
 * should be in place before it is expected to show anything.
 */
#include "Game/Quillon/LevelEditor/Views/MechanicEditorViews.h"

#include "Engine/Container/Injector.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Transform.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicData.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanicData.h"

namespace Game::Quillon::LevelEditor {

namespace {

using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

Vec2 SizeOf(Engine::Scene::Vec2Int size) {
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

}  // namespace

void AdPlaceLockEditorMechanicView::Inject(Engine::Container::Injector& injector) {
    _config = injector.Get<LevelEditorViewConfig>();
}

void AdPlaceLockEditorMechanicView::Refresh() {
    const auto area = MechanicModel();
    if (!area) return;
    const auto size = area->Size();
    // Without a config, as when the model is set before injection, a cell counts as 1 by 1.
    const Vec2 cell = _config ? _config->CellSize : Vec2{1.f, 1.f};
    // Measured from the middle of the first cell: an area of 3 by 2 unit cells gives (1, 0.5), a
    // single cell gives zero.
    const Vec3 centre{(size.x - 1) * 0.5f * cell.x, (size.y - 1) * 0.5f * cell.y, 0.f};
    if (_background) {
        _background->SetSize(SizeOf(size));
        // The veil's pivot is its middle: centred like the icon, it covers the locked cells.
        _background->GetTransform()->SetLocalPosition(centre);
    }
    if (_adIcon) _adIcon->GetTransform()->SetLocalPosition(centre);
}

void DecorationEditorMechanicView::Inject(Engine::Container::Injector& injector) {
    _config = injector.Get<LevelEditorViewConfig>();
}

void DecorationEditorMechanicView::OnModelSet() {
    Refresh();
    if (const auto wall = MechanicModel(); wall && _background) _background->SetSize(SizeOf(wall->Size()));
}

void DecorationEditorMechanicView::Refresh() {
    const auto wall = MechanicModel();
    if (!wall || !_background) return;
    const auto size = wall->Size();
    _background->GetTransform()->SetLocalPosition({size.x >= 2 ? 0.5f : 0.f, size.y >= 2 ? 0.5f : 0.f, 0.f});
    _background->SetSize(SizeOf(size));
}

void DecorationEditorMechanicView::RefreshIcon(std::shared_ptr<Engine::Render::Sprite> icon) {
    if (_background) _background->SetSprite(std::move(icon));
}

void PlayerMechanicEditorView::OnMechanicClick() {
    const auto& input = Engine::Input::Input::Instance();
    if (!input.ShiftHeld() && !input.CommandHeld()) return;
    const auto model = GetModel();
    const auto data = model ? model->GetMechanicData<PlayerMechanicData>() : nullptr;
    if (!data) return;
    // The turn is made in the mechanic's data and Refresh reads it back, so the marker cannot
    // differ from what the data holds.
    data->Rotate();
    Refresh();
}

void PlayerMechanicEditorView::Refresh() {
    using Game::Interface::Quillon::Direction;
    const auto model = GetModel();
    const auto data = model ? model->GetMechanicData<PlayerMechanicData>() : nullptr;
    if (!data) return;
    const Direction direction = data->InitialDirection;
    if (_noMove) _noMove->SetActive(direction == Direction::None);
    if (!_direction) return;
    _direction->GetGameObject()->SetActive(direction != Direction::None);
    float angle = 0.f;
    // Right, Down and Left are successive clockwise quarter turns from the 0 that other values
    // keep. None also keeps 0, unseen because the arrow is hidden by then.
    switch (direction) {
        case Direction::Right:
            angle = -90.f;
            break;
        case Direction::Down:
            angle = -180.f;
            break;
        case Direction::Left:
            angle = -270.f;
            break;
        default:
            break;
    }
    _direction->SetLocalEulerAngles({0.f, 0.f, angle});
}

void TeleportEditorMechanicView::Refresh() {
    const auto model = GetModel();
    const auto data = model ? model->GetMechanicData<TeleportMechanicData>() : nullptr;
    // Locked once into a local handle, which keeps the container alive until the end of the call.
    const auto states = States();
    if (!data || !states) return;
    static constexpr const char* Names[] = {"Group1", "Group2", "Group3"};
    const auto group = static_cast<int>(data->GroupType);
    // The enum's number is the index, so its order must match Names: 2 gives Group3, while -1 or 3
    // falls back to Group1.
    states->SetState(group >= 0 && group < 3 ? Names[group] : Names[0]);
}

}  // namespace Game::Quillon::LevelEditor
