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
#include <sys/stat.h>
#include <unistd.h>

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

// Prints what the configuration file Event.xml holds on disk right now, and
// whether Good.xml is there for the run.
class DiskReadingHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string&) override
    {
        printf("on disk: \"%s\", Good.xml %s\n", readWholeFile(firmwarePath("/mnt/mtd/config/Event.xml")).c_str(),
               isOldFilePresent(std::string(kConfigDir) + "//Good.xml") ? "present" : "gone");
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
        setNodeTable(false);
        // Blocked.xml cannot be written: its path is taken by a directory.
        m_root.writeFile("/mnt/mtd/config/Blocked.xml/placeholder", "");
    }

    void setNodeTable(bool withBlocked)
    {
        std::vector<NodeEntry> entries = {{"Good", "GoodNode", "/mnt/mtd/config/Event.xml"},
                                          {"Late", "LateNode", "/mnt/mtd/config/Event.xml"}};
        if (withBlocked) {
            entries.push_back({"Blocked", "BlockedNode", "/mnt/mtd/config/Blocked.xml"});
        }
        m_args.writeFile("/nodes.xml", nodeTable(entries));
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

    const char* commitRecord() const { return "/mnt/mtd/config/confextract.commit"; }

    TempDir m_root;
    TempDir m_args;
};

// An old file whose handler failed is kept aside with its backup, with
// lines; the others go after the last save. What the failing handler wrote
// is kept.
TEST_F(FileExtractCentreTest, FailedItemsStayTheOthersGo)
{
    writeOld("Unreadable.xml");
    writeOld("Late.xml");
    writeOld("Good.xml");
    const std::string out =
        migrate({{"Unreadable.xml", "1", "true"}, {"Late.xml", "1", "true"}, {"Good.xml", "1", "true"}});
    EXPECT_EQ(out,
              "handle /mnt/mtd/code/config_file/Unreadable.xml Unreadable.xml nRet:-1 \n"
              "handle /mnt/mtd/code/config_file/Late.xml Late.xml nRet:-2 \n"
              "handle /mnt/mtd/code/config_file/Good.xml Good.xml nRet:0 \n"
              "FileExtractCentre::finish keep /mnt/mtd/code/config_file/Unreadable.xml, nRet:-1 \n"
              "FileExtractCentre::finish keep /mnt/mtd/code/config_file/Late.xml, nRet:-2 \n"
              "FileExtractCentre::finish /mnt/mtd/code/config_file/Unreadable.xml kept as "
              "/mnt/mtd/code/config_file/Unreadable.xml.kept \n"
              "FileExtractCentre::finish /mnt/mtd/code/config_file/Unreadable.xml.bak kept as "
              "/mnt/mtd/code/config_file/Unreadable.xml.bak.kept \n"
              "FileExtractCentre::finish /mnt/mtd/code/config_file/Late.xml kept as "
              "/mnt/mtd/code/config_file/Late.xml.kept \n"
              "FileExtractCentre::finish /mnt/mtd/code/config_file/Late.xml.bak kept as "
              "/mnt/mtd/code/config_file/Late.xml.bak.kept \n"
              "---------- Finish ----------\n"
              "command: sh /hd1/program/rm_config_bak_file.sh\n"
              "command: rm /hd1/program/rm_config_bak_file.sh\n");
    for (const char* name : {"Unreadable.xml", "Unreadable.xml.bak", "Late.xml", "Late.xml.bak"}) {
        EXPECT_FALSE(oldExists(name)) << name;
    }
    EXPECT_EQ(m_root.readFile(std::string(kConfigDir) + "/Unreadable.xml.kept"), "<Unreadable.xml/>");
    EXPECT_EQ(m_root.readFile(std::string(kConfigDir) + "/Unreadable.xml.bak.kept"), "<backup/>");
    EXPECT_EQ(m_root.readFile(std::string(kConfigDir) + "/Late.xml.kept"), "<Late.xml/>");
    EXPECT_EQ(m_root.readFile(std::string(kConfigDir) + "/Late.xml.bak.kept"), "<backup/>");
    EXPECT_FALSE(oldExists("Good.xml"));
    EXPECT_FALSE(oldExists("Good.xml.bak"));
    EXPECT_FALSE(m_root.exists(commitRecord()));
    EXPECT_EQ(m_root.readFile("/mnt/mtd/config/Event.xml"),
              "<RootNode>\n\t<LateNode value=\"Late.xml of DV7\" />\n\t<GoodNode value=\"Good.xml of DV7\" />\n"
              "</RootNode>\n");
}

// Nothing is on the disk while the items run, and an old file whose item is
// done is gone for the later items (as it will be); a final save that fails
// keeps every old item.
TEST_F(FileExtractCentreTest, OldItemsGoOnlyAfterEverySave)
{
    setNodeTable(true);
    writeOld("Good.xml");
    writeOld("Reader.xml");
    writeOld("Blocked.xml");
    const std::string out =
        migrate({{"Good.xml", "1", "true"}, {"Reader.xml", "1", "true"}, {"Blocked.xml", "1", "true"}});
    EXPECT_EQ(out,
              "handle /mnt/mtd/code/config_file/Good.xml Good.xml nRet:0 \n"
              "on disk: \"\", Good.xml gone\n"
              "handle /mnt/mtd/code/config_file/Reader.xml Reader.xml nRet:0 \n"
              "handle /mnt/mtd/code/config_file/Blocked.xml Blocked.xml nRet:0 \n"
              "DVDeviceFileManager::saveAllXmlFile saveFile failed \n"
              "FileExtractCentre::finish keep /mnt/mtd/code/config_file/Good.xml, configuration files not saved \n"
              "FileExtractCentre::finish keep /mnt/mtd/code/config_file/Reader.xml, configuration files not saved \n"
              "FileExtractCentre::finish keep /mnt/mtd/code/config_file/Blocked.xml, configuration files not saved \n"
              "---------- Finish ----------\n"
              "command: sh /hd1/program/rm_config_bak_file.sh\n"
              "command: rm /hd1/program/rm_config_bak_file.sh\n"
              "command: sh /hd1/program/rm_config_bak_file.sh\n"
              "command: rm /hd1/program/rm_config_bak_file.sh\n"
              "command: sh /hd1/program/rm_config_bak_file.sh\n"
              "command: rm /hd1/program/rm_config_bak_file.sh\n");
    for (const char* name : {"Good.xml", "Good.xml.bak", "Reader.xml", "Reader.xml.bak", "Blocked.xml",
                             "Blocked.xml.bak"}) {
        EXPECT_TRUE(oldExists(name)) << name;
    }
    EXPECT_FALSE(m_root.exists(commitRecord()));
    // The files that could be written are.
    EXPECT_EQ(m_root.readFile("/mnt/mtd/config/Event.xml"),
              "<RootNode>\n\t<GoodNode value=\"Good.xml of DV7\" />\n</RootNode>\n");
}

// A run that finds the commit record of an earlier run only completes its
// removals: no handler runs, nothing else is removed, the record goes.
TEST_F(FileExtractCentreTest, CommitRecordIsCompleted)
{
    writeOld("Good.xml");
    writeOld("Unreadable.xml");
    const std::string good = std::string(kConfigDir) + "/Good.xml";
    m_root.writeFile(commitRecord(), "confextract commit\nF " + std::to_string(good.size()) + " " + good + "\nF " +
                                         std::to_string(good.size() + 4) + " " + good + ".bak\nend\n");
    const std::string out = migrate({{"Good.xml", "1", "true"}, {"Unreadable.xml", "1", "true"}});
    EXPECT_EQ(out,
              "FileExtractCentre::run completing the removals of an earlier run \n"
              "---------- Finish ----------\n");
    EXPECT_FALSE(oldExists("Good.xml"));
    EXPECT_FALSE(oldExists("Good.xml.bak"));
    EXPECT_TRUE(oldExists("Unreadable.xml"));
    EXPECT_TRUE(oldExists("Unreadable.xml.bak"));
    EXPECT_FALSE(m_root.exists(commitRecord()));
    // No handler wrote: the new file holds nothing migrated (it did not exist
    // and is made empty, as by every run).
    EXPECT_EQ(m_root.readFile("/mnt/mtd/config/Event.xml"), "<RootNode />\n");

    // A record that cannot be read: nothing is removed nor migrated.
    for (const std::string& damaged : {std::string("confextract commit\nF 99 /x\nend\n"),
                                       std::string("confextract commit\nF 2 /x\n"), std::string("garbage")}) {
        SCOPED_TRACE(damaged);
        m_root.writeFile(commitRecord(), damaged);
        EXPECT_EQ(migrate({{"Unreadable.xml", "1", "true"}}),
                  "FileExtractCentre::init commit record " + std::string(commitRecord()) + " unreadable \n"
                  "init failed \n");
        EXPECT_TRUE(oldExists("Unreadable.xml"));
        EXPECT_EQ(m_root.readFile(commitRecord()), damaged);
    }
}

// A failed old file is kept aside under a name that nothing takes: an
// earlier kept copy is never replaced, and a symbolic link is kept as the
// link (what it points to is not touched).
TEST_F(FileExtractCentreTest, KeptCopiesNeverReplaceEarlierOnes)
{
    writeOld("Unreadable.xml");
    const std::string dir = kConfigDir;
    m_root.writeFile(dir + "/Unreadable.xml.kept", "earlier");
    m_root.writeFile(dir + "/Unreadable.xml.kept.1", "earlier 1");
    m_root.writeFile("/mnt/mtd/store/Late.xml", "<Late.xml/>");
    ASSERT_EQ(::symlink(m_root.under("/mnt/mtd/store/Late.xml").c_str(), m_root.under(dir + "/Late.xml").c_str()), 0);
    const std::string out = migrate({{"Unreadable.xml", "1", "true"}, {"Late.xml", "1", "true"}});
    EXPECT_NE(out.find("FileExtractCentre::finish " + dir + "/Unreadable.xml kept as " + dir +
                       "/Unreadable.xml.kept.2 \n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("FileExtractCentre::finish " + dir + "/Late.xml kept as " + dir + "/Late.xml.kept \n"),
              std::string::npos)
        << out;
    EXPECT_EQ(m_root.readFile(dir + "/Unreadable.xml.kept"), "earlier");
    EXPECT_EQ(m_root.readFile(dir + "/Unreadable.xml.kept.1"), "earlier 1");
    EXPECT_EQ(m_root.readFile(dir + "/Unreadable.xml.kept.2"), "<Unreadable.xml/>");
    EXPECT_FALSE(oldExists("Unreadable.xml"));
    EXPECT_FALSE(oldExists("Late.xml"));
    struct stat info;
    ASSERT_EQ(::lstat(m_root.under(dir + "/Late.xml.kept").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(m_root.readFile("/mnt/mtd/store/Late.xml"), "<Late.xml/>");
    EXPECT_FALSE(m_root.exists(commitRecord()));
}

// A keep-aside of an earlier run's record: stopped after the second name was
// made, it only lets the first name go; a target taken by another file is
// never replaced, and that step stays recorded alone.
TEST_F(FileExtractCentreTest, CommitRecordKeepAsideIsCompleted)
{
    writeOld("Unreadable.xml");
    writeOld("Good.xml");
    const std::string dir = kConfigDir;
    const std::string unreadable = dir + "/Unreadable.xml";
    const std::string good = dir + "/Good.xml";
    ASSERT_EQ(::link(m_root.under(unreadable).c_str(), m_root.under(unreadable + ".kept").c_str()), 0);
    m_root.writeFile(good + ".kept", "another file");
    const auto step = [](const std::string& from, const std::string& to) {
        return "K " + std::to_string(from.size()) + " " + from + " " + std::to_string(to.size()) + " " + to + "\n";
    };
    m_root.writeFile(commitRecord(), "confextract commit\n" + step(unreadable, unreadable + ".kept") +
                                         step(good, good + ".kept") + "end\n");
    const std::string out = migrate({{"Good.xml", "1", "true"}, {"Unreadable.xml", "1", "true"}});
    EXPECT_EQ(out,
              "FileExtractCentre::run completing the removals of an earlier run \n"
              "FileExtractCentre::finish " + unreadable + " kept as " + unreadable + ".kept \n"
              "FileExtractCentre::finish " + good + " not kept aside as " + good + ".kept \n"
              "FileExtractCentre::finish commit record " + commitRecord() + " kept \n"
              "---------- Finish ----------\n");
    EXPECT_FALSE(oldExists("Unreadable.xml"));
    EXPECT_EQ(m_root.readFile(unreadable + ".kept"), "<Unreadable.xml/>");
    EXPECT_EQ(m_root.readFile(good), "<Good.xml/>");
    EXPECT_EQ(m_root.readFile(good + ".kept"), "another file");
    EXPECT_EQ(m_root.readFile(commitRecord()), "confextract commit\n" + step(good, good + ".kept") + "end\n");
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
