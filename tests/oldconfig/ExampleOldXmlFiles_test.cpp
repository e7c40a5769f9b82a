// The old files of the sample device tree are in the form their readers
// expect: each reads whole, with the values the sample holds.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "oldconfig/AVStreamMulticastAddrConfig.h"
#include "oldconfig/AlarmSettingConfig.h"
#include "oldconfig/DDNSConfig.h"
#include "oldconfig/DDNSParamConfig.h"
#include "oldconfig/I3GPolicyParamConfig.h"
#include "oldconfig/MTUParamConfig.h"
#include "oldconfig/MulticastParamConfig.h"
#include "oldconfig/NTPParamConfig.h"
#include "oldconfig/OSDFontConfig.h"
#include "oldconfig/ProtocolSecurityConfig.h"
#include "oldconfig/SMTPParamConfig.h"
#include "oldconfig/SecurityParamConfig.h"
#include "oldconfig/ServerParameterConfig.h"
#include "oldconfig/ServiceParamConfig.h"
#include "oldconfig/SpecialCustomConfig.h"
#include "oldconfig/TimeRebootParamConfig.h"
#include "oldconfig/TimeZoneSettingConfig.h"
#include "oldconfig/UserDefineParamConfig.h"
#include "oldconfig/WebParameterConfig.h"
#include "tests/support/TempDir.h"

namespace {

const std::string kDir = "/mnt/mtd/code/config_file/";

class ExampleOldXmlFiles : public testing::Test {
protected:
    void SetUp() override
    {
        m_root.setAsFirmwareRoot();
        std::filesystem::copy(FW_SOURCE_DIR "/examples/device", m_root.path(),
                              std::filesystem::copy_options::recursive);
    }

    TempDir m_root;
};

TEST_F(ExampleOldXmlFiles, ConfigureFormatFilesRead)
{
    {
        AlarmSettingConfig r;
        ASSERT_TRUE(r.open(1, kDir + "AlarmSettingConfig.xml", XmlConfigureTool::MODE_READ_ONLY));
        AlarmParam p;
        EXPECT_TRUE(r.getAlarmParam(p));
        EXPECT_EQ(20, p.getAlarmInterval());
    }
    {
        MTUParamConfig r;
        ASSERT_TRUE(r.open(1, kDir + "MTUParamConfig.xml", XmlConfigureTool::MODE_READ_ONLY));
        MTUParam p;
        EXPECT_EQ(0, r.getMTUParam(p));
        EXPECT_EQ(1400, p.getMTUValue());
    }
    {
        DDNSParamConfig r;
        ASSERT_TRUE(r.open(1, kDir + "DDNSParamConfig.xml", XmlConfigureTool::MODE_READ_ONLY));
        DDNSParamV2 p;
        EXPECT_EQ(0, r.getDDNSParam(p));
        EXPECT_STREQ("eth0", p.getDDNSNetworkCardName());
    }
    {
        SecurityParamConfig r;
        ASSERT_TRUE(r.open(kDir + "SecurityParamConfig.xml", XmlConfigureTool::MODE_READ_ONLY));
        SecurityParam p;
        EXPECT_TRUE(r.getSecurityParam(p));
        EXPECT_EQ(5, p.getMaxSeriesLoginErrorCount());
    }
    {
        ProtocolSecurityConfig r;
        ASSERT_TRUE(r.open(1, kDir + "ProtocolSecurityConfig.xml", XmlConfigureTool::MODE_READ_ONLY));
        int type = 0;
        EXPECT_TRUE(r.getSecurityVerificationType(type));
        EXPECT_EQ(1, type);
    }
    {
        SpecialCustomConfig r;
        ASSERT_TRUE(r.open(1, kDir + "SpecialCustomConfig.xml", XmlConfigureTool::MODE_READ_ONLY));
        bool flag = false;
        EXPECT_TRUE(r.getBitRateShowFlag(flag));
        EXPECT_TRUE(r.getFrameRateShowFlag(flag));
        EXPECT_TRUE(flag);
    }
    {
        ServiceParamConfig r(1, kDir + "ServiceParamConfig.xml");
        UpnpServiceParam upnp;
        EXPECT_TRUE(r.getUpnpServiceParam(upnp));
        EXPECT_TRUE(upnp.getUpnpEnableFlag());
    }
    {
        TimeRebootParamConfig r;
        ASSERT_TRUE(r.open(1, kDir + "TimeRebootParamConfig.xml", XmlConfigureTool::MODE_READ_ONLY));
        TimeRebootParam p;
        EXPECT_EQ(0, r.getTimeRebootParam(p));
        EXPECT_EQ(2u, p.getRebootTimeList().size());
    }
    {
        TimeZoneSettingConfig r;
        ASSERT_TRUE(r.open(1, kDir + "TimeZoneSettingConfig.xml", XmlConfigureTool::MODE_READ_ONLY));
        TimeZoneParam p;
        EXPECT_TRUE(r.getTimeZoneParam(p));
        EXPECT_EQ(28800, p.getTimeZone());
    }
    {
        NTPParamConfig r(1, kDir + "NTPParamConfig.xml");
        NTPParam p;
        EXPECT_TRUE(r.getNTPParam(p));
        EXPECT_STREQ("pool.ntp.org", p.getNTPIp());
    }
    {
        AVStreamMulticastAddrConfig r(1, kDir + "AVStreamMulticastAddrConfigure.xml");
        std::vector<AVStreamMulticastAddr> list;
        EXPECT_TRUE(r.getAVStreamMulticastAddrList(list));
        EXPECT_EQ(2u, list.size());
    }
    {
        MulticastParamConfig r;
        std::vector<MulticastParam> list;
        EXPECT_TRUE(r.getMulticastParamList(list, kDir + "MulticastParamConfig.xml"));
        EXPECT_EQ(1u, list.size());
    }
    {
        I3GPolicyParamConfig r;
        ASSERT_TRUE(r.open(1, kDir + "I3GPolicyParamConfig.xml", XmlConfigureTool::MODE_READ_ONLY));
        I3GPolicyParam p;
        EXPECT_TRUE(r.getI3GPolicyParam(p));
        EXPECT_EQ(2u, p.getI3GTimeConnectPolicyParam().getScheduleTimeParam().getScheduleWeekList().size());
        EXPECT_STREQ("13800000001", p.getI3GMessageConnectPolicyParam().getConnectMessagePhoneNO());
    }
    {
        OSDFontConfig r(1);
        std::vector<VideoOSDFont> list;
        EXPECT_TRUE(r.getVideoOSDFontList(kDir + "OSDFontConfigure.xml", list));
        EXPECT_EQ(2u, list.size());
    }
    {
        SMTPParamConfig r(1, kDir + "SMTPParamConfig.xml");
        SMTPParam p;
        EXPECT_TRUE(r.getSMTPParam(p));
        EXPECT_EQ(587, p.getSMTPServerPort());
        EXPECT_EQ(2u, p.getRecipientEmailAddressList().size());
        EXPECT_STRNE("", p.getSMTPPassword());
        EXPECT_EQ(std::string::npos, std::string(p.getSMTPPassword()).find("~dev-encoded-value~"));
    }
}

TEST_F(ExampleOldXmlFiles, Gb2312FilesReadAsUtf8)
{
    // With a declaration.
    UserDefineParamConfig site(1, kDir + "UserDefineParamConfigure.xml", XmlConfigureTool::MODE_READ_ONLY);
    std::vector<UserDefineParam> groups;
    ASSERT_TRUE(site.getUserDefineParamList(groups));
    ASSERT_EQ(1u, groups.size());
    EXPECT_EQ("SiteInfo", groups[0].getUserDefineParamType());
    EXPECT_EQ("\xE5\x89\x8D\xE9\x97\xA8",  // "前门" in UTF-8
              groups[0].getUserDefineParamItemList()[0].getUserDefineParamItemValue());

    // Without a declaration.
    UserDefineParamConfig cms(1, kDir + "CMSRegisterInfoConfigure.xml", XmlConfigureTool::MODE_READ_ONLY);
    groups.clear();
    ASSERT_TRUE(cms.getUserDefineParamList(groups));
    ASSERT_EQ(4u, groups.size());
    EXPECT_EQ("CMSExternConfig", groups[1].getUserDefineParamType());
    EXPECT_EQ("\xE5\x89\x8D\xE9\x97\xA8\xE6\x91\x84\xE5\x83\x8F\xE6\x9C\xBA",  // "前门摄像机"
              groups[1].getUserDefineParamItemList()[0].getUserDefineParamItemValue());
}

TEST_F(ExampleOldXmlFiles, ParameterConfigFilesRead)
{
    ServerParameterConfig server;
    ASSERT_TRUE(server.readConfigFile(1, (kDir + "ServerConfigure.xml").c_str()));
    EXPECT_EQ(30001, server.getDevicePort().getControlPort());
    EXPECT_STREQ("Gate camera", server.getDeviceName());

    WebParameterConfig web;
    ASSERT_TRUE(web.readConfigFile((kDir + "WebConfigure.xml").c_str()));
    EXPECT_EQ(2, web.getWebLanguage());

    // This one starts with a UTF-8 byte-order mark.
    DDNSConfig ddns(kDir + "DDNSConfigure.xml");
    std::vector<DDNSProvider> providers;
    ASSERT_TRUE(ddns.getDDNSProviderList(providers));
    ASSERT_EQ(3u, providers.size());
    EXPECT_STREQ("DynDNS", providers[1].getDDNSProviderName());
}

}  // namespace
