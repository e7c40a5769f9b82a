#include "technic/ProcessFlags.h"
#include "technic/SystemCommand.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string banner(int flag, const std::string& reason)
{
    return "\n" + std::string(38, '~') + "setSystemRunningFlag" + std::string(27, '~') + " Flag=" +
           std::to_string(flag) + " Reason=" + reason + "\n";
}

// True when text has the shape of pattern, where '9' stands for any digit.
bool hasShape(const std::string& text, const std::string& pattern)
{
    if (text.size() != pattern.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (pattern[i] == '9' ? !digit : text[i] != pattern[i]) {
            return false;
        }
    }
    return true;
}

const char* const kDateShape = "9999-99-99 99:99:99";

}  // namespace

// The system-running flag never comes back once cleared, so the whole story is one test.
TEST(SystemStop, ReasonGoesToTheRebootLogAndTheFlagStaysCleared)
{
    TempDir dir;
    dir.setAsFirmwareRoot();
    dir.writeFile("/mnt/mtd/log/.keep", "");
    ASSERT_TRUE(getSystemRunningFlag());

    ::testing::internal::CaptureStdout();
    setSystemRunningFlag(true, "just checking");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), banner(1, "just checking"));
    EXPECT_TRUE(getSystemRunningFlag());
    EXPECT_FALSE(dir.exists("/mnt/mtd/log/Reboot.log"));

    ::testing::internal::CaptureStdout();
    setSystemRunningFlag(false, "setup failed");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), banner(0, "setup failed"));
    EXPECT_FALSE(getSystemRunningFlag());
    const std::string entry = dir.readFile("/mnt/mtd/log/Reboot.log");
    ASSERT_GE(entry.size(), 19u);
    EXPECT_TRUE(hasShape(entry.substr(0, 19), kDateShape)) << entry;
    EXPECT_EQ(entry.substr(19), ",[SystemStop] setup failed\n");

    // A full reboot log moves to Reboot.log.1, and a second full one replaces it there.
    for (const char* reason : {"GThread running exception.", "GThread teardown exception."}) {
        const std::string full(10240, 'o');
        dir.writeFile("/mnt/mtd/log/Reboot.log", full);
        ::testing::internal::CaptureStdout();
        setSystemRunningFlag(false, reason);
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(dir.readFile("/mnt/mtd/log/Reboot.log.1"), full);
        const std::string log = dir.readFile("/mnt/mtd/log/Reboot.log");
        ASSERT_GE(log.size(), 19u);
        EXPECT_TRUE(hasShape(log.substr(0, 19), kDateShape)) << log;
        EXPECT_EQ(log.substr(19), std::string(",[SystemStop] ") + reason + "\n");
        EXPECT_FALSE(dir.exists("/mnt/mtd/log/Reboot.log.2"));
        EXPECT_FALSE(getSystemRunningFlag());
    }
}
