// Runs a check in a child process as a user whom file permissions stop, which root is not.
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <string>

#include "tests/support/TempFolder.h"

namespace gridmoor::test {

struct TUser {
    uid_t Uid;
    gid_t Gid;
};

// The user checks run as: the current one, or "nobody" under root.
inline TUser UnprivilegedUser() {
    if (::geteuid() != 0) return {::geteuid(), ::getegid()};
    const passwd* nobody = ::getpwnam("nobody");
    return nobody != nullptr ? TUser{nobody->pw_uid, nobody->pw_gid} : TUser{65534, 65534};
}

namespace detail {

inline std::string Failed(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

// Becomes `user` for good, with `home` as its home; an empty text, or why that failed.
inline std::string BecomeUser(const TUser& user, const std::string& home) {
    if (::geteuid() == 0) {
        if (::setgroups(0, nullptr) != 0) return Failed("setgroups");
        if (::setgid(user.Gid) != 0) return Failed("setgid");
        if (::setuid(user.Uid) != 0) return Failed("setuid");
        if (::geteuid() == 0) return "still root after setuid";
    }
    if (::setenv("HOME", home.c_str(), 1) != 0) return Failed("setenv HOME");
    return {};
}

// Runs `check` and gives the exit status for its result. GoogleTest failures in it are caught
// here, as the parent process never sees them, and printed to stderr with any exception.
inline int RunCheck(const std::function<void()>& check) {
    testing::TestPartResultArray results;
    bool threw = false;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        try {
            check();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "unprivileged check threw: %s\n", error.what());
            threw = true;
        } catch (...) {
            std::fprintf(stderr, "unprivileged check threw\n");
            threw = true;
        }
    }
    int failures = 0;
    for (int i = 0; i < results.size(); ++i) {
        const testing::TestPartResult& result = results.GetTestPartResult(i);
        if (!result.failed()) continue;
        ++failures;
        std::fprintf(stderr, "%s:%d: unprivileged check failed\n%s\n",
                     result.file_name() != nullptr ? result.file_name() : "?", result.line_number(),
                     result.message());
    }
    return threw || failures > 0 ? 1 : 0;
}

}  // namespace detail

// Runs `check` in a child process as UnprivilegedUser(), which is first given `folder` and a
// home of its own. Succeeds when the child ends normally and no assertion in `check` failed.
inline testing::AssertionResult RunUnprivileged(const TempFolder& folder,
                                                const std::function<void()>& check) {
    const TUser user = UnprivilegedUser();
    TempFolder home;
    for (const std::filesystem::path* path : {&folder.Path(), &home.Path()}) {
        if (::chown(path->c_str(), user.Uid, user.Gid) != 0)
            return testing::AssertionFailure() << detail::Failed("chown") << " for " << *path;
    }
    // Output still buffered would otherwise be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return testing::AssertionFailure() << detail::Failed("fork");
    if (child == 0) {
        const std::string reason = detail::BecomeUser(user, home.Path().string());
        if (!reason.empty())
            std::fprintf(stderr, "cannot become user %u: %s\n", static_cast<unsigned>(user.Uid),
                         reason.c_str());
        const int status = reason.empty() ? detail::RunCheck(check) : 2;
        std::fflush(nullptr);
        ::_exit(status);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return testing::AssertionFailure() << detail::Failed("waitpid");
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return testing::AssertionSuccess();
    if (WIFSIGNALED(status))
        return testing::AssertionFailure() << "check killed by signal " << WTERMSIG(status);
    return testing::AssertionFailure() << "check as user " << user.Uid << " exited with status "
                                       << WEXITSTATUS(status) << ", reasons on stderr";
}

}  // namespace gridmoor::test
