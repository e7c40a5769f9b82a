/*
 * Checks how the directory in the environment variable FIRMWARE_ROOT is put in front of device
 * paths; a changed value counts from the next call on.
 */
#include "technic/FirmwarePath.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <cstdlib>

TEST(FirmwarePath, UnsetRootKeepsDevicePaths)
{
    ::unsetenv("FIRMWARE_ROOT");
    EXPECT_EQ(firmwarePath("/mnt/mtd/log/a.log"), "/mnt/mtd/log/a.log");
    ::setenv("FIRMWARE_ROOT", "", 1);
    EXPECT_EQ(firmwarePath("/var/run/systemd.sock"), "/var/run/systemd.sock");
    ::unsetenv("FIRMWARE_ROOT");
}

TEST(FirmwarePath, RootGoesInFrontOfAbsolutePathsOnly)
{
    TempDir dir;
    dir.setAsFirmwareRoot();
    EXPECT_EQ(firmwarePath("/tmp/threadchannel"), dir.path() + "/tmp/threadchannel");
    EXPECT_EQ(firmwarePath(std::string("relative/x")), "relative/x");
    EXPECT_EQ(firmwarePath(static_cast<const char*>(nullptr)), "");
    ::setenv("FIRMWARE_ROOT", (dir.path() + "//").c_str(), 1);
    // The slashes at the end of the root are dropped, so the join has a single one.
    EXPECT_EQ(firmwarePath("/hd1/a"), dir.path() + "/hd1/a");
}
