#include "domainxml/CMSCameraRegisterInfoParamXml.h"
#include "domainxml/CMSDeviceRegisterInfoParamXml.h"
#include "domainxml/CMSExternConfigParamXml.h"
#include "domainxml/DV_WifiParamXml.h"
#include "domainxml/I3GMessageConnectPolicyParamXml.h"
#include "domainxml/SMTPParamXml.h"
#include "domainxml/SecurityParamXml.h"
#include "domainxml/ServerParameterXml.h"
#include "domainxml/SystemServiceInfoXml.h"
#include "domainxml/UpnpServiceParamXml.h"

#include "tests/domainxml/CompactXml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace compactxml;

TEST(NetworkServiceXmlTest, ServerParameterWithItsDevicePort)
{
    DevicePort port;
    port.setDeviceId("0123456789abcdef0123456789abcdef");
    port.setHttpPort(80);
    port.setControlPort(65535);
    ServerParameter server;
    server.setDeviceId("0123456789abcdef0123456789abcdef");
    server.setDeviceName("cam");
    server.setVersion(-3);
    server.setClientBroadcastPort(65535);
    server.setWebServicePort(8080);
    server.setAlarmCenterPort(1);
    server.setWorkingModeID(2);
    server.setLanguageID(4);
    server.setNTPStartFlag(true);
    server.setDevicePort(port);
    EXPECT_EQ(writeCompact<ServerParameterXml>(server, "ServerParameter"),
              "<ServerParameter DeviceId=\"0123456789abcdef0123456789abcdef\" DeviceName=\"cam\" Version=\"-3\" "
              "ClientBroadcastPort=\"65535\" WebServicePort=\"8080\" AlarmCenterPort=\"1\" WorkingModeID=\"2\" "
              "LanguageID=\"4\" NTPStartFlag=\"true\">"
              "<DevicePort DeviceId=\"0123456789abcdef0123456789abcdef\" HttpPort=\"80\" ControlPort=\"65535\" "
              "RTCPPort=\"0\" RTPPort=\"0\" RTSPPort=\"0\" TCPAVPort=\"0\" RegisterPort=\"0\" ReservePort1=\"0\" "
              "ReservePort2=\"0\" ReservePort3=\"0\" ReservePort4=\"0\" /></ServerParameter>");
}

TEST(NetworkServiceXmlTest, AttributeOnlyElements)
{
    SecurityParam security;
    security.setCommunicationEncryptFlag(true);
    security.setAccountsLockTime(30);
    security.setAccountsUnlockTime(-1);
    security.setMaxSeriesLoginErrorCount(5);
    security.setPasswordVerifyMode(3);
    SystemServiceInfo service;
    service.setTelnetEnableFlag(true);
    I3GMessageConnectPolicyParam message;
    message.setEnableFlag(true);
    message.setConnectMessagePhoneNO("+49123");
    message.setConnectMessageContent(std::string(256, 'c').c_str());
    CMSDeviceRegisterInfoParam device;
    device.setDeviceRegisterID(std::string(128, 'r').c_str());
    CMSExternConfigParam extern3;
    extern3.setExternConfig1("a");
    extern3.setExternConfig3("c");
    CMSCameraRegisterInfoParam camera;
    camera.setCameraID(-1);
    camera.setCameraRegisterID("cam-1");

    struct Case {
        const char* label;
        std::string written;
        std::string expected;
    };
    const Case cases[] = {
        {"security, default", writeCompact<SecurityParamXml>(SecurityParam(), "S"),
         "<S LoginMode=\"2\" WebMode=\"1\" CommunicationEncryptFlag=\"false\" AccountsLockTime=\"0\" "
         "AccountsUnlockTime=\"0\" MaxSeriesLoginErrorCount=\"0\" AccountsLockEnableFlag=\"false\" "
         "PasswordVerifyMode=\"0\" />"},
        {"security, filled", writeCompact<SecurityParamXml>(security, "S"),
         "<S LoginMode=\"2\" WebMode=\"1\" CommunicationEncryptFlag=\"true\" AccountsLockTime=\"30\" "
         "AccountsUnlockTime=\"-1\" MaxSeriesLoginErrorCount=\"5\" AccountsLockEnableFlag=\"false\" "
         "PasswordVerifyMode=\"3\" />"},
        {"system service", writeCompact<SystemServiceInfoXml>(service, "S"),
         "<S FTPEnableFlag=\"false\" TelnetEnableFlag=\"true\" WebLanguageID=\"2\" />"},
        {"3G message", writeCompact<I3GMessageConnectPolicyParamXml>(message, "M"),
         "<M EnableFlag=\"true\" ConnectMessagePhoneNO=\"+49123\" ConnectMessageContent=\"" + std::string(256, 'c') +
             "\" DisconnectMessagePhoneNO=\"\" DisconnectMessageContent=\"\" />"},
        {"device registration", writeCompact<CMSDeviceRegisterInfoParamXml>(device, "D"),
         "<D DeviceRegisterID=\"" + std::string(128, 'r') + "\" />"},
        {"device registration, empty", writeCompact<CMSDeviceRegisterInfoParamXml>(CMSDeviceRegisterInfoParam(), "D"),
         "<D DeviceRegisterID=\"\" />"},
        {"extern config", writeCompact<CMSExternConfigParamXml>(extern3, "E"),
         "<E ExternConfig1=\"a\" ExternConfig2=\"\" ExternConfig3=\"c\" />"},
        {"camera registration", writeCompact<CMSCameraRegisterInfoParamXml>(camera, "C"),
         "<C CameraID=\"-1\" CameraRegisterID=\"cam-1\" />"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.written, c.expected) << c.label;
    }
}

TEST(NetworkServiceXmlTest, SmtpRecipientListBetweenTheAttributes)
{
    DV_SMTPParam smtp;
    smtp.setSMTPEnableFlag(true);
    smtp.setSMTPServerAddr("smtp.example.org");
    smtp.setSMTPServerPort(465);
    smtp.setSMTPUserName("~enc~user");
    smtp.setSMTPPassword("~enc~pass");
    smtp.setSenderEmailAddress("cam@example.org");
    smtp.setRecipientEmailAddressList({"a@example.org", "b@example.org"});
    smtp.setTransportMode(2);
    EXPECT_EQ(writeCompact<SMTPParamXml>(smtp, "DV_SMTPParam"),
              "<DV_SMTPParam DV_SMTPEnableFlag=\"true\" DV_UseDefaultSMTPServerFlag=\"false\" "
              "DV_SMTPServerAddr=\"smtp.example.org\" DV_SMTPServerPort=\"465\" DV_SMTPUserName=\"~enc~user\" "
              "DV_SMTPPassword=\"~enc~pass\" DV_SenderEmailAddress=\"cam@example.org\" DV_MailLanguage=\"1\" "
              "DV_AttachmentImageQuality=\"2\" DV_TransportMode=\"2\"><DV_RecipientEmailAddressList>"
              "<DV_RecipientEmailAddress DV_RecipientEmailAddress=\"a@example.org\" />"
              "<DV_RecipientEmailAddress DV_RecipientEmailAddress=\"b@example.org\" />"
              "</DV_RecipientEmailAddressList></DV_SMTPParam>");
    EXPECT_EQ(writeCompact<SMTPParamXml>(DV_SMTPParam(), "S"),
              "<S DV_SMTPEnableFlag=\"false\" DV_UseDefaultSMTPServerFlag=\"false\" DV_SMTPServerAddr=\"\" "
              "DV_SMTPServerPort=\"25\" DV_SMTPUserName=\"\" DV_SMTPPassword=\"\" DV_SenderEmailAddress=\"\" "
              "DV_MailLanguage=\"1\" DV_AttachmentImageQuality=\"2\" DV_TransportMode=\"0\">"
              "<DV_RecipientEmailAddressList /></S>");
}

TEST(NetworkServiceXmlTest, WifiListWithoutContainer)
{
    DV_WifiParam wifi;
    wifi.setEnableFlag(true);
    wifi.setSSID("~enc~ssid");
    wifi.setPassword("~enc~key");
    wifi.setUseDynamicIPFlag(false);
    wifi.setStaticIP("10.0.0.2");
    wifi.setSubnetMask("255.0.0.0");
    wifi.setGateway("10.0.0.1");
    wifi.setDNS("10.0.0.53");
    const std::string one = "<DV_WifiParam DV_EnableFlag=\"true\" DV_SSID=\"~enc~ssid\" DV_Password=\"~enc~key\" "
                            "DV_UseDynamicIPFlag=\"false\" DV_StaticIP=\"10.0.0.2\" DV_SubnetMask=\"255.0.0.0\" "
                            "DV_Gateway=\"10.0.0.1\" DV_DNS=\"10.0.0.53\" />";
    const std::string defaults = "<DV_WifiParam DV_EnableFlag=\"false\" DV_SSID=\"\" DV_Password=\"\" "
                                 "DV_UseDynamicIPFlag=\"true\" DV_StaticIP=\"\" DV_SubnetMask=\"\" DV_Gateway=\"\" "
                                 "DV_DNS=\"\" />";
    EXPECT_EQ(writeCompact<DV_WifiParamXml>(std::vector<DV_WifiParam>{wifi, DV_WifiParam(), wifi}, "DV_WifiParam"),
              "<DV_WifiParam>" + one + defaults + one + "</DV_WifiParam>");
    EXPECT_EQ(writeCompact<DV_WifiParamXml>(std::vector<DV_WifiParam>(), "DV_WifiParam"), "<DV_WifiParam />");
}

TEST(NetworkServiceXmlTest, UpnpPutsItsOwnElementIntoTheHandle)
{
    UpnpServiceParam upnp;
    upnp.setUpnpEnableFlag(true);
    NodePtr given = parsed("<Other Keep=\"1\"><Child /></Other>");
    NodePtr handle = given;
    ASSERT_TRUE(UpnpServiceParamXml().createDomainXmlNode(upnp, handle));
    EXPECT_EQ(compact(handle), "<UpnpServiceParam UpnpEnableFlag=\"true\" />");
    EXPECT_EQ(compact(given), "<Other Keep=\"1\"><Child /></Other>");

    NodePtr empty;
    ASSERT_TRUE(UpnpServiceParamXml().createDomainXmlNode(UpnpServiceParam(), empty));
    EXPECT_EQ(compact(empty), "<UpnpServiceParam UpnpEnableFlag=\"false\" />");
}

TEST(NetworkServiceXmlTest, EmptyHandleIsRefused)
{
    NodePtr empty;
    EXPECT_FALSE(ServerParameterXml().createDomainXmlNode(ServerParameter(), empty));
    EXPECT_FALSE(SecurityParamXml().createDomainXmlNode(SecurityParam(), empty));
    EXPECT_FALSE(SystemServiceInfoXml().createDomainXmlNode(SystemServiceInfo(), empty));
    EXPECT_FALSE(SMTPParamXml().createDomainXmlNode(DV_SMTPParam(), empty));
    EXPECT_FALSE(DV_WifiParamXml().createDomainXmlNode(DV_WifiParam(), empty));
    EXPECT_FALSE(DV_WifiParamXml().createDomainXmlNode(std::vector<DV_WifiParam>(), empty));
    EXPECT_FALSE(I3GMessageConnectPolicyParamXml().createDomainXmlNode(I3GMessageConnectPolicyParam(), empty));
    EXPECT_FALSE(CMSDeviceRegisterInfoParamXml().createDomainXmlNode(CMSDeviceRegisterInfoParam(), empty));
    EXPECT_FALSE(CMSExternConfigParamXml().createDomainXmlNode(CMSExternConfigParam(), empty));
    EXPECT_FALSE(CMSCameraRegisterInfoParamXml().createDomainXmlNode(CMSCameraRegisterInfoParam(), empty));
    EXPECT_TRUE(empty.isNull());
}
