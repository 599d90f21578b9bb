/*
 * Tests the haptic service end to end, with the real installers, container and event dispatch over
 * a simulated device and an in-memory profile. A test sets up the device and storage, calls Build,
 * then Load to send the profile's loaded signal, and only after that can anything play. Results
 * are read from the library object the fixture shares with the backend, from the stored switch and
 * from the captured log. Parameterized cases cover the ringer modes and the two ways of having no
 * usable backend.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/Admin/Button.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/ICheatProvider.h"
#include "Core/Admin/Increment.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/ProfileEventSignal.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Haptic/HapticAdmin.h"
#include "Core/Haptic/HapticInstaller.h"
#include "Core/Haptic/HapticManager.h"
#include "Core/Haptic/HapticVibrationPlayer.h"
#include "Core/Haptic/HapticVibrationPlayerInstaller.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Interface/Profile/StorageProfile.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Sdk/Haptics.h"

using Core::Haptic::HapticManager;
using Core::Interface::Haptic::HapticType;
using Core::Interface::Haptic::IHapticManager;
using Core::Interface::Profile::StorageProfile;
using Engine::Sdk::HapticPreset;
using Engine::Sdk::RingerMode;

namespace {

// A loaded profile whose stored switches the tests read.
class MemoryProfile final : public Core::Testing::MemoryProfile {
public:
    // Members are initialized before the constructor's body runs, so `storage` already exists when
    // it is registered.
    MemoryProfile() { Store(storage); }
    bool IsInitial() const override { return true; }

    // Public and shared, so a test can write the switch before Build and read what the manager
    // stored afterwards.
    std::shared_ptr<StorageProfile> storage = std::make_shared<StorageProfile>();
};

// versionSupported must be set along with hasVibrator, because the backend asks for the vibrator
// only on a supported version. The amplitude flag matters just to the test of the Debug output.
Engine::Sdk::HapticCapabilities Vibrator() {
    Engine::Sdk::HapticCapabilities device;
    device.versionSupported = true;
    device.hasVibrator = true;
    device.hasAmplitudeControl = true;
    return device;
}

// The service as the application container builds it, over the engine's haptics SDK: a
// simulated vibrator unless the test says otherwise.
class HapticTest : public ::testing::Test {
protected:
    // The defaults give a working phone in an admin build, so Build({}) is the ordinary case and a
    // test names only what differs.
    struct Options {
        bool device = true;
        bool backend = true;
        bool admin = true;
    };

    // Bindings are all made before ResolveRoots, which creates the eager services. The loaded
    // signal is not sent here, so a test can look at the state before the profile is ready.
    void Build(Options options) {
        if (options.device) haptics->SimulateDevice(Vibrator());
        dispatcher = Core::Events::AttachEventLayer(*root);
        project = root->CreateChild("Project");
        project->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
        project->Bind<Engine::Sdk::Haptics>().FromInstance(haptics);
        if (options.backend) project->Install<Core::Haptic::HapticVibrationPlayerInstaller>();
        Core::Haptic::HapticInstaller installer;
        project->Install(installer);
        if (options.admin) Core::Haptic::HapticInstaller::BindCheats(*project);
        project->ResolveRoots();
        manager = project->Resolve<IHapticManager>();
    }
    void Send(const char* type) { dispatcher->Dispatch(Core::Events::SignalEvent(type)); }
    void Load() { Send(Core::Events::ProfileEventSignal::LOADED); }

    std::vector<Core::Admin::CheatList> Cheats() {
        // TryResolve returns null when the cheats were not bound, and the result is then the same
        // empty vector that an unavailable backend gives.
        auto provider = project->TryResolve<Core::Admin::ICheatProvider>();
        return provider ? provider->Cheats() : std::vector<Core::Admin::CheatList>{};
    }

    // Declared first, so the capture is constructed before the other members and destroyed after
    // them.
    Engine::Log::LogCapture log;
    std::shared_ptr<MemoryProfile> profile = std::make_shared<MemoryProfile>();
    // The same object is bound in the container, so the backend takes it at injection instead of
    // keeping its own device.
    std::shared_ptr<Engine::Sdk::Haptics> haptics = std::make_shared<Engine::Sdk::Haptics>();
    std::shared_ptr<Engine::Container::Container> root = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<Engine::Container::Container> project;
    // A strong reference: tests that check teardown must reset it, or the manager would live on in
    // the fixture.
    std::shared_ptr<IHapticManager> manager;
};

TEST_F(HapticTest, AnAbsentSwitchIsOnAndDisablingStoresZeroAndSilencesEverythingButStop) {
    Build({});
    // The backend exists by now, but _isAvailable stays false until the loaded signal reaches
    // Initialize.
    EXPECT_FALSE(manager->IsAvailable()) << "nothing plays before the profile is loaded";
    manager->Play(HapticType::Success);
    EXPECT_TRUE(haptics->Played().empty());

    Load();
    // Reading the switch falls back to true without writing the key, so storage stays untouched
    // until SetEnabled.
    EXPECT_FALSE(profile->storage->HasKey(HapticManager::SETTINGS));
    EXPECT_TRUE(manager->IsAvailable());
    EXPECT_TRUE(manager->Enabled());
    EXPECT_TRUE(haptics->HapticsEnabled());
    manager->Play(HapticType::LightImpact);
    manager->Play(0.5f, 1.f, 2.f);
    ASSERT_EQ(haptics->Played().size(), 2u);
    // Checks the numeric conversion from HapticType to HapticPreset for this entry.
    EXPECT_EQ(haptics->Played()[0].preset, HapticPreset::LightImpact);
    EXPECT_TRUE(haptics->Played()[1].constant);
    EXPECT_FLOAT_EQ(haptics->Played()[1].amplitude, 0.5f);
    EXPECT_FLOAT_EQ(haptics->Played()[1].duration, 2.f);

    manager->SetEnabled(false);
    EXPECT_EQ(profile->storage->GetString(HapticManager::SETTINGS), "0");
    EXPECT_FALSE(manager->Enabled());
    // SetEnabled(false) initializes the backend again, which finds the vibrator again; only
    // Enabled turns false.
    EXPECT_TRUE(manager->IsAvailable());
    manager->Play(HapticType::Failure);
    manager->Play(1.f, 1.f, 1.f);
    // Still the two from before: neither the preset nor the constant request passed the switch.
    EXPECT_EQ(haptics->Played().size(), 2u);
    manager->Stop();
    EXPECT_EQ(haptics->StopCalls(), 1);

    manager->SetEnabled(true);
    EXPECT_EQ(profile->storage->GetString(HapticManager::SETTINGS), "1");
    manager->Play(HapticType::Warning);
    // Two earlier requests plus the Warning preset make three; the refused ones were not queued.
    EXPECT_EQ(haptics->Played().size(), 3u);
}

TEST_F(HapticTest, ASwitchTurnedOnAfterAnOffStartPlays) {
    // Written before Build, so the loaded signal passes false to the library as its global flag.
    profile->storage->Set(HapticManager::SETTINGS, 0);
    Build({});
    Load();
    EXPECT_FALSE(manager->Enabled());
    EXPECT_FALSE(haptics->HapticsEnabled()) << "the library starts with the stored switch";
    // Storing the switch alone would not be enough here: SetEnabled also has to set the library's
    // flag, which started as false.
    manager->SetEnabled(true);
    manager->Play(HapticType::Success);
    ASSERT_EQ(haptics->Played().size(), 1u);
    EXPECT_EQ(haptics->Played()[0].preset, HapticPreset::Success);
}

// One ringer mode and whether requests should get through in it; the name labels the case in the
// test output.
struct RingerCase {
    const char* name;
    RingerMode mode;
    bool plays;
};
// GoogleTest finds this overload through the parameter's namespace, so it has to stay beside the
// struct. Failures then show the case name instead of raw bytes.
void PrintTo(const RingerCase& c, std::ostream* os) {
    *os << c.name;
}

class HapticRingerTest : public HapticTest, public ::testing::WithParamInterface<RingerCase> {};

TEST_P(HapticRingerTest, SilentModePlaysNothingAndTheOtherModesPlayPresets) {
    haptics->SetRingerMode(GetParam().mode);
    Build({});
    Load();
    manager->Play(HapticType::HeavyImpact);
    manager->Play(1.f, 1.f, 3.f);
    // Both kinds of request share the ringer check, so a case plays either both, giving 2, or
    // neither, giving 0.
    EXPECT_EQ(haptics->Played().size(), GetParam().plays ? 2u : 0u);
    EXPECT_TRUE(manager->Enabled()) << "silence is the phone's, not the switch";
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Ringer, HapticRingerTest,
                         ::testing::Values(RingerCase{"Silent", RingerMode::Silent, false},
                                           RingerCase{"Vibrate", RingerMode::Vibrate, true},
                                           RingerCase{"Normal", RingerMode::Normal, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two ways to be unavailable: a backend whose device has no vibrator, or no backend bound at all.
struct UnavailableCase {
    const char* name;
    bool backend;
};
void PrintTo(const UnavailableCase& c, std::ostream* os) {
    *os << c.name;
}

class HapticUnavailableTest : public HapticTest, public ::testing::WithParamInterface<UnavailableCase> {};

TEST_P(HapticUnavailableTest, NothingPlaysTheSwitchIsStillStoredAndNoCheatsAreOffered) {
    // Without SimulateDevice the library object keeps its default capabilities, which the backend
    // reports as lacking a vibrator.
    Build({.device = false, .backend = GetParam().backend, .admin = true});
    Load();
    EXPECT_FALSE(manager->IsAvailable());
    manager->SetEnabled(true);
    // The preference is kept although nothing can play, while Enabled also requires availability
    // and so stays false.
    EXPECT_EQ(profile->storage->GetString(HapticManager::SETTINGS), "1");
    EXPECT_FALSE(manager->Enabled());
    manager->Play(HapticType::Success);
    manager->Play(1.f, 1.f, 3.f);
    manager->Stop();
    EXPECT_TRUE(haptics->Played().empty());
    EXPECT_TRUE(Cheats().empty());
    // With a backend the warning comes once, from Load. SetEnabled adds no second one, because it
    // initializes the backend again only when that is available.
    EXPECT_EQ(log.Count("[Haptic] hasn't vibrator"), GetParam().backend ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Unavailable, HapticUnavailableTest,
                         ::testing::Values(UnavailableCase{"DesktopDevice", true},
                                           UnavailableCase{"NoBackend", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HapticTest, TheBackendFollowsFocusAndResetsTheLibraryWhenTornDown) {
    Build({});
    Load();
    Send(Core::Events::ApplicationEventSignal::UNFOCUS);
    EXPECT_FALSE(haptics->Focused());
    Send(Core::Events::ApplicationEventSignal::FOCUS);
    EXPECT_TRUE(haptics->Focused());
    EXPECT_TRUE(haptics->IsInitialized());
    manager.reset();
    // Teardown disposes the backend, whose Dispose resets the library; the fixture's own pointer
    // keeps the library object alive for the check below.
    project->Teardown();
    EXPECT_FALSE(haptics->IsInitialized());
}

TEST_F(HapticTest, CheatsAreBoundInAdminBuildsOnly) {
    Build({.device = true, .backend = true, .admin = false});
    Load();
    EXPECT_EQ(project->TryResolve<Core::Admin::ICheatProvider>(), nullptr);
}

// Finds the control labelled `label` in the list's one column.
std::shared_ptr<Core::Admin::Button> ButtonOf(const Core::Admin::CheatList& list, const std::string& label) {
    // Expects a group as the list's first control; at() throws if the list is empty.
    auto group = std::dynamic_pointer_cast<Core::Admin::Group>(list.Cheats().at(0));
    for (auto& item : group->Cheats())
        if (auto button = std::dynamic_pointer_cast<Core::Admin::Button>(item);
            button && button->Label() == label)
            return button;
    // Callers use the result without a check, so a label that is missing from the list would crash
    // the test.
    return nullptr;
}

TEST_F(HapticTest, TheCheatListPlaysThroughTheBackendWhileTheSwitchIsOn) {
    Build({});
    EXPECT_TRUE(Cheats().empty()) << "not available before the profile is loaded";
    Load();
    auto provider = project->Resolve<Core::Admin::ICheatProvider>();
    EXPECT_EQ(provider->Priority(), 100000);
    auto lists = provider->Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "Haptic");
    EXPECT_EQ(lists[0].Priority(), 0);
    ASSERT_EQ(lists[0].Cheats().size(), 1u);
    auto group = std::dynamic_pointer_cast<Core::Admin::GroupV>(lists[0].Cheats()[0]);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Title(), "!Feedbacks");
    std::vector<std::string> labels;
    for (auto& item : group->Cheats()) {
        if (auto button = std::dynamic_pointer_cast<Core::Admin::Button>(item)) {
            labels.push_back(button->Label());
        } else {
            EXPECT_EQ(item->Template(), "IncrementFloat");
            labels.push_back("#");
        }
    }
    // Pins the order as well as the names: ten presets, three steppers shown as "#", then the
    // three action buttons. The indices used below depend on it.
    EXPECT_EQ(labels, (std::vector<std::string>{"Selection", "Success", "Warning", "Failure", "LightImpact",
                                                "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact",
                                                "None", "#", "#", "#", "Play", "Stop", "Debug"}));

    // The duration stepper, then Play: a constant vibration with the developer values.
    auto duration = std::dynamic_pointer_cast<Core::Admin::IncrementFloat>(group->Cheats()[12]);
    // Presets take indices 0 to 9, amplitude is 10 and frequency 11, which puts duration at 12.
    EXPECT_FLOAT_EQ(duration->Value(), 3.f);
    // The stepper takes the given number as the new value and does not add it: the duration
    // becomes 0.5, not 3.5.
    duration->Execute(Core::Admin::CheatData{0.5f});
    EXPECT_EQ(ButtonOf(lists[0], "Play")->Execute({}), Core::Admin::CheatAction::None);
    ButtonOf(lists[0], "RigidImpact")->Execute({});
    // One constant vibration from "Play" and one preset, in the order pressed; the stepper itself
    // plays nothing.
    ASSERT_EQ(haptics->Played().size(), 2u);
    EXPECT_TRUE(haptics->Played()[0].constant);
    EXPECT_FLOAT_EQ(haptics->Played()[0].amplitude, 1.f);
    EXPECT_FLOAT_EQ(haptics->Played()[0].frequency, 1.f);
    EXPECT_FLOAT_EQ(haptics->Played()[0].duration, 0.5f);
    EXPECT_EQ(haptics->Played()[1].preset, HapticPreset::RigidImpact);
    // Calls Cheats() again: the new stepper takes its start from the values the provider shares
    // with the earlier list.
    EXPECT_FLOAT_EQ(
        std::dynamic_pointer_cast<Core::Admin::IncrementFloat>(
            std::dynamic_pointer_cast<Core::Admin::Group>(provider->Cheats()[0].Cheats()[0])->Cheats()[12])
            ->Value(),
        0.5f)
        << "a list built again starts at the current value";

    manager->SetEnabled(false);
    ButtonOf(lists[0], "Success")->Execute({});
    ButtonOf(lists[0], "Play")->Execute({});
    // The count stays at two, and each of the two refused presses logs its own warning.
    EXPECT_EQ(haptics->Played().size(), 2u);
    EXPECT_EQ(log.Count("[HapticManager] disabled"), 2);
    // Stop does not go through the switch check, so it reaches the library although the switch is
    // off.
    ButtonOf(lists[0], "Stop")->Execute({});
    EXPECT_EQ(haptics->StopCalls(), 1);

    // Debug ignores the switch too. The ringer and vibrator lines appear because Load has already
    // looked the services up.
    ButtonOf(lists[0], "Debug")->Execute({});
    EXPECT_TRUE(log.Contains("[Haptic] isVersionSupported True"));
    EXPECT_TRUE(log.Contains("[Haptic] hasAmplitudeControl True"));
    EXPECT_TRUE(log.Contains("[Haptic] getRingerMode - 2"));
    EXPECT_TRUE(log.Contains("[Haptic] hasVibrator - True"));
}

TEST_F(HapticTest, AListKeptAfterTheServiceIsGoneDoesNothing) {
    Build({});
    Load();
    auto lists = Cheats();
    ASSERT_EQ(lists.size(), 1u);
    // The list's weak pointers expire only once the last strong owner is gone, so the fixture's
    // reference and the container are both released.
    manager.reset();
    project->Teardown();
    project.reset();
    for (const char* label : {"Success", "Play", "Stop", "Debug"})
        EXPECT_EQ(ButtonOf(lists[0], label)->Execute({}), Core::Admin::CheatAction::None);
    // `haptics` outlives the container, so it would still have recorded a request had one got
    // through.
    EXPECT_TRUE(haptics->Played().empty());
}

}  // namespace
