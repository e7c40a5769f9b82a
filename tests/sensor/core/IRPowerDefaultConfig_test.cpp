#include <gtest/gtest.h>

#include "sensor/core/IRPowerDefaultConfig.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/TempDir.h"

#include <string>
#include <vector>

namespace {

class IRPowerDefaultConfigTest : public ::testing::Test {
protected:
    IRPowerDefaultConfigTest() : m_path(m_dir.path() + "/IRPower.xml") {}

    TempDir m_dir;
    std::string m_path;
};

TEST_F(IRPowerDefaultConfigTest, VersionOfAMissingFileAndCreation)
{
    IRPowerDefaultConfig config;
    int version = 0;
    EXPECT_EQ(config.getVersion(1, m_path, version), -4);
    EXPECT_FALSE(m_dir.exists("/IRPower.xml"));
    EXPECT_EQ(config.setVersion(1, m_path, 5), 0);
    const std::string text = m_dir.readFile("/IRPower.xml");
    EXPECT_NE(text.find("<Configure name=\"IRConfig\">"), std::string::npos) << text;
    EXPECT_NE(text.find("version=\"5\""), std::string::npos) << text;
    EXPECT_EQ(text.find("version=\"1\""), std::string::npos) << text;
    IRPowerDefaultConfig again;
    EXPECT_EQ(again.getVersion(1, m_path, version), 0);
    again.close();
    EXPECT_EQ(version, 5);
    // Answered from memory afterwards.
    m_dir.writeFile("/IRPower.xml", "<Configure name=\"IRConfig\"/>");
    EXPECT_EQ(again.getVersion(1, m_path, version), 0);
    EXPECT_EQ(version, 5);
}

TEST_F(IRPowerDefaultConfigTest, LoadRows)
{
    IRPowerParamV2 param;
    IRPowerDefaultConfig config;
    EXPECT_EQ(config.load(1, m_path, param), -4);
    const struct {
        const char* body;
        int result;
        std::size_t rows;
    } cases[] = {
        {"<Configure name=\"version\"/>", -1, 0},
        {"<Configure name=\"IRPower\"/>", -2, 0},
        {"<Configure name=\"IRPower\"><ConfigItem zoomup=\"1\" far=\"2\" mid=\"3\" near=\"4\" extra=\"x\"/>"
         "<ConfigItem zoomup=\"5\" far=\"6\" mid=\"7\" near=\"8\"/></Configure>",
         0, 2},
    };
    for (const auto& entry : cases) {
        m_dir.writeFile("/IRPower.xml", std::string("<Configure name=\"IRConfig\">") + entry.body + "</Configure>");
        IRPowerDefaultConfig reader;
        EXPECT_EQ(reader.load(1, m_path, param), entry.result) << entry.body;
        EXPECT_EQ(param.getIrPower().size(), entry.rows);
    }
    EXPECT_EQ(param.getIrPower()[1].getMidPower(), 7);
    m_dir.writeFile("/IRPower.xml",
                    "<Configure name=\"IRConfig\"><Configure name=\"IRPower\">"
                    "<ConfigItem zoomup=\"1\" far=\"2\" mid=\"3\" near=\"4\"/><ConfigItem zoomup=\"1\" far=\"2\" mid=\"3\" near=\"4\"/>"
                    "<ConfigItem zoomup=\"1\" far=\"2\" mid=\"3\"/></Configure></Configure>");
    IRPowerDefaultConfig reader;
    EXPECT_EQ(reader.load(1, m_path, param), -3);
    EXPECT_EQ(param.getIrPower()[0].getZoomUp(), 1);
    EXPECT_EQ(param.getIrPower()[1].getNearPower(), 8);  // unchanged
}

// The file holds the host's rows. A call whose lookup, open or read of it
// fails writes nothing and fails; a read that comes back short is read on.
// A file that is there but cut or empty is never made anew over.
TEST_F(IRPowerDefaultConfigTest, AFileThatCannotBeReadIsNeverMadeAnew)
{
    const std::string file =
        "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<Configure name=\"IRConfig\">\n"
        "  <Configure name=\"version\"><ConfigItem version=\"3\"/></Configure>\n"
        "  <Configure name=\"IRPower\"><ConfigItem zoomup=\"1\" far=\"20\" mid=\"30\" near=\"40\"/>"
        "<ConfigItem zoomup=\"9\" far=\"21\" mid=\"31\" near=\"41\"/></Configure>\n</Configure>\n";
    const std::string rows = "row 1 20 30 40\nrow 9 21 31 41\n";
    const auto every = [](const char* calls, const char* more) {
        std::vector<std::string> shim = {std::string("FW_SHIM_READ_FAIL_CALLS=") + calls, "FW_SHIM_READ_FAIL_AT=1",
                                         "FW_SHIM_READ_FAIL_LATER=1"};
        if (more != nullptr) {
            shim.push_back(more);
        }
        return shim;
    };
    const struct {
        const char* name;
        std::vector<std::string> shim;
        std::string content;
        const char* setVersion;  // result lines
        const char* load;
    } cases[] = {
        {"readopen EIO", every("readopen", nullptr), file, "result -4\n", "result -4\n"},
        {"readopen EACCES", every("readopen", "FW_SHIM_READ_FAIL_ERRNO=13"), file, "result -4\n", "result -4\n"},
        {"readopen EMFILE", every("readopen", "FW_SHIM_READ_FAIL_ERRNO=24"), file, "result -4\n", "result -4\n"},
        {"read EIO", every("read", nullptr), file, "result -4\n", "result -4\n"},
        {"lookup EIO", every("lookup", nullptr), file, "result -4\n", "result -4\n"},
        {"short reads", every("read", "FW_SHIM_READ_SHORT=1"), file, "result 0\n", "result 0\n"},
        {"cut", {}, file.substr(0, file.size() / 2), "result -4\n", "result -4\n"},
        {"empty", {}, "", "result -4\n", "result -4\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_dir.writeFile("/IRPower.xml", c.content);
        const std::string out = m_dir.path() + "/out.txt";
        EXPECT_EQ(runChildUnderShim(FW_FILE_SHIM, m_dir.path(), FW_IRPOWER_CALLS, {out, m_path, "setVersion", "5"},
                                    c.shim),
                  0);
        EXPECT_EQ(readWholeFile(out), c.setVersion);
        const std::string after = m_dir.readFile("/IRPower.xml");
        if (std::string(c.setVersion) == "result 0\n") {
            // Read whole after all: the version changed, the rows stayed.
            EXPECT_NE(after.find("version=\"5\""), std::string::npos) << after;
            EXPECT_NE(after.find("near=\"41\""), std::string::npos) << after;
        } else {
            EXPECT_EQ(after, c.content);
        }
        EXPECT_EQ(runChildUnderShim(FW_FILE_SHIM, m_dir.path(), FW_IRPOWER_CALLS, {out, m_path, "load"}, c.shim), 0);
        EXPECT_EQ(readWholeFile(out), std::string(c.load) + (std::string(c.load) == "result 0\n" ? rows : ""));
        // Without the fault the rows are there.
        if (c.shim.empty()) {
            continue;
        }
        EXPECT_EQ(runChildUnderShim(FW_FILE_SHIM, m_dir.path(), FW_IRPOWER_CALLS, {out, m_path, "load"}, {}), 0);
        EXPECT_EQ(readWholeFile(out), "result 0\n" + rows);
    }
}

}  // namespace
