// The confined reader process (see confined_reader.h).
#include "platform/host/confined_reader.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <vector>

#if defined(__linux__) && defined(__x86_64__)
#include <sys/syscall.h>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#define TLVSCAN_READER_FILTER 1
#endif

namespace {

void Limit(int resource, rlim_t value)
{
    const struct rlimit limit = {value, value};
    (void)setrlimit(resource, &limit);
}

#ifdef TLVSCAN_READER_FILTER
using Program = std::vector<sock_filter>;

void Allow(Program& program, uint32_t number)
{
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, number, 0, 1));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
}

constexpr uint32_t ArgumentLow(int index)
{
    return uint32_t(offsetof(seccomp_data, args) + sizeof(uint64_t) * size_t(index));
}

void InstallFilter(int replyFd)
{
    constexpr uint32_t Refuse = SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA);
    Program program;
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)));
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    // write: to the reply and to standard error only.
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_write, 0, 5));
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, ArgumentLow(0)));
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, uint32_t(replyFd), 2, 0));
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, STDERR_FILENO, 1, 0));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, Refuse));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    // openat: for reading only, never creating or cutting.
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 0, 4));
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, ArgumentLow(2)));
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND, 0, 1));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, Refuse));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    for (const uint32_t number :
         {SYS_read,        SYS_pread64,     SYS_readv,  SYS_close,        SYS_fstat,          SYS_newfstatat,
          SYS_statx,       SYS_lseek,       SYS_mmap,   SYS_munmap,       SYS_mremap,         SYS_mprotect,
          SYS_madvise,     SYS_brk,         SYS_futex,  SYS_rt_sigaction, SYS_rt_sigprocmask, SYS_rt_sigreturn,
          SYS_sigaltstack, SYS_getpid,      SYS_gettid, SYS_tgkill,       SYS_clock_gettime,  SYS_getrandom,
          SYS_fcntl,       SYS_sched_yield, SYS_exit,   SYS_exit_group})
        Allow(program, uint32_t(number));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, Refuse));
    const sock_fprog filter = {static_cast<unsigned short>(program.size()), program.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0)
        (void)prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter);
}
#endif

int64_t NowMs()
{
    struct timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}   // namespace

void ConfineReader(int replyFd)
{
    (void)replyFd;
    Limit(RLIMIT_CPU, 10);
    Limit(RLIMIT_FSIZE, 0);
    Limit(RLIMIT_CORE, 0);
#if !defined(__SANITIZE_ADDRESS__)
#if defined(__has_feature)
#if !__has_feature(address_sanitizer)
    Limit(RLIMIT_AS, rlim_t(1) << 30);
#endif
#else
    Limit(RLIMIT_AS, rlim_t(1) << 30);
#endif
#endif
    signal(SIGXFSZ, SIG_IGN);
#ifdef TLVSCAN_READER_FILTER
    InstallFilter(replyFd);
#endif
}

ReaderEnd CollectReply(int fd, pid_t reader, size_t maxBytes, int seconds, std::string& reply, bool& tooLong)
{
    ReaderEnd end;
    tooLong = false;
    const int64_t deadline = NowMs() + int64_t(seconds) * 1000;
    char buffer[65536];
    for (;;) {
        const int64_t left = deadline - NowMs();
        if (left <= 0) {
            end.timedOut = true;
            break;
        }
        struct pollfd poller = {fd, POLLIN, 0};
        const int ready = poll(&poller, 1, int(left > 1000 ? 1000 : left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            continue;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        if (reply.size() + size_t(got) > maxBytes) {
            tooLong = true;
            break;
        }
        reply.append(buffer, size_t(got));
    }
    if (end.timedOut || tooLong)
        (void)kill(reader, SIGKILL);
    int status = 0;
    while (waitpid(reader, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        end.signal = WTERMSIG(status);
    else if (WIFEXITED(status))
        end.exitCode = WEXITSTATUS(status);
    if (end.timedOut && end.signal == 0)
        end.signal = SIGKILL;
    return end;
}
