#include "technic/DVLogger.h"
#include "technic/LocalTimeString.h"
#include "technic/SystemLogger.h"
#include "tests/support/LogLine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Messages of a fixed width: each line is "YYYY-MM-DD hh:mm:ss,[T] " + 35 bytes + "\n" = 60 bytes.
std::string sixtyByteMessage(int n)
{
    std::string message = "line " + std::to_string(n) + " ";
    message.resize(35, '.');
    return message;
}

std::string stripDates(const std::string& fileText)
{
    // Leaves the messages, one per line, so whole files compare easily.
    std::string result;
    std::string::size_type start = 0;
    while (start < fileText.size()) {
        std::string::size_type end = fileText.find('\n', start);
        if (end == std::string::npos) {
            end = fileText.size();
        }
        const std::string line = fileText.substr(start, end - start);
        const std::string::size_type body = line.find("] ");
        result += (body == std::string::npos ? line : line.substr(body + 2)) + "|";
        start = end + 1;
    }
    return result;
}

}  // namespace

TEST(LocalTimeString, FormatsOfADate)
{
    struct tm date = {};
    date.tm_year = 2024 - 1900;
    date.tm_mon = 2;
    date.tm_mday = 5;
    date.tm_hour = 7;
    date.tm_min = 8;
    date.tm_sec = 9;
    const struct {
        int format;
        const char* expected;
    } cases[] = {{1, "03/05/2024 07:08:09"}, {2, "2024-03-05 07:08:09"}, {0, "2024-03-05 07:08:09"},
                 {-1, "2024-03-05 07:08:09"}, {7, "2024-03-05 07:08:09"}};
    for (const auto& c : cases) {
        EXPECT_EQ(formatLocalTime(date, c.format), c.expected) << c.format;
    }

    // The current time in local time.
    const std::time_t before = std::time(nullptr);
    const std::string now = getLocalTimeString(2);
    const std::time_t after = std::time(nullptr);
    struct tm local = {};
    std::vector<std::string> accepted;
    for (std::time_t t = before; t <= after; ++t) {
        ::localtime_r(&t, &local);
        accepted.push_back(formatLocalTime(local, 2));
    }
    EXPECT_NE(std::find(accepted.begin(), accepted.end(), now), accepted.end()) << now;
    EXPECT_TRUE(hasShape(getLocalTimeString(1), "99/99/9999 99:99:99"));
}

TEST(DVLogger, WritesOneDatedLinePerCall)
{
    TempDir dir;
    const std::string path = dir.under("/x.log");
    DVLogger logger;
    logger.init(path.c_str(), 10240, 1);
    logger.writeLog("SensorError", "initController failed");
    EXPECT_TRUE(isLogLine(dir.readFile("/x.log"), "SensorError", "initController failed"));

    logger.writeLog("T", "two\nlines");
    const std::string text = dir.readFile("/x.log");
    const std::string::size_type second = text.find('\n') + 1;
    EXPECT_TRUE(isLogLine(text.substr(second), "T", "two\nlines"));

    // The file is not held open: a log moved away is started again.
    ASSERT_EQ(std::rename(path.c_str(), (path + ".moved").c_str()), 0);
    logger.writeLog("T", "after move");
    EXPECT_TRUE(isLogLine(dir.readFile("/x.log"), "T", "after move"));
}

TEST(DVLogger, RotatesThroughNumberedBackups)
{
    TempDir dir;
    const std::string path = dir.under("/x.log");
    DVLogger logger;
    logger.init(path.c_str(), 100, 2);
    // Line numbers held by x.log, x.log.1 and x.log.2 after each write.
    const struct {
        std::vector<int> log;
        std::vector<int> backup1;
        std::vector<int> backup2;
    } afterWrite[] = {
        {{1}, {}, {}},
        {{1, 2}, {}, {}},          // 120 bytes now: over the limit by one line
        {{3}, {1, 2}, {}},
        {{3, 4}, {1, 2}, {}},
        {{5}, {1, 2}, {3, 4}},
        {{5, 6}, {1, 2}, {3, 4}},
        {{7}, {5, 6}, {3, 4}},     // the cycle comes back to .1
    };
    auto messages = [](const std::vector<int>& numbers) {
        std::string joined;
        for (int n : numbers) {
            joined += sixtyByteMessage(n) + "|";
        }
        return joined;
    };
    int n = 0;
    for (const auto& expected : afterWrite) {
        logger.writeLog("T", sixtyByteMessage(++n).c_str());
        EXPECT_EQ(stripDates(dir.readFile("/x.log")), messages(expected.log)) << "after write " << n;
        EXPECT_EQ(stripDates(dir.readFile("/x.log.1")), messages(expected.backup1)) << "after write " << n;
        EXPECT_EQ(stripDates(dir.readFile("/x.log.2")), messages(expected.backup2)) << "after write " << n;
        if (n == 2) {
            EXPECT_EQ(dir.readFile("/x.log").size(), 120u);
        }
    }
}

TEST(DVLogger, RotationEdgeCases)
{
    const struct {
        const char* name;
        unsigned int limit;
        unsigned int backups;
        bool oneShot;  // every line through DVLogger::writeOnce
        const char* log;
        const char* backup1;
        const char* backup2;
    } cases[] = {
        // One-shot writes start from backup .1 each time, whatever the count.
        {"writeOnce", 10, 3, true, "c|", "b|", ""},
        // No backups asked for: behaves as one backup.
        {"zero backups", 10, 0, false, "c|", "b|", ""},
        // Limit 0: every write rotates (the first moves the empty file to .1); the
        // file holds only the latest line.
        {"zero limit", 0, 2, false, "c|", "b|", "a|"},
        {"large limit", 100000, 2, true, "a|b|c|", "", ""},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir.under("/y.log");
        DVLogger logger;
        logger.init(path.c_str(), c.limit, c.backups);
        for (const char* message : {"a", "b", "c"}) {
            if (c.oneShot) {
                DVLogger::writeOnce(path.c_str(), "T", message, c.limit, c.backups);
            } else {
                logger.writeLog("T", message);
            }
        }
        EXPECT_EQ(stripDates(dir.readFile("/y.log")), c.log) << c.name;
        EXPECT_EQ(stripDates(dir.readFile("/y.log.1")), c.backup1) << c.name;
        EXPECT_EQ(stripDates(dir.readFile("/y.log.2")), c.backup2) << c.name;
        EXPECT_FALSE(dir.exists("/y.log.0")) << c.name;
        EXPECT_FALSE(dir.exists("/y.log.3")) << c.name;
    }
}

TEST(DVLogger, LinesThatCannotBeWrittenAreDroppedQuietly)
{
    TempDir dir;
    DVLogger fresh;
    ::testing::internal::CaptureStdout();
    fresh.writeLog("T", "m");
    const std::string printed = ::testing::internal::GetCapturedStdout();
    const std::string notice = "Logger is not inition,";
    ASSERT_EQ(printed.compare(0, notice.size(), notice), 0) << printed;
    EXPECT_TRUE(isLogLine(printed.substr(notice.size()), "T", "m"));

    const std::string inMissingDir = dir.under("/no/such/dir/z.log");
    ::testing::internal::CaptureStdout();
    DVLogger::writeOnce(inMissingDir.c_str(), "T", "lost", 100, 1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(dir.exists("/no"));
}

// A log that has grown past 2 GiB (a size beyond a 32-bit file offset) is
// still opened, measured and moved aside: on a 32-bit target too, where
// opening it without large-file support fails and every later line is lost.
TEST(DVLogger, ALogPastTwoGigabytesIsStillRotated)
{
    TempDir dir;
    const std::string path = dir.under("/big.log");
    dir.writeFile("/big.log", "");
    const off_t big = static_cast<off_t>(3) << 30;  // sparse: takes no disk space
    ASSERT_EQ(::truncate(path.c_str(), big), 0);

    DVLogger::writeOnce(path.c_str(), "T", "after", 1024, 1);
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    ASSERT_LT(info.st_size, 1024) << "not moved aside";
    EXPECT_EQ(stripDates(dir.readFile("/big.log")), "after|");
    ASSERT_EQ(::stat(dir.under("/big.log.1").c_str(), &info), 0);
    EXPECT_EQ(info.st_size, big);
}

TEST(SystemLogger, UnboundLoggerReportsOnTheConsole)
{
    TempDir dir;
    dir.setAsFirmwareRoot();
    EXPECT_EQ(SystemLogger::getInstance(), SystemLogger::getInstance());
    ::testing::internal::CaptureStdout();
    SystemLogger::writeLog("KilledThread", "saveThread", "DVThread.cpp", 142);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    const std::string notice = "Logger is not inition,";
    ASSERT_EQ(printed.compare(0, notice.size(), notice), 0) << printed;
    EXPECT_TRUE(isLogLine(printed.substr(notice.size()), "KilledThread", "saveThread,in DVThread.cpp,line 142"));
}
