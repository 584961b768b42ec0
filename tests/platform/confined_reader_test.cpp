// The confined reader may read files and answer through its pipe, and
// nothing else: it cannot create or change a file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/host/confined_reader.h"
#include "tests/support/e2e_runner.h"

namespace {

// Each case forks a child that confines itself and then acts, while the parent judges it through a
// pipe. The child sends its findings back as text, because a gtest assertion failing in the child
// would not be counted in the parent.
TEST(ConfinedReader, ReadsFilesAndAnswersButWritesNothing)
{
    TempDirectory dir;
    dir.AddFile("INPUT", {'o', 'k'});
    const std::string input = dir / "INPUT";
    const std::string made = dir / "MADE";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        // From here on the child acts confined; the paths and the pipe were prepared before the
        // fork.
        ConfineReader(fds[1]);
        std::string reply;
        char bytes[2] = {};
        const int in = open(input.c_str(), O_RDONLY);
        reply += in >= 0 && read(in, bytes, 2) == 2 ? std::string(bytes, 2) : "no";
        const int created = open(made.c_str(), O_WRONLY | O_CREAT, 0644);
        // Only EPERM counts as a refusal here; a failure for another reason gives " created" and
        // fails the comparison.
        reply += created < 0 && errno == EPERM ? " refused" : " created";
        const int changed = open(input.c_str(), O_RDWR);
        reply += changed < 0 ? " refused" : " opened";
        reply += unlink(input.c_str()) != 0 ? " kept" : " removed";
        (void)!write(fds[1], reply.data(), reply.size());
        // _exit skips the destructors of the child's copies, such as dir, which the parent still
        // uses.
        _exit(0);
    }
    // While the parent held its own write end, the pipe could not reach end of file after the
    // child exits.
    close(fds[1]);
    std::string reply;
    bool tooLong = false;
    const ReaderEnd end = CollectReply(fds[0], child, 100, 60, reply, tooLong);
    close(fds[0]);
    EXPECT_EQ(end.signal, 0);
    EXPECT_FALSE(tooLong);
    EXPECT_EQ(reply, "ok refused refused kept");
    EXPECT_FALSE(dir.Exists("MADE"));
    EXPECT_TRUE(dir.Exists("INPUT"));
}

// A reader that crashes or answers too much is ended and said so.
TEST(ConfinedReader, ACrashAndAnOverlongReplyAreReported)
{
    for (const bool crash : {true, false}) {
        SCOPED_TRACE(crash ? "crash" : "overlong");
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            ConfineReader(fds[1]);
            if (crash)
                raise(SIGSEGV);
            const std::string lots(1000, 'x');
            // This loop never ends by itself, so a status for this child means it was ended from
            // outside its own code.
            for (;;)
                (void)!write(fds[1], lots.data(), lots.size());
        }
        close(fds[1]);
        std::string reply;
        bool tooLong = false;
        const ReaderEnd end = CollectReply(fds[0], child, 10000, 60, reply, tooLong);
        close(fds[0]);
        // A sanitizer build's reader reports its crash and exits instead.
        EXPECT_TRUE(end.signal != 0 || end.exitCode != 0);
        // The crashing child dies before it writes a byte, so only the endless writer may set the
        // flag.
        EXPECT_EQ(tooLong, !crash);
    }
}

}   // namespace
