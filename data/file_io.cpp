#include "data/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace kicktab {
namespace {

std::string Failure(const char* what, const std::filesystem::path& path, int err) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

Status Failed(const std::string& description, const std::filesystem::path& path) {
    return Status::Failure(description, path.string());
}

// Writes all of bytes to fd, stopping early where the fault says so.
std::string WriteAll(int fd, std::string_view bytes, const WriteFault* fault,
                     const std::filesystem::path& tmp) {
    const std::size_t limit = fault ? fault->failAfterBytes : bytes.size();
    std::size_t done = 0;
    while (done < bytes.size()) {
        if (done >= limit) return Failure("write failed:", tmp, ENOSPC);
        std::size_t chunk = bytes.size() - done;
        if (chunk > limit - done) chunk = limit - done;
        const ssize_t n = ::write(fd, bytes.data() + done, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Failure("write failed:", tmp, errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return Failure("sync failed:", tmp, errno);
    return {};
}

}  // namespace

Status WriteWholeFile(const std::filesystem::path& target, std::string_view bytes,
                      const WriteFault* fault) {
    struct stat existing {};
    const bool replacing = ::stat(target.c_str(), &existing) == 0;
    if (replacing && S_ISREG(existing.st_mode) &&
        ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return Failed(Failure("cannot write", target, errno), target);

    // mkstemp in the target's own folder, so that rename stays within one
    // file system and is atomic.
    std::string pattern = target.string() + ".tmpXXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return Failed(Failure("cannot create", target, errno), target);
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

    std::string error = WriteAll(fd, bytes, fault, tmp);
    if (::close(fd) != 0 && error.empty()) error = Failure("close failed:", tmp, errno);
    if (error.empty()) {
        if (fault && fault->failRename)
            error = Failure("cannot replace", target, EACCES);
        else if (::rename(tmp.c_str(), target.c_str()) != 0)
            error = Failure("cannot replace", target, errno);
    }
    if (error.empty()) return Status();
    ::unlink(tmp.c_str());
    return Failed(error, target);
}

Status ReadWholeFile(const std::filesystem::path& source, std::string& out, std::size_t maxBytes) {
    out.clear();
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused
    // below like any file that is not a regular one.
    const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Failed(Failure("cannot open", source, errno), source);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return Failed(Failure("not a regular file:", source, err), source);
    }
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return Failed(Failure("too large:", source, EFBIG), source);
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
            return Failed(Failure("cannot read", source, err), source);
        }
        out.append(chunk, static_cast<std::size_t>(n));
        // A file that grows while it is read is held to the same bound.
        if (out.size() > maxBytes) {
            ::close(fd);
            out.clear();
            return Failed(Failure("too large:", source, EFBIG), source);
        }
    }
    ::close(fd);
    return Status();
}

}  // namespace kicktab
