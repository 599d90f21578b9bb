/*
 * Gathers the machine's identity once, at construction: an identifier hashed from the machine id,
 * or from host and user names where no id file can be read, and OS fields from uname.
 */
#include "Engine/Sdk/DeviceBridge.h"

#include <openssl/evp.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fmt/format.h>
#include <array>
#include <cstdlib>
#include <fstream>

#include "Engine/Log/Log.h"
#include "Engine/Text/TextUtil.h"

namespace Engine::Sdk {

namespace {

// A missing or unreadable file gives an empty string, which the constructor takes as the cue to
// try the next source.
std::string ReadFirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return std::string(Engine::Text::TrimEnd(line, "\n\r "));
}

// A salted digest: the identifier is stable here but does not reveal the machine id.
std::string HashId(const std::string& seed) {
    std::string input = "cleaner-device-id:" + seed;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!EVP_Digest(input.data(), input.size(), digest.data(), &length, EVP_sha256(), nullptr)) return {};
    std::string hex;
    // Two digits per byte, so the first 16 of the 32 SHA-256 bytes fill the 32 characters.
    for (unsigned int i = 0; i < length && hex.size() < 32; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

}  // namespace

DeviceBridge::DeviceBridge() {
    std::string machine = ReadFirstLine("/etc/machine-id");
    if (machine.empty()) machine = ReadFirstLine("/var/lib/dbus/machine-id");
    if (machine.empty()) {
        std::array<char, 256> host{};
        // The last byte is left out so that the buffer stays terminated even when a long name is
        // cut.
        gethostname(host.data(), host.size() - 1);
        const char* user = std::getenv("USER");
        machine = std::string(host.data()) + "/" + (user ? user : "");
    }
    _uniqueId = HashId(machine);
    if (_uniqueId.empty()) _uniqueId = std::string(32, '0');

    utsname name{};
    if (uname(&name) == 0) {
        _os.baseOs = name.sysname;
        _os.release = name.release;
        _os.incremental = name.version;
        _model = fmt::format("{} {}", name.sysname, name.machine);
    } else {
        _model = "Desktop";
    }
}

void DeviceBridge::RenameThreads(std::string group, std::string name) {
    _renames.emplace_back(std::move(group), std::move(name));
}

}  // namespace Engine::Sdk
