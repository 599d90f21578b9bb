#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Log/LogCapture.h"

using Engine::Log::Level;
using Engine::Log::LogCapture;

TEST(LogCaptureTest, RecordsExactTextsAndLevelsWhileAlive) {
    Engine::Log::Info("before");
    LogCapture outer;
    Engine::Log::Info("[Module] one");
    {
        LogCapture inner;
        Engine::Log::Warning("[Module] two");
        Engine::Log::Exception("[Module] failed", std::runtime_error("boom"));
        EXPECT_EQ(inner.Texts(), (std::vector<std::string>{"[Module] two", "[Module] failed: boom"}));
        EXPECT_EQ(inner.Lines()[1].level, Level::Error);
    }
    EXPECT_EQ(outer.Texts().size(), 3u);
    EXPECT_EQ(outer.Texts(Level::Warning), std::vector<std::string>{"[Module] two"});
    EXPECT_EQ(outer.Count("[Module]"), 3);
    EXPECT_FALSE(outer.Contains("before"));
}
