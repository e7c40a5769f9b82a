// Migrates the sample camera of examples/ as scripts/sample.sh does, in a
// temporary FIRMWARE_ROOT: the sample tree must migrate cleanly.

#include "platform/CommandDaemon.h"
#include "technic/DomainXmlNode.h"
#include "tests/extract/ExtractHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sqlite3.h>
#include <sstream>

using namespace harness;

namespace {

// Builds the old database from its SQL text, runs confextract while a CommandDaemon listens, then
// checks the run three ways: its printed lines, the commands the daemon received and the files
// left in the tree. The count of migrated items taken from the output ties the first two together.
TEST(SampleDeviceTest, MigratesCleanly)
{
    TempDir root;
    // The run's output goes to a directory of its own, so it adds nothing to the tree being
    // checked.
    TempDir scratch;
    root.setAsFirmwareRoot();
    std::filesystem::copy(FW_SOURCE_DIR "/examples/device", root.path(), std::filesystem::copy_options::recursive);
    const std::string database = root.under("/mnt/mtd/code/data/config.db");
    // sqlite3_open creates a missing file but not its directory.
    std::filesystem::create_directories(root.under("/mnt/mtd/code/data"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int built = sqlite3_exec(db, readWholeFile(FW_SOURCE_DIR "/examples/olddb/config.sql").c_str(), nullptr,
                                   nullptr, &error);
    // A failed statement does not end the test here, so the message is still freed and the
    // database closed before the run, which removes that file.
    EXPECT_EQ(built, SQLITE_OK) << (error != nullptr ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);

    CommandDaemon daemon;
    ASSERT_TRUE(daemon.start());
    const RunResult result = runConfextract({root.under("/mnt/mtd/code/extract/ConfigFileXmlList.xml"),
                                             root.under("/mnt/mtd/code/extract/DeviceNodeInfo.xml")},
                                            scratch.under("/out.txt"));
    daemon.stop();
    EXPECT_EQ(result.exitStatus, 0);

    // Every item either was migrated with result 0 or has no old file here.
    std::istringstream lines(result.out);
    std::string line;
    std::string last;
    int migrated = 0;
    while (std::getline(lines, line)) {
        last = line;
        if (line.compare(0, 7, "handle ") == 0) {
            // The size test keeps the unsigned subtraction from wrapping: a bare "handle " has 7
            // characters, and 7 - 8 would give a position past the end, where compare throws.
            const bool ok = line.size() > 8 && line.compare(line.size() - 8, 8, " nRet:0 ") == 0;
            const bool absent = line.find(" no exist ") != std::string::npos;
            EXPECT_TRUE(ok || absent) << line;
            migrated += ok ? 1 : 0;
        }
    }
    EXPECT_EQ(last, "---------- Finish ----------");
    // Without this, a run that found every item absent would pass the loop, and 0 commands would
    // match 2 * 0 below.
    EXPECT_GT(migrated, 0);
    // Each migrated item accounts for two commands, so 3 items need 6; an absent item must send
    // none.
    EXPECT_EQ(daemon.commands().size(), 2u * migrated);

    // The old files of the list and the old database are gone; every new
    // configuration file is a document of its own (beside them, the run's
    // lock, empty).
    for (const char* gone : {"/mnt/mtd/code/config_file/AlarmSettingConfig.xml",
                             "/mnt/mtd/code/config_file/AlarmSettingConfig.xml.bak",
                             "/mnt/mtd/code/config_file/WebConfigure.xml", "/hd1/program/config/DeviceType.xml",
                             "/hd1/program/config/PrivilegeUser.xml", "/mnt/mtd/code/config_file/ServerConfigure.xml",
                             "/mnt/mtd/code/data/config.db"}) {
        EXPECT_FALSE(root.exists(gone)) << gone;
    }
    int files = 0;
    EXPECT_EQ(root.readFile("/mnt/mtd/code/config_file/domain/confextract.lock"), "");
    for (const auto& entry : std::filesystem::directory_iterator(root.under("/mnt/mtd/code/config_file/domain"))) {
        // The empty lock would fail the parse and be counted as an eighth file.
        if (entry.path().filename() == "confextract.lock") {
            continue;
        }
        SafePointer<DomainXmlNode> parsed;
        EXPECT_TRUE(DomainXmlNode::parseXmlString(readWholeFile(entry.path().string()), parsed)) << entry.path();
        ++files;
    }
    // The count is exact, so a leftover such as confextract.commit fails it too.
    EXPECT_EQ(files, 7);
}

}  // namespace
