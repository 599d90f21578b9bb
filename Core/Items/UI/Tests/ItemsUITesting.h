/*
 * Wires real item, recharge and flight-processing objects to a fake flight system, so tests can
 * follow a grant from the item manager to the counter. A grant with an anchor context makes the
 * processor start flights; the fake records each one and leaves its task open until the test lands
 * it. Anchors live in a static table shared by all tests, so the fixture clears it on the way in
 * and out. Trees built by a test must be injected before their components can use the bound
 * services.
 */
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Fly/IFlySystem.h"
#include "Core/Fly/ProjectileConfig.h"
#include "Core/Fly/ProjectileItem.h"
#include "Core/Items/AbstractItemProvider.h"
#include "Core/Items/AnchorContext.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/Fly/ItemsFlyInstaller.h"
#include "Core/Items/Fly/ItemsTransactionFly.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/RechargeManager.h"
#include "Core/Items/RechargeableProfile.h"
#include "Core/Items/Testing/MemoryItemProvider.h"
#include "Core/Items/Transaction.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Core/UI/Testing/UITesting.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Tasks/CompletionSource.h"

// Counters over a UI canvas with an overlay, the item manager of coins and lives, the refill of
// lives, and item flights whose landings the test releases.
namespace ItemsUITesting {

using Core::Interface::Items::ItemReference;
using Core::Interface::Items::PackPtr;
using Core::Interface::Items::TransactionType;
using Engine::Scene::GameObject;
using Engine::Scene::Vec3;

// The GUID doubles as an anchor id: plain for the counter a flight heads to, with "pack_" in front
// for the place it leaves from.
inline const ItemReference Coins("c0135", "coins");
inline const ItemReference Lives("11fe5", "lives");
inline constexpr const char* Projectile = "Test/Projectile";

inline std::shared_ptr<Core::Items::Testing::MemoryItemProvider> Provider() {
    auto provider = std::make_shared<Core::Items::Testing::MemoryItemProvider>(
        "Provider", std::vector<ItemReference>{Coins, Lives});
    // Tests take the lives' refill record from this profile when they register the refill, so it
    // has to be set.
    provider->recharge = std::make_shared<Core::Items::RechargeableProfile>();
    return provider;
}

// Flights that land when the test says so.
class HeldFlySystem final : public Core::Fly::IFlySystem {
public:
    // One recorded call of Play; completing `done` is what makes the flight land.
    struct Flight {
        ObjectPtr instance;
        TargetPtr from;
        TargetPtr to;
        std::string animation;
        int index = -1;
        std::shared_ptr<Engine::Tasks::CompletionSource<>> done;
    };

    // The one overload the processor is expected to call. It records the flight and returns a task
    // that stays open until the test lands it or the token is cancelled.
    Task Play(ObjectPtr instance, TargetPtr from, TargetPtr to, const std::string& animation, int index,
              Token token) override {
        auto done = std::make_shared<Engine::Tasks::CompletionSource<>>();
        flights.push_back({std::move(instance), std::move(from), std::move(to), animation, index, done});
        // The callback shares ownership of the source, so it works even if `flights` has been
        // cleared. The Try forms make whichever comes first, landing or cancelling, win quietly.
        token.Register([done] { done->TrySetCanceled(); });
        // Thrown after the flight was recorded, so a test of a failing animation can still see the
        // attempt in `flights`.
        if (fail) throw std::runtime_error("Animation not found for " + animation);
        return done->Task();
    }
    Task Play(ObjectPtr, TargetPtr, TargetPtr, Core::Fly::FlyProcessorList, int, Token) override {
        return Unused();
    }
    Task Play(ObjectPtr, TargetPtr, Core::Fly::FlyProcessorList, int, Token) override { return Unused(); }
    Task Play(ObjectPtr, TargetPtr, const std::string&, int, Token) override { return Unused(); }
    Task Play(ObjectPtr, Vec3, Vec3, Core::Fly::FlyProcessorList, int, Token) override { return Unused(); }
    Task Play(ObjectPtr, Vec3, Core::Fly::FlyProcessorList, int, Token) override { return Unused(); }
    Task Play(ObjectPtr, Vec3, Vec3, const std::string&, int, Token) override { return Unused(); }
    Task Play(ObjectPtr, Vec3, const std::string&, int, Token) override { return Unused(); }
    Task Play(ObjectPtr, NodePtr, NodePtr, Core::Fly::FlyProcessorList, int, Token) override {
        return Unused();
    }
    Task Play(ObjectPtr, NodePtr, Core::Fly::FlyProcessorList, int, Token) override { return Unused(); }
    Task Play(ObjectPtr, NodePtr, NodePtr, const std::string&, int, Token) override { return Unused(); }
    Task Play(ObjectPtr, NodePtr, const std::string&, int, Token) override { return Unused(); }

    // Lands the flights from `first` on (all of them by default).
    void Land(std::size_t first = 0) {
        // A flight that has already landed is left as it is, so Land() may follow landings made
        // one by one; a `first` past the end lands nothing.
        for (std::size_t i = first; i < flights.size(); ++i) flights[i].done->TrySetResult();
    }

    std::vector<Flight> flights;
    bool fail = false;

private:
    // Throws from the call itself instead of returning a failed task, so a call of the wrong
    // overload shows up at once.
    static Task Unused() { throw std::logic_error("not the processor's overload"); }
};

// The canvas, pool, container, dispatcher and loop come from the base fixture; the item services
// are added here.
class ItemsFixture : public UITesting::UIFixture {
public:
    // The members below are initialised before this body runs, so the managers, the provider and
    // the flight system already exist when they are wired together.
    ItemsFixture() {
        // Drops whatever an earlier test left registered, which could otherwise hold an id this
        // test needs.
        Core::UI::AnchorManager::ClearAll();
        auto overlayObject = GameObject::CreateUI("Overlay", pool->GetGameObject());
        overlayObject->SetLayer(10);
        overlayObject->AddComponent<Engine::UI::Canvas>();
        overlay = overlayObject->AddComponent<Core::UI::UICanvas>();
        pool->SetCanvases({canvas, overlay});
        container->Inject(overlay);
        Engine::Scene::TemplateRegistry::Instance().Register(
            Projectile, [] { return GameObject::CreateUI("Projectile"); });

        items->SetDispatcher(dispatcher);
        items->Register(provider);
        recharge->Set(nullptr, {}, dispatcher, items);
        auto entry = std::make_shared<Core::Fly::ProjectileItem>();
        entry->SetProjectile(Core::Common::TemplateReference(Projectile));
        // Bounds the number of flights per grant: 3 coins fly as 3, while 250 are cut to 10.
        entry->SetLimit(1, 10);
        std::vector<Core::Fly::ProjectileGroup> groups;
        groups.emplace_back(1u << 5, entry, std::vector<std::shared_ptr<Core::Fly::IProjectile>>{});
        // The services are bound before the installer runs and the processor is resolved, so both
        // can draw on these very instances.
        container->Bind<Core::Items::ItemManager>().FromInstance(items);
        container->Bind<Core::Items::RechargeManager>().FromInstance(recharge);
        container->Bind<Core::Fly::IFlySystem>().FromInstance(flySystem);
        Core::Items::Fly::ItemsFlyInstaller fly(
            std::make_shared<Core::Fly::ProjectileConfig>(std::move(groups)));
        container->Install(fly);
        // Resolved here and kept in a member, so the processor exists before a test's first grant.
        processor = container->Resolve<Core::Items::Fly::ItemsTransactionFly>();
        // Where the granted goods start.
        source = GameObject::CreateUI("Source", canvas->GetGameObject());
        source->GetRectTransform()->SetAnchoredPosition({-200.f, -300.f});
        // The id is "pack_c0135", formed as SingleConsumablePackView forms its own. Only coins get
        // such a source here; lives have none.
        Core::UI::AnchorManager::Register("pack_" + Coins.AssetGUID(), source->GetTransform());
    }
    ~ItemsFixture() {
        // Disposed while the item manager and the dispatcher it was given still exist.
        recharge->Dispose();
        Core::UI::AnchorManager::ClearAll();
    }

    // Injects every component of the tree, as a view pool does.
    void InjectTree(const std::shared_ptr<GameObject>& root) {
        for (auto& component : root->GetComponentsInChildren<Engine::Scene::Component>(true)) {
            // Transforms are components too, but take no services, so they are passed over.
            if (dynamic_cast<Engine::Scene::Transform*>(component.get())) continue;
            container->Inject(component);
        }
    }
    // The context decides how the goods arrive: null or a bare TransactionContext starts no
    // flights, an AnchorContext listing the pack does. The result is the item manager's answer, so
    // tests assert it before relying on the amount.
    bool Grant(const PackPtr& pack, std::shared_ptr<Core::Items::TransactionContext> context) {
        return items->Apply(std::make_shared<Core::Items::Transaction>(TransactionType::Game, pack, "test",
                                                                       std::move(context)));
    }
    // A grant that flies from the coins' pack anchor.
    bool GrantFlying(const PackPtr& pack) {
        auto context = std::make_shared<Core::Items::AnchorContext>();
        // The same pack goes into the context and the transaction, which ties the flights to the
        // goods granted.
        context->AddPacks({pack});
        return Grant(pack, context);
    }
    // A negative amount makes a spend, as in CoinsPack(-30).
    static PackPtr CoinsPack(int amount) {
        return std::make_shared<Core::Items::ConsumablePack>(Coins, amount);
    }
    static PackPtr LivesPack(int amount) {
        return std::make_shared<Core::Items::ConsumablePack>(Lives, amount);
    }

    std::shared_ptr<Core::UI::UICanvas> overlay;
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Items::Testing::MemoryItemProvider> provider = Provider();
    std::shared_ptr<Core::Items::RechargeManager> recharge = std::make_shared<Core::Items::RechargeManager>();
    // Shared with the container, so the flights the processor starts are the ones a test reads and
    // lands here.
    std::shared_ptr<HeldFlySystem> flySystem = std::make_shared<HeldFlySystem>();
    std::shared_ptr<Core::Items::Fly::ItemsTransactionFly> processor;
    std::shared_ptr<GameObject> source;
};

}  // namespace ItemsUITesting
