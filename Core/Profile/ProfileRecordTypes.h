#pragma once

namespace Core::Profile {

// The record classes that Core's own modules keep in the profile, in the closed class
// registry under their class names. Every module registers its record classes before the
// profile is loaded: a stored record whose class is not registered is dropped.
class ProfileRecordTypes {
public:
    ProfileRecordTypes() = delete;

    // Safe to call more than once.
    static void Register();
};

}  // namespace Core::Profile
