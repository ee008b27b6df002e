/*
 * Reads and replaces whole files through POSIX descriptors, with FileDescriptor closing them on
 * every return path. A read loops until end of file and tells a missing file from one that failed.
 * A write goes into a temporary file beside the target, which is restricted, filled, flushed and
 * closed before the rename puts it in place. Until that rename the target is untouched, so each
 * earlier failure only has to remove the temporary file.
 */
#include "runtime/storage/private_file.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {
namespace {
// Reads errno, so it has to run before any cleanup call that may overwrite it.
std::string describeErrno(const std::string& what) { return what + ": " + std::strerror(errno); }

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return _fd; }
    bool valid() const { return _fd >= 0; }
    // Closes now, reporting whether the close succeeded.
    bool close() {
        // The member is cleared before closing, so the destructor does not close the same number
        // again; by then it could belong to another open file.
        const int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

// A single write may take only part of the bytes, so the view shrinks by what was written until it
// is empty. An interrupted write is simply repeated.
bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::optional<std::string> ensureFolder(const std::filesystem::path& folder) {
    if (folder.empty()) return std::nullopt;
    std::error_code error;
    // A folder that already exists is accepted with its permissions unchanged; the mode is set
    // only after create_directories has run.
    if (std::filesystem::is_directory(folder, error)) return std::nullopt;
    std::filesystem::create_directories(folder, error);
    if (error) return "cannot make the folder " + folder.string() + ": " + error.message();
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    return std::nullopt;
}

// Makes a rename inside `folder` durable; a failure here leaves the new file
// in place, so it is not reported.
void syncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current directory.
    FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
}
}  // namespace

PrivateFileRead readPrivateFile(const std::filesystem::path& path) {
    PrivateFileRead result;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        // A missing file is no failure: the result still has its initial status, Missing, and no
        // error text.
        if (errno == ENOENT) return result;
        result.status = PrivateFileRead::Status::Failed;
        result.error = describeErrno("cannot open " + path.string());
        return result;
    }
    char buffer[4096];
    while (true) {
        const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            result.status = PrivateFileRead::Status::Failed;
            result.error = describeErrno("cannot read " + path.string());
            // Blocks read before the failure are dropped, so a failed result never carries partial
            // content.
            result.content.clear();
            return result;
        }
        result.content.append(buffer, static_cast<std::size_t>(count));
    }
    result.status = PrivateFileRead::Status::Read;
    return result;
}

std::optional<std::string> writePrivateFileAtomically(const std::filesystem::path& path, std::string_view content) {
    if (auto failure = ensureFolder(path.parent_path())) return failure;

    std::string pattern = path.string() + ".tmp-XXXXXX";
    // mkstemp overwrites the X's in place, so it needs a writable, null-terminated buffer. The
    // name extends the target's own path, which keeps both in one folder and lets the rename
    // replace the target in a single step.
    std::vector<char> temporaryName(pattern.begin(), pattern.end());
    temporaryName.push_back('\0');
    FileDescriptor fd(::mkstemp(temporaryName.data()));
    if (!fd.valid()) return describeErrno("cannot create a temporary file beside " + path.string());
    const std::string temporary(temporaryName.data());

    auto fail = [&](const std::string& what) {
        // The reason is taken first, because unlink may change errno.
        std::string reason = describeErrno(what);
        ::unlink(temporary.c_str());
        return reason;
    };
    if (::fchmod(fd.get(), S_IRUSR | S_IWUSR) != 0) return fail("cannot restrict " + temporary);
    if (!writeAll(fd.get(), content)) return fail("cannot write " + temporary);
    // The content must reach the disk before the rename; otherwise a crash could leave the new
    // name pointing at incomplete data.
    if (::fsync(fd.get()) != 0) return fail("cannot flush " + temporary);
    if (!fd.close()) return fail("cannot close " + temporary);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("cannot replace " + path.string());
    syncFolder(path.parent_path());
    return std::nullopt;
}

}  // namespace rt
