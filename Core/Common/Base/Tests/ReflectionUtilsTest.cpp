/*
 * Builds a small family of bot types, declares it to the type registry and checks what the
 * registry reports. The declarations are made in a static initializer, because the registry closes
 * on the first query and each test makes queries. One module belongs to the engine layer and one
 * interface is declared nowhere, which covers types that are known but not listed. All tests share
 * this one registry, so a change to the declarations alters the expected lists throughout.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/Common/Base/ReflectionUtils.h"
#include "Core/Common/Base/TypeExtensions.h"
#include "Core/Common/Base/TypeModule.h"

using Core::Common::ReflectionUtils;
using Core::Common::RegisteredType;
using Core::Common::TypeExtensions;
using Core::Common::TypeKind;
using Core::Common::TypeModule;

namespace Bots {

struct IMechanic {
    virtual ~IMechanic() = default;
    virtual void Run() = 0;
};
struct IMover : IMechanic {};
struct ISaved {  // declared by no module: known only as an interface that others name
    virtual ~ISaved() = default;
    virtual int Save() = 0;
};
struct BotBase : IMechanic {
    void Run() override {}
};
// It contains two separate IMechanic parts, one through each parent. Its own Run overrides both;
// without it, the one inherited through IMover would stay pure and the type would be abstract.
struct TankBot : BotBase, IMover {
    void Run() override {}
};
struct Sprinkler : BotBase, ISaved {
    int Save() override { return 1; }
};
enum class BotKind { Tank, Sprinkler };
struct Unrelated {};
struct EngineThing : IMechanic {
    void Run() override {}
};

}  // namespace Bots

namespace {

using namespace Bots;

// Initialized before main starts the tests, so the modules are in place whichever test runs first
// or alone.
const bool registered = [] {
    TypeModule engine("Engine.Scene");
    // The "Engine." prefix keeps this module's types out of the listing, which the first test
    // checks with EngineThing.
    engine.Class<EngineThing>().Implements<IMechanic>();
    ReflectionUtils::AddModule(std::move(engine));

    TypeModule bots("Game.Bots");
    bots.Interface<IMechanic>();
    bots.Interface<IMover>().Implements<IMechanic>();
    bots.Class<BotBase>().Implements<IMechanic>();
    bots.Class<TankBot>().Base<BotBase>().Implements<IMover>();
    // IMechanic is listed here although BotBase already implements it, so it appears at two levels
    // of the base chain in the interface test.
    bots.Class<Sprinkler>().Base<BotBase>().Implements<ISaved, IMechanic>();
    ReflectionUtils::AddModule(std::move(bots));

    TypeModule other("Game.Other");
    // The explicit name replaces the default one, which is why this entry is spelled with a dot
    // while the others have "::".
    other.Value<BotKind>("Bots.BotKind");
    other.Class<Unrelated>();
    ReflectionUtils::AddModule(std::move(other));
    return true;
}();

std::vector<std::string> Names(const std::vector<const RegisteredType*>& types) {
    std::vector<std::string> names;
    // A null entry is turned into the text "null", so it shows up in a failed comparison and is
    // not dereferenced.
    for (const RegisteredType* type : types) names.push_back(type ? type->Name() : "null");
    return names;
}

using Strings = std::vector<std::string>;

TEST(ReflectionUtilsTest, RegistryListsTheSystemsOwnTypesInModuleAndDeclarationOrder) {
    ASSERT_TRUE(registered);
    EXPECT_EQ(Names(ReflectionUtils::GetAllTypes()),
              (Strings{"Bots::IMechanic", "Bots::IMover", "Bots::BotBase", "Bots::TankBot", "Bots::Sprinkler",
                       "Bots.BotKind", "Bots::Unrelated"}));
    // A type of an engine module can still be looked up, but it is marked as outside the registry
    // and is missing from the list above.
    const RegisteredType* engineThing = ReflectionUtils::Of<EngineThing>();
    ASSERT_NE(engineThing, nullptr);
    EXPECT_FALSE(engineThing->InRegistry());
    EXPECT_FALSE(ReflectionUtils::Of<ISaved>()->InRegistry());
    EXPECT_EQ(ReflectionUtils::Of<ISaved>()->Kind(), TypeKind::Interface);
    EXPECT_EQ(ReflectionUtils::Of<BotKind>()->Kind(), TypeKind::Value);
    EXPECT_EQ(ReflectionUtils::Of<TankBot>()->Module(), "Game.Bots");
    // No module declares int or names it, so there is no entry at all.
    EXPECT_EQ(ReflectionUtils::Of<int>(), nullptr);
}

TEST(ReflectionUtilsTest, TypesOfAKindIncludeTheKindItsSubclassesImplementersAndExtendingInterfaces) {
    EXPECT_EQ(
        Names(ReflectionUtils::GetAllTypesOf<IMechanic>()),
        (Strings{"Bots::IMechanic", "Bots::IMover", "Bots::BotBase", "Bots::TankBot", "Bots::Sprinkler"}));
    EXPECT_EQ(Names(ReflectionUtils::GetAllTypesOf<BotBase>()),
              (Strings{"Bots::BotBase", "Bots::TankBot", "Bots::Sprinkler"}));
    // ISaved is outside the registry, so it is not part of its own result; only its implementer
    // is.
    EXPECT_EQ(Names(ReflectionUtils::GetAllTypesOf<ISaved>()), (Strings{"Bots::Sprinkler"}));
    EXPECT_TRUE(ReflectionUtils::GetAllTypesOf<int>().empty());
    // Equal addresses show that the second call returns the same cached list and does not build
    // another.
    EXPECT_EQ(&ReflectionUtils::GetAllTypesOf<IMechanic>(), &ReflectionUtils::GetAllTypesOf<IMechanic>());
}

TEST(ReflectionUtilsTest, TypeInterfacesComeOncePerLevelOfTheBaseChain) {
    // Sprinkler's own level yields ISaved and IMechanic, then BotBase's level yields IMechanic
    // again.
    EXPECT_EQ(Names(ReflectionUtils::GetTypeInterfaces(ReflectionUtils::Of<Sprinkler>())),
              (Strings{"Bots::ISaved", "Bots::IMechanic", "Bots::IMechanic"}));
    // IMover brings in the IMechanic it extends, and BotBase adds the second one.
    EXPECT_EQ(Names(ReflectionUtils::GetTypeInterfaces(ReflectionUtils::Of<TankBot>())),
              (Strings{"Bots::IMover", "Bots::IMechanic", "Bots::IMechanic"}));
    EXPECT_EQ(Names(ReflectionUtils::GetTypeInterfaces(ReflectionUtils::Of<IMover>())),
              (Strings{"Bots::IMechanic"}));
    EXPECT_TRUE(ReflectionUtils::GetTypeInterfaces(nullptr).empty());
}

TEST(ReflectionUtilsTest, ImplementInterfaceFollowsBasesAndExtendedInterfacesButNotTheTypeItself) {
    const RegisteredType* mechanic = ReflectionUtils::Of<IMechanic>();
    const RegisteredType* mover = ReflectionUtils::Of<IMover>();
    EXPECT_TRUE(TypeExtensions::ImplementInterface(ReflectionUtils::Of<TankBot>(), mechanic));
    EXPECT_TRUE(TypeExtensions::ImplementInterface(ReflectionUtils::Of<TankBot>(), mover));
    EXPECT_TRUE(TypeExtensions::ImplementInterface(mover, mechanic));
    // An interface does not implement itself, whereas GetAllTypesOf does include the requested
    // type in its result.
    EXPECT_FALSE(TypeExtensions::ImplementInterface(mechanic, mechanic));
    EXPECT_FALSE(TypeExtensions::ImplementInterface(ReflectionUtils::Of<Sprinkler>(), mover));
    EXPECT_FALSE(TypeExtensions::ImplementInterface(ReflectionUtils::Of<Unrelated>(), mechanic));
    EXPECT_FALSE(TypeExtensions::ImplementInterface(nullptr, mechanic));
}

TEST(ReflectionUtilsTest, DeclarationsAreCheckedAndTheBuiltRegistryIsClosed) {
    // This module is never added: both checks below are made by the module itself while types are
    // being declared.
    TypeModule twice("Game.Twice");
    twice.Class<Unrelated>();
    EXPECT_THROW(twice.Class<Unrelated>(), std::invalid_argument);
    EXPECT_THROW(twice.Class<BotBase>().Base<IMechanic>().Base<IMechanic>(), std::logic_error);

    // This query makes sure the registry is built, so that adding a module afterwards is refused
    // even when the test runs alone.
    ReflectionUtils::GetAllTypes();
    TypeModule late("Game.Late");
    late.Class<Unrelated>();
    EXPECT_THROW(ReflectionUtils::AddModule(std::move(late)), std::logic_error);
}

}  // namespace
