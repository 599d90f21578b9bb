/*
 * Checks how the factory chooses among the lists it is built with: a template by mechanic class,
 * tile data by mechanic class and a shadow tile by shadow type. The fixture registers builder
 * functions under addresses in the global template registry, and the factory's templates name the
 * same addresses. A Create call therefore goes from the mechanic's class to an address, to a new
 * object, and to the view component on it. The registry and the scene manager are process-wide, so
 * the fixture cleans up around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Render/Tilemap.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Quillon/Mechanics/Coin/CoinMechanic.h"
#include "Game/Quillon/Tests/TestMechanics.h"
#include "Game/Quillon/View/Mechanics/CoinMechanicView.h"
#include "Game/Quillon/View/Mechanics/MechanicView.h"
#include "Game/Quillon/View/Mechanics/MechanicViewFactory.h"

namespace {

using namespace Game::Quillon;
using Engine::Scene::GameObject;
using Game::Interface::Quillon::CellMechanicProperty;
using Testing::FlagMechanic;
using Testing::OtherMechanic;

// Marks which template a view came from.
class FlagView : public MechanicView<FlagMechanic> {
public:
    explicit FlagView(std::string from = {}) : From(std::move(from)) {}
    std::string From;
};

// Reports the mechanic type it was given and answers the rest with fixed values, so a lookup that
// finds it can have matched on the type alone.
class TileOf final : public IMechanicTileData {
public:
    explicit TileOf(std::type_index type) : _type(type) {}
    std::type_index MechanicType() const override { return _type; }
    TilemapLayersID Layer() const override { return TilemapLayersID::Catwalk; }
    std::shared_ptr<Engine::Render::Tile> GetTile(
        const Game::Interface::Quillon::ICellMechanic&) const override {
        return nullptr;
    }
    bool UseFiller() const override { return false; }
    Game::Quillon::ShadowType ShadowType() const override { return Game::Quillon::ShadowType::Default; }

private:
    std::type_index _type;
};

class MechanicViewFactoryTest : public ::testing::Test {
protected:
    // The factory member is built before this body runs, so its templates hold addresses that are
    // registered just afterwards; they have to be there by the first Create.
    MechanicViewFactoryTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        Register("Views/FlagA", "a");
        Register("Views/FlagB", "b");
        Engine::Scene::TemplateRegistry::Instance().Register("Views/Coin", [] {
            auto root = GameObject::Create("Coin");
            root->AddComponent<CoinMechanicView>();
            return root;
        });
    }
    ~MechanicViewFactoryTest() override {
        // The registry outlives the fixture, so an address registered in the constructor must also
        // be listed here, or its builder stays for later tests.
        for (const char* address : {"Views/FlagA", "Views/FlagB", "Views/Coin"})
            Engine::Scene::TemplateRegistry::Instance().Unregister(address);
        Engine::Scene::SceneManager::Instance().Reset();
    }
    static void Register(const std::string& address, std::string from) {
        // The string is captured by value because the builder runs later, when the parameter is
        // gone.
        Engine::Scene::TemplateRegistry::Instance().Register(address, [from] {
            auto root = GameObject::Create("Flag");
            root->AddComponent<FlagView>(from);
            return root;
        });
    }

    // Both tiles must be declared before the factory, whose initializer reads them.
    std::shared_ptr<Engine::Render::Tile> shadow = std::make_shared<Engine::Render::Tile>();
    std::shared_ptr<Engine::Render::Tile> noneShadow = std::make_shared<Engine::Render::Tile>();
    // FlagMechanic has two templates, so the order of the list matters. None has a preset with a
    // real tile, so a null answer for it cannot come from a missing entry.
    MechanicViewFactory factory{
        {MechanicViewFactory::Template::For<FlagMechanic, FlagView>("Views/FlagA"),
         MechanicViewFactory::Template::For<FlagMechanic, FlagView>("Views/FlagB"),
         MechanicViewFactory::Template::For<CoinMechanic, CoinMechanicView>("Views/Coin")},
        {std::make_shared<TileOf>(typeid(FlagMechanic))},
        {{ShadowType::None, noneShadow}, {ShadowType::Circle, shadow}}};
};

TEST_F(MechanicViewFactoryTest, TheFirstTemplateOfTheExactClassMakesTheBoundView) {
    auto parent = GameObject::Create("Board");
    auto mechanic = std::make_shared<FlagMechanic>(CellMechanicProperty::None);
    auto view = std::dynamic_pointer_cast<FlagView>(factory.Create(mechanic, parent));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->From, "a");
    EXPECT_EQ(view->Model(), mechanic);
    EXPECT_EQ(view->GetGameObject()->Parent(), parent);

    auto coin = std::make_shared<CoinMechanic>(3);
    auto coinView = factory.Create<CoinMechanicView>(coin);
    ASSERT_NE(coinView, nullptr);
    EXPECT_EQ(coinView->Model(), coin);
}

TEST_F(MechanicViewFactoryTest, ABaseClassTemplateDoesNotServeADerivedMechanic) {
    auto derived = std::make_shared<OtherMechanic>(CellMechanicProperty::None);
    EXPECT_EQ(factory.GetTemplate(typeid(OtherMechanic)), nullptr);
    // EXPECT_THROW would not give access to the message, which has to name both the factory and
    // the mechanic's class.
    try {
        factory.Create(derived, nullptr);
        FAIL() << "a mechanic without a template has no view";
    } catch (const std::invalid_argument& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("MechanicViewFactory"), std::string::npos) << message;
        EXPECT_NE(message.find("OtherMechanic"), std::string::npos) << message;
    }
    // Tile data follows the same exact-type rule: the one entry is for FlagMechanic, so
    // OtherMechanic gets null, without an exception.
    EXPECT_EQ(factory.GetTileData(*derived), nullptr);
    EXPECT_NE(factory.GetTileData(FlagMechanic(CellMechanicProperty::None)), nullptr);
}

TEST_F(MechanicViewFactoryTest, ATypedViewOfAnotherKindIsRefused) {
    auto mechanic = std::make_shared<FlagMechanic>(CellMechanicProperty::None);
    // The mechanic does have a template, but it yields a FlagView, so the typed call throws
    // instead of returning null.
    EXPECT_THROW(factory.Create<CoinMechanicView>(mechanic), std::invalid_argument);
}

TEST_F(MechanicViewFactoryTest, ShadowTilesComeFromTheFirstPresetAndNoneHasNone) {
    EXPECT_EQ(factory.GetShadowTile(ShadowType::None), nullptr);
    EXPECT_EQ(factory.GetShadowTile(ShadowType::Circle), shadow);
    // Default has no preset, and a missing preset reads as null.
    EXPECT_EQ(factory.GetShadowTile(ShadowType::Default), nullptr);
}

}  // namespace
