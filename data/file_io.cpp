#include "data/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace kicktab {
namespace {

Status Failed(StatusCode code, const std::filesystem::path& path, int err) {
    return Status::Failure(code, path.string()).WithReason(std::strerror(err));
}

// A failure on the temporary file of a write to target.
Status TemporaryFailed(StatusCode code, const std::filesystem::path& target,
                       const std::filesystem::path& tmp, int err) {
    return Failed(code, target, err).WithDetail(tmp.string());
}

// Writes all of bytes to fd, stopping early where the fault says so.
Status WriteAll(int fd, std::string_view bytes, const WriteFault* fault,
                const std::filesystem::path& target, const std::filesystem::path& tmp) {
    const std::size_t limit = fault ? fault->failAfterBytes : bytes.size();
    std::size_t done = 0;
    while (done < bytes.size()) {
        if (done >= limit) return TemporaryFailed(StatusCode::FileWriteFailed, target, tmp, ENOSPC);
        std::size_t chunk = bytes.size() - done;
        if (chunk > limit - done) chunk = limit - done;
        const ssize_t n = ::write(fd, bytes.data() + done, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return TemporaryFailed(StatusCode::FileWriteFailed, target, tmp, errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return TemporaryFailed(StatusCode::FileSyncFailed, target, tmp, errno);
    return Status();
}

}  // namespace

Status WriteWholeFile(const std::filesystem::path& target, std::string_view bytes,
                      const WriteFault* fault) {
    struct stat existing {};
    const bool replacing = ::stat(target.c_str(), &existing) == 0;
    if (replacing && S_ISREG(existing.st_mode) &&
        ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return Failed(StatusCode::FileNotWritable, target, errno);

    // mkstemp in the target's own folder, so that rename stays within one
    // file system and is atomic.
    std::string pattern = target.string() + ".tmpXXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return Failed(StatusCode::FileCreateFailed, target, errno);
    const std::filesystem::path tmp(name.data());

    // mkstemp makes the file private: give it the target's own bits, or the
    // usual ones for a new file.
    mode_t mode = 0;
    if (replacing && S_ISREG(existing.st_mode)) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);

    Status error = WriteAll(fd, bytes, fault, target, tmp);
    if (::close(fd) != 0 && error.Ok())
        error = TemporaryFailed(StatusCode::FileCloseFailed, target, tmp, errno);
    if (error.Ok()) {
        if (fault && fault->failRename)
            error = Failed(StatusCode::FileReplaceFailed, target, EACCES);
        else if (::rename(tmp.c_str(), target.c_str()) != 0)
            error = Failed(StatusCode::FileReplaceFailed, target, errno);
    }
    if (error.Ok()) return Status();
    ::unlink(tmp.c_str());
    return error;
}

Status ReadWholeFile(const std::filesystem::path& source, std::string& out, std::size_t maxBytes) {
    out.clear();
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused
    // below like any file that is not a regular one.
    const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Failed(StatusCode::FileOpenFailed, source, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return Failed(StatusCode::FileNotRegular, source, err);
    }
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return Failed(StatusCode::FileTooLarge, source, EFBIG);
    }
    out.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            out.clear();
            return Failed(StatusCode::FileReadFailed, source, err);
        }
        out.append(chunk, static_cast<std::size_t>(n));
        // A file that grows while it is read is held to the same bound.
        if (out.size() > maxBytes) {
            ::close(fd);
            out.clear();
            return Failed(StatusCode::FileTooLarge, source, EFBIG);
        }
    }
    ::close(fd);
    return Status();
}

}  // namespace kicktab
