#include "oldconfig/RecordDirConfig.h"
#include "oldconfig/SnapshotDirConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "technic/EncodedString.h"
#include "technic/StringEncoder.h"
#include "tests/oldconfig/OldXmlFixture.h"

namespace {

const char kRecordPath[] = "/mnt/mtd/code/config_file/recordDirConfig.xml";
const char kSnapshotPath[] = "/mnt/mtd/code/config_file/snapshotDirConfig.xml";

std::string encoded(const std::string& plain)
{
    unsigned char out[512];
    unsigned int length = 0;
    EXPECT_EQ(encodeBuffer(reinterpret_cast<const unsigned char*>(plain.data()),
                           static_cast<unsigned int>(plain.size()), out, sizeof(out), &length),
              1);
    return std::string(reinterpret_cast<const char*>(out), length);
}

std::string dirFile(const char* node, const std::string& items)
{
    return oldXml("DirConfig", std::string("<Configure name=\"") + node + "\">" + items + "</Configure>\n");
}

TEST(RecordDirConfig, ReadsEveryValueAndDecodesDiskNames)
{
    OldXmlDir dir;
    const std::string secretName = "//user:pw@nas/share";
    dir.write(kRecordPath,
              dirFile("RecordDir",
                      "<ConfigItem status=\"2\" type=\"1\" diskName=\"" + encoded(secretName) +
                          "\" groupId=\"3\" usableSpace=\"4096\" freeSpace=\"12abc\" attribute=\"5\" "
                          "alarmThreshold=\"90\" enableFlag=\"TRUE\" fileSystem=\"6\"/>"
                          "<ConfigItem diskName=\"/hd1\"/>"
                          "<ConfigItem usableSpace=\"99999999999\" freeSpace=\"-5\" enableFlag=\"1\" diskName=\"" +
                          std::string(600, 'x') + "\"/>"));
    std::vector<RecordDirInfo> list(1);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(RecordDirConfig::parse(kRecordPath, list, 1));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find(secretName), std::string::npos) << out;  // the decoded name is never shown

    ASSERT_EQ(list.size(), 4u);  // appended after the entry already there
    const RecordDirInfo& full = list[1];
    EXPECT_EQ(full.getStatus(), 2);
    EXPECT_EQ(full.getDiskType(), 1);
    EXPECT_EQ(full.getDiskName(), secretName);
    EXPECT_EQ(full.getGroupId(), 3);
    EXPECT_EQ(full.getUsableSpace(), 4096);
    EXPECT_EQ(full.getFreeSpace(), 12);
    EXPECT_EQ(full.getAttribute(), 5);
    EXPECT_EQ(full.getAlarmThreshold(), 90);
    EXPECT_TRUE(full.getEnableFlag());
    EXPECT_EQ(full.getFileSystem(), 6);

    // Every int is written, so the record defaults 11, 1, 1 do not survive.
    const RecordDirInfo& bare = list[2];
    EXPECT_EQ(bare.getDiskName(), std::string("/hd1"));
    EXPECT_EQ(bare.getStatus(), 0);
    EXPECT_EQ(bare.getGroupId(), 0);
    EXPECT_EQ(bare.getAttribute(), 0);
    EXPECT_EQ(bare.getUsableSpace(), 0);
    EXPECT_FALSE(bare.getEnableFlag());

    const RecordDirInfo& odd = list[3];
    EXPECT_EQ(odd.getUsableSpace(), 2147483647);
    EXPECT_EQ(odd.getFreeSpace(), -5);
    EXPECT_FALSE(odd.getEnableFlag());
    EXPECT_STREQ(odd.getDiskName(), "");  // too long for the field
}

TEST(RecordDirConfig, UndecodableNameIsEmptyAndFailuresAreReported)
{
    OldXmlDir dir;
    unsigned char marker[64];
    unsigned int length = 0;
    ASSERT_EQ(encodeBuffer(reinterpret_cast<const unsigned char*>("a"), 1, marker, sizeof(marker), &length), 1);
    const std::string broken = std::string(reinterpret_cast<const char*>(marker), 20) + "!!!!";
    dir.write(kRecordPath, dirFile("RecordDir", "<ConfigItem diskName=\"" + broken + "\" status=\"1\"/>"));
    std::vector<RecordDirInfo> list;
    ASSERT_TRUE(RecordDirConfig::parse(kRecordPath, list, 1));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_STREQ(list[0].getDiskName(), "");
    EXPECT_EQ(list[0].getStatus(), 1);

    struct Case {
        std::string file;
        const char* message;
    } cases[] = {
        {"", "parse(/mnt/mtd/code/config_file/recordDirConfig.xml)error\n"},
        {dirFile("SnapshotDir", "<ConfigItem/>"),
         "parse(/mnt/mtd/code/config_file/recordDirConfig.xml),not find Node(RecordDir)\n"},
        {dirFile("RecordDir", ""), ""},
    };
    for (const Case& c : cases) {
        dir.write(kRecordPath, c.file);
        std::vector<RecordDirInfo> none;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(RecordDirConfig::parse(kRecordPath, none, 1));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message);
        EXPECT_TRUE(none.empty());
    }
}

// The snapshot reader decodes its disk names too, so that the field's bound
// applies to the name and not to its encoded form.
TEST(SnapshotDirConfig, DecodesDiskNamesAndReportsOnlyOpenFailures)
{
    OldXmlDir dir;
    const std::string stored = encoded("secret");
    dir.write(kSnapshotPath, dirFile("SnapshotDir", "<ConfigItem diskName=\"" + stored + "\" groupId=\"2\"/>"
                                                    "<ConfigItem diskName=\"/hd2\"/>"));
    std::vector<RecordDirInfo> list;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(SnapshotDirConfig::parse(kSnapshotPath, list));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_STREQ(list[0].getDiskName(), "secret");
    EXPECT_EQ(list[0].getGroupId(), 2);
    EXPECT_STREQ(list[1].getDiskName(), "/hd2");

    dir.write(kSnapshotPath, dirFile("RecordDir", "<ConfigItem/>"));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(SnapshotDirConfig::parse(kSnapshotPath, list));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    testing::internal::CaptureStdout();
    EXPECT_FALSE(SnapshotDirConfig::parse("/mnt/mtd/code/config_file/none.xml", list));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "parse(/mnt/mtd/code/config_file/none.xml)error\n");
    EXPECT_FALSE(dir.exists("/mnt/mtd/code/config_file/none.xml"));
    EXPECT_EQ(list.size(), 2u);
}

// Disk names that an entry cannot hold whole are reported by item, never by
// their text; the entries are appended all the same, as before.
TEST(DirConfigReaders, DiskNamesNotHeldWholeAreReported)
{
    StringEncoder encoder;
    const std::string name400(400, 'n');
    const std::string name512(512, 'm');
    const std::string whole = encoder.encode("disk-a");
    const std::string marker = whole.substr(0, 20);
    struct Case {
        const char* what;
        std::string stored;
        std::string expectedName;
        bool rejected;
        RejectedValue::Reason reason;
    } cases[] = {
        {"plain name", "/hd1", "/hd1", false, RejectedValue::kTooLong},
        {"encoded name of 400 characters", encoder.encode(name400.c_str()), name400, false, RejectedValue::kTooLong},
        {"encoded name of 512 characters", encoder.encode(name512.c_str()), name512, false, RejectedValue::kTooLong},
        {"encoded name of 513 characters", encoder.encode(std::string(513, 'o').c_str()), "", true,
         RejectedValue::kTooLong},
        {"plain name of 513 characters", std::string(513, 'p'), "", true, RejectedValue::kTooLong},
        {"marker and no base64", marker + "!!!!", "", true, RejectedValue::kUndecodable},
        {"base64 that lost its last group", whole.substr(0, whole.size() - 2), "", true,
         RejectedValue::kUndecodable},
        {"marker alone", marker, "", false, RejectedValue::kTooLong},
    };
    for (const Case& c : cases) {
        for (bool snapshot : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (snapshot ? " (snapshot)" : " (record)"));
            OldXmlDir dir;
            const char* path = snapshot ? kSnapshotPath : kRecordPath;
            dir.write(path, dirFile(snapshot ? "SnapshotDir" : "RecordDir",
                                    "<ConfigItem diskName=\"/hd0\"/><ConfigItem diskName=\"" + c.stored +
                                        "\" groupId=\"4\"/>"));
            std::vector<RecordDirInfo> list;
            RejectedValues rejected;
            testing::internal::CaptureStdout();
            ASSERT_TRUE(snapshot ? SnapshotDirConfig::parse(path, list, &rejected)
                                 : RecordDirConfig::parse(path, list, 1, &rejected));
            const std::string out = testing::internal::GetCapturedStdout();
            EXPECT_EQ(out.find(c.stored.substr(0, 24)), std::string::npos) << out;
            ASSERT_EQ(list.size(), 2u);
            EXPECT_EQ(std::string(list[1].getDiskName()), c.expectedName);
            EXPECT_EQ(list[1].getGroupId(), 4);
            if (!c.rejected) {
                EXPECT_TRUE(rejected.empty());
                continue;
            }
            ASSERT_EQ(rejected.size(), 1u);
            EXPECT_EQ(rejected[0].m_nIndex, 1u);
            EXPECT_STREQ(rejected[0].m_szField, "disk name");
            EXPECT_EQ(rejected[0].m_eReason, c.reason);
        }
    }
}

}  // namespace
