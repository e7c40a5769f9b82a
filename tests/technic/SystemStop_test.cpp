/*
 * Takes setSystemRunningFlag through one set and three clears, comparing the banner it prints, the
 * flag it leaves and the log files it writes. The temporary directory becomes the firmware root
 * first, so that the log paths resolve inside it. The steps share one flag for the whole process
 * and depend on their order: the set has to come before the first clear.
 */
#include "technic/ProcessFlags.h"
#include "technic/SystemCommand.h"
#include "tests/support/LogLine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string banner(int flag, const std::string& reason)
{
    return "\n" + std::string(38, '~') + "setSystemRunningFlag" + std::string(27, '~') + " Flag=" +
           std::to_string(flag) + " Reason=" + reason + "\n";
}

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
    EXPECT_TRUE(isLogLine(dir.readFile("/mnt/mtd/log/Reboot.log"), "SystemStop", "setup failed"));

    // A full reboot log moves to Reboot.log.1, and a second full one replaces it there.
    for (const char* reason : {"GThread running exception.", "GThread teardown exception."}) {
        // A log of 10240 bytes already counts as full, so the next clear moves it aside before
        // writing. Comparing the moved file with the filler also shows that the new line was not
        // appended to the old log first.
        const std::string full(10240, 'o');
        dir.writeFile("/mnt/mtd/log/Reboot.log", full);
        ::testing::internal::CaptureStdout();
        setSystemRunningFlag(false, reason);
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(dir.readFile("/mnt/mtd/log/Reboot.log.1"), full);
        EXPECT_TRUE(isLogLine(dir.readFile("/mnt/mtd/log/Reboot.log"), "SystemStop", reason));
        EXPECT_FALSE(dir.exists("/mnt/mtd/log/Reboot.log.2"));
        EXPECT_FALSE(getSystemRunningFlag());
    }
}
