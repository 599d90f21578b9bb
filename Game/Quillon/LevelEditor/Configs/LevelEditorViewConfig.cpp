/*
 * Reads the editor's view configuration from JSON and answers look-ups on it: a template by object
 * name, a mechanic's editor by runtime type and the field's world corners. Reading registers the
 * editor types, checks both polymorphic lists against that registry and only then deserializes the
 * same text. The look-ups scan their lists in order, so the first match wins.
 */
#include "Game/Quillon/LevelEditor/Configs/LevelEditorViewConfig.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Core/Events/TypeNames.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Log/Log.h"
#include "Game/Quillon/LevelEditor/Mechanics/MechanicEditors.h"

namespace Game::Quillon::LevelEditor {

namespace {

// The reader drops unknown keys without a word; a missing editor would only show when a
// level of that kind fails to load, so the asset is checked first.
template <class TBase>
void CheckKeys(const nlohmann::json& document, const char* list) {
    const auto found = document.find(list);
    // An absent list, or one that is not an array, passes here; only the entries of a real array
    // are checked.
    if (found == document.end() || !found->is_array()) return;
    for (const auto& entry : *found) {
        const auto type = entry.is_object() ? entry.find("__type") : entry.end();
        const std::string key = type != entry.end() && type->is_string() ? type->get<std::string>() : "";
        const auto* info = Core::Json::JsonPolymorphBuilder::GetClass(key);
        // A trial instance is created just for the cast, which also catches a registered class of
        // the wrong family, such as a goal editor listed among the mechanic editors.
        if (info == nullptr || !info->Create || !std::dynamic_pointer_cast<TBase>(info->Create())) {
            const std::string message =
                fmt::format("[LevelEditorViewConfig] Unknown class in {}: \"{}\"", list, key);
            Engine::Log::Warning(message);
            throw std::invalid_argument(message);
        }
    }
}

}  // namespace

std::shared_ptr<LevelEditorViewConfig> LevelEditorViewConfig::Read(std::string_view text) {
    // Must come first, as the checks below look the class keys up in the registry this fills.
    RegisterEditorTypes();
    const auto document = nlohmann::json::parse(text);
    CheckKeys<IMechanicEditor>(document, "MechanicEditors");
    CheckKeys<ILevelGoalEditor>(document, "LevelGoalEditors");
    return std::make_shared<LevelEditorViewConfig>(
        Core::Json::Json::Deserialize<LevelEditorViewConfig>(text));
}

bool LevelEditorViewConfig::TryFindView(std::string_view objectName, std::string& templateAddress) const {
    for (const auto& entry : Objects) {
        if (entry.ObjectName == objectName) {
            templateAddress = entry.Template;
            return true;
        }
    }
    // A miss empties the output, so a reused string cannot carry over an earlier template.
    templateAddress.clear();
    return false;
}

const std::shared_ptr<IMechanicEditor>& LevelEditorViewConfig::GetMechanicEditor(
    const std::type_info& mechanicType) const {
    for (const auto& editor : MechanicEditors) {
        // Null entries are skipped, and the types must be equal: an editor for a base class does
        // not serve a derived mechanic.
        if (editor && editor->MechanicType() == mechanicType) return editor;
    }
    throw std::runtime_error(fmt::format("Editor for {} not found", Core::Events::TypeName(mechanicType)));
}

std::array<Engine::Scene::Vec3, 4> LevelEditorViewConfig::GetSafeZoneWorldPositions() const {
    // Eleven cells of size 1 give -floor(5.5) = -5 to -5 + 11 - 1 = 5, and the 0.6 border puts the
    // frame at -5.6 and 5.6. An even count sits off centre: ten cells run from -5 to 4.
    const float minX = -std::floor(MaxFieldSize.x / 2.f), minY = -std::floor(MaxFieldSize.y / 2.f);
    const float maxX = minX + static_cast<float>(MaxFieldSize.x) - 1.f;
    const float maxY = minY + static_cast<float>(MaxFieldSize.y) - 1.f;
    const float bx = 0.1f + CellSize.x / 2.f, by = 0.1f + CellSize.y / 2.f;
    return {Engine::Scene::Vec3{minX * CellSize.x - bx, minY * CellSize.y - by, 0.f},
            Engine::Scene::Vec3{minX * CellSize.x - bx, maxY * CellSize.y + by, 0.f},
            Engine::Scene::Vec3{maxX * CellSize.x + bx, maxY * CellSize.y + by, 0.f},
            Engine::Scene::Vec3{maxX * CellSize.x + bx, minY * CellSize.y - by, 0.f}};
}

}  // namespace Game::Quillon::LevelEditor
