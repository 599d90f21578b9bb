/*
 * Turns a board mechanic into a bound view by looking up its exact runtime class in a list of
 * templates, copying the template and handing the copy the mechanic. Create runs RequireTemplate,
 * Instantiate and Bind in that order, and a copy that turns out to have no usable view is
 * destroyed before the exception leaves. Tile data and shadow tiles come from similar first-match
 * searches, which answer null where Create throws.
 */
#include "Game/Quillon/View/Mechanics/MechanicViewFactory.h"

#include <fmt/format.h>

#include "Core/Json/JsonTypeName.h"
#include "Engine/Scene/TemplateRegistry.h"

namespace Game::Quillon {

using Engine::Scene::Component;
using Engine::Scene::GameObject;
using Game::Interface::Quillon::ICellMechanic;

namespace {

std::string NameOf(const std::type_info& type) {
    return Core::Json::JsonTypeName::Of(type);
}

}  // namespace

const MechanicViewFactory::Template* MechanicViewFactory::GetTemplate(std::type_index type) const {
    for (const Template& entry : _templates)
        if (entry.MechanicType == type) return &entry;
    return nullptr;
}

// typeid on the reference yields the mechanic's dynamic class, so tile data registered for a base
// class does not serve a derived one.
std::shared_ptr<IMechanicTileData> MechanicViewFactory::GetTileData(const ICellMechanic& mechanic) const {
    const std::type_index type = typeid(mechanic);
    for (const auto& tile : _tiles)
        if (tile && tile->MechanicType() == type) return tile;
    return nullptr;
}

bool MechanicViewFactory::Draws(std::type_index type) const {
    if (GetTemplate(type)) return true;
    for (const auto& tile : _tiles)
        if (tile && tile->MechanicType() == type) return true;
    return false;
}

std::shared_ptr<Engine::Render::Tile> MechanicViewFactory::GetShadowTile(ShadowType type) const {
    // Answered before the search, so a preset registered under None is never returned.
    if (type == ShadowType::None) return nullptr;
    for (const ShadowPreset& preset : _shadowPresets)
        if (preset.Type == type) return preset.Tile;
    return nullptr;
}

MechanicViewFactory::Template MechanicViewFactory::Template::Of(std::type_index mechanicType,
                                                                std::string address) {
    Template entry;
    entry.MechanicType = mechanicType;
    entry.Address = std::move(address);
    // The captureless binder works for any view class because it goes through IMechanicView and
    // leaves the cast to the concrete mechanic to SetMechanic.
    entry.Bind = [](const std::shared_ptr<GameObject>& root,
                    const MechanicPtr& mechanic) -> std::shared_ptr<Component> {
        auto view = FindMechanicView(*root);
        if (!view) return nullptr;
        view->SetMechanic(mechanic);
        // Aliasing shared_ptr: it shares ownership with the view but points at its Component side,
        // since IMechanicView itself is not a Component.
        return {view, &view->ViewComponent()};
    };
    return entry;
}

MechanicViewPtr MechanicViewFactory::Create(const MechanicPtr& mechanic,
                                            const std::shared_ptr<GameObject>& parent) {
    const Template& entry = RequireTemplate(mechanic);
    auto root = Instantiate(entry, parent);
    auto component = Bind(entry, root, mechanic);
    // A cross-cast from Component to IMechanicView. It gives null when a template made with For
    // names a TView that does not implement IMechanicView, even though binding succeeded.
    auto view = std::dynamic_pointer_cast<IMechanicView>(component);
    if (!view) {
        Engine::Scene::Destroy(root);
        throw std::invalid_argument(WrongViewMessage(*mechanic, typeid(IMechanicView)));
    }
    return view;
}

const MechanicViewFactory::Template& MechanicViewFactory::RequireTemplate(const MechanicPtr& mechanic) const {
    // Must come before the lookup, which dereferences the mechanic to read its class.
    if (!mechanic) throw std::invalid_argument("[MechanicViewFactory] No mechanic to make a view for");
    const Template* entry = GetTemplate(typeid(*mechanic));
    if (!entry)
        throw std::invalid_argument(fmt::format("[MechanicViewFactory] No view template is configured for {}",
                                                NameOf(typeid(*mechanic))));
    // The reference points into _templates, so adding a template may invalidate it; use it only
    // within the current call.
    return *entry;
}

std::shared_ptr<GameObject> MechanicViewFactory::Instantiate(const Template& entry,
                                                             const std::shared_ptr<GameObject>& parent) {
    return Engine::Scene::TemplateRegistry::Instance().Instantiate(entry.Address, parent);
}

std::shared_ptr<Component> MechanicViewFactory::Bind(const Template& entry,
                                                     const std::shared_ptr<GameObject>& root,
                                                     const MechanicPtr& mechanic) const {
    // An entry without a Bind function is treated like a copy without a view: the copy is
    // destroyed and the error names the address.
    auto view = entry.Bind ? entry.Bind(root, mechanic) : nullptr;
    if (!view) {
        Engine::Scene::Destroy(root);
        throw std::invalid_argument(
            fmt::format("[MechanicViewFactory] The view template \"{}\" of {} holds no view", entry.Address,
                        NameOf(typeid(*mechanic))));
    }
    return view;
}

std::string MechanicViewFactory::WrongViewMessage(const ICellMechanic& mechanic, const std::type_info& view) {
    return fmt::format("[MechanicViewFactory] The view template of {} is no {}", NameOf(typeid(mechanic)),
                       NameOf(view));
}

}  // namespace Game::Quillon
