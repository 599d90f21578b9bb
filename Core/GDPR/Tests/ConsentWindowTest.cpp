#include <gtest/gtest.h>

#include <memory>

#include "Core/GDPR/ConsentOffer.h"
#include "Core/GDPR/GDPRTemplates.h"
#include "Core/GDPR/GDPRWindow.h"
#include "Core/GDPR/GDPRWindowModel.h"
#include "Core/Interface/Advert/IConsentManager.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/GameState/InitState.h"
#include "Core/UI/Testing/WindowTesting.h"

namespace {

using Core::GDPR::ConsentOffer;
using Core::GDPR::GDPRWindow;
using Core::Interface::GameState::GameStateEvent;
using Core::Interface::GameState::InitState;
using Core::Interface::GameState::StateType;

class RecordingConsent : public Core::Interface::Advert::IConsentManager {
public:
    bool IsConsentRequired() const override { return required; }
    void ShowPrivacy() override { ++privacy; }
    void ShowConsent() override { ++consent; }
    bool required = true;
    int privacy = 0;
    int consent = 0;
};

struct MetaState {};

class ConsentWindowTest : public ::testing::Test, public WindowTesting::WindowFixture {
protected:
    ConsentWindowTest() {
        Core::GDPR::GDPRTemplates::Register();
        container->Bind<Core::Interface::Advert::IConsentManager>().FromInstance(consent);
        container->Inject(offer);
        queue->Prepare();
        queue->Execute();
    }

    void Ready(StateType state) {
        dispatcher->Dispatch(GameStateEvent(GameStateEvent::READY, StateType(), state));
        loop.StepFrames(2);
    }
    std::shared_ptr<GDPRWindow> Window() {
        for (auto& view : Views<GDPRWindow>())
            if (view->GetGameObject()->ActiveInHierarchy() && view->Model()) return view;
        return nullptr;
    }

    std::shared_ptr<RecordingConsent> consent = std::make_shared<RecordingConsent>();
    std::shared_ptr<ConsentOffer> offer = std::make_shared<ConsentOffer>();
};

TEST_F(ConsentWindowTest, OfferedOnceAfterTheFirstRealStateAndAcceptingOpensTheConsentFlow) {
    Ready(StateType::Of<InitState>());
    EXPECT_EQ(offer->Shown(), nullptr) << "never during the start";
    Ready(StateType::Of<MetaState>());
    auto model = offer->Shown();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    auto window = Window();
    ASSERT_NE(window, nullptr);
    window->ShowPrivacy();
    EXPECT_EQ(consent->privacy, 1);
    window->Accept();
    ASSERT_TRUE(Finish(model->HideCompletion()));
    ASSERT_TRUE(model->Completion()->IsCompleted());
    EXPECT_TRUE(model->Completion()->Task().Result());
    EXPECT_EQ(consent->consent, 1);

    Ready(StateType::Of<MetaState>());
    EXPECT_EQ(offer->Shown(), nullptr) << "offered once";
    EXPECT_EQ(consent->consent, 1);
}

TEST_F(ConsentWindowTest, ClosingTheWindowAnswersNoAndOpensNothing) {
    Ready(StateType::Of<MetaState>());
    auto model = offer->Shown();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    PressBack();
    ASSERT_TRUE(Finish(model->HideCompletion()));
    EXPECT_FALSE(model->Completion()->Task().Result());
    EXPECT_EQ(consent->consent, 0);
}

TEST_F(ConsentWindowTest, NotOfferedWhenConsentIsNotRequired) {
    consent->required = false;
    Ready(StateType::Of<MetaState>());
    EXPECT_EQ(offer->Shown(), nullptr);
    EXPECT_TRUE(Views<GDPRWindow>().empty());
}

}  // namespace
