#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Interface/Items/ItemReference.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Container/Container.h"
#include "Game/Quillon/Goals/GoalControllerFactory.h"
#include "Game/Quillon/Mechanics/Bot/BotConfig.h"
#include "Game/Quillon/Mechanics/ControllerBinding.h"
#include "Game/Quillon/Mechanics/MechanicControllerFlags.h"
#include "Game/Quillon/Mechanics/MechanicControllers.h"

namespace Game::Quillon {

// What the level scene hands the kinds' controller factories.
struct MechanicKindSettings {
    // The tuning of each bot kind.
    std::vector<BotConfig> botConfigs;
    // The currency the coins pay out in.
    Core::Interface::Items::ItemReference hardCurrency{"", "Hard"};
};

// Everything the game knows of one mechanic kind, written once in the kind's folder: the
// classes level documents store for it, its goals with their controllers, its bots' usual
// tuning, the mechanic classes the board draws, how the level's container makes its
// controllers and where they join the level's controllers. The level reader, the goal
// factory, the installer and the board's looks all read these registrations.
class MechanicKind {
public:
    using Container = Engine::Container::Container;
    using Binder = std::function<void(Container&, const MechanicKindSettings&)>;
    using Joiner = std::function<void(MechanicControllers&, Container&)>;

    explicit MechanicKind(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }

    // A class level documents store under `typeName`.
    template <class TData, class... Marks>
    MechanicKind& Stores(std::string typeName, Marks... marks) {
        _types.emplace_back([typeName = std::move(typeName), marks...] {
            Core::Json::JsonPolymorphBuilder::Register<TData>(typeName, marks...);
        });
        return *this;
    }
    // A goal of the kind, stored under `typeName` and counted by TController.
    template <class TGoal, class TController>
    MechanicKind& Goal(std::string typeName) {
        Stores<TGoal>(std::move(typeName), Core::Json::JsonPolymorphAttribute());
        _goals.emplace_back([] { GoalControllerFactory::Register<TGoal, TController>(); });
        return *this;
    }
    // The usual tuning of one of the kind's bots.
    MechanicKind& Bot(BotConfig config) {
        _bots.push_back(std::move(config));
        return *this;
    }
    // A mechanic class of the kind that the board draws: the board's looks know each.
    template <class TMechanic>
    MechanicKind& Drawn() {
        _drawn.emplace_back(typeid(TMechanic));
        return *this;
    }
    // How the level's container makes the kind's controllers: bound to be made on first
    // request, once the level's board exists.
    MechanicKind& Binds(Binder bind) {
        _binders.push_back(std::move(bind));
        return *this;
    }
    // A controller that joins the level's controllers, in the order of the registrations.
    MechanicKind& Joins(Joiner join) {
        _joiners.push_back(std::move(join));
        return *this;
    }
    // The common joins: a kind's controller C serving its mechanics T through the level's
    // contract, injected by the scene's container (which registers its handlers and takes
    // them away when the scene goes).
    template <class T, class C>
    MechanicKind& JoinsMoving(MechanicControllerFlags flags = MechanicControllerFlags::None) {
        return Joins([flags](MechanicControllers& controllers, Container& c) {
            Add(controllers, c, std::make_shared<MovingControllerBinding<T, C>>(c.Resolve<C>(), flags));
        });
    }
    template <class T, class C>
    MechanicKind& JoinsStill() {
        return Joins([](MechanicControllers& controllers, Container& c) {
            Add(controllers, c, std::make_shared<ControllerBinding<T, C>>(c.Resolve<C>()));
        });
    }

    void RegisterTypes() const {
        for (const auto& each : _types) each();
    }
    void RegisterGoals() const {
        for (const auto& each : _goals) each();
    }
    void Bind(Container& container, const MechanicKindSettings& settings) const {
        for (const auto& each : _binders) each(container, settings);
    }
    void Join(MechanicControllers& controllers, Container& container) const {
        for (const auto& each : _joiners) each(controllers, container);
    }
    const std::vector<BotConfig>& Bots() const { return _bots; }
    const std::vector<std::reference_wrapper<const std::type_info>>& DrawnTypes() const { return _drawn; }

private:
    template <class B>
    static void Add(MechanicControllers& controllers, Container& container, std::shared_ptr<B> binding) {
        container.Inject(binding);
        controllers.Add(std::move(binding));
    }

    std::string _name;
    std::vector<std::function<void()>> _types;
    std::vector<std::function<void()>> _goals;
    std::vector<BotConfig> _bots;
    std::vector<std::reference_wrapper<const std::type_info>> _drawn;
    std::vector<Binder> _binders;
    std::vector<Joiner> _joiners;
};

}  // namespace Game::Quillon
