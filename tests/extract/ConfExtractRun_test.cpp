// Runs the built confextract on camera flash trees in a temporary
// FIRMWARE_ROOT, with the command-daemon stand-in listening on the tree's
// command socket, and checks what it printed and what it left on disk.

#include "platform/CommandDaemon.h"
#include "tests/extract/ExtractHarness.h"
#include "tests/oldconfig/DeviceTableRows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace harness;

namespace {

const char* const kDatabase = "/mnt/mtd/code/data/config.db";

// A camera's flash tree with the factory ini files, the argument files
// beside it and a running command daemon.
class Device {
public:
    Device()
    {
        ::umask(022);
        m_root.setAsFirmwareRoot();
        m_daemon.reset(new CommandDaemon());
        m_daemon->start();
        m_root.writeFile(kMachineInfo, "# factory data\nModel=IPC-3120\nBarCode=DV20231100042\n");
        m_root.writeFile(kIpSetting, "IPAddress=192.168.1.10\nProtocolVersion=1\n");
        setNodeTable({{"AlarmParam", "AlarmParam", "/mnt/mtd/config/Alarm.xml"},
                      {"DevicePort", "DevicePort", "/hd1/config/Network.xml"}});
        setList({{"PanelSetting.xml", "1", "true"}}, {{"1", kConfigDir}, {"2", kDatabase}});
    }
    ~Device() { m_daemon->stop(); }

    void setNodeTable(const std::vector<NodeEntry>& entries) { m_args.writeFile("/nodes.xml", nodeTable(entries)); }
    void setList(const std::vector<ListItem>& items, const std::vector<ModeEntry>& modes)
    {
        m_args.writeFile("/list.xml", migrationList(items, modes));
    }
    std::string listPath() const { return m_args.under("/list.xml"); }
    std::string tablePath() const { return m_args.under("/nodes.xml"); }

    RunResult run(const std::vector<std::string>& args) { return runConfextract(args, m_args.under("/stdout.txt")); }
    RunResult run() { return run({listPath(), tablePath()}); }

    std::map<std::string, std::string> tree() const { return snapshot(m_root.path()); }
    std::vector<std::string> commands() const { return m_daemon->commands(); }

    TempDir& root() { return m_root; }
    TempDir& args() { return m_args; }

private:
    TempDir m_root;
    TempDir m_args;
    std::unique_ptr<CommandDaemon> m_daemon;
};

TEST(ConfExtractRunTest, ArgumentCount)
{
    const std::vector<std::vector<std::string> > cases = {{}, {"list.xml"}, {"list.xml", "nodes.xml", "extra"}};
    for (const std::vector<std::string>& args : cases) {
        SCOPED_TRACE(args.size());
        Device device;
        device.root().writeFile("/mnt/mtd/code/config_file/PanelSetting.xml", "<Old/>");
        const std::map<std::string, std::string> before = device.tree();
        std::vector<std::string> full;
        for (const std::string& arg : args) {
            full.push_back(device.args().under("/" + arg));
        }
        const RunResult result = device.run(full);
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_EQ(result.out, "please enter rigtht param\n");
        EXPECT_EQ(device.tree(), before);
        EXPECT_TRUE(device.commands().empty());
    }
}

TEST(ConfExtractRunTest, StartUpFailures)
{
    struct Case {
        const char* label;
        std::function<void(Device&)> prepare;
        std::function<std::vector<std::string>(Device&)> args;
        const char* out;
        bool foldersMade;  // the folders of the configuration files were made before the failing step
    };
    const auto normalArgs = [](Device& d) { return std::vector<std::string>{d.listPath(), d.tablePath()}; };
    const auto nothing = [](Device&) {};
    const Case cases[] = {
        {"empty list argument", nothing, [](Device& d) { return std::vector<std::string>{"", d.tablePath()}; },
         "please enter the correct parameters \ninit failed \n", false},
        {"empty node table argument", nothing, [](Device& d) { return std::vector<std::string>{d.listPath(), ""}; },
         "please enter the correct parameters \ninit failed \n", false},
        {"node table missing", [](Device& d) { ::remove(d.tablePath().c_str()); }, normalArgs,
         "FileExtractCentre::init node table @ cannot be read (No such file or directory) \n"
         "FileExtractCentre::init DVDeviceFileManager init failed \ninit failed \n",
         false},
        {"node table empty", [](Device& d) { d.args().writeFile("/nodes.xml", ""); }, normalArgs,
         "FileExtractCentre::init node table @ is empty \n"
         "FileExtractCentre::init DVDeviceFileManager init failed \ninit failed \n",
         false},
        {"node table is the list itself",
         [](Device& d) {
             d.args().writeFile("/nodes.xml", "<DeviceNodeInfoList><DeviceNodeInfo DomainName=\"a\" DomainNode=\"b\" "
                                              "DeviceNodeFilePath=\"/mnt/mtd/config/a.xml\"/></DeviceNodeInfoList>");
         },
         normalArgs,
         "FileExtractCentre::init node table @ holds no node table \n"
         "FileExtractCentre::init DVDeviceFileManager init failed \ninit failed \n",
         false},
        {"directory cannot be created",
         [](Device& d) {
             d.root().writeFile("/mnt/mtd/blocker", "a file, not a directory");
             d.setNodeTable({{"AlarmParam", "AlarmParam", "/mnt/mtd/config/Alarm.xml"},
                             {"DevicePort", "DevicePort", "/mnt/mtd/blocker/sub/Network.xml"},
                             {"Later", "Later", "/mnt/mtd/later/Later.xml"}});
         },
         normalArgs, "create new dir failed :/mnt/mtd/blocker/sub/Network.xml \ninit failed \n", true},
        {"node table nested 40000 levels deep",
         [](Device& d) {
             std::string deep;
             for (int i = 0; i < 40000; ++i) {
                 deep += "<DeviceNodeInfoList>";
             }
             d.args().writeFile("/nodes.xml", deep);
         },
         normalArgs,
         "FileExtractCentre::init node table @ holds no node table \n"
         "FileExtractCentre::init DVDeviceFileManager init failed \ninit failed \n",
         false},
        {"migration list nested 40000 levels deep",
         [](Device& d) {
             std::string deep = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
             for (int i = 0; i < 40000; ++i) {
                 deep += "<ConfigFileXmlList>";
             }
             d.args().writeFile("/list.xml", deep);
         },
         normalArgs, "FileExtractCentre::init getConfigFileInfoExList  failed \ninit failed \n", true},
        {"migration list missing", [](Device& d) { ::remove(d.listPath().c_str()); }, normalArgs,
         "FileExtractCentre::init getConfigFileInfoExList  failed \ninit failed \n", true},
        {"migration list without items", [](Device& d) { d.setList({}, {{"1", kConfigDir}}); }, normalArgs,
         "FileExtractCentre::init getConfigFileInfoExList  failed \ninit failed \n", true},
        {"migration list without modes", [](Device& d) { d.setList({{"PanelSetting.xml", "1", "true"}}, {}); },
         normalArgs, "FileExtractCentre::init getConfigFilePathInfoList  failed \ninit failed \n", true},
        {"machine information missing", [](Device& d) { ::remove(d.root().under(kMachineInfo).c_str()); },
         normalArgs, "FileExtractCentre::init getDeviceID  failed \ninit failed \n", true},
        {"bar code key with a tab", [](Device& d) { d.root().writeFile(kMachineInfo, "BarCode\t=DV1\n"); },
         normalArgs, "FileExtractCentre::init getDeviceID  failed \ninit failed \n", true},
        {"protocol version missing", [](Device& d) { d.root().writeFile(kIpSetting, "IPAddress=1.2.3.4\n"); },
         normalArgs, "FileExtractCentre::init getIPProtoVer  failed \ninit failed \n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Device device;
        device.root().writeFile("/mnt/mtd/code/config_file/PanelSetting.xml", "<Old/>");
        device.root().writeFile("/mnt/mtd/code/config_file/PanelSetting.xml.bak", "<Old/>");
        c.prepare(device);
        std::map<std::string, std::string> expected = device.tree();
        if (c.foldersMade) {
            // A run that cannot start writes no configuration file: only
            // the folders made up to the one that failed are there, and,
            // once all are made, the lock beside the first file.
            expected["/mnt/mtd/config/"] = std::to_string(0755);
            if (expected.count("/mnt/mtd/blocker") == 0) {
                expected["/hd1/"] = std::to_string(0755);
                expected["/hd1/config/"] = std::to_string(0755);
                expected["/mnt/mtd/config/confextract.lock"] = "";
            }
        }
        const RunResult result = device.run(c.args(device));
        EXPECT_EQ(result.exitStatus, 0);
        // "@": the node table's path.
        std::string out = c.out;
        if (out.find('@') != std::string::npos) {
            out.replace(out.find('@'), 1, device.tablePath());
        }
        EXPECT_EQ(result.out, out);
        EXPECT_EQ(device.tree(), expected);
        EXPECT_TRUE(device.commands().empty());
    }
}

// The node table is read once for the whole start: a line of its reader
// for an attribute that an entry lacks is printed once, and the run goes on
// with the entries as they are.
TEST(ConfExtractRunTest, NodeTableLinesPrintOnce)
{
    Device device;
    device.args().writeFile("/nodes.xml",
                            "<DeviceNodeConfig><DeviceNodeInfoList>\n"
                            "<DeviceNodeInfo DomainName=\"AlarmParam\" DomainNode=\"AlarmParam\" "
                            "DeviceNodeFilePath=\"/mnt/mtd/config/Alarm.xml\" />\n"
                            "<DeviceNodeInfo DeviceNodeFilePath=\"/mnt/mtd/config/Alarm.xml\" />\n"
                            "<DeviceNodeInfo DeviceNodeFilePath=\"/hd1/config/Network.xml\" />\n"
                            "</DeviceNodeInfoList></DeviceNodeConfig>\n");
    const std::string name = "DomainNodeFileManagerXml::initDomainNodeFileManager  getProperty strDomainName failed \n\n";
    const std::string node = "DomainNodeFileManagerXml::initDomainNodeFileManager  getProperty strDomainNode failed \n\n";
    const RunResult result = device.run();
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out, name + node + name + node +
                              "handle /mnt/mtd/code/config_file/PanelSetting.xml no exist \n"
                              "---------- Finish ----------\n");
    EXPECT_EQ(device.root().readFile("/mnt/mtd/config/Alarm.xml"), "<RootNode />\n");
    EXPECT_EQ(device.root().readFile("/hd1/config/Network.xml"), "<RootNode />\n");
    EXPECT_TRUE(device.root().exists("/mnt/mtd/config/confextract.lock"));
}

TEST(ConfExtractRunTest, MigrationRun)
{
    Device device;
    TempDir& root = device.root();
    const std::string cfg = kConfigDir;
    root.writeFile(cfg + "/PanelSetting.xml", "<AlarmSetting AlarmInterval=\"20\"/>");
    root.writeFile(cfg + "/PanelSetting.xml.bak", "<AlarmSetting AlarmInterval=\"10\"/>");
    root.writeFile(cfg + "/NTPParamConfig.xml", "<NTP/>");
    root.writeFile(cfg + "/NTPParamConfig.xml.bak", "<NTP/>");
    root.writeFile(cfg + "/MTUParamConfig.xml", "<MTU/>");
    root.writeFile(cfg + "/WebConfigure.xml.bak", "<Web/>");
    root.writeFile(cfg + "/LegacyPanel.xml", "<Panel/>");  // no handler class: NullHandler
    root.writeFile(cfg + "/Subdir.xml/inside", "kept");
    root.writeFile("/hd1/program/config/PanelServer.xml", "<Server/>");
    root.writeFile(kDatabase, "old database");
    root.writeFile(std::string(kDatabase) + ".bak", "old database backup");
    root.writeFile("/mnt/mtd/code/data/later.db", "a later database");
    // An existing configuration file in its old written form.
    root.writeFile("/hd1/config/Network.xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<!-- network -->\r\n<NetworkConfig>\r\n"
                   "    <DevicePort HttpPort=\"80\">\r\n        <Extra/>\r\n    </DevicePort>\r\n</NetworkConfig>\r\n");
    device.setNodeTable({{"AlarmParam", "AlarmParam", "/mnt/mtd/config/Alarm.xml"},
                         {"AlarmInDevice", "AlarmInDeviceList", "/mnt/mtd/config/Event.xml"},
                         {"DevicePort", "DevicePort", "/hd1/config/Network.xml"}});
    device.setList({{"PanelSetting.xml", "1", "true"},
                    {"panel_table", "2", "true"},
                    {"NTPParamConfig.xml", "1", "false"},
                    {"ddns_param", "2", "false"},
                    {"MTUParamConfig.xml", "9", "true"},
                    {"WebConfigure.xml", "1", "true"},
                    {"PanelSetting.xml", "1", "true"},
                    {"PanelServer.xml", "3", "TRUE"},
                    {"../factory_setting/machineinfo.ini", "1", "false"},
                    {"..", "1", "true"},
                    {".", "1", "true"},
                    {"", "1", "true"},
                    {"Subdir.xml", "1", "true"},
                    {"LegacyPanel.xml", "1", "true"}},
                   {{"1", kConfigDir},
                    {"2", kDatabase},
                    {"2", "/mnt/mtd/code/data/later.db"},
                    {"3", "/hd1/program/config/"}});

    std::map<std::string, std::string> expected = device.tree();
    for (const char* gone : {"/PanelSetting.xml", "/PanelSetting.xml.bak", "/NTPParamConfig.xml",
                             "/NTPParamConfig.xml.bak", "/LegacyPanel.xml"}) {
        expected.erase(cfg + gone);
    }
    expected.erase("/hd1/program/config/PanelServer.xml");
    expected.erase(kDatabase);
    expected.erase(std::string(kDatabase) + ".bak");
    expected["/mnt/mtd/config/"] = std::to_string(0755);
    expected["/mnt/mtd/config/Alarm.xml"] = "<RootNode />\n";
    expected["/mnt/mtd/config/Event.xml"] = "<RootNode />\n";
    // The run's lock, beside the first configuration file.
    expected["/mnt/mtd/config/confextract.lock"] = "";
    // The folder in place of an old file is never removed: it is left where
    // it is, and nothing stays recorded for it.
    // Network.xml was read and no handler changed it: it is not written.

    const RunResult result = device.run();
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out,
              "NullHandler::configuerHandler /mnt/mtd/code/config_file/PanelSetting.xml \n"
              "handle /mnt/mtd/code/config_file/PanelSetting.xml PanelSetting.xml nRet:0 \n"
              "NullHandler::configuerHandler /mnt/mtd/code/data/config.db \n"
              "handle /mnt/mtd/code/data/config.db panel_table nRet:0 \n"
              "handle /mnt/mtd/code/config_file/WebConfigure.xml no exist \n"
              "handle /mnt/mtd/code/config_file/PanelSetting.xml no exist \n"
              "NullHandler::configuerHandler /hd1/program/config//PanelServer.xml \n"
              "handle /hd1/program/config//PanelServer.xml PanelServer.xml nRet:0 \n"
              "handle \"../factory_setting/machineinfo.ini\" invalid name \n"
              "handle \"..\" invalid name \n"
              "handle \".\" invalid name \n"
              "handle \"\" invalid name \n"
              "NullHandler::configuerHandler /mnt/mtd/code/config_file/Subdir.xml \n"
              "handle /mnt/mtd/code/config_file/Subdir.xml Subdir.xml nRet:0 \n"
              "NullHandler::configuerHandler /mnt/mtd/code/config_file/LegacyPanel.xml \n"
              "handle /mnt/mtd/code/config_file/LegacyPanel.xml LegacyPanel.xml nRet:0 \n"
              // Old items are removed after the last save, not after their item.
              "FileExtractCentre::finish leave /mnt/mtd/code/config_file/Subdir.xml, neither a file nor a link \n"
              "---------- Finish ----------\n");
    EXPECT_EQ(device.tree(), expected);
    std::vector<std::string> commands;
    for (int i = 0; i < 5; ++i) {
        commands.push_back(kCleanup1);
        commands.push_back(kCleanup2);
    }
    EXPECT_EQ(device.commands(), commands);
}

TEST(ConfExtractRunTest, OldDatabaseDeletion)
{
    struct Case {
        const char* label;
        std::vector<ModeEntry> modes;
        std::vector<std::string> present;
        std::vector<std::string> deleted;
        std::string out;
    };
    const std::string db = kDatabase;
    const Case cases[] = {
        {"the items use the first entry only: a later one that no item read is not touched",
         {{"2", "/mnt/mtd/code/data/missing.db"}, {"1", kConfigDir}, {"2", db}, {"2", "/mnt/mtd/code/data/later.db"}},
         {"/mnt/mtd/code/data/missing.db.bak", db, db + ".bak", "/mnt/mtd/code/data/later.db",
          "/mnt/mtd/code/data/later.db.bak"},
         {},
         "handle /mnt/mtd/code/data/missing.db no exist \n"},
        {"the database read, with its backup", {{"2", db}, {"2", "/mnt/mtd/code/data/later.db"}},
         {db, db + ".bak", "/mnt/mtd/code/data/later.db", "/mnt/mtd/code/data/later.db.bak"}, {db, db + ".bak"},
         "NullHandler::configuerHandler /mnt/mtd/code/data/config.db \n"
         "handle /mnt/mtd/code/data/config.db panel_table nRet:0 \n"},
        {"no database: nothing", {{"2", db}, {"1", kConfigDir}}, {db + ".bak"}, {},
         "handle /mnt/mtd/code/data/config.db no exist \n"},
        {"database without backup", {{"2", db}}, {db}, {db},
         "NullHandler::configuerHandler /mnt/mtd/code/data/config.db \n"
         "handle /mnt/mtd/code/data/config.db panel_table nRet:0 \n"},
        {"a directory is not deleted", {{"2", "/mnt/mtd/code/data"}, {"2", db}}, {db}, {},
         "NullHandler::configuerHandler /mnt/mtd/code/data \n"
         "handle /mnt/mtd/code/data panel_table nRet:0 \n"
         "FileExtractCentre::finish leave /mnt/mtd/code/data, neither a file nor a link \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Device device;
        for (const std::string& path : c.present) {
            device.root().writeFile(path, path);
        }
        device.setList({{"panel_table", "2", "true"}, {"privilege", "2", "false"}}, c.modes);
        std::map<std::string, std::string> expected = device.tree();
        for (const std::string& path : c.deleted) {
            expected.erase(path);
        }
        expected["/mnt/mtd/config/"] = std::to_string(0755);
        expected["/mnt/mtd/config/Alarm.xml"] = "<RootNode />\n";
        expected["/mnt/mtd/config/confextract.lock"] = "";
        expected["/hd1/"] = std::to_string(0755);
        expected["/hd1/config/"] = std::to_string(0755);
        expected["/hd1/config/Network.xml"] = "<RootNode />\n";
        const RunResult result = device.run();
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_EQ(result.out, c.out + "---------- Finish ----------\n");
        EXPECT_EQ(device.tree(), expected);
    }
}

TEST(ConfExtractRunTest, FailedFinalSaveKeepsTheOldDatabase)
{
    Device device;
    device.root().writeFile(kDatabase, "old database");
    // The configuration file's path is taken by a directory: it cannot be written.
    device.root().writeFile("/hd1/config/Network.xml/placeholder", "");
    device.setList({{"panel_table", "2", "true"}}, {{"2", kDatabase}});
    const RunResult result = device.run();
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out,
              "NullHandler::configuerHandler /mnt/mtd/code/data/config.db \n"
              "handle /mnt/mtd/code/data/config.db panel_table nRet:0 \n"
              "DVDeviceFileManager::saveAllXmlFile saveFile failed \n"
              "FileExtractCentre::finish keep /mnt/mtd/code/data/config.db, configuration files not saved \n"
              "---------- Finish ----------\n");
    EXPECT_EQ(device.root().readFile(kDatabase), "old database");
    EXPECT_EQ(device.root().readFile("/mnt/mtd/config/Alarm.xml"), "<RootNode />\n");
}

// An old database whose rows of the device tables are all under another
// device id (the run's own id is the factory bar code), while a table read
// whole (device_type) gives its rows: nothing of this camera is in it. It
// and its backup are kept aside byte for byte, with the line that says why.
// Each device table alone (its item the only read of the device's rows in
// the run), and all of them at once, after which the next boot finds
// neither.
class DatabaseOfAnotherDevice : public testing::TestWithParam<std::size_t> {
protected:
    // The tables of the case: one, or all for the last index.
    static std::vector<DeviceTableRow> tables(std::size_t index)
    {
        const std::vector<DeviceTableRow>& all = deviceTableRows();
        return index < all.size() ? std::vector<DeviceTableRow>{all[index]} : all;
    }
};

TEST_P(DatabaseOfAnotherDevice, IsKeptAside)
{
    const std::string db = kDatabase;
    const std::vector<DeviceTableRow> rows = tables(GetParam());
    Device device;
    std::string sql = "begin; create table device_type (device_type_id, device_type_name);"
                      "insert into device_type values (1, 'IPC');";
    std::vector<ListItem> items = {{"device_type", "2", "true"}};
    for (const DeviceTableRow& row : rows) {
        sql += deviceTableSql(row, "DV20231100999");
        items.push_back({row.table, "2", "true"});
    }
    std::filesystem::create_directories(device.root().under("/mnt/mtd/code/data"));
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(device.root().under(db).c_str(), &handle), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(handle, (sql + "commit;").c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(handle);
    std::filesystem::copy_file(device.root().under(db), device.root().under(db + ".bak"));
    device.args().writeFile("/nodes.xml",
                            readWholeFile(FW_SOURCE_DIR "/examples/device/mnt/mtd/code/extract/DeviceNodeInfo.xml"));
    device.setList(items, {{"2", db}});
    const std::string bytes = device.root().readFile(db);

    const RunResult result = device.run();
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_NE(result.out.find("handle " + db + " device_type nRet:0 \n"), std::string::npos) << result.out;
    for (const DeviceTableRow& row : rows) {
        EXPECT_NE(result.out.find("handle " + db + " " + row.table + " nRet:-1 \n"), std::string::npos)
            << result.out;
    }
    // The one reason to keep it.
    const std::string keep = "FileExtractCentre::finish keep " + db + ", ";
    const std::string::size_type line = result.out.find(keep + "no row of the device read \n");
    EXPECT_NE(line, std::string::npos) << result.out;
    EXPECT_EQ(result.out.find(keep), line) << result.out;
    EXPECT_EQ(result.out.find(keep, line + 1), std::string::npos) << result.out;
    const std::map<std::string, std::string> after = device.tree();
    EXPECT_EQ(after.count(db), 0u);
    EXPECT_EQ(after.count(db + ".bak"), 0u);
    ASSERT_EQ(after.count(db + ".kept"), 1u) << result.out;
    ASSERT_EQ(after.count(db + ".bak.kept"), 1u) << result.out;
    EXPECT_EQ(after.at(db + ".kept"), bytes);
    EXPECT_EQ(after.at(db + ".bak.kept"), bytes);

    if (rows.size() > 1) {
        const RunResult again = device.run();
        std::string none;
        for (std::size_t i = 0; i < items.size(); ++i) {
            none += "handle " + db + " no exist \n";
        }
        EXPECT_EQ(again.out, none + "---------- Finish ----------\n");
        EXPECT_EQ(device.tree(), after);
    }
}

INSTANTIATE_TEST_SUITE_P(ConfExtractRunTest, DatabaseOfAnotherDevice,
                         ::testing::Range<std::size_t>(0, deviceTableRows().size() + 1),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return info.param < deviceTableRows().size()
                                        ? std::string(deviceTableRows()[info.param].table)
                                        : std::string("every_device_table");
                         });

}  // namespace
