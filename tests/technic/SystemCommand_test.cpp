#include "platform/CommandDaemon.h"
#include "technic/SystemCommand.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/TempDir.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Ends a child process that a failed test left running.
struct ChildReaper {
    pid_t pid = -1;
    ~ChildReaper()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

// A temporary device root whose /var/run/systemd.sock is served by a daemon stand-in.
class SyServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir.setAsFirmwareRoot();
        m_daemon.reset(new CommandDaemon());
        m_daemon->setLogPath(m_dir.under("/commands.log"));
        ASSERT_TRUE(m_daemon->start());
        ASSERT_EQ(m_daemon->socketPath(), m_dir.under("/var/run/systemd.sock"));
    }
    void TearDown() override { m_daemon.reset(); }

    TempDir m_dir;
    std::unique_ptr<CommandDaemon> m_daemon;
};

}  // namespace

TEST_F(SyServiceTest, SendsLengthAndTextAndReturnsTheReply)
{
    const struct {
        std::string command;
        std::int32_t reply;
    } cases[] = {
        {"sh /hd1/program/rm_config_bak_file.sh", 7},
        {"rm /hd1/program/rm_config_bak_file.sh", 0},
        {"echo 'quoted; $(not run)' | cat", -123456},
        {std::string(999, 'x'), 2147483647},
    };
    std::size_t sent = 0;
    for (const auto& c : cases) {
        m_daemon->setReply(c.reply);
        EXPECT_EQ(sy_system(c.command.c_str(), 30), c.reply) << c.command;
        const auto requests = m_daemon->requests();
        ASSERT_EQ(requests.size(), ++sent);
        EXPECT_EQ(requests.back().length, static_cast<std::int32_t>(c.command.size()));
        EXPECT_EQ(requests.back().text, c.command);
    }
    const std::string log = m_dir.readFile("/commands.log");
    EXPECT_EQ(log.substr(0, log.find('\n') + 1), "sh /hd1/program/rm_config_bak_file.sh\n");
}

TEST_F(SyServiceTest, RefusedCommandsAreNeverSent)
{
    const struct {
        const char* name;
        std::string command;
        bool lengthNamed;
    } cases[] = {
        {"empty", "", false},
        {"1000 bytes", std::string(1000, 'a'), true},
        {"1500 bytes", "rm -rf /tmp/x" + std::string(1487, ' '), true},
    };
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        const auto start = Clock::now();
        EXPECT_EQ(sy_system(c.command.c_str(), 30), -9) << c.name;
        EXPECT_LT(secondsSince(start), 1.0) << c.name;
        const std::string errors = ::testing::internal::GetCapturedStderr();
        if (c.lengthNamed) {
            EXPECT_NE(errors.find(std::to_string(c.command.size())), std::string::npos) << errors;
        } else {
            EXPECT_EQ(errors, "") << c.name;
        }
    }
    EXPECT_EQ(sy_system(nullptr, 30), -9);
    EXPECT_FALSE(m_daemon->waitForRequests(1, 200));
}

TEST_F(SyServiceTest, NoReplyAwaitedReturnsAtOnce)
{
    m_daemon->setReplyDelayMs(3000);
    for (int timeout : {0, -5}) {
        const auto start = Clock::now();
        EXPECT_EQ(sy_system("touch /tmp/flag", timeout), -2) << timeout;
        EXPECT_LT(secondsSince(start), 1.0) << timeout;
    }
    m_daemon->setReplyDelayMs(0);
    // Both commands still reach the daemon (served one after the other).
    EXPECT_TRUE(m_daemon->waitForRequests(2, 5000));
    EXPECT_EQ(m_daemon->commands(), (std::vector<std::string>{"touch /tmp/flag", "touch /tmp/flag"}));
}

TEST_F(SyServiceTest, ClosedWithoutReplyAndTimeOut)
{
    m_daemon->setCloseWithoutReply(true);
    auto start = Clock::now();
    EXPECT_EQ(sy_system("ls", 30), -1);
    EXPECT_LT(secondsSince(start), 2.0);

    m_daemon->setCloseWithoutReply(false);
    m_daemon->setReplyDelayMs(4000);
    start = Clock::now();
    EXPECT_EQ(sy_system("sleep 10", 1), -2);
    const double waited = secondsSince(start);
    EXPECT_GE(waited, 0.95);
    EXPECT_LT(waited, 3.0);
    EXPECT_EQ(m_daemon->commands().size(), 2u);
}

// Switched on (as confextract does for its run): after one command waited
// its whole time-out in vain, later commands that would wait are not sent
// and fail at once with a line; those that wait for nothing still go.
// Switching it on again, or off, lets commands wait again.
TEST_F(SyServiceTest, FailFastAfterOneTimeOut)
{
    setSystemCommandFailFast(true);
    m_daemon->setReplyDelayMs(1500);
    auto start = Clock::now();
    EXPECT_EQ(sy_system("sh /hd1/program/rm_config_bak_file.sh", 1), -2);
    EXPECT_GE(secondsSince(start), 0.95);

    testing::internal::CaptureStderr();
    start = Clock::now();
    EXPECT_EQ(sy_system("rm /hd1/program/rm_config_bak_file.sh", 30), -9);
    EXPECT_EQ(sy_system("rm /hd1/program/rm_config_bak_file.sh", 30), -9);
    EXPECT_LT(secondsSince(start), 0.5);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "sy_system: no reply to an earlier command in time, command not sent\n"
              "sy_system: no reply to an earlier command in time, command not sent\n");
    EXPECT_EQ(sy_system("touch /tmp/flag", 0), -2);

    m_daemon->setReplyDelayMs(0);
    m_daemon->setReply(5);
    setSystemCommandFailFast(true);
    EXPECT_EQ(sy_system("ls", 30), 5);
    setSystemCommandFailFast(false);
    EXPECT_TRUE(m_daemon->waitForRequests(3, 5000));
    EXPECT_EQ(m_daemon->commands(), (std::vector<std::string>{"sh /hd1/program/rm_config_bak_file.sh",
                                                              "touch /tmp/flag", "ls"}));

    // Off (the default, and what sensorctl's host keeps): every command waits.
    m_daemon->setReplyDelayMs(1500);
    EXPECT_EQ(sy_system("sleep 10", 1), -2);
    start = Clock::now();
    EXPECT_EQ(sy_system("sleep 10", 1), -2);
    EXPECT_GE(secondsSince(start), 0.95);
}

TEST_F(SyServiceTest, RunsCommandsOnlyWhenAsked)
{
    const std::string marker = m_dir.under("/ran");
    const std::string command = "echo done > " + marker + "; exit 3";
    m_daemon->setReply(0);
    EXPECT_EQ(sy_system(command.c_str(), 30), 0);
    EXPECT_FALSE(m_dir.exists("/ran"));

    m_daemon->setRunCommands(true);
    EXPECT_EQ(sy_system(command.c_str(), 30), 3);
    EXPECT_EQ(m_dir.readFile("/ran"), "done\n");
}

TEST(SyService, NoDaemonFailsAtOnce)
{
    TempDir dir;
    dir.setAsFirmwareRoot();
    const std::string socketPath = dir.under("/var/run/systemd.sock");

    // First no socket file at all, then one left behind by a daemon that is gone.
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            dir.writeFile("/var/run/.keep", "");
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            struct sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
            ASSERT_EQ(::bind(fd, reinterpret_cast<struct sockaddr*>(&address), sizeof(address)), 0);
            ::close(fd);
            ASSERT_TRUE(dir.exists("/var/run/systemd.sock"));
        }
        ::testing::internal::CaptureStderr();
        const auto start = Clock::now();
        EXPECT_EQ(sy_system("ls", 30), -9) << round;
        EXPECT_LT(secondsSince(start), 1.0) << round;
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(errors.compare(0, 21, "connect_to_local_md: "), 0) << errors;
    }
}

TEST(CommandDaemonProcess, ServesUntilSigterm)
{
    TempDir dir;
    const std::string program = std::string(FW_BINARY_DIR) + "/platform/commanddaemon";
    ASSERT_EQ(::access(program.c_str(), X_OK), 0) << "build the commanddaemon target: " << program;
    const std::string socketPath = dir.under("/run/cmd.sock");
    const std::string logPath = dir.under("/cmd.log");

    int out[2];
    ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    const std::vector<std::string> command =
        childCommand(program, {"--socket", socketPath, "--log", logPath, "--reply", "5"});
    pid_t child = -1;
    const int spawned = spawnChild(&child, command, &actions);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(spawned, 0);
    ChildReaper reaper;
    reaper.pid = child;
    ::close(out[1]);

    std::string ready;
    char c = 0;
    struct pollfd watch = {out[0], POLLIN, 0};
    while (ready.find('\n') == std::string::npos && ::poll(&watch, 1, 5000) > 0 && ::read(out[0], &c, 1) == 1) {
        ready += c;
    }
    ::close(out[0]);
    EXPECT_EQ(ready, "commanddaemon pid " + std::to_string(child) + " ready on " + socketPath + "\n");

    // The process form listens where it was told; point the client there.
    dir.writeFile("/var/run/.keep", "");
    ASSERT_EQ(::symlink(socketPath.c_str(), dir.under("/var/run/systemd.sock").c_str()), 0);
    dir.setAsFirmwareRoot();
    EXPECT_EQ(sy_system("cp /a /b", 30), 5);
    EXPECT_EQ(readWholeFile(logPath), "cp /a /b\n");

    ASSERT_EQ(::kill(child, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    reaper.pid = -1;
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(::access(socketPath.c_str(), F_OK), 0);
}
