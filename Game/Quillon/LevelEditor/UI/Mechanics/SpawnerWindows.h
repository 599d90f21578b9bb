/*
 * Declares the spawner property windows: a template with the timing fields the kinds share, and a
 * final window for each kind. The template's BeforeShow drives the filling and ends in the virtual
 * FillOwn, which does nothing unless a kind overrides it. The windows hold their fields by shared
 * pointer and hand out const references to those pointers.
 */
#pragma once

#include <memory>
#include <string>

#include "Game/Quillon/LevelEditor/Mechanics/MechanicWindowModels.h"
#include "Game/Quillon/LevelEditor/UI/Mechanics/PropertyWindow.h"

namespace Game::Quillon::LevelEditor {

namespace El = Engine::UI::Elements;

// The spawn timing of a spawner, written as typed: "Spawn Delay", "Respawn Delay",
// "Spawn Limit" and "Respawn Lock". The kinds with a property of their own add it below.
template <class TModel>
class SpawnerMechanicWindowOf : public PropertyWindow<TModel> {
public:
    SpawnerMechanicWindowOf(std::shared_ptr<El::VisualElement> root, const std::string& title);
    const std::shared_ptr<El::IntegerField>& SpawnDelayField() const { return _spawnDelay; }
    const std::shared_ptr<El::IntegerField>& RespawnDelayField() const { return _respawnDelay; }
    const std::shared_ptr<El::IntegerField>& SpawnLimitField() const { return _spawnLimit; }
    const std::shared_ptr<El::Toggle>& RespawnLockField() const { return _respawnLock; }

protected:
    // A kind extends the filling through FillOwn and leaves this alone, so that the shared fields
    // are filled first.
    void BeforeShow() override;
    // The kind's own fields from the record.
    virtual void FillOwn() {}
    // Null without a model; the handlers then skip the write and BeforeShow leaves the fields as
    // they are.
    std::shared_ptr<ISpawnerMechanicData> Spawner() const {
        const auto model = this->TypedModel();
        return model ? model->SpawnerData() : nullptr;
    }

private:
    std::shared_ptr<El::IntegerField> _spawnDelay, _respawnDelay, _spawnLimit;
    std::shared_ptr<El::Toggle> _respawnLock;
};

// Has no property of its own, so FillOwn keeps its empty base version.
class SpawnerMechanicWindow final : public SpawnerMechanicWindowOf<SpawnerMechanicWindowModel> {
public:
    explicit SpawnerMechanicWindow(std::shared_ptr<El::VisualElement> root)
        : SpawnerMechanicWindowOf(std::move(root), "SpawnerMechanicWindow") {}
};

class HatchSpawnerWindow final : public SpawnerMechanicWindowOf<HatchSpawnerWindowModel> {
public:
    explicit HatchSpawnerWindow(std::shared_ptr<El::VisualElement> root);
    const std::shared_ptr<El::IntegerField>& LifeTimeField() const { return _lifeTime; }

protected:
    // Expects a record: BeforeShow calls it after Spawner() has given data.
    void FillOwn() override;

private:
    std::shared_ptr<El::IntegerField> _lifeTime;
};

// Its own property is a float, hence a FloatField where the other kinds use integer fields.
class CompetitorSpawnerWindow final : public SpawnerMechanicWindowOf<CompetitorSpawnerWindowModel> {
public:
    explicit CompetitorSpawnerWindow(std::shared_ptr<El::VisualElement> root);
    const std::shared_ptr<El::FloatField>& SpeedRatioField() const { return _speedRatio; }

protected:
    void FillOwn() override;

private:
    std::shared_ptr<El::FloatField> _speedRatio;
};

// The cherry spawner counts its cherries instead of a spawn limit.
class CherrySpawnerWindow final : public SpawnerMechanicWindowOf<CherrySpawnerWindowModel> {
public:
    explicit CherrySpawnerWindow(std::shared_ptr<El::VisualElement> root);
    const std::shared_ptr<El::IntegerField>& PreInstalledField() const { return _preInstalled; }
    const std::shared_ptr<El::IntegerField>& MaxCountField() const { return _maxCount; }

protected:
    // Besides filling the two counts, it hides the shared spawn limit field.
    void FillOwn() override;

private:
    std::shared_ptr<El::IntegerField> _preInstalled, _maxCount;
};

}  // namespace Game::Quillon::LevelEditor
