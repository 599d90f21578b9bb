/*
 * Checks that neither the refresh loop nor the panel's buttons keep a TimeCheatProvider alive. The
 * test gives up its own reference, keeps a weak one, and looks at it before and after the
 * container's teardown.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/Admin/Button.h"
#include "Core/Admin/Group.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/Admin/TimeCheatProvider.h"

using Game::Admin::TimeCheatProvider;

// The panel may outlive the provider: once the container that made it is torn down (the only
// owner), the refresher ends instead of keeping it alive, and its buttons do nothing.
TEST(TimeCheatLifetimeTest, ButtonsAndTheRefresherOutliveNothing) {
    Engine::Runtime::TestLoop loop;
    auto root = Engine::Container::Container::CreateRoot();
    Core::Events::AttachEventLayer(*root);
    root->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(
        std::make_shared<Core::Testing::MemoryProfile>());
    auto provider = root->Instantiate<TimeCheatProvider>();
    // The lists share ownership of the panel, so its buttons can still be pressed after the
    // provider is gone.
    const auto lists = provider->Cheats();
    std::weak_ptr<TimeCheatProvider> watch = provider;
    provider.reset();
    // Longer than the refresher's delay of 1.0, so it wakes and locks the provider at least once;
    // a reference kept by mistake would show after the teardown.
    loop.StepSeconds(1.5);
    EXPECT_FALSE(watch.expired()) << "the container owns it until torn down";
    root->Teardown();
    loop.StepSeconds(1.5);
    EXPECT_TRUE(watch.expired()) << "the refresher holds the provider weakly";

    auto panel = std::dynamic_pointer_cast<Core::Admin::GroupV>(lists.at(0).Cheats().at(0));
    ASSERT_NE(panel, nullptr);
    auto steps = std::dynamic_pointer_cast<Core::Admin::GroupH>(panel->Cheats().at(1));
    ASSERT_NE(steps, nullptr);
    // The offset is static state of TimeMachine, so it is compared with its earlier value and not
    // with zero. The button pressed is "1 min", which would add 60 with a living provider.
    const auto before = Core::Common::TimeMachine::Timelapse();
    EXPECT_EQ(steps->Cheats().at(0)->Execute({}), Core::Admin::CheatAction::None);
    EXPECT_EQ(Core::Common::TimeMachine::Timelapse(), before);
}
