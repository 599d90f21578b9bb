#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Core/Json/JsonConverterPolymorphicList.h"
#include "Core/Json/JsonConverterVector2.h"
#include "Core/Json/JsonConverterVector2Int.h"
#include "Engine/Scene/Math.h"
#include "Game/Quillon/LevelEditor/Goals/LevelGoalEditor.h"
#include "Game/Quillon/LevelEditor/Mechanics/MechanicEditor.h"

namespace Game::Quillon::LevelEditor {

// The template of one kind of board object, by the object model's short class name.
struct ObjectViewConfig {
    std::string ObjectName;
    std::string Template;

    // The names the list may use: the editor's object models.
    static std::vector<std::string> GetObjectNames() { return {"EditorCellModel"}; }

    template <class V>
    void Describe(V& v) {
        v("ObjectName", ObjectName);
        v("Template", Template);
    }
};

// The editor board's look and limits: cell size, field and hand area, the views' templates,
// one mechanic editor per placeable kind and one goal editor per goal kind.
class LevelEditorViewConfig {
public:
    Engine::Scene::Vec2 CellSize{1.f, 1.f};
    Engine::Scene::Vec2Int MaxFieldSize{11, 11};
    Engine::Scene::Vec2Int HandOffset{17, 13};
    int MaxShapeSize = 4;
    std::vector<ObjectViewConfig> Objects;
    std::vector<std::shared_ptr<IMechanicEditor>> MechanicEditors;
    std::vector<std::shared_ptr<ILevelGoalEditor>> LevelGoalEditors;

    // The shipped asset's text, read through the closed registry. An editor whose class key
    // is unknown fails the whole read with a warning, so no kind goes missing unnoticed.
    static std::shared_ptr<LevelEditorViewConfig> Read(std::string_view text);

    // The first entry of exactly that name.
    bool TryFindView(std::string_view objectName, std::string& templateAddress) const;
    // The editor of exactly that runtime class; "Editor for {0} not found" (the full type
    // name) otherwise.
    const std::shared_ptr<IMechanicEditor>& GetMechanicEditor(const std::type_info& mechanicType) const;
    const std::shared_ptr<IMechanicEditor>& GetMechanicEditor(const IEditorMechanicModel& mechanic) const {
        return GetMechanicEditor(mechanic.MechanicType());
    }
    // The field frame: bottom left, top left, top right, bottom right, half a cell and 0.1
    // outside the outermost cell centres.
    std::array<Engine::Scene::Vec3, 4> GetSafeZoneWorldPositions() const;

    template <class V>
    void Describe(V& v) {
        v("CellSize", CellSize, Core::Json::JsonConverterVector2());
        v("MaxFieldSize", MaxFieldSize, Core::Json::JsonConverterVector2Int());
        v("HandOffset", HandOffset, Core::Json::JsonConverterVector2Int());
        v("MaxShapeSize", MaxShapeSize);
        v("Objects", Objects);
        v("MechanicEditors", MechanicEditors, Core::Json::JsonConverterPolymorphicList());
        v("LevelGoalEditors", LevelGoalEditors, Core::Json::JsonConverterPolymorphicList());
    }
};

}  // namespace Game::Quillon::LevelEditor
