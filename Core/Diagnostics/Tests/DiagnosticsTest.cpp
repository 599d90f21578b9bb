/*
 * Checks the diagnostics service from three sides: the static API before and after registration,
 * the handling of tags, breadcrumbs and scopes, and installation in a container. The facade test
 * works on the process's instance and compares with a snapshot taken at its start; the others use
 * the fixture's own instance, whose reporter and metadata are new. Device sources are set before
 * each test, and global state is put back after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Common/Device/Constants.h"
#include "Core/Common/Device/Device.h"
#include "Core/Diagnostics/Diagnostics.h"
#include "Core/Diagnostics/DiagnosticsInstaller.h"
#include "Core/Interface/Diagnostics/DiagnosticsAPI.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Sdk/CrashReporter.h"

namespace Core::Diagnostics {
namespace {

using Core::Interface::Diagnostics::DiagnosticsAPI;
using Core::Interface::Diagnostics::IDiagnostics;

// Device, Constants and DiagnosticsAPI hold process-wide state. The destructor resets it even when
// a failed ASSERT leaves the test body early, so one test's service or debug flag does not reach
// the next.
class DiagnosticsTest : public ::testing::Test {
protected:
    DiagnosticsTest() {
        Core::Common::DeviceSources sources;
        // The two identifiers differ so that a test can tell which one became the vendor ID; the
        // installer test expects "android-7".
        sources.deviceUniqueIdentifier = [] { return std::string("user-1"); };
        sources.secureAndroidId = [] { return std::optional<std::string>("android-7"); };
        Core::Common::Device::SetSources(std::move(sources));
    }
    ~DiagnosticsTest() override {
        DiagnosticsAPI::SetDiagnostics(nullptr);
        Core::Common::Constants::SetDebug(false);
        Core::Common::Device::Reset();
    }

    Engine::Runtime::TestLoop loop;
    // GoogleTest builds a new fixture object for each test, so exact counts of transactions and
    // breadcrumbs can be checked.
    std::shared_ptr<Diagnostics> diagnostics = std::make_shared<Diagnostics>(
        std::make_shared<Engine::Sdk::CrashReporter>(), std::make_shared<CrashReportMetadata>());
};

TEST_F(DiagnosticsTest, TheFacadeDoesNothingUntilTheServiceIsRegistered) {
    // The process's instance keeps what earlier tests of the run gave it: compare with that.
    const auto& reporter = *Diagnostics::Instance()->Reporter();
    // Takes a copy: a reference could change along with the reporter, and the comparison below
    // would then prove nothing.
    const auto tags = reporter.Tags();
    const auto breadcrumbs = reporter.Breadcrumbs().size();
    // Makes the unregistered state explicit instead of relying on what ran before.
    DiagnosticsAPI::SetDiagnostics(nullptr);
    // Without a service there is no scope object at all, so callers have to allow for null.
    EXPECT_EQ(DiagnosticsAPI::StartScope("Launcher", "Launcher", ""), nullptr);
    DiagnosticsAPI::SetTag("Game.SessionGUID", "early");
    DiagnosticsAPI::SetTags({{"Game.PrevState", "NULL"}});
    DiagnosticsAPI::AddBreadcrumb("early", "boot", "info");

    Diagnostics::InitializeApi();
    EXPECT_EQ(DiagnosticsAPI::Diagnostics(), Diagnostics::Instance());
    EXPECT_EQ(reporter.Tags(), tags);  // the early calls left nothing
    EXPECT_EQ(reporter.Breadcrumbs().size(), breadcrumbs);

    auto scope = DiagnosticsAPI::StartScope("Launcher", "Launcher", "");
    ASSERT_NE(scope, nullptr);
    scope->Dispose();
    DiagnosticsAPI::SetTag("Game.SessionGUID", "now");
    EXPECT_EQ(reporter.Tags().at("Game.SessionGUID"), "now");
}

TEST_F(DiagnosticsTest, TagsGoToTheCrashMetadataAndTheSdkScope) {
    diagnostics->SetTag("Game.UserID", "u1");
    diagnostics->SetTags(
        {{"Game.PrevState", "NULL"}, {"Game.CurrState", "InitState"}, {"Game.UserID", "u2"}});
    diagnostics->AddBreadcrumb("entered", "state", "navigation", {{"to", "MetaState"}});

    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // "Game.UserID" was set to "u1" first and to "u2" last, yet it stays in front: Set replaced
    // the value in its old place and appended only the two new keys.
    EXPECT_EQ(diagnostics->Metadata()->Entries(),
              (Pairs{{"Game.UserID", "u2"}, {"Game.PrevState", "NULL"}, {"Game.CurrState", "InitState"}}));
    const auto& reporter = *diagnostics->Reporter();
    EXPECT_EQ(reporter.Tags().at("Game.CurrState"), "InitState");
    EXPECT_EQ(reporter.Tags().at("Game.UserID"), "u2");
    // Stops the test when the list is empty, since front() would then be undefined.
    ASSERT_EQ(reporter.Breadcrumbs().size(), 1u);
    const auto& crumb = reporter.Breadcrumbs().front();
    EXPECT_EQ(crumb.message + "/" + crumb.category + "/" + crumb.type, "entered/state/navigation");
    EXPECT_EQ(crumb.level, Engine::Sdk::CrashLevel::Info);
    EXPECT_EQ(crumb.data.at("to"), "MetaState");
}

// Builds a chain of three, transaction, span and inner span, and finishes it from the inside out.
TEST_F(DiagnosticsTest, ScopesAreTransactionsWhoseChildrenAreSpans) {
    auto scope = diagnostics->StartScope("GameState", "Enter", "InitState -> MetaState");
    auto child = scope->StartChild("CurrState.Enter");
    auto grandchild = child->StartChild("LoadResources");
    grandchild->Dispose();

    const auto& transactions = diagnostics->Reporter()->Transactions();
    ASSERT_EQ(transactions.size(), 1u);
    auto transaction = transactions.front();
    EXPECT_EQ(transaction->Name(), "GameState");
    EXPECT_EQ(transaction->Operation(), "Enter");
    EXPECT_EQ(transaction->Description(), "InitState -> MetaState");
    ASSERT_EQ(transaction->Children().size(), 1u);
    auto span = transaction->Children().front();
    EXPECT_EQ(span->Operation(), "CurrState.Enter");
    // The inner span is finished while its parent is still open, so finishing does not spread
    // upwards.
    EXPECT_TRUE(span->Children().front()->IsFinished());
    EXPECT_FALSE(span->IsFinished());
    child->Dispose();
    scope->Dispose();
    // A second Dispose must neither fail nor undo the finish.
    scope->Dispose();
    EXPECT_TRUE(span->IsFinished());
    EXPECT_TRUE(transaction->IsFinished());
}

TEST_F(DiagnosticsTest, TheInstallerBindsTheInstanceAndItsStartTagsTheVendorAndBuild) {
    // Has to come before ResolveRoots, because the build type is read when the container starts
    // the service.
    Core::Common::Constants::SetDebug(true);
    auto root = Engine::Container::Container::CreateRoot();
    DiagnosticsInstaller installer(diagnostics);
    root->Install(installer);
    root->ResolveRoots();

    EXPECT_EQ(root->Resolve<IDiagnostics>(), diagnostics);
    // Nothing here calls Initialize directly; the tags are present because the container started
    // the instance.
    EXPECT_EQ(diagnostics->Metadata()->Get("Game.VendorID"), "android-7");
    EXPECT_EQ(diagnostics->Reporter()->Tags().at("Game.BuildType"), "Debug");

    // A container that binds a diagnostics service already keeps it.
    auto other = std::make_shared<Diagnostics>(std::make_shared<Engine::Sdk::CrashReporter>(),
                                               std::make_shared<CrashReportMetadata>());
    auto project = root->CreateChild("Project");
    project->Bind<IDiagnostics, Diagnostics>().To<Diagnostics>().FromInstance(other);
    // The installer still holds the fixture's instance, but IfNotBound makes it give way to the
    // binding made just before. In the opposite order its own binding would have come first.
    project->Install(installer);
    project->ResolveRoots();
    EXPECT_EQ(project->Resolve<IDiagnostics>(), other);
}

}  // namespace
}  // namespace Core::Diagnostics
