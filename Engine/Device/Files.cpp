#include "Engine/Device/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include <fmt/format.h>

#include "Engine/Random/Entropy.h"

namespace Engine::Device {
namespace fs = std::filesystem;
namespace {

std::string ErrorText(const fs::path& path, int error) {
    return fmt::format("{}: {}", path.string(), std::strerror(error));
}

std::string ErrorText(const fs::path& path, const std::error_code& error) {
    return fmt::format("{}: {}", path.string(), error.message());
}

// Closes the descriptor on every path out.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return _fd; }
    bool Valid() const { return _fd >= 0; }
    int Close() {
        int result = 0;
        if (_fd >= 0) result = ::close(_fd);
        _fd = -1;
        return result;
    }

private:
    int _fd;
};

bool WriteAll(int fd, std::string_view data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

FileResult CreateParents(const fs::path& path) {
    const fs::path parent = path.parent_path();
    if (parent.empty()) return FileResult::Success();
    std::error_code error;
    fs::create_directories(parent, error);
    if (error) return FileResult::Failure(ErrorText(parent, error));
    return FileResult::Success();
}

void SyncFolder(const fs::path& folder) {
    // Makes the rename itself durable; some file systems refuse, which is harmless.
    Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Valid()) ::fsync(dir.Get());
}

std::string RandomSuffix() {
    std::array<std::uint8_t, 4> bytes{};
    Engine::Random::FillEntropy(bytes);
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace

FileLoad Files::Load(const fs::path& path) {
    FileLoad result;
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        if (errno == ENOENT || errno == ENOTDIR) return result;
        result.status = LoadStatus::Failed;
        result.error = ErrorText(path, errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) == 0 && S_ISDIR(info.st_mode)) {
        result.status = LoadStatus::Failed;
        result.error = ErrorText(path, EISDIR);
        return result;
    }
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = LoadStatus::Failed;
            result.error = ErrorText(path, errno);
            result.data.clear();
            return result;
        }
        if (n == 0) break;
        result.data.append(buffer.data(), static_cast<std::size_t>(n));
    }
    result.status = LoadStatus::Loaded;
    return result;
}

std::optional<std::string> Files::ReadText(const fs::path& path) {
    FileLoad load = Load(path);
    if (!load) return std::nullopt;
    return std::move(load.data);
}

FileResult Files::Save(const fs::path& path, std::string_view data) {
    if (FileResult parents = CreateParents(path); !parents) return parents;
    const fs::path temp = fs::path(path).concat(".tmp-" + RandomSuffix());
    Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!fd.Valid()) return FileResult::Failure(ErrorText(temp, errno));

    auto fail = [&](const fs::path& where, int error) {
        fd.Close();
        ::unlink(temp.c_str());
        return FileResult::Failure(ErrorText(where, error));
    };
    if (!WriteAll(fd.Get(), data)) return fail(temp, errno);
    if (::fsync(fd.Get()) != 0) return fail(temp, errno);
    if (fd.Close() != 0) return fail(temp, errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(path, errno);
    SyncFolder(path.parent_path());
    return FileResult::Success();
}

FileResult Files::Append(const fs::path& path, std::string_view data) {
    if (FileResult parents = CreateParents(path); !parents) return parents;
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    if (!fd.Valid()) return FileResult::Failure(ErrorText(path, errno));
    if (!WriteAll(fd.Get(), data) || ::fdatasync(fd.Get()) != 0)
        return FileResult::Failure(ErrorText(path, errno));
    if (fd.Close() != 0) return FileResult::Failure(ErrorText(path, errno));
    return FileResult::Success();
}

FileResult Files::Truncate(const fs::path& path, std::uintmax_t size) {
    if (::truncate(path.c_str(), static_cast<off_t>(size)) != 0)
        return FileResult::Failure(ErrorText(path, errno));
    return FileResult::Success();
}

FileResult Files::Move(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(from, error))) return FileResult::Failure(ErrorText(from, ENOENT));
    if (FileResult parents = CreateParents(to); !parents) return parents;
    if (::rename(from.c_str(), to.c_str()) == 0) {
        SyncFolder(to.parent_path());
        return FileResult::Success();
    }
    if (errno != EXDEV) return FileResult::Failure(ErrorText(to, errno));

    if (fs::is_directory(from, error)) {
        fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
        if (error) return FileResult::Failure(ErrorText(to, error));
    } else {
        FileLoad load = Load(from);
        if (!load) return FileResult::Failure(load.error);
        if (FileResult saved = Save(to, load.data); !saved) return saved;
    }
    return Delete(from);
}

FileResult Files::Delete(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) return FileResult::Failure(ErrorText(path, error));
    return FileResult::Success();
}

bool Files::Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<fs::path> Files::SetAside(const fs::path& path) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &utc);
    fs::path target = fs::path(path).concat(fmt::format(".corrupt-{}", stamp.data()));
    for (int i = 1; Exists(target); ++i) {
        target = fs::path(path).concat(fmt::format(".corrupt-{}-{}", stamp.data(), i));
    }
    if (::rename(path.c_str(), target.c_str()) != 0) return std::nullopt;
    return target;
}

}  // namespace Engine::Device
