#include "oldconfig/WifiParamConfig.h"

#include "records/WifiParam.h"
#include "technic/StringEncoder.h"
#include "technic/XmlConfigureTool.h"

#include "tests/oldconfig/OldXmlFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char kPath[] = "/mnt/mtd/code/config_file/WifiParamConfig.xml";

std::string encoded(const std::string& p_strPlain)
{
    return StringEncoder().encode(p_strPlain.c_str());
}

std::string wifiFile(const std::string& p_strSections)
{
    return oldXml("WifiParamConfig", p_strSections);
}

class WifiParamConfigTest : public ::testing::Test {
protected:
    // Opens the file read-only, as the Wi-Fi handler does, and reads it.
    bool read(const std::string& p_strText, std::vector<WifiParam>& p_vecList)
    {
        m_dir.write(kPath, p_strText);
        WifiParamConfig reader;
        EXPECT_TRUE(reader.open(1, kPath, XmlConfigureTool::MODE_READ_ONLY));
        return reader.getWifiParam(p_vecList);
    }

    // The one record of a file with one section of these attributes.
    WifiParam readOne(const std::string& p_strAttributes)
    {
        std::vector<WifiParam> list;
        EXPECT_TRUE(read(wifiFile(" <Configure name=\"WifiParam\" " + p_strAttributes + " />\n"), list));
        EXPECT_EQ(1u, list.size());
        return list.empty() ? WifiParam() : list.front();
    }

    OldXmlDir m_dir;
};

TEST_F(WifiParamConfigTest, ReadsEverySectionWithNameAndPasswordDecoded)
{
    const std::string sections =
        " <Configure name=\"WifiParam\" EnableFlag=\"true\" SSID=\"" + encoded("office-net") + "\" Password=\""
        + encoded("s3cret-pass") + "\" UseDynamicIPFlag=\"false\" StaticIP=\"192.168.1.20\""
        " SubnetMask=\"255.255.255.0\" Gateway=\"192.168.1.1\" DNS=\"8.8.8.8\" />\n"
        " <Configure name=\"Other\" EnableFlag=\"true\" />\n"
        " <Configure name=\"WifiParam\" />\n";
    std::vector<WifiParam> list;
    testing::internal::CaptureStdout();
    const bool result = read(wifiFile(sections), list);
    EXPECT_EQ("", testing::internal::GetCapturedStdout()) << "nothing is printed";
    ASSERT_TRUE(result);
    ASSERT_EQ(2u, list.size());

    EXPECT_TRUE(list[0].getEnableFlag());
    EXPECT_STREQ("office-net", list[0].getSSID());
    EXPECT_STREQ("s3cret-pass", list[0].getPassword());
    EXPECT_FALSE(list[0].getUseDynamicIPFlag());
    EXPECT_STREQ("192.168.1.20", list[0].getStaticIP());
    EXPECT_STREQ("255.255.255.0", list[0].getSubnetMask());
    EXPECT_STREQ("192.168.1.1", list[0].getGateway());
    EXPECT_STREQ("8.8.8.8", list[0].getDNS());

    // No attributes: the record's defaults.
    EXPECT_FALSE(list[1].getEnableFlag());
    EXPECT_TRUE(list[1].getUseDynamicIPFlag());
    EXPECT_STREQ("", list[1].getSSID());
    EXPECT_STREQ("", list[1].getPassword());
    EXPECT_STREQ("", list[1].getStaticIP());
    EXPECT_STREQ("", list[1].getDNS());

    // Appended after what the list held.
    std::vector<WifiParam> held(1);
    ASSERT_TRUE(read(wifiFile(sections), held));
    EXPECT_EQ(3u, held.size());
}

TEST_F(WifiParamConfigTest, BooleansAreTrueOnlyForTrueInAnyCase)
{
    struct Case {
        std::string attributes;
        bool enable;
        bool dynamicIP;
    };
    const Case cases[] = {
        {"EnableFlag=\"TRUE\" UseDynamicIPFlag=\"False\"", true, false},
        {"EnableFlag=\"1\" UseDynamicIPFlag=\"1\"", false, false},
        {"EnableFlag=\"true\"", true, true},
        {"UseDynamicIPFlag=\"tRUE\"", false, true},
    };
    for (const Case& c : cases) {
        const WifiParam param = readOne(c.attributes);
        EXPECT_EQ(c.enable, param.getEnableFlag()) << c.attributes;
        EXPECT_EQ(c.dynamicIP, param.getUseDynamicIPFlag()) << c.attributes;
    }
}

TEST_F(WifiParamConfigTest, TextsTooLongForTheirFieldsOrUndecodableAreLeftEmpty)
{
    const std::string undecodable = encoded("abc").substr(0, 20) + "%%%%";
    struct Case {
        const char* what;
        std::string attributes;
        std::string ssid;
        std::string password;
        std::string staticIP;
    };
    const Case cases[] = {
        {"plain SSID of 64 bytes", "SSID=\"" + std::string(64, 's') + "\"", std::string(64, 's'), "", ""},
        {"encoded SSID of 65 bytes", "SSID=\"" + encoded(std::string(65, 's')) + "\"", "", "", ""},
        {"encoded password of 20 bytes", "Password=\"" + encoded(std::string(20, 'p')) + "\"", "",
         std::string(20, 'p'), ""},
        {"encoded password of 63 bytes", "Password=\"" + encoded(std::string(63, 'p')) + "\"", "",
         std::string(63, 'p'), ""},
        {"encoded password of 65 bytes", "Password=\"" + encoded(std::string(65, 'p')) + "\"", "", "", ""},
        {"plain password", "Password=\"plain\"", "", "plain", ""},
        {"undecodable SSID", "SSID=\"" + undecodable + "\"", "", "", ""},
        {"StaticIP of 48 characters", "StaticIP=\"" + std::string(48, '1') + "\"", "", "", std::string(48, '1')},
        {"StaticIP of 49 characters", "StaticIP=\"" + std::string(49, '1') + "\"", "", "", ""},
    };
    for (const Case& c : cases) {
        const WifiParam param = readOne(c.attributes);
        EXPECT_EQ(c.ssid, param.getSSID()) << c.what;
        EXPECT_EQ(c.password, param.getPassword()) << c.what;
        EXPECT_EQ(c.staticIP, param.getStaticIP()) << c.what;
    }
}

TEST_F(WifiParamConfigTest, SectionsBelowAnotherSectionAreNotRead)
{
    std::vector<WifiParam> list;
    const std::string nested = " <Configure name=\"WifiList\">\n"
                               "  <Configure name=\"WifiParam\" EnableFlag=\"true\" />\n"
                               " </Configure>\n";
    EXPECT_FALSE(read(wifiFile(nested), list));
    EXPECT_TRUE(list.empty());

    WifiParamConfig unopened;
    EXPECT_FALSE(unopened.getWifiParam(list));
}

TEST_F(WifiParamConfigTest, MissingFileIsStartedAsAnEmptyDocument)
{
    const std::string path = "/mnt/mtd/code/config_file/NewWifi.xml";
    {
        WifiParamConfig reader;
        ASSERT_TRUE(reader.open(1, path, XmlConfigureTool::MODE_READ_ONLY));
        std::vector<WifiParam> list;
        EXPECT_FALSE(reader.getWifiParam(list));
        EXPECT_FALSE(m_dir.exists(path)) << "written only when the reader closes";
    }
    ASSERT_TRUE(m_dir.exists(path));
    XmlConfigureTool written;
    ASSERT_TRUE(written.open(m_dir.dir().under(path), 1, XmlConfigureTool::MODE_READ_ONLY));
    std::vector<SafePointer<XmlConfigureNode> > nodes;
    EXPECT_FALSE(written.getAllConfigNodeList(nodes)) << "nothing but the root";
    EXPECT_NE(std::string::npos, m_dir.read(path).find("<Configure name=\"WifiParamConfig\""));
}

TEST_F(WifiParamConfigTest, ExistingFilesAreNeverWritten)
{
    const std::pair<const char*, std::string> unloadable[] = {
        {"not well-formed", "<?xml version=\"1.0\"?>\n<Configure name=\"WifiParamConfig\">\n <Configure name=\"W"},
        {"other root", "<?xml version=\"1.0\"?>\n<Wifi><Configure name=\"WifiParam\" /></Wifi>\n"},
        {"root without name", "<?xml version=\"1.0\"?>\n<Configure><Configure name=\"WifiParam\" /></Configure>\n"},
    };
    for (const auto& c : unloadable) {
        m_dir.write(kPath, c.second);
        {
            WifiParamConfig reader;
            EXPECT_TRUE(reader.open(1, kPath, XmlConfigureTool::MODE_READ_ONLY)) << c.first;
            std::vector<WifiParam> list;
            EXPECT_FALSE(reader.getWifiParam(list)) << c.first;
            EXPECT_TRUE(reader.close()) << c.first;
        }
        EXPECT_EQ(c.second, m_dir.read(kPath)) << c.first;
    }

    // A loaded file opened for writing is not written back either.
    const std::string text = wifiFile(" <Configure name=\"WifiParam\"   EnableFlag=\"true\" />\n");
    m_dir.write(kPath, text);
    {
        WifiParamConfig reader;
        ASSERT_TRUE(reader.open(1, kPath, XmlConfigureTool::MODE_READ_WRITE));
        std::vector<WifiParam> list;
        EXPECT_TRUE(reader.getWifiParam(list));
    }
    EXPECT_EQ(text, m_dir.read(kPath));
}

} // namespace
