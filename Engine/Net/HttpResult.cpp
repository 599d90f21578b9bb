#include "Engine/Net/HttpResult.h"

namespace Engine::Net {

std::string_view ToString(HttpResultKind kind) {
    switch (kind) {
        case HttpResultKind::Success:
            return "Success";
        case HttpResultKind::ConnectionError:
            return "ConnectionError";
        case HttpResultKind::ProtocolError:
            return "ProtocolError";
        case HttpResultKind::DataError:
            return "DataError";
        case HttpResultKind::Canceled:
            return "Canceled";
    }
    return "Unknown";
}

}  // namespace Engine::Net
