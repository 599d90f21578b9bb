#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Interface/Quillon/ICellMechanic.h"
#include "Game/Quillon/View/Board/IMechanicTileData.h"
#include "Game/Quillon/View/Mechanics/IMechanicView.h"
#include "Game/Quillon/View/Mechanics/IMechanicViewFactory.h"
#include "Game/Quillon/View/Mechanics/ShadowType.h"

namespace Game::Quillon {

// Makes the view of every board mechanic from the view template configured for the
// mechanic's exact class, and answers the tile data and shadow tiles of the board view.
// Configuration: a mechanic class without a template is an error, reported when its view
// is asked for. Main thread only.
class MechanicViewFactory final : public IMechanicViewFactory {
public:
    using MechanicPtr = std::shared_ptr<Game::Interface::Quillon::ICellMechanic>;

    // One view template: the template address and how to bind the copy's view to a mechanic.
    struct Template {
        std::type_index MechanicType = typeid(void);
        std::string Address;
        // The view component on the copy's root, bound to the mechanic; null when the copy has none.
        std::function<std::shared_ptr<Engine::Scene::Component>(
            const std::shared_ptr<Engine::Scene::GameObject>&, const MechanicPtr&)>
            Bind;

        // A template whose root carries a TView (a MechanicView of TMechanic).
        template <class TMechanic, class TView>
        static Template For(std::string address) {
            Template entry;
            entry.MechanicType = typeid(TMechanic);
            entry.Address = std::move(address);
            entry.Bind = [](const std::shared_ptr<Engine::Scene::GameObject>& root,
                            const MechanicPtr& mechanic) -> std::shared_ptr<Engine::Scene::Component> {
                auto view = root->GetComponent<TView>();
                if (view) view->SetModel(std::dynamic_pointer_cast<TMechanic>(mechanic));
                return view;
            };
            return entry;
        }
        // A template whose root carries any mechanic view of that class.
        static Template Of(std::type_index mechanicType, std::string address);
    };

    struct ShadowPreset {
        ShadowType Type = ShadowType::None;
        std::shared_ptr<Engine::Render::Tile> Tile;
    };

    MechanicViewFactory() = default;
    MechanicViewFactory(std::vector<Template> templates,
                        std::vector<std::shared_ptr<IMechanicTileData>> tiles,
                        std::vector<ShadowPreset> shadowPresets)
        : _templates(std::move(templates)),
          _tiles(std::move(tiles)),
          _shadowPresets(std::move(shadowPresets)) {}

    // Later entries for a class already served are kept but never used.
    void AddTemplate(Template entry) { _templates.push_back(std::move(entry)); }
    void AddTemplate(std::type_index mechanicType, std::string address) {
        AddTemplate(Template::Of(mechanicType, std::move(address)));
    }
    void AddTileData(std::shared_ptr<IMechanicTileData> data) { _tiles.push_back(std::move(data)); }
    void AddShadowPreset(ShadowType type, std::shared_ptr<Engine::Render::Tile> tile) {
        _shadowPresets.push_back({type, std::move(tile)});
    }

    // A copy of the mechanic's template under parent, bound to the mechanic. Throws
    // std::invalid_argument when no template serves the mechanic's class or the template
    // holds no mechanic view to bind.
    MechanicViewPtr Create(const MechanicPtr& mechanic,
                           const std::shared_ptr<Engine::Scene::GameObject>& parent) override;

    // The same without a parent, typed; a template whose view is not a TView throws
    // std::invalid_argument too.
    template <class TView>
    std::shared_ptr<TView> Create(const MechanicPtr& mechanic) const {
        const Template& entry = RequireTemplate(mechanic);
        auto root = Instantiate(entry, nullptr);
        if (!root->GetComponent<TView>()) {
            Engine::Scene::Destroy(root);
            throw std::invalid_argument(WrongViewMessage(*mechanic, typeid(TView)));
        }
        return std::dynamic_pointer_cast<TView>(Bind(entry, root, mechanic));
    }

    // The first template made for exactly that class, or null.
    const Template* GetTemplate(std::type_index type) const;
    // The first tile data made for exactly the mechanic's class, or null.
    std::shared_ptr<IMechanicTileData> GetTileData(
        const Game::Interface::Quillon::ICellMechanic& mechanic) const override;
    // Whether mechanics of exactly that class are drawn: by a template or as tiles.
    bool Draws(std::type_index type) const;
    // Null for None; otherwise the tile of the first preset of that type, or null.
    std::shared_ptr<Engine::Render::Tile> GetShadowTile(ShadowType type) const override;

private:
    const Template& RequireTemplate(const MechanicPtr& mechanic) const;
    static std::shared_ptr<Engine::Scene::GameObject> Instantiate(
        const Template& entry, const std::shared_ptr<Engine::Scene::GameObject>& parent);
    std::shared_ptr<Engine::Scene::Component> Bind(const Template& entry,
                                                   const std::shared_ptr<Engine::Scene::GameObject>& root,
                                                   const MechanicPtr& mechanic) const;
    static std::string WrongViewMessage(const Game::Interface::Quillon::ICellMechanic& mechanic,
                                        const std::type_info& view);

    std::vector<Template> _templates;
    std::vector<std::shared_ptr<IMechanicTileData>> _tiles;
    std::vector<ShadowPreset> _shadowPresets;
};

}  // namespace Game::Quillon
