// Runs a piece of a test as a user without root's rights. Permission checks
// mean nothing to root, and the tests run as root on the build machines, so
// there the piece runs in a child process that has given up root first.
#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace kicktab::test {

// The user and group the child becomes ("nobody" on Debian).
inline constexpr uid_t kUnprivilegedUid = 65534;
inline constexpr gid_t kUnprivilegedGid = 65534;

// Hands a path to the user the piece runs as (a no-op when not root), so
// that it is that user's own file or folder.
inline void GiveToRunner(const std::filesystem::path& path) {
    if (::geteuid() == 0) {
        [[maybe_unused]] const int ignored =
            ::chown(path.c_str(), kUnprivilegedUid, kUnprivilegedGid);
    }
}

// Runs piece and returns what it returned (0..255); -1 when the child could
// not be made or did not end normally. As root the piece runs in a child
// that has dropped to kUnprivilegedUid; otherwise it runs here.
inline int RunUnprivileged(const std::function<int()>& piece) {
    if (::geteuid() != 0) return piece();
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedGid) != 0 ||
            ::setuid(kUnprivilegedUid) != 0)
            ::_exit(255);
        ::_exit(piece() & 0xFF);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace kicktab::test
