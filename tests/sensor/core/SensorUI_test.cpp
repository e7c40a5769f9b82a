/*
 * Checks how sensor UI texts are picked from a configuration tree and how a module list selects
 * which of them are used. The first fixture writes a small tree with a style, per-language texts
 * and deliberate gaps, and loads it through SensorUIConfigFile. The second one inherits that tree,
 * adds a module list and goes through SensorFile, which takes its prefix and UI file name from the
 * chosen module. Console output is kept in m_output, since several failures show only there while
 * init still returns 1.
 */
#include <gtest/gtest.h>

#include "sensor/core/SensorFile.h"
#include "sensor/core/SensorUIConfigFile.h"
#include "tests/support/TempDir.h"

namespace {

const std::string kUI = "/hd1/moduleConfig/sensorConfig";

class SensorUITest : public ::testing::Test {
protected:
    SensorUITest()
    {
        // Has to come before any load: the code under test is given absolute paths such as
        // /hd1/moduleConfig, and these must lead into the temporary directory.
        m_dir.setAsFirmwareRoot();
        // Each entry stands for one case: en is complete, fr has no language text, de repeats id
        // 1, it has no common text, and the last folder is "..".
        m_dir.writeFile(kUI + "/SensorLanguageConfig.xml",
                        "<SensorLanguageConfig><Language id=\"1\" folder=\"en\"/><Language id=\"2\" folder=\"fr\"/>"
                        "<Language id=\"1\" folder=\"de\"/><Language id=\"3\" folder=\"it\"/>"
                        "<Language id=\"4\" folder=\"..\"/></SensorLanguageConfig>");
        m_dir.writeFile(kUI + "/style/AStyle.xml", "<Style><Tab id=\"1\"/><Tab id=\"2\"/></Style>");
        m_dir.writeFile(kUI + "/common/en/SensorCommon.xml", "common en");
        m_dir.writeFile(kUI + "/language/en/ALang.xml", "lang en");
        m_dir.writeFile(kUI + "/common/fr/SensorCommon.xml", "common fr");
        m_dir.writeFile(kUI + "/common/de/SensorCommon.xml", "common de");
        m_dir.writeFile(kUI + "/language/de/ALang.xml", "lang de");
        m_dir.writeFile(kUI + "/language/it/ALang.xml", "lang it");
    }

    // Path and prefix must be set before init, as they form the file names: prefix A leads to
    // style/AStyle.xml and language/<folder>/ALang.xml. m_output is replaced on each call, so it
    // must be checked before the next load.
    int load(SensorUIConfigFile& p_file, const std::string& p_strDetail = "isInfrared=1")
    {
        p_file.setUIConfigPath(kUI);
        p_file.setUIConfigPrefix("A");
        testing::internal::CaptureStdout();
        const int result = p_file.init(p_strDetail);
        m_output = testing::internal::GetCapturedStdout();
        return result;
    }

    TempDir m_dir;
    std::string m_output;
};

// A missing language text costs a language only that text, while a missing common text costs it
// both. Id 3 therefore answers "lang en" although language/it/ALang.xml exists. An id that is not
// listed, here 9, gets the texts of language 1 as well.
TEST_F(SensorUITest, TextsPerLanguageWithFallbackToLanguageOne)
{
    SensorUIConfigFile file;
    ASSERT_EQ(load(file), 1);
    EXPECT_EQ(file.getUIStyleConfigString(), "<Style><Tab id=\"1\"/><Tab id=\"2\"/></Style>");
    EXPECT_EQ(file.getUICommonConfigString(1), "common en");  // the first record of id 1 stays
    EXPECT_EQ(file.getUILanguageConfigString(1), "lang en");
    EXPECT_EQ(file.getUICommonConfigString(2), "common fr");
    EXPECT_EQ(file.getUILanguageConfigString(2), "lang en");  // fr has no language file
    EXPECT_EQ(file.getUICommonConfigString(3), "common en");  // it has no common file: neither text
    EXPECT_EQ(file.getUILanguageConfigString(3), "lang en");
    EXPECT_EQ(file.getUICommonConfigString(9), "common en");
    EXPECT_NE(m_output.find("getLanguageFile failed , path=" + kUI + "/language/fr/ALang.xml\n"), std::string::npos);
    EXPECT_NE(m_output.find("getCommonFile failed , path=" + kUI + "/common/it/SensorCommon.xml\n"), std::string::npos);
    EXPECT_NE(m_output.find("getCommonFile failed , path=" + kUI + "/common/../SensorCommon.xml\n"), std::string::npos);
}

// The block's isInfrared="1" matches the detail "isInfrared=1", so its Delete removes the Tab with
// id 1. A merged style is written out anew with indentation, whereas an unmerged one stays exactly
// as it was in the file.
TEST_F(SensorUITest, DiversityFileIsMergedIntoTheStyle)
{
    m_dir.writeFile(kUI + "/styleDiversity/AStyleDiversity.xml",
                    "<C isInfrared=\"1\"><Delete><E k=\"1\"/></Delete></C>");
    SensorUIConfigFile file;
    ASSERT_EQ(load(file), 1);
    EXPECT_EQ(file.getUIStyleConfigString(), "<Style>\n    <Tab id=\"2\" />\n</Style>\n");
    SensorUIConfigFile failing;
    EXPECT_EQ(load(failing, ""), 1);  // key absent: not applied
    m_dir.writeFile(kUI + "/styleDiversity/AStyleDiversity.xml", "<C isInfrared=\"1\"/>");
    SensorUIConfigFile broken;
    // A detail text that is not of the form key=value makes the merge fail, and unlike an absent
    // key this fails the whole init and leaves the style empty.
    EXPECT_EQ(load(broken, "garbage"), 0);
    EXPECT_NE(m_output.find("objMergedXml.getStyleMergedString(garbage) failed\n"), std::string::npos);
    EXPECT_EQ(broken.getUIStyleConfigString(), "");
}

// The whole output is compared, so each failure must print one line and nothing more. /hd1/none
// has neither list nor style, yet only the list is reported: a missing language list ends init
// before a missing style is mentioned.
TEST_F(SensorUITest, MissingLanguageListOrStyleFails)
{
    SensorUIConfigFile file;
    file.setUIConfigPath(kUI);
    file.setUIConfigPrefix("B");
    testing::internal::CaptureStdout();
    EXPECT_EQ(file.init(""), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "getStyleFileText failed , path=" + kUI + "/style/BStyle.xml \n");
    SensorUIConfigFile other;
    other.setUIConfigPath("/hd1/none");
    testing::internal::CaptureStdout();
    EXPECT_EQ(other.init(""), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "parse SensorLanguageConfig.xml failed \n");
    // With no language loaded there is no language 1 to fall back to, so the result is an empty
    // string.
    EXPECT_EQ(other.getUICommonConfigString(1), "");
}

class SensorFileTest : public SensorUITest {
protected:
    // Replaces the entire module list, so a test can call it repeatedly and only the last set
    // counts.
    void modules(const std::string& p_strModules)
    {
        m_dir.writeFile("/hd1/moduleConfig/moduleConfig.xml", "<ModuleConfig>" + p_strModules + "</ModuleConfig>");
    }

    int init(SensorFile& p_file)
    {
        testing::internal::CaptureStdout();
        const int result = p_file.init("a", "b");
        m_output = testing::internal::GetCapturedStdout();
        return result;
    }
};

// Position in the list decides, not size: 5, 120, 22 gives 22 because 120 is out of range, and 22,
// 5 gives 5.
TEST_F(SensorFileTest, KeepsTheLastModuleFromOneToNinetyNine)
{
    m_dir.writeFile(kUI + "/ui.xml", "ui text");
    const std::string parameters = " detail=\"d\" parameters=\"GUIConfig=ui.xml;Prefix=A\"";
    const struct {
        std::string modules;
        int id;
    } cases[] = {
        {"<Module id=\"5\"" + parameters + "/><Module id=\"120\"/><Module id=\"22\"" + parameters + "/>", 22},
        {"<Module id=\"22\"" + parameters + "/><Module id=\"5\"" + parameters + "/>", 5},
    };
    for (const auto& entry : cases) {
        modules(entry.modules);
        // A new object per row, so that nothing kept from the row before can satisfy the checks.
        SensorFile file;
        EXPECT_EQ(init(file), 1) << m_output;
        EXPECT_EQ(file.getModuleConfigure().getModuleId(), entry.id);
        EXPECT_EQ(file.getUISensorConfig_V1(), "ui text");
        EXPECT_EQ(file.getUICommonConfig(2), "common fr");
        EXPECT_NE(m_output.find("SensorFile::init  successs !!!!"), std::string::npos);
    }
}

// Separates what ends init from what is only reported. Without a usable Prefix the result is 0;
// without a usable GUIConfig the result is still 1 and the UI text stays empty.
TEST_F(SensorFileTest, FailuresAndTheirEffects)
{
    // These ids lie just outside 1 to 99, so no entry is taken and the record keeps its default id
    // 0.
    modules("<Module id=\"0\"/><Module id=\"-1\"/><Module id=\"100\"/>");
    SensorFile none;
    EXPECT_EQ(init(none), 0);  // the default record has no "Prefix"
    EXPECT_EQ(none.getModuleConfigure().getModuleId(), 0);
    EXPECT_NE(m_output.find("getPrefix failed"), std::string::npos);

    modules("<Module id=\"7\" parameters=\"Prefix=A\"/>");
    SensorFile noGui;
    EXPECT_EQ(init(noGui), 1);
    EXPECT_EQ(noGui.getUISensorConfig_V1(), "");
    EXPECT_NE(m_output.find("get GUIConfigName from senseParameter failed"), std::string::npos);

    // A name that climbs out of the directory is handled like an absent one: the same message, and
    // init goes on because the prefix is usable.
    modules("<Module id=\"7\" parameters=\"GUIConfig=../../etc/passwd;Prefix=A\"/>");
    SensorFile escaping;
    EXPECT_EQ(init(escaping), 1);
    EXPECT_NE(m_output.find("get GUIConfigName from senseParameter failed"), std::string::npos);

    // The same kind of path in Prefix is fatal, since a refused prefix leaves init without one.
    modules("<Module id=\"7\" parameters=\"GUIConfig=ui.xml;Prefix=../A\"/>");
    SensorFile badPrefix;
    EXPECT_EQ(init(badPrefix), 0);

    m_dir.writeFile(kUI + "/empty.xml", "");
    modules("<Module id=\"7\" parameters=\"GUIConfig=empty.xml\"/>");
    SensorFile noPrefix;
    EXPECT_EQ(init(noPrefix), 0);
    // The module was chosen before the prefix was looked for, so its id can be read even after a
    // failed init.
    EXPECT_EQ(noPrefix.getModuleConfigure().getModuleId(), 7);

    // A list that cannot be parsed ends like a list with no valid module: default record, no
    // prefix, result 0.
    m_dir.writeFile("/hd1/moduleConfig/moduleConfig.xml", "<broken");
    SensorFile unreadable;
    EXPECT_EQ(init(unreadable), 0);
    EXPECT_EQ(unreadable.getModuleConfigure().getModuleId(), 0);
    EXPECT_NE(m_output.find("getPrefix failed"), std::string::npos);
}

}  // namespace
