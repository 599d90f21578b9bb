/*
 * Checks how a ContainerBinding component on a scene object turns its list of components into
 * container bindings. Each test fills the list, sets a bind type or identifier where it matters,
 * calls ContainerBindingExtensions::Bind, and then asks the container what it resolves. Faults in
 * the list show up as logged warnings, while a bind type that the class cannot serve throws. The
 * scene manager is a shared singleton, so it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Events/ContainerBinding.h"
#include "Core/Events/ContainerBindingExtensions.h"
#include "Core/Events/Implements.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"

namespace BindingTesting {

struct IView {
    virtual ~IView() = default;
};

class ViewBase : public Engine::Scene::Component {};

// Offers all that the bind types need: itself, IView through the Implements list, and ViewBase
// through the BindingBase alias.
class View : public ViewBase, public Core::Events::Implements<IView> {
public:
    using BindingBase = ViewBase;
};

// Has neither declared interfaces nor a BindingBase, so it serves as the component that cannot be
// bound by base type.
class Label : public Engine::Scene::Component {};

}  // namespace BindingTesting

namespace {

using namespace BindingTesting;
using Core::Events::ContainerBinding;
using Core::Events::ContainerBindingExtensions;
using Core::Events::ContainerBindingType;
using Engine::Container::Container;
using Engine::Log::Level;
using Strings = std::vector<std::string>;

// Resets the scenes before the fixture's objects are made.
struct FreshScenes {
    FreshScenes() { Engine::Scene::SceneManager::Instance().Reset(); }
};

// As a base class, FreshScenes is constructed before the members below, whose initializers already
// create scene objects. A reset in SetUp would come after them.
class ContainerBindingTest : public ::testing::Test, private FreshScenes {
protected:
    void TearDown() override {
        container->Teardown();
        Engine::Scene::SceneManager::Instance().Reset();
    }

    // Members are initialized in declaration order, so object must stay ahead of view and binding,
    // which are added to it.
    std::shared_ptr<Engine::Scene::GameObject> object = Engine::Scene::GameObject::Create("Panel");
    std::shared_ptr<View> view = object->AddComponent<View>();
    std::shared_ptr<ContainerBinding> binding = object->AddComponent<ContainerBinding>();
    std::shared_ptr<Container> container = Container::CreateRoot();
    Engine::Log::LogCapture log;
};

TEST_F(ContainerBindingTest, BindTypeChoosesTheContracts) {
    struct Case {
        ContainerBindingType type;
        bool self, interface, base;
    };
    // The flags say under which contracts the view must resolve; a false flag means that resolving
    // must not give the view.
    const Case cases[] = {
        {ContainerBindingType::Self, true, false, false},
        {ContainerBindingType::AllInterfaces, false, true, false},
        {ContainerBindingType::AllInterfacesAndSelf, true, true, false},
        {ContainerBindingType::BaseType, false, false, true},
    };
    binding->Add(view);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A new container per case, since bindings made for the previous type would otherwise
        // still resolve.
        auto target = Container::CreateRoot();
        binding->SetBindType(c.type);
        ContainerBindingExtensions::Bind(*target, *binding);
        EXPECT_EQ(target->TryResolve<View>() == view, c.self);
        // Compared as IView pointers, because the IView part of a View lies at another address
        // than the View itself.
        EXPECT_EQ(target->TryResolve<IView>().get() == static_cast<IView*>(view.get()), c.interface);
        EXPECT_EQ(target->TryResolve<ViewBase>().get() == static_cast<ViewBase*>(view.get()), c.base);
    }
}

// An identifier of blanks counts as none, but one with text keeps its outer spaces: " Main " is
// found under exactly that string and not under "Main".
TEST_F(ContainerBindingTest, IdentifierOfWhiteSpaceBindsWithoutIdOtherwiseUntrimmed) {
    binding->Add(view);
    binding->SetIdentifier(" \t ");
    ContainerBindingExtensions::Bind(*container, *binding);
    EXPECT_EQ(container->TryResolve<View>(), view);

    auto named = Container::CreateRoot();
    binding->SetIdentifier(" Main ");
    ContainerBindingExtensions::Bind(*named, *binding);
    EXPECT_FALSE(named->HasBinding<View>());
    EXPECT_FALSE(named->HasBinding<View>("Main"));
    EXPECT_EQ(named->TryResolve<View>(" Main "), view);
}

TEST_F(ContainerBindingTest, MissingComponentsAreWarnedAndSkipped) {
    // After its object is destroyed the pointer is still not null, so Bind has to recognize a dead
    // component as well as an empty pointer.
    auto destroyed = Engine::Scene::GameObject::Create("Gone")->AddComponent<Label>();
    Engine::Scene::DestroyImmediate(destroyed->GetGameObject());
    binding->Add(std::shared_ptr<Label>());
    binding->Add(destroyed);
    binding->Add(view);

    ContainerBindingExtensions::Bind(*container, *binding);

    EXPECT_EQ(log.Texts(Level::Warning),
              (Strings{"Found null component in ContainerBinding on object 'Panel'",
                       "Found null component in ContainerBinding on object 'Panel'"}));
    // The view was added last, so it resolves only if the two bad entries were skipped without
    // ending the loop.
    EXPECT_EQ(container->TryResolve<View>(), view);
    EXPECT_FALSE(container->HasBinding<Label>());
}

TEST_F(ContainerBindingTest, EmptyListWarnsAndDisabledBindingDoesNothing) {
    ContainerBindingExtensions::Bind(*container, *binding);
    EXPECT_EQ(log.Texts(Level::Warning),
              Strings{"Found empty list of components on ContainerBinding on object 'Panel'"});

    // Drops the warning from the empty list, so the check below sees just what the disabled
    // binding logs.
    log.Clear();
    binding->Add(view);
    binding->SetEnabled(false);
    ContainerBindingExtensions::Bind(*container, *binding);
    EXPECT_TRUE(log.Texts().empty());
    EXPECT_FALSE(container->HasBinding<View>());
}

TEST_F(ContainerBindingTest, BaseTypeOfAClassWithoutBindingBaseIsRefused) {
    binding->Add(object->AddComponent<Label>());
    binding->SetBindType(ContainerBindingType::BaseType);
    // The refusal comes from Bind; adding the component and setting the type beforehand go
    // through.
    EXPECT_THROW(ContainerBindingExtensions::Bind(*container, *binding), std::logic_error);
}

}  // namespace
