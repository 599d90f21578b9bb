/*
 * Checks the audio installer in a container tree: a root with the event layer and a child with the
 * set-up service, a controllable profile step and the audio bindings. One test holds back the
 * Profile grant to see that Audio waits for it; the other dispatches focus signals and reads the
 * mute.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/Audio/AudioInstaller.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/Tests/AudioTestSupport.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Interface/Setup/ISetupManager.h"
#include "Core/Interface/Setup/SetupFactory.h"
#include "Core/Setup/SetupInstaller.h"
#include "Engine/Container/Container.h"
#include "Engine/Tasks/CompletionSource.h"

namespace {

using Core::Interface::Setup::SetupID;

// Grants Profile when the test says so.
class ProfileStandIn : public Core::Interface::Setup::ISetupable {
public:
    static Core::Interface::Setup::SetupAttribute SetupDeclaration() { return {{SetupID::Profile}, {}}; }
    // Stays pending until a test completes `loaded`, which holds back the set-ups that need
    // Profile.
    Engine::Tasks::Task<bool> Setup() override { return loaded.Task(); }
    Engine::Tasks::CompletionSource<bool> loaded;
};

class AudioInstallerTest : public AudioTests::ControllerFixture {
protected:
    AudioInstallerTest() {
        Core::Events::AttachEventLayer(*root);
        project->Install<Core::Setup::SetupInstaller>();
        Core::Interface::Setup::SetupFactory<ProfileStandIn>::Bind(*project);
        project->Install<Core::Audio::AudioInstaller>();
        project->ResolveRoots();
    }
    // Runs before the base fixture's destructor, so the services go while its members still exist.
    ~AudioInstallerTest() override { root->Teardown(); }

    // Must stay declared before `project`, whose initializer calls it.
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Engine::Container::Container> project = root->CreateChild("Project");
};

TEST_F(AudioInstallerTest, OneServiceBehindEveryContractGrantsAudioAfterProfile) {
    auto audio = project->Resolve<Core::Audio::AudioManager>();
    EXPECT_EQ(project->Resolve<Core::Interface::Audio::IAudioManager>().get(), audio.get());
    EXPECT_EQ(project->Resolve<Core::Interface::GameState::IGameStateContainer>().get(), audio.get());

    auto setups = project->Resolve<Core::Interface::Setup::ISetupManager>();
    auto ready = setups->Setup({SetupID::Audio}, nullptr);
    // These frames would let a set-up that ignored its dependency finish and be caught below.
    loop.StepFrames(3);
    EXPECT_FALSE(setups->IsReady(SetupID::Audio)) << "it waits for Profile";
    EXPECT_EQ(audio->Controller(), nullptr);
    project->Resolve<ProfileStandIn>()->loaded.TrySetResult(true);
    ASSERT_TRUE(Finish(ready));
    EXPECT_TRUE(setups->IsReady(SetupID::Audio));
    EXPECT_EQ(audio->Controller(), controller);
}

TEST_F(AudioInstallerTest, FocusChangesLeaveTheMuteAloneOnThisPlatform) {
    auto audio = project->Resolve<Core::Audio::AudioManager>();
    // Set up directly, not through the set-up manager, so the pending Profile does not block this
    // test.
    ASSERT_TRUE(audio->Setup().IsCompletedSuccessfully());
    auto events = project->Resolve<Core::Events::EventDispatcher>();
    events->Dispatch(Core::Events::SignalEvent(Core::Events::ApplicationEventSignal::UNFOCUS));
    EXPECT_FALSE(audio->Mute());
    // The mute is on before FOCUS, so a handler that cleared it would show.
    audio->SetMute(true);
    events->Dispatch(Core::Events::SignalEvent(Core::Events::ApplicationEventSignal::FOCUS));
    EXPECT_TRUE(audio->Mute());
}

}  // namespace
