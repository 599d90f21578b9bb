#pragma once

#include <memory>

#include "Game/Quillon/LevelEditor/LevelModelEditor.h"
#include "Game/Quillon/LevelEditor/Mechanics/MechanicWindowModels.h"
#include "Game/Quillon/LevelEditor/UI/Mechanics/PropertyWindow.h"
#include "Game/Quillon/LevelEditor/Views/EditorViewManager.h"
#include "Game/Quillon/LevelEditor/Views/MechanicEditorViews.h"
#include "Game/Quillon/View/Mechanics/DecorationRenderingConfig.h"

namespace Game::Quillon::LevelEditor {

namespace El = Engine::UI::Elements;

// "Durability" of a box or a carpet, written as typed.
template <class TModel>
class DurabilityWindow : public PropertyWindow<TModel> {
public:
    DurabilityWindow(std::shared_ptr<El::VisualElement> root, const std::string& title);
    const std::shared_ptr<El::IntegerField>& DurabilityField() const { return _durability; }

protected:
    void BeforeShow() override;

private:
    std::shared_ptr<El::IntegerField> _durability;
};

class BoxMechanicWindow final : public DurabilityWindow<BoxMechanicWindowModel> {
public:
    explicit BoxMechanicWindow(std::shared_ptr<El::VisualElement> root)
        : DurabilityWindow(std::move(root), "BoxMechanic") {}
};

class CarpetMechanicWindow final : public DurabilityWindow<CarpetMechanicWindowModel> {
public:
    explicit CarpetMechanicWindow(std::shared_ptr<El::VisualElement> root)
        : DurabilityWindow(std::move(root), "CarpetMechanic") {}
};

// "Position:" and "Size:" of a mechanic covering a rectangle of cells, both kept inside
// the field. A move or size the level refuses, or one for a record no longer in the level,
// changes nothing and the field shows the record again.
template <class TModel, class TView>
class SizedMechanicWindow : public PropertyWindow<TModel> {
public:
    SizedMechanicWindow(std::shared_ptr<El::VisualElement> root, const std::string& title);
    void Inject(Engine::Container::Injector& injector) override;
    const std::shared_ptr<El::Vector2IntField>& PositionField() const { return _position; }
    const std::shared_ptr<El::Vector2IntField>& SizeField() const { return _size; }

protected:
    void BeforeShow() override;
    El::VisualElement& Content() const { return *_content; }
    std::shared_ptr<LevelModelEditor> _modelEditor;
    std::shared_ptr<EditorViewManager> _viewManager;

private:
    void ChangePosition(Engine::Scene::Vec2Int position);
    void ChangeSize(Engine::Scene::Vec2Int size);

    std::shared_ptr<El::VisualElement> _content;
    std::shared_ptr<El::Vector2IntField> _position, _size;
    bool _limited = false;
};

class AdPlaceLockMechanicWindow final
    : public SizedMechanicWindow<AdPlaceLockMechanicWindowModel, AdPlaceLockEditorMechanicView> {
public:
    explicit AdPlaceLockMechanicWindow(std::shared_ptr<El::VisualElement> root);
};

// Position, size and, from the decoration images, the wall's kind: the chosen image's place
// in the list is the stored type.
class DecorationMechanicWindow final
    : public SizedMechanicWindow<DecorationMechanicWindowModel, DecorationEditorMechanicView> {
public:
    explicit DecorationMechanicWindow(std::shared_ptr<El::VisualElement> root);
    void Inject(Engine::Container::Injector& injector) override;
    const std::shared_ptr<El::ListView>& IconList() const { return _icons; }

protected:
    void BeforeShow() override;

private:
    void ChangeType(int index);

    std::shared_ptr<DecorationRenderingConfig> _rendering;
    std::shared_ptr<El::ListView> _icons;
    bool _filling = false;
};

// "Group:" of a teleport, shown on the board at once.
class TeleportMechanicWindow final : public PropertyWindow<TeleportMechanicWindowModel> {
public:
    explicit TeleportMechanicWindow(std::shared_ptr<El::VisualElement> root);
    void Inject(Engine::Container::Injector& injector) override;
    const std::shared_ptr<El::DropdownField>& GroupField() const { return _group; }

protected:
    void BeforeShow() override;

private:
    std::shared_ptr<EditorViewManager> _viewManager;
    std::shared_ptr<El::DropdownField> _group;
};

}  // namespace Game::Quillon::LevelEditor
