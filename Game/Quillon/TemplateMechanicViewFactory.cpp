/*
 * Finds a mechanic's view template, tile data or shadow tile in tables filled beforehand. Create
 * makes an instance of the template under the parent and hands the mechanic to the view found in
 * it. A missing template or view throws, while missing tile data or a missing shadow tile gives
 * null.
 */
#include "Game/Quillon/TemplateMechanicViewFactory.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Engine/Scene/TemplateRegistry.h"

namespace Game::Quillon {

void TemplateMechanicViewFactory::AddTemplate(std::type_index mechanicType, std::string address) {
    _templates.emplace(mechanicType, std::move(address));
}

MechanicViewPtr TemplateMechanicViewFactory::Create(
    const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& mechanic,
    const std::shared_ptr<Engine::Scene::GameObject>& parent) {
    if (!mechanic) return nullptr;
    const auto& held = *mechanic;
    // typeid on the dereferenced object gives its runtime type, and the match is exact: a template
    // set for a base class does not serve a derived one.
    auto it = _templates.find(typeid(held));
    if (it == _templates.end())
        throw std::invalid_argument(
            fmt::format("MechanicViewFactory: no view template is configured for {}", typeid(held).name()));
    auto object = Engine::Scene::TemplateRegistry::Instance().Instantiate(it->second, parent);
    auto view = FindMechanicView(*object);
    if (!view)
        throw std::invalid_argument(
            fmt::format("MechanicViewFactory: the template '{}' of {} has no mechanic view", it->second,
                        typeid(held).name()));
    view->SetMechanic(mechanic);
    return view;
}

std::shared_ptr<IMechanicTileData> TemplateMechanicViewFactory::GetTileData(
    const Game::Interface::Quillon::ICellMechanic& mechanic) const {
    // Entries are tried in the order they were added, so the first match wins.
    for (const auto& data : _tiles) {
        if (data && data->MechanicType() == typeid(mechanic)) return data;
    }
    return nullptr;
}

std::shared_ptr<Engine::Render::Tile> TemplateMechanicViewFactory::GetShadowTile(ShadowType type) const {
    if (type == ShadowType::None) return nullptr;
    for (const auto& preset : _shadowPresets) {
        if (preset.Type == type) return preset.Tile;
    }
    return nullptr;
}

}  // namespace Game::Quillon
