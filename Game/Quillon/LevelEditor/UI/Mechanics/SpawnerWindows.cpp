/*
 * Builds the property fields of the spawner windows and moves values both ways between them and
 * the model. An edit goes through a guarded handler straight into the spawner data or the kind's
 * record. Showing the window goes the other way: BeforeShow fills the shared fields and then lets
 * the kind fill its own through FillOwn. Filling uses SetValueWithoutNotify, so that it does not
 * come back as an edit.
 */
#include "Game/Quillon/LevelEditor/UI/Mechanics/SpawnerWindows.h"

#include "Core/UISolution/VisualElementExtension.h"

namespace Game::Quillon::LevelEditor {

namespace Ui = Core::UISolution::VisualElementExtension;

template <class TModel>
SpawnerMechanicWindowOf<TModel>::SpawnerMechanicWindowOf(std::shared_ptr<El::VisualElement> root,
                                                         const std::string& title)
    : PropertyWindow<TModel>(std::move(root), title) {
    auto content = Ui::AddEmpty(this->Body());
    // Spawner() is asked at each change and not once here, so an edit reaches the model the window
    // has at that moment and is dropped when there is none.
    _spawnDelay = Ui::Add(*content, "Spawn Delay", 0, this->Guarded([this](int value) {
        if (const auto data = Spawner()) data->SetSpawnDelay(value);
    }));
    _respawnDelay = Ui::Add(*content, "Respawn Delay", 0, this->Guarded([this](int value) {
        if (const auto data = Spawner()) data->SetRespawnDelay(value);
    }));
    _spawnLimit = Ui::Add(*content, "Spawn Limit", 0, this->Guarded([this](int value) {
        if (const auto data = Spawner()) data->SetSpawnLimit(value);
    }));
    // The value is read back after the write: if the toggle is cleared but GetRespawnLock still
    // gives true, it is ticked again, without calling this handler a second time.
    _respawnLock = Ui::Add(*content, "Respawn Lock", false, this->Guarded([this](bool value) {
        const auto data = Spawner();
        if (!data) return;
        data->SetRespawnLock(value);
        // A kind that always locks shows it so.
        _respawnLock->SetValueWithoutNotify(data->GetRespawnLock());
    }));
}

template <class TModel>
void SpawnerMechanicWindowOf<TModel>::BeforeShow() {
    const auto data = Spawner();
    if (!data) return;
    _spawnDelay->SetValueWithoutNotify(data->GetSpawnDelay());
    _respawnDelay->SetValueWithoutNotify(data->GetRespawnDelay());
    _spawnLimit->SetValueWithoutNotify(data->GetSpawnLimit());
    _respawnLock->SetValueWithoutNotify(data->GetRespawnLock());
    // Comes last and only with spawner data at hand; the kinds count on that when they read
    // Record().
    FillOwn();
}

// The template's members are defined in this source file, so each model class needs its
// instantiation here; a window over a further model would not link without one.
template class SpawnerMechanicWindowOf<SpawnerMechanicWindowModel>;
template class SpawnerMechanicWindowOf<HatchSpawnerWindowModel>;
template class SpawnerMechanicWindowOf<CompetitorSpawnerWindowModel>;
template class SpawnerMechanicWindowOf<CherrySpawnerWindowModel>;

HatchSpawnerWindow::HatchSpawnerWindow(std::shared_ptr<El::VisualElement> root)
    : SpawnerMechanicWindowOf(std::move(root), "HatchSpawnerWindow") {
    auto content = Ui::AddEmpty(Body());
    _lifeTime = Ui::Add(*content, "Life Time", 0, this->Guarded([this](int value) {
        if (const auto record = Record()) record->LifeTicks = value;
    }));
}

void HatchSpawnerWindow::FillOwn() {
    _lifeTime->SetValueWithoutNotify(Record()->LifeTicks);
}

CompetitorSpawnerWindow::CompetitorSpawnerWindow(std::shared_ptr<El::VisualElement> root)
    : SpawnerMechanicWindowOf(std::move(root), "CompetitorSpawnerWindow") {
    auto content = Ui::AddEmpty(Body());
    _speedRatio = Ui::Add(*content, "Speed Ratio", 0.f, this->Guarded([this](float value) {
        if (const auto record = Record()) record->SpeedRatio = value;
    }));
}

void CompetitorSpawnerWindow::FillOwn() {
    _speedRatio->SetValueWithoutNotify(Record()->SpeedRatio);
}

CherrySpawnerWindow::CherrySpawnerWindow(std::shared_ptr<El::VisualElement> root)
    : SpawnerMechanicWindowOf(std::move(root), "CherrySpawnerWindow") {
    auto content = Ui::AddEmpty(Body());
    _preInstalled = Ui::Add(*content, "Pre-installed", 0, this->Guarded([this](int value) {
        if (const auto record = Record()) record->PreInstalled = value;
    }));
    _maxCount = Ui::Add(*content, "Max Count On Board", 0, this->Guarded([this](int value) {
        if (const auto record = Record()) record->MaxCountOnBoard = value;
    }));
}

void CherrySpawnerWindow::FillOwn() {
    const auto record = Record();
    _preInstalled->SetValueWithoutNotify(record->PreInstalled);
    _maxCount->SetValueWithoutNotify(record->MaxCountOnBoard);
    // The base constructor makes this field for every kind, so it is hidden here, after BeforeShow
    // has filled it.
    Ui::SetVisible(*SpawnLimitField(), false);
}

}  // namespace Game::Quillon::LevelEditor
