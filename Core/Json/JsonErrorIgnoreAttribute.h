#pragma once

namespace Core::Json {

// Marks a registered class whose failed read through JsonPolymorph::Deserialize is logged
// and yields nothing instead of failing (pass it to JsonPolymorphBuilder::Register).
struct JsonErrorIgnoreAttribute {};

}  // namespace Core::Json
