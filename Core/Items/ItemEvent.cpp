/*
 * Gives the one item that a change event is about, after checking that the packs before and after
 * agree on it.
 */
#include "Core/Items/ItemEvent.h"

#include <fmt/format.h>

#include "Core/Common/Base/ArgumentException.h"

namespace Core::Items {

const Core::Interface::Items::ItemReference& ItemEvent::Item() const {
    // A null pack on either side counts as a mismatch too and throws, with an empty string in its
    // place in the message.
    if (_origin && _result && _origin->Reference() == _result->Reference()) return _origin->Reference();
    throw Core::Common::ArgumentException(fmt::format("Item references do not match: {0} vs {1}",
                                                      _origin ? _origin->ToString() : std::string(),
                                                      _result ? _result->ToString() : std::string()));
}

}  // namespace Core::Items
