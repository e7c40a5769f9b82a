// Network settings records.

#include <gtest/gtest.h>

#include <string>

#include "records/AVStreamMulticastAddr.h"
#include "records/BonjourServiceParam.h"
#include "records/BroadcastParam.h"
#include "records/DDNSParam.h"
#include "records/DDNSParamV2.h"
#include "records/DDNSProvider.h"
#include "records/DV_WifiParam.h"
#include "records/DevicePort.h"
#include "records/MTUParam.h"
#include "records/MulticastParam.h"
#include "records/NTPParam.h"
#include "records/NTPParamV2.h"
#include "records/PPPoEParam.h"
#include "records/UpnpServiceParam.h"
#include "records/WifiParam.h"
#include "tests/records/RecordChecks.h"

using recordchecks::expectFields;
using recordchecks::onJunkMemory;
using recordchecks::show;
using recordchecks::TextSetter;

namespace {

std::string describe(const DevicePort& p_oPort)
{
    return show(p_oPort.getDeviceId()) + " " + show(p_oPort.getControlPort()) + " " + show(p_oPort.getTCPAVPort())
        + " " + show(p_oPort.getRTSPPort()) + " " + show(p_oPort.getRTPPort()) + " " + show(p_oPort.getRTCPPort())
        + " " + show(p_oPort.getRegisterPort()) + " " + show(p_oPort.getHttpPort())
        + " " + show(p_oPort.getReservePort1()) + " " + show(p_oPort.getReservePort2())
        + " " + show(p_oPort.getReservePort3()) + " " + show(p_oPort.getReservePort4());
}

std::string describe(const DV_WifiParam& p_oWifi)
{
    return show(p_oWifi.getEnableFlag()) + " " + show(p_oWifi.getSSID()) + " " + show(p_oWifi.getPassword()) + " "
        + show(p_oWifi.getUseDynamicIPFlag()) + " " + show(p_oWifi.getStaticIP()) + " "
        + show(p_oWifi.getSubnetMask()) + " " + show(p_oWifi.getGateway()) + " " + show(p_oWifi.getDNS());
}

DevicePort makePorts()
{
    DevicePort oPort;
    oPort.setDeviceId("device-7");
    oPort.setControlPort(65535);
    oPort.setTCPAVPort(2);
    oPort.setRTSPPort(554);
    oPort.setRTPPort(4);
    oPort.setRTCPPort(5);
    oPort.setRegisterPort(6);
    oPort.setHttpPort(80);
    oPort.setReservePort1(8);
    oPort.setReservePort2(9);
    oPort.setReservePort3(10);
    oPort.setReservePort4(65535);
    return oPort;
}

const char* const kClearedPorts = "'' 0 0 0 0 0 0 0 0 0 0 0";

} // namespace

TEST(NetworkRecords, DefaultsOfEveryRecord)
{
    onJunkMemory<DevicePort>([](const DevicePort& r) { EXPECT_EQ(kClearedPorts, describe(r)); });
    onJunkMemory<MTUParam>([](const MTUParam& r) { expectFields({{"MTUValue", show(r.getMTUValue()), "0"}}); });
    onJunkMemory<MulticastParam>([](const MulticastParam& r) {
        expectFields({{"EnableFlag", show(r.getEnableFlag()), "false"},
                      {"Port", show(r.getPort()), "0"},
                      {"Interval", show(r.getInterval()), "0"},
                      {"IP", show(r.getIP()), "''"},
                      {"IPProtoVer", show(r.getIPProtoVer()), "0"}});
    });
    onJunkMemory<AVStreamMulticastAddr>([](const AVStreamMulticastAddr& r) {
        expectFields({{"DeviceId", show(r.getDeviceId()), "''"},
                      {"CameraId", show(r.getCameraId()), "0"},
                      {"MulticastIP", show(r.getMulticastIP()), "''"},
                      {"MulticastProt", show(r.getMulticastProt()), "0"}});
    });
    onJunkMemory<BroadcastParam>([](const BroadcastParam& r) {
        expectFields({{"BroadcastEnableFlag", show(r.getBroadcastEnableFlag()), "true"},
                      {"BroadcastPort", show(r.getBroadcastPort()), "30003"},
                      {"BroadcastInterval", show(r.getBroadcastInterval()), "10"},
                      {"ReserveValue1", show(r.getReserveValue1()), "0"},
                      {"ReserveValue2", show(r.getReserveValue2()), "0"},
                      {"ReserveValue3", show(r.getReserveValue3()), "0"}});
    });
    onJunkMemory<BonjourServiceParam>([](const BonjourServiceParam& r) {
        expectFields({{"BonjourEnableFlag", show(r.getBonjourEnableFlag()), "false"}});
    });
    onJunkMemory<UpnpServiceParam>([](const UpnpServiceParam& r) {
        expectFields({{"UpnpEnableFlag", show(r.getUpnpEnableFlag()), "false"}});
    });
    onJunkMemory<PPPoEParam>([](const PPPoEParam& r) {
        expectFields({{"PPPoEEnableFlag", show(r.getPPPoEEnableFlag()), "false"},
                      {"PPPoEUserName", show(r.getPPPoEUserName()), "''"},
                      {"PPPoEPassword", show(r.getPPPoEPassword()), "''"}});
    });
    onJunkMemory<DDNSParam>([](const DDNSParam& r) {
        expectFields({{"DDNSEnableFlag", show(r.getDDNSEnableFlag()), "false"},
                      {"DDNSProviderId", show(r.getDDNSProviderId()), "0"},
                      {"DDNSAccounts", show(r.getDDNSAccounts()), "''"},
                      {"DDNSDomainName", show(r.getDDNSDomainName()), "''"},
                      {"DDNSPassword", show(r.getDDNSPassword()), "''"}});
    });
    onJunkMemory<DDNSParamV2>([](const DDNSParamV2& r) {
        expectFields({{"DDNSEnableFlag", show(r.getDDNSEnableFlag()), "false"},
                      {"DDNSProviderId", show(r.getDDNSProviderId()), "0"},
                      {"DDNSAccounts", show(r.getDDNSAccounts()), "''"},
                      {"DDNSDomainName", show(r.getDDNSDomainName()), "''"},
                      {"DDNSPassword", show(r.getDDNSPassword()), "''"},
                      {"DDNSNetworkCardName", show(r.getDDNSNetworkCardName()), "''"}});
    });
    onJunkMemory<DDNSProvider>([](const DDNSProvider& r) {
        expectFields({{"DDNSProviderId", show(r.getDDNSProviderId()), "0"},
                      {"DDNSProviderName", show(r.getDDNSProviderName()), "''"}});
    });
    onJunkMemory<NTPParam>([](const NTPParam& r) {
        expectFields({{"NTPEnableFlag", show(r.getNTPEnableFlag()), "false"},
                      {"NTPIp", show(r.getNTPIp()), "''"},
                      {"NTPPort", show(r.getNTPPort()), "0"},
                      {"NTPRunTime", show(r.getNTPRunTime()), "12"},
                      {"IPProtoVer", show(r.getIPProtoVer()), "1"}});
    });
    onJunkMemory<NTPParamV2>([](const NTPParamV2& r) {
        expectFields({{"NTPEnableFlag", show(r.getNTPEnableFlag()), "false"},
                      {"NTPIp", show(r.getNTPIp()), "''"},
                      {"NTPPort", show(r.getNTPPort()), "123"},
                      {"RunTime", show(r.getRunTime()), "12"},
                      {"IPProtoVer", show(r.getIPProtoVer()), "1"}});
    });
    onJunkMemory<WifiParam>([](const WifiParam& r) {
        expectFields({{"EnableFlag", show(r.getEnableFlag()), "false"},
                      {"SSID", show(r.getSSID()), "''"},
                      {"Password", show(r.getPassword()), "''"},
                      {"UseDynamicIPFlag", show(r.getUseDynamicIPFlag()), "true"},
                      {"StaticIP", show(r.getStaticIP()), "''"},
                      {"SubnetMask", show(r.getSubnetMask()), "''"},
                      {"Gateway", show(r.getGateway()), "''"},
                      {"DNS", show(r.getDNS()), "''"}});
    });
    onJunkMemory<DV_WifiParam>([](const DV_WifiParam& r) {
        EXPECT_EQ("false '' '' true '' '' '' ''", describe(r));
    });
}

TEST(NetworkRecords, TextFieldsRefuseWhatDoesNotFit)
{
    DevicePort oPort;
    MulticastParam oMulticast;
    AVStreamMulticastAddr oAddr;
    PPPoEParam oPPPoE;
    DDNSParam oDDNS;
    DDNSParamV2 oDDNSV2;
    DDNSProvider oProvider;
    NTPParam oNTP;
    NTPParamV2 oNTPV2;
    WifiParam oWifi;
    recordchecks::expectTextFields({
        {"DevicePort.DeviceId", 33, TextSetter::Refusing,
         [&](const char* p) { return oPort.setDeviceId(p); }, [&]() { return oPort.getDeviceId(); }},
        {"MulticastParam.IP", 49, TextSetter::Refusing,
         [&](const char* p) { return oMulticast.setIP(p); }, [&]() { return oMulticast.getIP(); }},
        {"AVStreamMulticastAddr.DeviceId", 33, TextSetter::Refusing,
         [&](const char* p) { return oAddr.setDeviceId(p); }, [&]() { return oAddr.getDeviceId(); }},
        {"AVStreamMulticastAddr.MulticastIP", 49, TextSetter::Refusing,
         [&](const char* p) { return oAddr.setMulticastIP(p); }, [&]() { return oAddr.getMulticastIP(); }},
        {"PPPoEParam.PPPoEUserName", 33, TextSetter::Refusing,
         [&](const char* p) { return oPPPoE.setPPPoEUserName(p); }, [&]() { return oPPPoE.getPPPoEUserName(); }},
        {"PPPoEParam.PPPoEPassword", 33, TextSetter::Refusing,
         [&](const char* p) { return oPPPoE.setPPPoEPassword(p); }, [&]() { return oPPPoE.getPPPoEPassword(); }},
        {"DDNSParam.DDNSAccounts", 33, TextSetter::Refusing,
         [&](const char* p) { return oDDNS.setDDNSAccounts(p); }, [&]() { return oDDNS.getDDNSAccounts(); }},
        {"DDNSParam.DDNSDomainName", 65, TextSetter::Refusing,
         [&](const char* p) { return oDDNS.setDDNSDomainName(p); }, [&]() { return oDDNS.getDDNSDomainName(); }},
        {"DDNSParam.DDNSPassword", 33, TextSetter::Refusing,
         [&](const char* p) { return oDDNS.setDDNSPassword(p); }, [&]() { return oDDNS.getDDNSPassword(); }},
        {"DDNSParamV2.DDNSAccounts", 33, TextSetter::Refusing,
         [&](const char* p) { return oDDNSV2.setDDNSAccounts(p); }, [&]() { return oDDNSV2.getDDNSAccounts(); }},
        {"DDNSParamV2.DDNSDomainName", 65, TextSetter::Refusing,
         [&](const char* p) { return oDDNSV2.setDDNSDomainName(p); }, [&]() { return oDDNSV2.getDDNSDomainName(); }},
        {"DDNSParamV2.DDNSPassword", 33, TextSetter::Refusing,
         [&](const char* p) { return oDDNSV2.setDDNSPassword(p); }, [&]() { return oDDNSV2.getDDNSPassword(); }},
        {"DDNSParamV2.DDNSNetworkCardName", 33, TextSetter::Refusing,
         [&](const char* p) { return oDDNSV2.setDDNSNetworkCardName(p); },
         [&]() { return oDDNSV2.getDDNSNetworkCardName(); }},
        {"DDNSProvider.DDNSProviderName", 33, TextSetter::Refusing,
         [&](const char* p) { return oProvider.setDDNSProviderName(p); },
         [&]() { return oProvider.getDDNSProviderName(); }},
        {"NTPParam.NTPIp", 49, TextSetter::Refusing,
         [&](const char* p) { return oNTP.setNTPIp(p); }, [&]() { return oNTP.getNTPIp(); }},
        {"NTPParamV2.NTPIp", 257, TextSetter::Clearing,
         [&](const char* p) { return oNTPV2.setNTPIp(p); }, [&]() { return oNTPV2.getNTPIp(); }},
        {"WifiParam.SSID", 65, TextSetter::Refusing,
         [&](const char* p) { return oWifi.setSSID(p); }, [&]() { return oWifi.getSSID(); }},
        {"WifiParam.Password", 65, TextSetter::Refusing,
         [&](const char* p) { return oWifi.setPassword(p); }, [&]() { return oWifi.getPassword(); }},
        {"WifiParam.StaticIP", 49, TextSetter::Refusing,
         [&](const char* p) { return oWifi.setStaticIP(p); }, [&]() { return oWifi.getStaticIP(); }},
        {"WifiParam.SubnetMask", 49, TextSetter::Refusing,
         [&](const char* p) { return oWifi.setSubnetMask(p); }, [&]() { return oWifi.getSubnetMask(); }},
        {"WifiParam.Gateway", 49, TextSetter::Refusing,
         [&](const char* p) { return oWifi.setGateway(p); }, [&]() { return oWifi.getGateway(); }},
        {"WifiParam.DNS", 49, TextSetter::Refusing,
         [&](const char* p) { return oWifi.setDNS(p); }, [&]() { return oWifi.getDNS(); }},
    });
}

TEST(NetworkRecords, DevicePortsSurviveCopiesAndClear)
{
    const DevicePort oSource = makePorts();
    const std::string strSource = describe(oSource);
    EXPECT_EQ("'device-7' 65535 2 554 4 5 6 80 8 9 10 65535", strSource);

    DevicePort oCopy(oSource);
    DevicePort oAssigned;
    oAssigned = oSource;
    EXPECT_EQ(strSource, describe(oCopy));
    EXPECT_EQ(strSource, describe(oAssigned));

    oCopy.clear();
    EXPECT_EQ(kClearedPorts, describe(oCopy));
    EXPECT_EQ(strSource, describe(oAssigned));
    EXPECT_EQ(strSource, describe(oSource));
}

TEST(NetworkRecords, WifiStringsAreCopiedNotShared)
{
    DV_WifiParam oSource;
    oSource.setEnableFlag(true);
    oSource.setSSID("office");
    oSource.setPassword("secret");
    oSource.setUseDynamicIPFlag(false);
    oSource.setStaticIP("192.168.1.10");
    oSource.setSubnetMask("255.255.255.0");
    oSource.setGateway("192.168.1.1");
    oSource.setDNS("8.8.8.8");
    // A string field given its own value keeps it.
    oSource.setSSID(oSource.getSSID());
    const std::string strSource = describe(oSource);
    EXPECT_EQ("true 'office' 'secret' false '192.168.1.10' '255.255.255.0' '192.168.1.1' '8.8.8.8'", strSource);

    DV_WifiParam oCopy(oSource);
    DV_WifiParam oAssigned;
    oAssigned = oSource;
    oCopy.setPassword("other");
    oAssigned.setDNS("1.1.1.1");
    EXPECT_EQ(strSource, describe(oSource));
    EXPECT_EQ("secret", oAssigned.getPassword());

    DV_WifiParam& oSelf = oSource;
    oSource = oSelf;
    EXPECT_EQ(strSource, describe(oSource));
}
