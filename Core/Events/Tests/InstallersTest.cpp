/*
 * Checks the installers that bind config assets and those that run lists of other installers. The
 * config tests install shared assets into a new root container and compare what each type resolves
 * to with the original object. The bulk tests use small installers that write to one journal, from
 * which the order of running and injecting, and the point where a failure stops the work, can be
 * read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Events/BulkInstaller.h"
#include "Core/Events/ConfigData.h"
#include "Core/Events/GenericConfigInstaller.h"
#include "Core/Events/IDynamicInstaller.h"
#include "Core/Events/Implements.h"
#include "Engine/Container/Container.h"

namespace InstallersTesting {

using Engine::Container::Container;

struct ILivesConfig {
    virtual ~ILivesConfig() = default;
};
struct IRefillConfig {
    virtual ~IRefillConfig() = default;
};
struct IUnlisted {
    virtual ~IUnlisted() = default;
};

// Implements three interfaces, while the tests list at most two of them: IUnlisted is there to
// show that implementing an interface does not bind it by itself.
class LivesConfig : public Core::Events::Implements<ILivesConfig, IRefillConfig, IUnlisted> {
public:
    int maxLives = 5;
};
class PlainConfig : public Core::Events::Implements<> {};

// Shared by Step and Nested and emptied only by the BulkInstallerTest fixture.
std::vector<std::string> journal;

class Step : public Core::Events::IDynamicInstaller {
public:
    Step(std::string name, bool fails = false) : _name(std::move(name)), _fails(fails) {}
    void InstallBindings(Container&) override {
        // Noted before the throw, so a failing step still shows that it was started.
        journal.push_back(_name);
        if (_fails) throw std::runtime_error(_name + " failed");
    }

private:
    std::string _name;
    bool _fails;
};

// A nested settings installer: injected through the container before it installs.
class Nested : public Engine::Container::Installer, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector&) override { journal.push_back("nested injected"); }
    void InstallBindings(Container&) override { journal.push_back("nested installed"); }
};

}  // namespace InstallersTesting

namespace {

using namespace InstallersTesting;
using Core::Events::BulkInstaller;
using Core::Events::ConfigData;
using Core::Events::GenericConfigInstaller;
using Strings = std::vector<std::string>;

TEST(GenericConfigInstallerTest, BindsTheAssetBehindItsClassAndTheListedInterfacesItImplements) {
    auto container = Container::CreateRoot();
    auto lives = std::make_shared<LivesConfig>();
    auto plain = std::make_shared<PlainConfig>();
    // The names are listed in another order than the class declares them, and "IMissing" matches
    // none of its interfaces; it is passed over without failing the install.
    GenericConfigInstaller installer(
        true, {ConfigData(lives, {"IRefillConfig", "ILivesConfig", "IMissing"}), ConfigData(plain, {})});
    installer.InstallBindings(*container);

    EXPECT_EQ(container->Resolve<LivesConfig>(), lives);
    // Compared as raw interface pointers: each base can sit at its own address inside the object,
    // so the cast gives the address that the resolved pointer must have.
    EXPECT_EQ(container->Resolve<ILivesConfig>().get(), static_cast<ILivesConfig*>(lives.get()));
    EXPECT_EQ(container->Resolve<IRefillConfig>().get(), static_cast<IRefillConfig*>(lives.get()));
    EXPECT_FALSE(container->HasBinding<IUnlisted>());
    EXPECT_EQ(container->Resolve<PlainConfig>(), plain);
}

TEST(GenericConfigInstallerTest, MissingAssetFailsTheInstall) {
    auto container = Container::CreateRoot();
    // The null asset makes InstallBindings throw, not the construction of the ConfigData or of the
    // installer.
    GenericConfigInstaller installer(false, {ConfigData(nullptr, {"ILivesConfig"})});
    EXPECT_THROW(installer.InstallBindings(*container), std::invalid_argument);
}

TEST(ConfigDataTest, OffersTheSimpleNamesOfTheDeclaredInterfaces) {
    ConfigData lives(std::make_shared<LivesConfig>(), {"ILivesConfig"});
    // What the class offers, in declaration order and without the namespace; Interfaces() below
    // returns only the names chosen for this entry.
    EXPECT_EQ(lives.AvailableInterfaces(), (Strings{"ILivesConfig", "IRefillConfig", "IUnlisted"}));
    EXPECT_FALSE(lives.NoInterfaces());
    EXPECT_EQ(lives.Interfaces(), Strings{"ILivesConfig"});
    EXPECT_TRUE(ConfigData(std::make_shared<PlainConfig>()).NoInterfaces());
    // An entry without an asset can be queried too, and reports no interfaces.
    EXPECT_TRUE(ConfigData().NoInterfaces());
}

class BulkInstallerTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    std::shared_ptr<Container> container = Container::CreateRoot();
};

TEST_F(BulkInstallerTest, RunsTheInstallersInOrderThenInjectsAndRunsTheNestedOnes) {
    BulkInstaller bulk({std::make_shared<Step>("first"), std::make_shared<Step>("second")},
                       {std::make_shared<Nested>()});
    container->Install(bulk);
    EXPECT_EQ(journal, (Strings{"first", "second", "nested injected", "nested installed"}));
}

TEST_F(BulkInstallerTest, FailureStopsTheLoopAndReachesTheInstallStep) {
    // The first step throws, so neither the second step nor the nested installer is reached, and
    // the exception leaves Install unchanged in type.
    BulkInstaller bulk({std::make_shared<Step>("first", true), std::make_shared<Step>("second")},
                       {std::make_shared<Nested>()});
    EXPECT_THROW(container->Install(bulk), std::runtime_error);
    EXPECT_EQ(journal, Strings{"first"});
}

TEST_F(BulkInstallerTest, InstallerNestedInsideItselfIsRefused) {
    // Owned by a shared_ptr because the settings list holds shared pointers and the installer has
    // to be put into its own list.
    auto bulk = std::make_shared<BulkInstaller>();
    bulk->SetSettingsInstallers({bulk});
    // The nesting is detected and reported as a logic_error; following it would recurse without
    // end.
    EXPECT_THROW(container->Install(*bulk), std::logic_error);
    bulk->SetSettingsInstallers({});  // break the cycle the test made
}

}  // namespace
