/*
 * Gives file tests an empty folder of their own and a sorted listing of what a folder holds.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Testing/ScratchFolder.h"

// A fresh scratch folder per test, named after it.
inline std::filesystem::path FreshTestFolder() {
    // There is a current test only while one runs, so call this from a test body, not from a
    // static initializer.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path folder =
        Engine::Testing::ScratchFolder() / (std::string(info->test_suite_name()) + "." + info->name());
    // Clears what an earlier run left; a second call within one test empties the same folder.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // Directory iteration has no fixed order, so tests that compare names by index need the sort.
    std::sort(names.begin(), names.end());
    return names;
}
