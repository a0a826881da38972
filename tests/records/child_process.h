// Parts of a test that run in a child process: as an unprivileged user, since permissions do
// not hold for root, or with system calls that fail as a failing disk makes them fail.
// A failure inside the child fails the test; the child's own messages say where.
#pragma once

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace quib::test {

// The user and group "nobody"/"nogroup" of Debian.
inline constexpr uid_t kNobody = 65534;

// Runs `body` in a forked child after `setup`, which returns an empty text or why the child
// could not be set up (the test is then skipped). Call it last in a test function.
inline void inChild(const std::function<std::string()>& setup, const std::function<void()>& body) {
    constexpr int kCannotSetUp = 77;
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    QVERIFY(pid >= 0);
    if (pid == 0) {
        const std::string why = setup();
        if (!why.empty()) {
            std::fprintf(stderr, "child process: %s\n", why.c_str());
            std::fflush(nullptr);
            ::_exit(kCannotSetUp);
        }
        body();
        std::fflush(nullptr);
        ::_exit(QTest::currentTestFailed() ? 1 : 0);
    }
    int status = 0;
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotSetUp)
        QSKIP("the child process could not be set up (see its message)");
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
             qPrintable(QString("the child process failed, status %1").arg(status)));
}

// Runs `body` as a user for whom permissions hold: right here when the test is not root,
// else in a child process as nobody, to whom the working directory (the test's fresh scratch
// directory) is handed first.
inline void asUnprivileged(const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return;
    }
    inChild(
        [] {
            const QByteArray scratch = QFile::encodeName(QDir::currentPath());
            if (::chown(".", kNobody, kNobody) != 0 || ::setgroups(0, nullptr) != 0 ||
                ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
                return std::string("cannot become nobody: ") + std::strerror(errno);
            }
            if (::access(scratch.constData(), R_OK | W_OK | X_OK) != 0)
                return "nobody cannot reach the scratch directory " + scratch.toStdString();
            return std::string();
        },
        body);
}

// Runs `body` in a child process in which every one of the system calls `calls` fails with
// `err` and does nothing else (a seccomp filter; the architecture is not checked, as the
// child only runs this test's own code).
inline void withFailingCalls(const QList<long>& calls, int err, const std::function<void()>& body) {
    const std::vector<long> numbers(calls.begin(), calls.end());
    inChild(
        [&numbers, err] {
            std::vector<sock_filter> filter{
                BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
            for (long nr : numbers) {
                filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __u32(nr), 0, 1));
                filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | __u32(err)));
            }
            filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
            const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
            if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
                ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
                return std::string("no seccomp filter: ") + std::strerror(errno);
            }
            return std::string();
        },
        body);
}

} // namespace quib::test
