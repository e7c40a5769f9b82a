/*
 * Compares the elements written for network, port, time, registration and connection settings with
 * exact expected text. The writers fall into three shapes: attributes placed directly on the given
 * element, one child inside it, or a list with one child per entry. The caller chooses the name of
 * the outer element, while children have fixed names, and several tests use a short outer name to
 * keep the two apart. Records left at their defaults document the default values at the same time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domainxml/AVStreamMulticastAddrXml.h"
#include "domainxml/BonjourServiceParamXml.h"
#include "domainxml/BroadcastParamXml.h"
#include "domainxml/CMSRegisterParamXml.h"
#include "domainxml/CMSRegisterServerParamXml.h"
#include "domainxml/CommunicationParamXml.h"
#include "domainxml/DDNSParamV2Xml.h"
#include "domainxml/DDNSProviderXml.h"
#include "domainxml/DevicePortXml.h"
#include "domainxml/I3GPolicyParamXml.h"
#include "domainxml/I3GTimeConnectPolicyParamXml.h"
#include "domainxml/LoudhailerParamXml.h"
#include "domainxml/MTUParamXml.h"
#include "domainxml/MulticastParamXml.h"
#include "domainxml/NTPParamV2Xml.h"
#include "domainxml/PPPoEParamXml.h"
#include "domainxml/RegisterParamXml.h"
#include "tests/domainxml/ElementText.h"

using namespace elementtext;

namespace {

TEST(NetworkElements, SettingsWrittenInPlace)
{
    // The card name is 32 characters long and must come out in full.
    std::string card32(32, 'c');
    DDNSParamV2 ddns;
    ddns.setDDNSEnableFlag(true);
    ddns.setDDNSProviderId(3);
    ddns.setDDNSAccounts("acc");
    // The writer passes this text on unchanged; the prefix appears in the expected output just as
    // it was set.
    ddns.setDDNSPassword("enc:pw");
    ddns.setDDNSNetworkCardName(card32.c_str());
    PPPoEParam pppoe;
    pppoe.setPPPoEUserName("user");
    MTUParam mtu;
    mtu.setMTUValue(1500);
    BonjourServiceParam bonjour;
    bonjour.setBonjourEnableFlag(true);

    // The writers run while the array is being built and the loop merely compares. A writer that
    // fails is reported twice, once inside written and once by the comparison. In the last row the
    // element is called B, which shows that the name comes from the caller.
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {
        {written<DDNSParamV2Xml>(ddns, "DDNSParamV2"),
         "<DDNSParamV2 DDNSEnableFlag=\"true\" DDNSProviderId=\"3\" DDNSAccounts=\"acc\" DDNSDomainName=\"\" "
         "DDNSPassword=\"enc:pw\" DDNSNetwordCardName=\"" + card32 + "\" />\n"},
        {written<PPPoEParamXml>(pppoe, "PPPoEParam"),
         "<PPPoEParam PPPoEEnableFlag=\"false\" PPPoEUserName=\"user\" PPPoEPassword=\"\" />\n"},
        {written<MTUParamXml>(mtu, "MTUParam"), "<MTUParam MTUValue=\"1500\" />\n"},
        {written<BonjourServiceParamXml>(bonjour, "B"), "<B BonjourEnableFlag=\"true\" />\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, c.text);
    }
}

TEST(NetworkElements, PortsAreUnsignedAndInTheirOwnOrder)
{
    DevicePort port;
    port.setDeviceId("dev");
    // The largest port number: held in a signed 16-bit type it would print as -1.
    port.setHttpPort(65535);
    // The ports from here to ReservePort1 have different numbers, so two swapped rows, such as
    // RTCPPort 2 and RTPPort 3, would change the text.
    port.setControlPort(1);
    port.setRTCPPort(2);
    port.setRTPPort(3);
    port.setRTSPPort(554);
    port.setTCPAVPort(5);
    port.setRegisterPort(6);
    port.setReservePort1(7);
    port.setReservePort4(65535);
    // ReservePort2 and ReservePort3 were not set and are still written, as 0, so the number of
    // attributes stays the same.
    EXPECT_EQ(
        "<DevicePort DeviceId=\"dev\" HttpPort=\"65535\" ControlPort=\"1\" RTCPPort=\"2\" RTPPort=\"3\" "
        "RTSPPort=\"554\" TCPAVPort=\"5\" RegisterPort=\"6\" ReservePort1=\"7\" ReservePort2=\"0\" "
        "ReservePort3=\"0\" ReservePort4=\"65535\" />\n",
        written<DevicePortXml>(port, "DevicePort"));
}

TEST(NetworkElements, SingleChildSettings)
{
    // Both levels have the same name here: the outer one is the caller's and has no attributes,
    // the inner one is the writer's and holds the values. Broadcasting is on by default, with port
    // 30003 and interval 10.
    EXPECT_EQ(
        "<BroadcastParam>\n"
        "\t<BroadcastParam BroadcastEnableFlag=\"true\" BroadcastPort=\"30003\" BroadcastInterval=\"10\" "
        "ReserveValue1=\"0\" ReserveValue2=\"0\" ReserveValue3=\"0\" />\n"
        "</BroadcastParam>\n",
        written<BroadcastParamXml>(BroadcastParam(), "BroadcastParam"));
    BroadcastParam broadcast;
    broadcast.setBroadcastPort(65535);
    std::string port;
    // The outer element is called Top this time, and the child is still found under its fixed
    // name.
    child(writtenNode<BroadcastParamXml>(broadcast), "BroadcastParam")->getProperty("BroadcastPort", port);
    EXPECT_EQ("65535", port);
    // With C as the outer name it is plain which of the two names comes from the writer.
    EXPECT_EQ("<C>\n\t<CommunicationParam IPProtoFlag=\"1\" />\n</C>\n",
              written<CommunicationParamXml>(CommunicationParam(), "C"));
}

TEST(NetworkElements, ListsOfServiceEntries)
{
    // This entry is placed between two default ones, so the expected text shows both that list
    // order is kept and that its values do not spill into its neighbours. Port 123, the standard
    // NTP port, comes from the record's default, as do RunTime and IPProtoVer.
    NTPParamV2 ntp;
    ntp.setNTPEnableFlag(true);
    ntp.setNTPIp("pool.ntp.org");
    EXPECT_EQ(
        "<NTPParamV2>\n"
        "\t<NTPParamV2 NTPEnableFlag=\"false\" NTPIp=\"\" NTPPort=\"123\" RunTime=\"12\" IPProtoVer=\"1\" />\n"
        "\t<NTPParamV2 NTPEnableFlag=\"true\" NTPIp=\"pool.ntp.org\" NTPPort=\"123\" RunTime=\"12\" IPProtoVer=\"1\" />\n"
        "\t<NTPParamV2 NTPEnableFlag=\"false\" NTPIp=\"\" NTPPort=\"123\" RunTime=\"12\" IPProtoVer=\"1\" />\n"
        "</NTPParamV2>\n",
        written<NTPParamV2Xml>(std::vector<NTPParamV2>{NTPParamV2(), ntp, NTPParamV2()}, "NTPParamV2"));

    DDNSProvider provider;
    provider.setDDNSProviderId(2);
    provider.setDDNSProviderName("dyn");
    MulticastParam multicast;
    multicast.setEnableFlag(true);
    multicast.setPort(65535);
    // The interval is signed and keeps its minus sign, while the port before it uses the whole
    // unsigned 16-bit range.
    multicast.setInterval(-1);
    multicast.setIP("239.0.0.1");
    multicast.setIPProtoVer(1);
    AVStreamMulticastAddr address;
    address.setDeviceId("dev");
    address.setCameraId(1);
    address.setMulticastIP("239.0.0.2");
    address.setMulticastProt(5000);
    LoudhailerParam loudhailer;
    loudhailer.setCameraId(1);
    loudhailer.setLoudhailerEnableFlag(true);
    loudhailer.setLoudhailerType(2);
    loudhailer.setVolume(80);

    // These are one-entry lists written under the default name Top, so a row states just the entry
    // and the loop adds the same outer lines around it. For the provider that gives Top, one
    // indented DDNSProvider line and the closing tag.
    struct Case {
        std::string text;
        std::string entry;
    } cases[] = {
        {written<DDNSProviderXml>(std::vector<DDNSProvider>{provider}),
         "<DDNSProvider DDNSProviderId=\"2\" DDNSProviderName=\"dyn\" />"},
        {written<MulticastParamXml>(std::vector<MulticastParam>{multicast}),
         "<MulticastParam EnableFlag=\"true\" Port=\"65535\" Interval=\"-1\" IP=\"239.0.0.1\" IPProtoVer=\"1\" />"},
        {written<AVStreamMulticastAddrXml>(std::vector<AVStreamMulticastAddr>{address}),
         "<AVStreamMulticastAddr DeviceId=\"dev\" CameraId=\"1\" MulticastIP=\"239.0.0.2\" MulticastProt=\"5000\" />"},
        {written<LoudhailerParamXml>(std::vector<LoudhailerParam>{loudhailer}),
         "<LoudhailerParam CameraId=\"1\" LoudhailerEnableFlag=\"true\" LoudhailerType=\"2\" Volume=\"80\" />"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ("<Top>\n\t" + c.entry + "\n</Top>\n", c.text);
    }

    // Wraps one text per list writer. An empty list is a success for these writers, since written
    // expects the call to return true.
    struct Empty {
        std::string text;
    } empties[] = {
        {written<DDNSProviderXml>(std::vector<DDNSProvider>())},
        {written<NTPParamV2Xml>(std::vector<NTPParamV2>())},
        {written<LoudhailerParamXml>(std::vector<LoudhailerParam>())},
        {written<MulticastParamXml>(std::vector<MulticastParam>())},
        {written<AVStreamMulticastAddrXml>(std::vector<AVStreamMulticastAddr>())},
        {written<RegisterParamXml>(std::vector<RegisterParam>())},
    };
    for (const Empty& e : empties) {
        // No container and no placeholder child is written: the outer element closes itself.
        EXPECT_EQ("<Top />\n", e.text);
    }
}

TEST(NetworkElements, ServerRegistrations)
{
    RegisterParam reg;
    reg.setRegisterEnableFlag(true);
    reg.setRegisterSrvIP("1.2.3.4");
    reg.setRegisterSrvPort(65535);
    // The default entry comes first and shows port 0 and an empty address. IPProtoVer is 1 in both
    // entries because the second never sets it either.
    EXPECT_EQ(
        "<RegisterParam>\n"
        "\t<RegisterParam RegisterEnableFlag=\"false\" RegisterSrvIP=\"\" RegisterSrvPort=\"0\" IPProtoVer=\"1\" />\n"
        "\t<RegisterParam RegisterEnableFlag=\"true\" RegisterSrvIP=\"1.2.3.4\" RegisterSrvPort=\"65535\" "
        "IPProtoVer=\"1\" />\n"
        "</RegisterParam>\n",
        written<RegisterParamXml>(std::vector<RegisterParam>{RegisterParam(), reg}, "RegisterParam"));
}

TEST(NetworkElements, CentralManagementSections)
{
    CMSRegisterServerParam servers;
    servers.setRegisterSrvIP1("10.1.1.1");
    servers.setRegisterSrvPORT1(65535);
    // One server is filled in, but the address and port pairs 2 to 4 are written as well, with an
    // empty text and 0. The element therefore has eight attributes however many servers are in
    // use.
    EXPECT_EQ(
        "<S RegisterSrvIP1=\"10.1.1.1\" RegisterSrvPORT1=\"65535\" RegisterSrvIP2=\"\" RegisterSrvPORT2=\"0\" "
        "RegisterSrvIP3=\"\" RegisterSrvPORT3=\"0\" RegisterSrvIP4=\"\" RegisterSrvPORT4=\"0\" />\n",
        written<CMSRegisterServerParamXml>(servers, "S"));

    CMSRegisterParam cms;
    // A default record already produces the four sections in their fixed order.
    NodePtr empty = writtenNode<CMSRegisterParamXml>(cms, "CameraRegisterInfoParamList");
    EXPECT_EQ("<CameraRegisterInfoParamList>", startTag(empty));
    EXPECT_EQ("CMSDeviceRegisterInfoParam CMSExternConfigParam CMSRegisterServerParam CMSCameraRegisterInfoParamList",
              childNames(empty));
    // The camera section is a container, so without cameras it is present but has no children.
    EXPECT_EQ("", childNames(child(empty, "CMSCameraRegisterInfoParamList")));

    std::vector<CMSCameraRegisterInfoParam> cameras(2);
    cameras[0].setCameraID(1);
    cameras[0].setCameraRegisterID("cam-1");
    // The second camera gets no register id, which must appear as an empty attribute instead of
    // being left out.
    cameras[1].setCameraID(2);
    cms.setCMSCameraRegisterInfoParamList(cameras);
    cms.setCMSRegisterServerParam(servers);
    NodePtr node = writtenNode<CMSRegisterParamXml>(cms);
    // The container and its entries have different names: the entries lack the List ending.
    EXPECT_EQ(
        "<CMSCameraRegisterInfoParamList>\n"
        "\t<CMSCameraRegisterInfoParam CameraID=\"1\" CameraRegisterID=\"cam-1\" />\n"
        "\t<CMSCameraRegisterInfoParam CameraID=\"2\" CameraRegisterID=\"\" />\n"
        "</CMSCameraRegisterInfoParamList>\n",
        print(child(node, "CMSCameraRegisterInfoParamList")));
    // The nested section must equal what the server writer gives on its own under that name. The
    // texts can be compared directly because printing counts its tabs from the node it is given,
    // not from the root of the tree.
    EXPECT_EQ(print(writtenNode<CMSRegisterServerParamXml>(servers, "CMSRegisterServerParam")),
              print(child(node, "CMSRegisterServerParam")));
}

TEST(NetworkElements, ThreeGPolicyHasOneAttributeAndTwoSections)
{
    I3GPolicyParam policy;
    // Sets the flag of the outer policy; the timed section below keeps its own flag, which is
    // still false.
    policy.setEnableFlag(true);
    NodePtr node = writtenNode<I3GPolicyParamXml>(policy, "I3GPolicyParam");
    EXPECT_EQ("<I3GPolicyParam EnableFlag=\"true\">", startTag(node));
    EXPECT_EQ("I3GMessageConnectPolicyParam I3GTimeConnectPolicyParam", childNames(node));
    NodePtr time = child(node, "I3GTimeConnectPolicyParam");
    EXPECT_EQ("<I3GTimeConnectPolicyParam EnableFlag=\"false\" OnlineMode=\"1\">", startTag(time));
    // The schedule is the section's one child; the flag and the online mode are attributes.
    EXPECT_EQ("ScheduleTimeParam", childNames(time));
    // Writing a default timed policy by itself gives the same text, so the outer writer adds
    // nothing of its own to the section.
    EXPECT_EQ(print(time), print(writtenNode<I3GTimeConnectPolicyParamXml>(I3GTimeConnectPolicyParam(),
                                                                          "I3GTimeConnectPolicyParam")));
}

TEST(NetworkElements, EveryWriterRefusesAnEmptyNode)
{
    // The list writers get empty lists, so the check for the node has to come even when there is
    // no entry to write. NTPParamV2Xml is tried with a list and with a single record. The helper
    // also expects the pointer to be still empty after the call.
    EXPECT_TRUE(refusesEmptyNode<DDNSParamV2Xml>(DDNSParamV2()));
    EXPECT_TRUE(refusesEmptyNode<DDNSProviderXml>(std::vector<DDNSProvider>()));
    EXPECT_TRUE(refusesEmptyNode<NTPParamV2Xml>(std::vector<NTPParamV2>()));
    EXPECT_TRUE(refusesEmptyNode<NTPParamV2Xml>(NTPParamV2()));
    EXPECT_TRUE(refusesEmptyNode<PPPoEParamXml>(PPPoEParam()));
    EXPECT_TRUE(refusesEmptyNode<MTUParamXml>(MTUParam()));
    EXPECT_TRUE(refusesEmptyNode<MulticastParamXml>(std::vector<MulticastParam>()));
    EXPECT_TRUE(refusesEmptyNode<AVStreamMulticastAddrXml>(std::vector<AVStreamMulticastAddr>()));
    EXPECT_TRUE(refusesEmptyNode<DevicePortXml>(DevicePort()));
    EXPECT_TRUE(refusesEmptyNode<BonjourServiceParamXml>(BonjourServiceParam()));
    EXPECT_TRUE(refusesEmptyNode<BroadcastParamXml>(BroadcastParam()));
    EXPECT_TRUE(refusesEmptyNode<CommunicationParamXml>(CommunicationParam()));
    EXPECT_TRUE(refusesEmptyNode<LoudhailerParamXml>(std::vector<LoudhailerParam>()));
    EXPECT_TRUE(refusesEmptyNode<RegisterParamXml>(std::vector<RegisterParam>()));
    EXPECT_TRUE(refusesEmptyNode<CMSRegisterParamXml>(CMSRegisterParam()));
    EXPECT_TRUE(refusesEmptyNode<CMSRegisterServerParamXml>(CMSRegisterServerParam()));
    EXPECT_TRUE(refusesEmptyNode<I3GPolicyParamXml>(I3GPolicyParam()));
    EXPECT_TRUE(refusesEmptyNode<I3GTimeConnectPolicyParamXml>(I3GTimeConnectPolicyParam()));
}

}  // namespace
