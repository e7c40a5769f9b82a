/*
 * Exercises a channel over a named pipe: which paths it agrees to open, what it reports as waiting
 * data, and how its send behaves on a normal, a full and a readerless pipe. The fixture holds a
 * read end open from the start, because a non-blocking open for writing fails while nobody reads.
 * Tests then open channels on the same path and look at the pipe from both ends.
 */
#include "technic/FIFOChannel.h"
#include "tests/support/TempDir.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

namespace {

// A FIFO in a temporary directory with a non-blocking read end.
class FifoFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_strFifo = m_dir.path() + "/channel";
        ASSERT_EQ(::mkfifo(m_strFifo.c_str(), 0600), 0);
        // With O_NONBLOCK, opening a FIFO for reading returns at once even though there is no
        // writer yet.
        m_nReader = ::open(m_strFifo.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(m_nReader, 0);
    }
    void TearDown() override
    {
        closeReader();
    }
    // May run twice: the handle becomes -1, so TearDown() does nothing after a test that has
    // closed the reader itself.
    void closeReader()
    {
        if (m_nReader >= 0) {
            ::close(m_nReader);
            m_nReader = -1;
        }
    }
    // Takes what the pipe holds now. The loop ends on 0 (no writer left) or on -1 (pipe empty for
    // now), so it does not block.
    std::string readAll()
    {
        std::string out;
        char chunk[4096];
        ssize_t got;
        while ((got = ::read(m_nReader, chunk, sizeof(chunk))) > 0) {
            out.append(chunk, static_cast<std::size_t>(got));
        }
        return out;
    }

    TempDir m_dir;
    std::string m_strFifo;
    int m_nReader = -1;
};

}  // namespace

TEST(FIFOChannel, OpenRefusesWhatIsNotAReadablePipe)
{
    TempDir dir;
    const std::string fifo = dir.path() + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    dir.writeFile("/plain", "not a pipe");
    ASSERT_EQ(::symlink(fifo.c_str(), (dir.path() + "/link").c_str()), 0);

    struct Case {
        const char* what;
        std::string path;
        int mode;
        bool opens;
    };
    const Case cases[] = {
        {"read end of a FIFO without writer", fifo, FIFOChannel::MODE_READ, true},
        {"write end of a FIFO without reader", fifo, FIFOChannel::MODE_WRITE, false},
        {"unknown mode", fifo, 3, false},
        {"no file at the path", dir.path() + "/missing", FIFOChannel::MODE_READ, false},
        {"regular file", dir.path() + "/plain", FIFOChannel::MODE_READ, false},
        {"regular file for writing", dir.path() + "/plain", FIFOChannel::MODE_WRITE, false},
        {"symbolic link to a FIFO", dir.path() + "/link", FIFOChannel::MODE_READ, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new channel for each case, so no case starts from the open state of the one before it.
        FIFOChannel channel;
        EXPECT_EQ(channel.open(c.path, c.mode), c.opens);
        // A refused open leaves the channel closed.
        EXPECT_EQ(channel.getDataSize() >= 0, c.opens);
    }
    // The refused open for writing must not have truncated the file either.
    EXPECT_EQ(readWholeFile(dir.path() + "/plain"), "not a pipe");
}

TEST(FIFOChannel, ClosedChannelHasNoDataSize)
{
    FIFOChannel channel;
    EXPECT_EQ(channel.getDataSize(), -1);
    // Closing a channel that was not opened is allowed and changes nothing.
    channel.close();
    EXPECT_EQ(channel.getDataSize(), -1);
}

TEST_F(FifoFixture, SendWritesEverythingAndNothingForAnEmptyMessage)
{
    FIFOChannel writer;
    ASSERT_TRUE(writer.open(m_strFifo, FIFOChannel::MODE_WRITE));
    FIFOChannel reader;
    ASSERT_TRUE(reader.open(m_strFifo, FIFOChannel::MODE_READ));

    // A length of zero or less counts as nothing to send: the result is 0 and no byte reaches the
    // pipe.
    EXPECT_EQ(writer.send("ignored", 0, 1), 0);
    EXPECT_EQ(writer.send("ignored", -4, 1), 0);
    EXPECT_EQ(reader.getDataSize(), 0);

    const std::string message(3000, 'm');
    EXPECT_EQ(writer.send(message.data(), static_cast<int>(message.size()), 1), 3000);
    // Both ends report the same 3000 bytes, since they look at one pipe. The sizes are checked
    // before readAll(), which empties it.
    EXPECT_EQ(reader.getDataSize(), 3000);
    EXPECT_EQ(writer.getDataSize(), 3000);
    EXPECT_EQ(readAll(), message);

    writer.close();
    EXPECT_EQ(writer.getDataSize(), -1);
}

TEST_F(FifoFixture, FullPipeGivesUpAfterTwoWritesPerRetry)
{
    FIFOChannel writer;
    ASSERT_TRUE(writer.open(m_strFifo, FIFOChannel::MODE_WRITE));
    // A second descriptor fills the pipe until its non-blocking write fails. The fixture's reader
    // stays open but takes nothing, so no room appears while the channel retries.
    const int filler = ::open(m_strFifo.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(filler, 0);
    const std::string block(4096, 'f');
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    ::close(filler);

    // With 1 retry there are two pauses of 500 ms, about 1 s in all; with 0 the send gives up at
    // once.
    struct Case {
        unsigned int retries;
        double minSeconds;
        double maxSeconds;
    };
    // Each failed write is retried after 500 ms, 2 * retries times.
    const Case cases[] = {{0, 0.0, 0.3}, {1, 0.95, 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.retries);
        const auto start = std::chrono::steady_clock::now();
        // The result counts the bytes sent, so giving up shows as 0.
        EXPECT_EQ(writer.send("0123456789", 10, c.retries), 0);
        const double took = secondsSince(start);
        EXPECT_GE(took, c.minSeconds);
        EXPECT_LE(took, c.maxSeconds);
    }
}

TEST_F(FifoFixture, ReaderThatWentAwayDoesNotRaiseSigpipe)
{
    FIFOChannel writer;
    ASSERT_TRUE(writer.open(m_strFifo, FIFOChannel::MODE_WRITE));
    closeReader();

    // Were SIGPIPE raised, its default action would end this test program.
    EXPECT_EQ(writer.send("heartbeat", 9, 0), 0);

    // A SIGPIPE that was merely blocked during the send would still be pending here. The send must
    // also leave the signal unblocked in this thread's mask, which the call with a null set only
    // reads.
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
    sigset_t mask;
    pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    EXPECT_EQ(sigismember(&mask, SIGPIPE), 0);
}
