// The migration run with handlers of this test, in a child process per run
// (the configuration-file manager is process-wide): results other than 0,
// and the rule that an old file is deleted only after what was migrated from
// it is on disk.

#include "commonservice/DVDeviceFileManager.h"
#include "extract/ConfiguerHandlerFactory.h"
#include "extract/FileExtractCentre.h"
#include "platform/CommandDaemon.h"
#include "technic/FirmwarePath.h"
#include "tests/extract/ExtractHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

using namespace harness;

// The record the handlers of this test write, with its writer facade.
struct RunTestParam {
    std::string value;
};

bool buildDomainXmlNode(const std::string& nodeName, const RunTestParam& param, SafePointer<DomainXmlNode>& out)
{
    out = SafePointer<DomainXmlNode>(new DomainXmlNode(nodeName));
    out->setProperty("value", param.value);
    return true;
}

namespace {

// Reports -1 without writing anything.
class UnreadableHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string&) override { return -1; }
};

// Writes the area named after its item and reports -2 when the write failed.
template <int Result>
class WritingHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& oldPath) override
    {
        const std::string name = oldPath.substr(oldPath.rfind('/') + 1);
        RunTestParam param{name + " of " + getDeviceId()};
        const bool written = DVDeviceFileManager::setDomainParam(name.substr(0, name.find('.')), &param);
        return written ? Result : -2;
    }
};

// Prints what the configuration file Event.xml holds on disk right now.
class DiskReadingHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string&) override
    {
        printf("on disk: %s", readWholeFile(firmwarePath("/mnt/mtd/config/Event.xml")).c_str());
        return 0;
    }
};

IConfiguerHandler* createUnreadable() { return new UnreadableHandler(); }
IConfiguerHandler* createWriting() { return new WritingHandler<0>(); }
IConfiguerHandler* createWritingFailing() { return new WritingHandler<-2>(); }
IConfiguerHandler* createDiskReading() { return new DiskReadingHandler(); }

class FileExtractCentreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root.setAsFirmwareRoot();
        m_root.writeFile(kMachineInfo, "BarCode=DV7\n");
        m_root.writeFile(kIpSetting, "ProtocolVersion=1\n");
        m_args.writeFile("/nodes.xml", nodeTable({{"Good", "GoodNode", "/mnt/mtd/config/Event.xml"},
                                                  {"Blocked", "BlockedNode", "/mnt/mtd/config/Blocked.xml"},
                                                  {"Late", "LateNode", "/mnt/mtd/config/Event.xml"}}));
        // Blocked.xml cannot be written: its path is taken by a directory.
        m_root.writeFile("/mnt/mtd/config/Blocked.xml/placeholder", "");
    }

    // Runs the migration in a child process as the program does; returns
    // what it printed, followed by the commands the daemon received.
    std::string migrate(const std::vector<ListItem>& items)
    {
        m_args.writeFile("/list.xml", migrationList(items, {{"1", kConfigDir}}));
        const std::string outPath = m_args.under("/out.txt");
        fflush(stdout);
        pid_t pid = fork();
        if (pid == 0) {
            FILE* out = freopen(outPath.c_str(), "w", stdout);
            if (out == nullptr) {
                _exit(2);
            }
            CommandDaemon daemon;
            daemon.start();
            replaceConfiguerHandler("Unreadable.xml", &createUnreadable);
            replaceConfiguerHandler("Good.xml", &createWriting);
            replaceConfiguerHandler("Blocked.xml", &createWriting);
            replaceConfiguerHandler("Late.xml", &createWritingFailing);
            replaceConfiguerHandler("Reader.xml", &createDiskReading);
            {
                FileExtractCentre centre;
                if (!centre.init(m_args.under("/list.xml"), m_args.under("/nodes.xml"))) {
                    puts("init failed ");
                } else {
                    centre.run();
                    puts("---------- Finish ----------");
                }
            }
            DVDeviceFileManager::stopInstance();
            daemon.stop();
            for (const std::string& command : daemon.commands()) {
                printf("command: %s\n", command.c_str());
            }
            fflush(stdout);
            _exit(0);
        }
        int status = -1;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return readWholeFile(outPath);
    }

    void writeOld(const std::string& name)
    {
        m_root.writeFile(std::string(kConfigDir) + "/" + name, "<" + name + "/>");
        m_root.writeFile(std::string(kConfigDir) + "/" + name + ".bak", "<backup/>");
    }
    bool oldExists(const std::string& name) { return m_root.exists(std::string(kConfigDir) + "/" + name); }

    TempDir m_root;
    TempDir m_args;
};

TEST_F(FileExtractCentreTest, FailedHandlerStillDeletesItsOldFile)
{
    writeOld("Unreadable.xml");
    writeOld("Late.xml");
    const std::string out = migrate({{"Unreadable.xml", "1", "true"}, {"Late.xml", "1", "true"}});
    EXPECT_EQ(out,
              "handle /mnt/mtd/code/config_file/Unreadable.xml Unreadable.xml nRet:-1 \n"
              "handle /mnt/mtd/code/config_file/Late.xml Late.xml nRet:-2 \n"
              "DVDeviceFileManager::saveAllXmlFile saveFile failed \n"
              "---------- Finish ----------\n");
    for (const char* name : {"Unreadable.xml", "Unreadable.xml.bak", "Late.xml", "Late.xml.bak"}) {
        EXPECT_FALSE(oldExists(name)) << name;
    }
    // What the failing handler wrote before it failed is kept.
    EXPECT_EQ(m_root.readFile("/mnt/mtd/config/Event.xml"),
              "<RootNode>\n\t<LateNode value=\"Late.xml of DV7\" />\n</RootNode>\n");
}

TEST_F(FileExtractCentreTest, OldFileGoesOnlyAfterItsDataIsOnDisk)
{
    writeOld("Good.xml");
    writeOld("Reader.xml");
    writeOld("Blocked.xml");
    const std::string out =
        migrate({{"Good.xml", "1", "true"}, {"Reader.xml", "1", "true"}, {"Blocked.xml", "1", "true"}});
    EXPECT_EQ(out,
              "handle /mnt/mtd/code/config_file/Good.xml Good.xml nRet:0 \n"
              "on disk: <RootNode>\n\t<GoodNode value=\"Good.xml of DV7\" />\n</RootNode>\n"
              "handle /mnt/mtd/code/config_file/Reader.xml Reader.xml nRet:0 \n"
              "handle /mnt/mtd/code/config_file/Blocked.xml Blocked.xml nRet:0 \n"
              "FileExtractCentre::run save /mnt/mtd/config/Blocked.xml failed, keep "
              "/mnt/mtd/code/config_file/Blocked.xml \n"
              "DVDeviceFileManager::saveAllXmlFile saveFile failed \n"
              "---------- Finish ----------\n"
              "command: sh /hd1/program/rm_config_bak_file.sh\n"
              "command: rm /hd1/program/rm_config_bak_file.sh\n"
              "command: sh /hd1/program/rm_config_bak_file.sh\n"
              "command: rm /hd1/program/rm_config_bak_file.sh\n");
    for (const char* name : {"Good.xml", "Good.xml.bak", "Reader.xml", "Reader.xml.bak"}) {
        EXPECT_FALSE(oldExists(name)) << name;
    }
    EXPECT_TRUE(oldExists("Blocked.xml"));
    EXPECT_TRUE(oldExists("Blocked.xml.bak"));
}

}  // namespace

namespace {

// The device identity comes from the factory ini files of the flash tree:
// keys are matched exactly (only blanks around key and value are dropped by
// the properties reader).
TEST(FileExtractCentreFactoryFiles, DeviceIdAndProtocolVersion)
{
    struct Case {
        const char* label;
        const char* machineInfo;  // null: no file
        bool idFound;
        const char* deviceId;     // what the caller's text holds afterwards
        const char* ipSetting;    // null: no file
        bool versionFound;
        int version;
    };
    const Case cases[] = {
        {"plain", "BarCode=DV1\n", true, "DV1", "ProtocolVersion=2\n", true, 2},
        {"a tab after = is kept, CR LF dropped", "Model=X\r\nBarCode=\tDV1\r\n", true, "\tDV1",
         "ProtocolVersion=6\r\n", true, 6},
        {"empty value", "BarCode=\n", true, "", "ProtocolVersion=abc\n", true, 0},
        {"first of two, value with =", "BarCode=a=b\nBarCode=c\n", true, "a=b", "ProtocolVersion=1\n", true, 1},
        {"key not exact", "BarCode\t=DV1\nbarcode=DV1\n#BarCode=DV1\n", false, "untouched",
         "protocolversion=2\n", false, -7},
        {"no files", nullptr, false, "untouched", nullptr, false, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir root;
        root.setAsFirmwareRoot();
        if (c.machineInfo != nullptr) {
            root.writeFile(kMachineInfo, c.machineInfo);
        }
        if (c.ipSetting != nullptr) {
            root.writeFile(kIpSetting, c.ipSetting);
        }
        FileExtractCentre centre;
        std::string deviceId = "untouched";
        EXPECT_EQ(centre.getDeviceID(deviceId), c.idFound);
        EXPECT_EQ(deviceId, c.deviceId);
        int version = -7;
        EXPECT_EQ(centre.getIPProtoVer(version), c.versionFound);
        EXPECT_EQ(version, c.version);
    }
}

}  // namespace
