// The storage directory, record and snapshot policy and camera handlers
// through confextract.

#include "tests/handlers/SecondHandlerNodes.h"

#include "technic/StringEncoder.h"

#include <gtest/gtest.h>

using namespace handlerrun;

namespace {

std::string encoded(const std::string& text)
{
    return StringEncoder().encode(text.c_str());
}

std::string dirFile(const std::string& root, const std::string& node, const std::string& items)
{
    return oldFile(root, "\t<Configure name=\"" + node + "\">\n" + items + "\t</Configure>\n");
}

std::string dirElement(const std::string& diskName, const std::string& rest)
{
    return "\t<DV_RecordDirInfo DV_DiskType=\"1\" DV_DiskName=\"" + diskName + "\" " + rest + " />\n";
}

TEST(StorageHandlerTest, DiskNamesEncodedOnce)
{
    // Plain and stored-encoded names of both lists come out encoded exactly once.
    const std::string items =
        "\t\t<ConfigItem status=\"11\" type=\"1\" diskName=\"/hd1\" groupId=\"2\" usableSpace=\"30420\""
        " freeSpace=\"18211\" attribute=\"3\" alarmThreshold=\"90\" enableFlag=\"TRUE\" fileSystem=\"1\" />\n"
        "\t\t<ConfigItem type=\"1\" diskName=\"" + encoded("/sd0") + "\" enableFlag=\"yes\" />\n"
        "\t\t<ConfigItem type=\"1\" diskName=\"\" usableSpace=\"12abc\" />\n";
    HandlerRun run;
    run.write(configFile("recordDirConfig.xml"), dirFile("recordDirConfig", "RecordDir", items));
    run.write(configFile("snapshotDirConfig.xml"), dirFile("snapshotDirConfig", "SnapshotDir", items));
    EXPECT_EQ(run.run({{"recordDirConfig.xml", "1"}, {"snapshotDirConfig.xml", "1"}}, secondEntries()),
              handled(configFile("recordDirConfig.xml"), "recordDirConfig.xml", 0) +
                  handled(configFile("snapshotDirConfig.xml"), "snapshotDirConfig.xml", 0) + kFinish);
    const std::string body =
        dirElement(encoded("/hd1"), "DV_GroupId=\"2\" DV_UsableSpace=\"30420\" DV_FreeSpace=\"18211\" DV_Attribute=\"3\""
                                    " DV_EnableFlag=\"true\" DV_Status=\"11\" DV_AlarmThreshold=\"90\" DV_FileSystem=\"1\"") +
        dirElement(encoded("/sd0"), "DV_GroupId=\"0\" DV_UsableSpace=\"0\" DV_FreeSpace=\"0\" DV_Attribute=\"0\""
                                    " DV_EnableFlag=\"false\" DV_Status=\"0\" DV_AlarmThreshold=\"0\" DV_FileSystem=\"0\"") +
        dirElement(encoded(""), "DV_GroupId=\"0\" DV_UsableSpace=\"12\" DV_FreeSpace=\"0\" DV_Attribute=\"0\""
                                " DV_EnableFlag=\"false\" DV_Status=\"0\" DV_AlarmThreshold=\"0\" DV_FileSystem=\"0\"");
    EXPECT_EQ(run.node(kStorageFile, "DV_RecordDirInfoList"), "<DV_RecordDirInfoList>\n" + body + "</DV_RecordDirInfoList>\n");
    EXPECT_EQ(run.node(kStorageFile, "RecordDirInfoSnapshotList"),
              "<RecordDirInfoSnapshotList>\n" + body + "</RecordDirInfoSnapshotList>\n");
    const std::string file = run.root().readFile(kStorageFile);
    EXPECT_EQ(file.find("\"/hd1\""), std::string::npos);
    EXPECT_EQ(file.find(encoded(encoded("/sd0"))), std::string::npos);
}

TEST(StorageHandlerTest, DirectoryFailures)
{
    struct Case {
        const char* label;
        std::string text;
        std::vector<harness::NodeEntry> entries;
        int record;
        int snapshot;
        const char* printed;
    };
    const std::string oneItem = "\t\t<ConfigItem type=\"1\" diskName=\"/hd1\" />\n";
    const Case cases[] = {
        {"no items", "", secondEntries(), -1, -1, ""},
        {"wrong node", "", secondEntries(), -1, -1,
         "parse(/mnt/mtd/code/config_file/recordDirConfig.xml),not find Node(RecordDir)\n"},
        {"snapshot node not in the table", oneItem, secondEntriesWithout("RecordDirInfoSnapshot"), 0, -2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HandlerRun run;
        const bool wrong = std::string(c.label) == "wrong node";
        run.write(configFile("recordDirConfig.xml"), dirFile("recordDirConfig", wrong ? "Other" : "RecordDir", c.text));
        run.write(configFile("snapshotDirConfig.xml"),
                  dirFile("snapshotDirConfig", wrong ? "Other" : "SnapshotDir", c.text));
        EXPECT_EQ(run.run({{"recordDirConfig.xml", "1"}, {"snapshotDirConfig.xml", "1"}}, c.entries),
                  c.printed + handled(configFile("recordDirConfig.xml"), "recordDirConfig.xml", c.record) +
                      handled(configFile("snapshotDirConfig.xml"), "snapshotDirConfig.xml", c.snapshot) + kFinish);
        EXPECT_EQ(run.node(kStorageFile, "RecordDirInfoSnapshotList"), "");
    }
}

TEST(PolicyHandlerTest, PoliciesPassedWhole)
{
    HandlerRun run;
    for (const char* name : {"RecordPolicyInfo.xml", "SnapshotPolicyInfo.xml"}) {
        run.write(configFile(name), readWholeFile(std::string(FW_SOURCE_DIR "/examples/device") + configFile(name)));
    }
    EXPECT_EQ(run.run({{"RecordPolicyInfo.xml", "1"}, {"SnapshotPolicyInfo.xml", "1"}}, secondEntries()),
              handled(configFile("RecordPolicyInfo.xml"), "RecordPolicyInfo.xml", 0) +
                  handled(configFile("SnapshotPolicyInfo.xml"), "SnapshotPolicyInfo.xml", 0) + kFinish);
    SafePointer<DomainXmlNode> record = run.parsed(kStorageFile, "RecordPolicyList");
    SafePointer<DomainXmlNode> snapshot = run.parsed(kStorageFile, "SnapshotPolicyList");
    ASSERT_FALSE(record.isNull());
    ASSERT_FALSE(snapshot.isNull());
    std::vector<SafePointer<DomainXmlNode> > children;
    record->getChildNodeList("RecordPolicy", children);
    EXPECT_EQ(children.size(), 1u);
    children.clear();
    snapshot->getChildNodeList("SnapshotPolicy", children);
    EXPECT_EQ(children.size(), 1u);
}

TEST(PolicyHandlerTest, PolicyFilesWithoutPolicies)
{
    HandlerRun run;
    run.write(configFile("RecordPolicyInfo.xml"), oldFile("RecordPolicyInfo", "\t<Configure name=\"Other\" />\n"));
    run.write(configFile("SnapshotPolicyInfo.xml"), "<Configure name=\"SnapshotPolicyInfo\">");
    EXPECT_EQ(run.run({{"RecordPolicyInfo.xml", "1"}, {"SnapshotPolicyInfo.xml", "1"}}, secondEntries()),
              handled(configFile("RecordPolicyInfo.xml"), "RecordPolicyInfo.xml", -1) +
                  handled(configFile("SnapshotPolicyInfo.xml"), "SnapshotPolicyInfo.xml", -1) + kFinish);
    EXPECT_EQ(run.node(kStorageFile, "RecordPolicyList"), "");
    EXPECT_EQ(run.node(kStorageFile, "SnapshotPolicyList"), "");
}

TEST(CameraHandlerTest, CameraDevicesByCameraId)
{
    HandlerRun run;
    run.database("CREATE TABLE camera_device (device_id TEXT, camera_id INTEGER, camera_name TEXT,"
                 " camera_model TEXT, video_system INTEGER);"
                 "INSERT INTO camera_device VALUES ('DV3120A2311000427', 3, 'Yard', 'IPC-3120', 1);"
                 "INSERT INTO camera_device VALUES ('DV3120A2311000427', 1, '" + std::string(33, 'c') + "', NULL, 0);"
                 "INSERT INTO camera_device VALUES ('OTHER', 2, 'Other', 'x', 1);"
                 "INSERT INTO camera_device VALUES ('DV3120A2311000427', 2, 'Gate', 'IPC-3120', 2);");
    EXPECT_EQ(run.run({{"camera_device", "2"}}, secondEntries()), handled(kDatabase, "camera_device", 0) + kFinish);
    EXPECT_EQ(run.node(kCameraFile, "CameraDeviceList"),
              "<CameraDeviceList>\n"
              "\t<CameraDevice CameraId=\"1\" CameraName=\"\" CameraModel=\"\" VideoSystem=\"0\" />\n"
              "\t<CameraDevice CameraId=\"2\" CameraName=\"Gate\" CameraModel=\"IPC-3120\" VideoSystem=\"2\" />\n"
              "\t<CameraDevice CameraId=\"3\" CameraName=\"Yard\" CameraModel=\"IPC-3120\" VideoSystem=\"1\" />\n"
              "</CameraDeviceList>\n");
}

const char kAbility[] = "/mnt/mtd/hd1/program/config/AVAbility.xml";
const char kFallback[] = "/hd1/program/config/AVAbility.xml";

std::string abilityFile(const std::string& camera)
{
    return oldFile("AVAbility", "\t<Configure name=\"version\" id=\"3\" resetFlag=\"false\" />\n" + camera);
}

TEST(CameraHandlerTest, OldCameraFileOverTheAbilityFile)
{
    HandlerRun run;
    run.write(kAbility, abilityFile("\t<Configure name=\"Camera\" cameraId=\"1\" videoSystem=\"1\">\n"
                                    "\t\t<Configure name=\"Audio\" channelId=\"1\" />\n"
                                    "\t\t<Configure name=\"SVCStreamConfig\">\n"
                                    "\t\t\t<ConfigItem streamId=\"3\" streamName=\"Ability\" sourceStreamId=\"1\" divisor=\"2\" />\n"
                                    "\t\t</Configure>\n\t</Configure>\n"));
    run.write(programConfig("cameraConfigure.xml"),
              oldFile("cameraConfigure", "\t<Configure name=\"Camera\" videoSystem=\"2\">\n"
                                         "\t\t<Configure name=\"SVCStreamConfig\">\n"
                                         "\t\t\t<ConfigItem streamId=\"4\" streamName=\"Old\" sourceStreamId=\"1\" divisor=\"4\" />\n"
                                         "\t\t</Configure>\n\t</Configure>\n"));
    EXPECT_EQ(run.run({{"cameraConfigure.xml", "3"}}, secondEntries()),
              handled(programConfig("cameraConfigure.xml"), "cameraConfigure.xml", 0) + kFinish);
    SafePointer<DomainXmlNode> node = run.parsed(kCameraFile, "CameraConfigureEx");
    ASSERT_FALSE(node.isNull());
    std::string value;
    const std::pair<const char*, const char*> attributes[] = {
        {"CameraId", "1"}, {"videoSystem", "2"}, {"audioChannelId", "1"}, {"Version", "3"}, {"DetectionEnvironment", "0"}};
    for (const auto& attribute : attributes) {
        EXPECT_TRUE(node->getProperty(attribute.first, value)) << attribute.first;
        EXPECT_EQ(value, attribute.second) << attribute.first;
    }
    const std::string text = run.node(kCameraFile, "CameraConfigureEx");
    EXPECT_NE(text.find("Old"), std::string::npos) << text;
    EXPECT_EQ(text.find("\"Ability\""), std::string::npos) << text;
}

TEST(CameraHandlerTest, MissingAbilityFiles)
{
    const std::string camera = "\t<Configure name=\"Camera\" cameraId=\"1\" />\n";
    struct Case {
        const char* label;
        bool ability;
        bool fallback;
        int result;
    };
    const Case cases[] = {
        {"no ability file", false, true, -1},
        {"no part anywhere and no fallback file", true, false, -1},
        {"fallback file gives the part", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HandlerRun run;
        if (c.ability) {
            run.write(kAbility, abilityFile(camera));
        }
        if (c.fallback) {
            run.write(kFallback, abilityFile("\t<Configure name=\"Camera\" cameraId=\"1\">\n"
                                             "\t\t<Configure name=\"SVCStreamConfig\">\n"
                                             "\t\t\t<ConfigItem streamId=\"3\" streamName=\"Fallback\" sourceStreamId=\"1\""
                                             " divisor=\"2\" />\n\t\t</Configure>\n\t</Configure>\n"));
        }
        run.write(programConfig("cameraConfigure.xml"), oldFile("cameraConfigure", camera));
        EXPECT_EQ(run.run({{"cameraConfigure.xml", "3"}}, secondEntries()),
                  handled(programConfig("cameraConfigure.xml"), "cameraConfigure.xml", c.result) + kFinish);
        EXPECT_EQ(run.node(kCameraFile, "CameraConfigureEx").find("Fallback") != std::string::npos, c.result == 0);
    }
}

}  // namespace
