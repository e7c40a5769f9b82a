#include "oldconfig/TimeZoneSettingConfig.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/CommandDaemon.h"
#include "tests/oldconfig/OldXmlFixture.h"
#include "tests/support/PipeWatch.h"

#include <sys/stat.h>

namespace {

const char kPath[] = "/mnt/mtd/code/config_file/TimeZoneSettingConfig.xml";
const char kCopy[] = "cp /mnt/mtd/code/config_file/TimeZoneSettingConfig.xml /mnt/mtd/log/TimeZoneSettingConfig.xml";
const char kDamaged[] = "file is Exist, but can not open.";
const char kCreated[] = "creat file success.";

// The words the shell makes of a "cp ..." command, one per line: the command
// runs with printf in place of cp, so nothing is copied or run.
std::string shellArguments(const std::string& command)
{
    const std::string printed = "printf '%s\\n'" + command.substr(2);
    FILE* pipe = popen(printed.c_str(), "r");
    if (pipe == nullptr) {
        return std::string();
    }
    std::string out;
    char buffer[256];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        out.append(buffer, n);
    }
    pclose(pipe);
    return out;
}

TEST(TimeZoneSettingConfig, LenientReadOfTheRule)
{
    struct Case {
        const char* name;
        std::string body;
        bool result;
        int zone;
        bool dst;
        int offset;
    } cases[] = {
        {"zone and flag", "<Configure name=\"TimeZoneParam\" TimeZone=\"8\" DSTOpenFlag=\"true\"/>", true, 8, true, 3600},
        {"negative offset", "<Configure name=\"TimeZoneParam\" DSTOffset=\"-3600\"/>", true, 0, false, -3600},
        {"no node", "<Configure name=\"Other\" TimeZone=\"8\"/>", false, 0, false, 3600},
    };
    for (const Case& c : cases) {
        OldXmlDir dir;
        CommandDaemon daemon;
        ASSERT_TRUE(daemon.start());
        dir.write(kPath, oldXml("TimeZoneSettingConfig", c.body + "\n"));
        testing::internal::CaptureStdout();
        {
            TimeZoneSettingConfig reader;
            ASSERT_TRUE(reader.open(1, kPath, XmlConfigureTool::MODE_READ_ONLY)) << c.name;
            TimeZoneParam p;
            EXPECT_EQ(c.result, reader.getTimeZoneParam(p)) << c.name;
            EXPECT_EQ(c.zone, p.getTimeZone()) << c.name;
            EXPECT_EQ(c.dst, p.getDSTOpenFlag()) << c.name;
            EXPECT_EQ(c.offset, p.getDSTOffset()) << c.name;
            EXPECT_EQ(1, p.getBeginMonth()) << c.name;
            EXPECT_EQ(1, p.getEndWeekly()) << c.name;
            EXPECT_EQ(0, p.getEndTime()) << c.name;
        }
        EXPECT_EQ("", testing::internal::GetCapturedStdout()) << c.name;
        daemon.stop();
        EXPECT_TRUE(daemon.commands().empty()) << c.name;
    }
}

TEST(TimeZoneSettingConfig, EveryValueReachesItsOwnField)
{
    OldXmlDir dir;
    dir.write(kPath, oldXml("TimeZoneSettingConfig",
                            "<Configure name=\"TimeZoneParam\" TimeZone=\"11\" DSTOpenFlag=\"true\" DSTOffset=\"12\" "
                            "BeginMonth=\"13\" BeginWeekly=\"14\" BeginWeekDays=\"15\" BeginTime=\"16\" EndMonth=\"17\" "
                            "EndWeekly=\"18\" EndWeekDays=\"19\" EndTime=\"20\"/>\n"));
    TimeZoneSettingConfig reader;
    ASSERT_TRUE(reader.open(1, kPath, XmlConfigureTool::MODE_READ_ONLY));
    TimeZoneParam p;
    ASSERT_TRUE(reader.getTimeZoneParam(p));
    EXPECT_EQ(11, p.getTimeZone());
    EXPECT_TRUE(p.getDSTOpenFlag());
    EXPECT_EQ(12, p.getDSTOffset());
    EXPECT_EQ(13, p.getBeginMonth());
    EXPECT_EQ(14, p.getBeginWeekly());
    EXPECT_EQ(15, p.getBeginWeekDays());
    EXPECT_EQ(16, p.getBeginTime());
    EXPECT_EQ(17, p.getEndMonth());
    EXPECT_EQ(18, p.getEndWeekly());
    EXPECT_EQ(19, p.getEndWeekDays());
    EXPECT_EQ(20, p.getEndTime());
}

// The copy names the damaged file at its own path; a path that the shell
// would read otherwise is handed over as one quoted word. The damaged file
// stays as it is, whether the copy succeeded or not.
TEST(TimeZoneSettingConfig, DamagedFileIsCopiedAndKept)
{
    const std::string damaged = "<Configure name=\"TimeZoneSettingConfig\"><Configure name=\"TimeZoneParam\"";
    struct Case {
        const char* name;
        std::string path;
        int reply;
        std::string command;
    } cases[] = {
        {"copy succeeded", kPath, 0, kCopy},
        {"copy failed", kPath, 1, kCopy},
        {"other path", "/hd1/program/config/TimeZoneSettingConfig.xml", 0,
         "cp /hd1/program/config/TimeZoneSettingConfig.xml /mnt/mtd/log/TimeZoneSettingConfig.xml"},
        {"other path, copy failed", "/hd1/program/config/TimeZoneSettingConfig.xml", 1,
         "cp /hd1/program/config/TimeZoneSettingConfig.xml /mnt/mtd/log/TimeZoneSettingConfig.xml"},
        {"shell characters", "/hd1/a b;rm -rf x $(id) 'q'/TimeZoneSettingConfig.xml", 0,
         "cp '/hd1/a b;rm -rf x $(id) '\\''q'\\''/TimeZoneSettingConfig.xml' /mnt/mtd/log/TimeZoneSettingConfig.xml"},
    };
    for (const Case& c : cases) {
        OldXmlDir dir;
        CommandDaemon daemon;
        daemon.setReply(c.reply);
        ASSERT_TRUE(daemon.start());
        dir.write(c.path, damaged);
        testing::internal::CaptureStdout();
        {
            TimeZoneSettingConfig reader;
            ASSERT_TRUE(reader.open(1, c.path, XmlConfigureTool::MODE_READ_ONLY)) << c.name;
            TimeZoneParam p;
            EXPECT_FALSE(reader.getTimeZoneParam(p)) << c.name;
        }
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_NE(std::string::npos, out.find(kDamaged)) << c.name << out;
        ASSERT_NE(std::string::npos, out.find(kCreated)) << c.name << out;
        EXPECT_LT(out.find(kDamaged), out.find(kCreated)) << c.name;
        EXPECT_NE(std::string::npos, out.find("Logger is not inition,")) << c.name;
        daemon.stop();
        ASSERT_EQ(1u, daemon.commands().size()) << c.name;
        EXPECT_EQ(c.command, daemon.commands()[0]) << c.name;
        EXPECT_EQ(shellArguments(daemon.commands()[0]), c.path + "\n/mnt/mtd/log/TimeZoneSettingConfig.xml\n")
            << c.name;
        EXPECT_EQ(damaged, dir.read(c.path)) << c.name;
    }
}

// A named pipe in place of the file is nothing that can be read or copied:
// the open never waits for a writer, no copy is asked for, the document is
// started in memory and the pipe stays as it is.
TEST(TimeZoneSettingConfig, PipeInPlaceOfTheFileIsNeitherWaitedForNorCopied)
{
    OldXmlDir dir;
    CommandDaemon daemon;
    ASSERT_TRUE(daemon.start());
    const std::string pipe = dir.dir().under(kPath);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    bool opened = false;
    testing::internal::CaptureStdout();
    const bool ended = endsWithoutAWriter(pipe, [&] {
        TimeZoneSettingConfig reader;
        opened = reader.open(1, kPath, XmlConfigureTool::MODE_READ_ONLY);
    });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(opened);
    EXPECT_EQ(std::string::npos, out.find(kDamaged)) << out;
    EXPECT_NE(std::string::npos, out.find(kCreated)) << out;
    daemon.stop();
    EXPECT_TRUE(daemon.commands().empty());
    struct stat info;
    ASSERT_EQ(::lstat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(TimeZoneSettingConfig, MissingFileIsCreatedWithoutACopy)
{
    OldXmlDir dir;
    CommandDaemon daemon;
    ASSERT_TRUE(daemon.start());
    testing::internal::CaptureStdout();
    {
        TimeZoneSettingConfig reader;
        EXPECT_TRUE(reader.open(1, kPath, XmlConfigureTool::MODE_READ_ONLY));
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::string::npos, out.find(kDamaged));
    EXPECT_NE(std::string::npos, out.find(kCreated));
    daemon.stop();
    EXPECT_TRUE(daemon.commands().empty());
    EXPECT_TRUE(dir.exists(kPath));
}

}  // namespace
