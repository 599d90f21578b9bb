#pragma once

namespace Core::Interface::Localization {

// Marks a configured string member as holding a localization key, for editor tools that
// list or check keys: `v("_title", _title); // LocalizationKeyAttribute`. It has no run-time
// behaviour; a tool may tag a describe call with it.
struct LocalizationKeyAttribute {};

}  // namespace Core::Interface::Localization
