/*
 * Holds the thresholds, texts and reward that drive the update prompt. HardSoftUpdateConfig is
 * itself an IUpdateVersions, so GetVersions can answer with either a platform entry or the
 * configuration's own global pair, and callers need not know which. Describe hands the fields to a
 * visitor under their document keys.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Core/RemoteConfig/RemoteConfig.h"
#include "Core/Rewards/Reward.h"

namespace Core::HardSoftUpdate {

// The outcome of comparing the current version with the thresholds. Hard takes precedence when
// both thresholds are met.
enum class UpdateStatus { None = 0, Hard = 1, Soft = 2 };

// "none", "hard" or "soft".
const char* ToLowerString(UpdateStatus status);

// The two version thresholds: at or below the hard one the player must update, at or below
// the soft one the player is asked to.
class IUpdateVersions {
public:
    virtual ~IUpdateVersions() = default;
    // An empty string means there is no such threshold. Both bounds are inclusive: with "1.5"
    // here, version 1.5 is still asked to update and 1.6 is not.
    virtual std::string SoftVersion() const = 0;
    virtual std::string HardVersion() const = 0;
};

// Thresholds for one platform.
class PlatformUpdateVersions final : public IUpdateVersions {
public:
    // Built on the first call and shared by reference afterwards.
    static const std::set<std::string>& SupportedPlatforms();

    PlatformUpdateVersions() = default;
    PlatformUpdateVersions(std::string platform, std::string soft, std::string hard)
        : _platform(std::move(platform)), _softVersion(std::move(soft)), _hardVersion(std::move(hard)) {}

    const std::string& Platform() const { return _platform; }
    std::string SoftVersion() const override { return _softVersion; }
    std::string HardVersion() const override { return _hardVersion; }

    // The keys are the document's field names; changing one breaks the configurations already
    // written with it.
    template <class V>
    void Describe(V& v) {
        v("Platform", _platform);
        v("SoftVersion", _softVersion);
        v("HardVersion", _hardVersion);
    }

private:
    std::string _platform;
    std::string _softVersion;
    std::string _hardVersion;
};

// The update prompt's remote configuration:
//
//     {"PlatformVersions": [{"Platform": "Android", "SoftVersion": "1.5", "HardVersion": "1.2"}],
//      "SoftVersion": "1.5", "HardVersion": "", "DescriptionSoftLocaleKey": "update.soft.text",
//      "DescriptionHardLocaleKey": "update.hard.text", "Reward": {...}}
class HardSoftUpdateConfig final : public Core::RemoteConfig::RemoteConfig<HardSoftUpdateConfig>,
                                   public IUpdateVersions {
public:
    // The global pair, in force for platforms without an entry of their own.
    std::string SoftVersion() const override { return _softVersion; }
    std::string HardVersion() const override { return _hardVersion; }
    const std::vector<PlatformUpdateVersions>& PlatformVersions() const { return _platformVersions; }
    const std::string& DescriptionSoftLocaleKey() const { return _descriptionSoftLocaleKey; }
    const std::string& DescriptionHardLocaleKey() const { return _descriptionHardLocaleKey; }
    // May be null; the reward step then grants nothing but still clears the stored version.
    const std::shared_ptr<Core::Rewards::Reward>& Reward() const { return _reward; }

    // Changes the global pair only; a platform with its own entry keeps that entry's thresholds.
    void SetVersions(std::string soft, std::string hard) {
        _softVersion = std::move(soft);
        _hardVersion = std::move(hard);
    }
    // Replaces the whole list, which invalidates references GetVersions returned to earlier
    // entries.
    void SetPlatformVersions(std::vector<PlatformUpdateVersions> versions) {
        _platformVersions = std::move(versions);
    }
    void SetReward(std::shared_ptr<Core::Rewards::Reward> reward) { _reward = std::move(reward); }

    // The entry of the platform when there is one, else the global thresholds.
    const IUpdateVersions& GetVersions(const std::string& platform) const;

    template <class V>
    void Describe(V& v) {
        // The base's fields are described along with these, so they must stay part of the
        // document.
        HashObject::Describe(v);
        v("PlatformVersions", _platformVersions);
        v("SoftVersion", _softVersion);
        v("HardVersion", _hardVersion);
        v("DescriptionSoftLocaleKey", _descriptionSoftLocaleKey);
        v("DescriptionHardLocaleKey", _descriptionHardLocaleKey);
        v("Reward", _reward);
    }

private:
    std::vector<PlatformUpdateVersions> _platformVersions;
    std::string _softVersion;
    std::string _hardVersion;
    std::string _descriptionSoftLocaleKey;
    std::string _descriptionHardLocaleKey;
    std::shared_ptr<Core::Rewards::Reward> _reward;
};

}  // namespace Core::HardSoftUpdate
