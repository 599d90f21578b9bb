#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Container/Container.h"

using namespace Engine::Container;

namespace Injection {

struct IProfile {
    virtual ~IProfile() = default;
};
struct Profile : IProfile {};

struct IAnalytics {
    virtual ~IAnalytics() = default;
};

struct Camera {};

struct IRule {
    virtual ~IRule() = default;
    virtual int Id() const = 0;
};
template <int N>
struct Rule : IRule {
    int Id() const override { return N; }
};

// Takes every kind of collaborator; no base class needed for a public Inject.
struct Hud {
    std::shared_ptr<IProfile> profile;
    std::shared_ptr<IAnalytics> analytics;
    std::shared_ptr<Camera> camera;
    std::vector<std::shared_ptr<IRule>> rules;
    int injections = 0;

    void Inject(Injector& in) {
        profile = in.Get<IProfile>();
        analytics = in.TryGet<IAnalytics>();
        camera = in.Get<Camera>("CameraUI");
        rules = in.GetAll<IRule>();
        ++injections;
    }
};

struct View {
    explicit View(std::string title, int width) : title(std::move(title)), width(width) {}
    std::string title;
    int width;
    std::shared_ptr<IProfile> profile;
    void Inject(Injector& in) { profile = in.Get<IProfile>(); }
};

// A component seen by the scene through its base type.
struct Component {
    virtual ~Component() = default;
};
struct ScoreLabel : Component, IInjectable {
    std::shared_ptr<IProfile> profile;
    void Inject(Injector& in) override { profile = in.Get<IProfile>(); }
};

struct IBank;
struct IShop;

// Two services that inject each other; each drops the other when disposed, which is what breaks
// the shared_ptr cycle at teardown.
struct IBank {
    virtual ~IBank() = default;
    virtual std::shared_ptr<IShop> Shop() const = 0;
};
struct IShop {
    virtual ~IShop() = default;
    virtual std::shared_ptr<IBank> Bank() const = 0;
};

struct Bank : IBank, IInjectable, IInitializable, IDisposable {
    std::shared_ptr<IShop> shop;
    bool shopSawBank = false;
    void Inject(Injector& in) override { shop = in.Get<IShop>(); }
    void Initialize() override { shopSawBank = shop->Bank() != nullptr; }
    void Dispose() override { shop.reset(); }
    std::shared_ptr<IShop> Shop() const override { return shop; }
};
struct Shop : IShop, IInjectable, IInitializable, IDisposable {
    std::shared_ptr<IBank> bank;
    bool bankSawShop = false;
    void Inject(Injector& in) override { bank = in.Get<IBank>(); }
    void Initialize() override { bankSawShop = bank->Shop() != nullptr; }
    void Dispose() override { bank.reset(); }
    std::shared_ptr<IBank> Bank() const override { return bank; }
};

}  // namespace Injection

namespace {

using namespace Injection;

class InjectionTest : public ::testing::Test {
protected:
    std::shared_ptr<Container> root = Container::CreateRoot();
    std::shared_ptr<Container> project = root->CreateChild("Project");
};

TEST_F(InjectionTest, InjectorGivesRequiredOptionalNamedAndListCollaborators) {
    root->Bind<IRule>().To<Rule<1>>().AsSingle();
    project->Bind<IProfile>().To<Profile>().AsSingle();
    project->Bind<Camera>().WithId("CameraUI").AsSingle();
    project->Bind<IRule>().To<Rule<2>>().AsSingle();
    project->Bind<Hud>().AsSingle();

    auto hud = project->Resolve<Hud>();

    EXPECT_EQ(hud->profile, project->Resolve<IProfile>());
    EXPECT_EQ(hud->analytics, nullptr);
    EXPECT_EQ(hud->camera, project->Resolve<Camera>("CameraUI"));
    ASSERT_EQ(hud->rules.size(), 2u);
    EXPECT_EQ(hud->rules[0]->Id(), 1);
    EXPECT_EQ(hud->rules[1]->Id(), 2);
    EXPECT_EQ(hud->injections, 1);
}

TEST_F(InjectionTest, OptionalCollaboratorIsTakenWhenBound) {
    struct Analytics : IAnalytics {};
    project->Bind<IProfile>().To<Profile>().AsSingle();
    project->Bind<Camera>().WithId("CameraUI").AsSingle();
    root->Bind<IAnalytics>().To<Analytics>().AsSingle();

    auto hud = project->Instantiate<Hud>();

    EXPECT_EQ(hud->analytics, root->Resolve<IAnalytics>());
}

TEST_F(InjectionTest, InstantiatePassesConstructorArgumentsThenInjects) {
    project->Bind<IProfile>().To<Profile>().AsSingle();

    auto view = project->Instantiate<View>("Shop", 320);

    EXPECT_EQ(view->title, "Shop");
    EXPECT_EQ(view->width, 320);
    EXPECT_EQ(view->profile, project->Resolve<IProfile>());
}

TEST_F(InjectionTest, ExistingObjectIsInjectedByItsDynamicTypeWhenInjectable) {
    project->Bind<IProfile>().To<Profile>().AsSingle();
    auto label = std::make_shared<ScoreLabel>();
    std::shared_ptr<Component> asComponent = label;

    project->Inject(asComponent);

    EXPECT_EQ(label->profile, project->Resolve<IProfile>());
    EXPECT_THROW(project->Inject(std::shared_ptr<Component>()), ContainerException);
}

TEST_F(InjectionTest, MutualInjectionCompletesBeforeInitializeAndLeaksNothing) {
    std::weak_ptr<IBank> bank;
    std::weak_ptr<IShop> shop;
    {
        auto scene = project->CreateChild("Level");
        scene->Bind<IBank>().To<Bank>().AsSingle().NonLazy();
        scene->Bind<IShop>().To<Shop>().AsSingle();
        scene->ResolveRoots();

        auto madeBank = std::static_pointer_cast<Bank>(scene->Resolve<IBank>());
        auto madeShop = std::static_pointer_cast<Shop>(scene->Resolve<IShop>());
        EXPECT_EQ(madeBank->shop, madeShop);
        EXPECT_EQ(madeShop->bank, madeBank);
        EXPECT_TRUE(madeBank->shopSawBank);
        EXPECT_TRUE(madeShop->bankSawShop);
        bank = madeBank;
        shop = madeShop;
    }  // the scene container's last owner goes: teardown disposes both, which drop each other
    EXPECT_TRUE(bank.expired());
    EXPECT_TRUE(shop.expired());
}

TEST_F(InjectionTest, LazyMutualPairIsInitializedOnceBothAreInjected) {
    project->Bind<IBank>().To<Bank>().AsSingle();
    project->Bind<IShop>().To<Shop>().AsSingle();
    project->ResolveRoots();

    // One resolve makes both; neither Initialize runs before the other is injected.
    auto madeShop = std::static_pointer_cast<Shop>(project->Resolve<IShop>());
    auto madeBank = std::static_pointer_cast<Bank>(madeShop->bank);
    EXPECT_TRUE(madeBank->shopSawBank);
    EXPECT_TRUE(madeShop->bankSawShop);
    project->Teardown();
    EXPECT_EQ(madeBank->shop, nullptr);
}

TEST_F(InjectionTest, InjectorSourceIsTheInjectingContainer) {
    struct Probe {
        Container* source = nullptr;
        void Inject(Injector& in) { source = &in.Source(); }
    };
    auto scene = project->CreateChild("Level");
    EXPECT_EQ(scene->Instantiate<Probe>()->source, scene.get());
}

}  // namespace
