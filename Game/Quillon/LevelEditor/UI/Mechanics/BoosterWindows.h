#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Quillon/LevelEditor/LevelModelEditor.h"
#include "Game/Quillon/LevelEditor/Mechanics/MechanicWindowModels.h"
#include "Game/Quillon/LevelEditor/UI/Mechanics/PropertyWindow.h"
#include "Game/Quillon/LevelEditor/Views/EditorViewManager.h"

namespace Game::Quillon::LevelEditor {

namespace El = Engine::UI::Elements;

// The settings every booster shares: "Fixed Position", where it respawns ("Random" or the
// cell of the field beside it, kept inside the field and shown by the board's selector),
// "Respawn Delay", "Respawn Limit" and "Infinite". The cell is stored as soon as it is
// entered; whether the booster keeps a respawn cell at all ("Random") only when the window
// hides. The kinds add their strength below.
template <class TModel>
class BoosterMechanicWindowOf : public PropertyWindow<TModel> {
public:
    BoosterMechanicWindowOf(std::shared_ptr<El::VisualElement> root, const std::string& title);
    void Inject(Engine::Container::Injector& injector) override;

    const std::shared_ptr<El::Toggle>& FixedPositionField() const { return _fixed; }
    const std::shared_ptr<El::Toggle>& RandomField() const { return _random; }
    const std::shared_ptr<El::Vector2IntField>& SpawnPositionField() const { return _position; }
    const std::shared_ptr<El::IntegerField>& RespawnDelayField() const { return _respawnDelay; }
    const std::shared_ptr<El::IntegerField>& RespawnLimitField() const { return _respawnLimit; }
    const std::shared_ptr<El::Toggle>& InfiniteField() const { return _infinite; }

protected:
    void BeforeShow() override;
    void BeforeHide() override;
    virtual void FillOwn() {}
    // A body child below the shared settings, for the kind's own fields.
    El::VisualElement& AddOwnContent();

private:
    std::shared_ptr<IBoosterMechanicData> Booster() const {
        const auto model = this->TypedModel();
        return model ? model->BoosterData() : nullptr;
    }
    void UpdateView();
    void Highlight(Engine::Scene::Vec2Int cell);

    std::shared_ptr<LevelModelEditor> _modelEditor;
    std::shared_ptr<EditorViewManager> _viewManager;
    std::shared_ptr<El::Toggle> _fixed, _random, _infinite;
    std::shared_ptr<El::Vector2IntField> _position;
    std::shared_ptr<El::IntegerField> _respawnDelay, _respawnLimit;
    bool _limited = false;
};

class SpeedUpMechanicWindow final : public BoosterMechanicWindowOf<SpeedUpMechanicWindowModel> {
public:
    explicit SpeedUpMechanicWindow(std::shared_ptr<El::VisualElement> root);
    const std::shared_ptr<El::IntegerField>& CellCountField() const { return _cellCount; }
    const std::shared_ptr<El::IntegerField>& PercentField() const { return _percent; }

protected:
    void FillOwn() override;

private:
    std::shared_ptr<El::IntegerField> _cellCount, _percent;
};

class PaintBucketMechanicWindow final : public BoosterMechanicWindowOf<PaintBucketMechanicWindowModel> {
public:
    explicit PaintBucketMechanicWindow(std::shared_ptr<El::VisualElement> root);
    const std::shared_ptr<El::IntegerField>& RadiusField() const { return _radius; }

protected:
    void FillOwn() override;

private:
    std::shared_ptr<El::IntegerField> _radius;
};

class StopBlockersWindow final : public BoosterMechanicWindowOf<StopBlockersWindowModel> {
public:
    explicit StopBlockersWindow(std::shared_ptr<El::VisualElement> root);
    const std::shared_ptr<El::IntegerField>& DurationField() const { return _duration; }

protected:
    void FillOwn() override;

private:
    std::shared_ptr<El::IntegerField> _duration;
};

class StopBotMechanicWindow final : public BoosterMechanicWindowOf<StopBotMechanicWindowModel> {
public:
    explicit StopBotMechanicWindow(std::shared_ptr<El::VisualElement> root);
    const std::shared_ptr<El::IntegerField>& DurationField() const { return _duration; }

protected:
    void FillOwn() override;

private:
    std::shared_ptr<El::IntegerField> _duration;
};

// The field slower's own small window: "Duration" and "Cooldown" only.
class AdFieldSlowerMechanicWindow final : public PropertyWindow<AdFieldSlowerMechanicWindowModel> {
public:
    explicit AdFieldSlowerMechanicWindow(std::shared_ptr<El::VisualElement> root);
    const std::shared_ptr<El::IntegerField>& DurationField() const { return _duration; }
    const std::shared_ptr<El::IntegerField>& CooldownField() const { return _cooldown; }

protected:
    void BeforeShow() override;

private:
    std::shared_ptr<El::IntegerField> _duration, _cooldown;
};

}  // namespace Game::Quillon::LevelEditor
