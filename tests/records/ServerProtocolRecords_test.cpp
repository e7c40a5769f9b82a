// Registration, server and protocol settings records.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "records/CMSCameraRegisterInfoParam.h"
#include "records/CMSDeviceRegisterInfoParam.h"
#include "records/CMSExternConfigParam.h"
#include "records/CMSRegisterParam.h"
#include "records/CMSRegisterServerParam.h"
#include "records/ProtocolConfigParam.h"
#include "records/ProtocolParameter.h"
#include "records/ProtocolSecurityParam.h"
#include "records/ProtocolTypeInfo.h"
#include "records/RegisterParam.h"
#include "records/SecurityParam.h"
#include "records/ServerParameter.h"
#include "records/SystemServiceInfo.h"
#include "tests/records/RecordChecks.h"

using recordchecks::expectFields;
using recordchecks::onJunkMemory;
using recordchecks::show;
using recordchecks::TextSetter;

static_assert(std::has_virtual_destructor<CMSRegisterParam>::value, "CMSRegisterParam is destroyed through its base");
static_assert(!std::is_polymorphic<CMSRegisterServerParam>::value, "plain records have no virtual functions");

namespace {

std::string describe(const CMSRegisterServerParam& r)
{
    return show(r.getRegisterSrvIP1()) + ":" + show(r.getRegisterSrvPORT1()) + " " + show(r.getRegisterSrvIP2()) + ":"
        + show(r.getRegisterSrvPORT2()) + " " + show(r.getRegisterSrvIP3()) + ":" + show(r.getRegisterSrvPORT3()) + " "
        + show(r.getRegisterSrvIP4()) + ":" + show(r.getRegisterSrvPORT4());
}

std::string describe(const CMSRegisterParam& r)
{
    std::string strText = show(r.getCMSDeviceRegisterInfoParam().getDeviceRegisterID()) + " "
        + show(r.getCMSExternConfigParam().getExternConfig1()) + " " + show(r.getCMSExternConfigParam().getExternConfig2())
        + " " + show(r.getCMSExternConfigParam().getExternConfig3()) + " " + describe(r.getCMSRegisterServerParam());
    for (const CMSCameraRegisterInfoParam& oCamera : r.getCMSCameraRegisterInfoParamList())
    {
        strText += " [" + show(oCamera.getCameraID()) + " " + show(oCamera.getCameraRegisterID()) + "]";
    }
    return strText;
}

CMSCameraRegisterInfoParam makeCamera(int p_nId)
{
    CMSCameraRegisterInfoParam oCamera;
    oCamera.setCameraID(p_nId);
    oCamera.setCameraRegisterID(("camera-" + std::to_string(p_nId)).c_str());
    return oCamera;
}

CMSRegisterServerParam makeServers()
{
    CMSRegisterServerParam oServers;
    oServers.setRegisterSrvIP1("10.0.0.1");
    oServers.setRegisterSrvPORT1(65535);
    oServers.setRegisterSrvIP2("10.0.0.2");
    oServers.setRegisterSrvPORT2(2);
    oServers.setRegisterSrvIP3("10.0.0.3");
    oServers.setRegisterSrvPORT3(3);
    oServers.setRegisterSrvIP4("10.0.0.4");
    oServers.setRegisterSrvPORT4(4);
    return oServers;
}

std::string describe(const ServerParameter& r)
{
    return show(r.getDeviceId()) + " " + show(r.getDeviceName()) + " " + show(r.getVersion()) + " "
        + show(r.getClientBroadcastPort()) + " " + show(r.getWebServicePort()) + " " + show(r.getAlarmCenterPort())
        + " " + show(r.getWorkingModeID()) + " " + show(r.getLanguageID()) + " " + show(r.getNTPStartFlag()) + " / "
        + show(r.getDevicePort().getDeviceId()) + " " + show(r.getDevicePort().getHttpPort()) + " "
        + show(r.getDevicePort().getReservePort4());
}

} // namespace

TEST(ServerProtocolRecords, DefaultsOfEveryRecord)
{
    onJunkMemory<RegisterParam>([](const RegisterParam& r) {
        expectFields({{"RegisterEnableFlag", show(r.getRegisterEnableFlag()), "false"},
                      {"RegisterSrvIP", show(r.getRegisterSrvIP()), "''"},
                      {"RegisterSrvPort", show(r.getRegisterSrvPort()), "0"},
                      {"IPProtoVer", show(r.getIPProtoVer()), "1"}});
    });
    onJunkMemory<CMSRegisterParam>([](const CMSRegisterParam& r) {
        EXPECT_EQ("'' '' '' '' '':0 '':0 '':0 '':0", describe(r));
    });
    onJunkMemory<CMSCameraRegisterInfoParam>([](const CMSCameraRegisterInfoParam& r) {
        expectFields({{"CameraID", show(r.getCameraID()), "0"},
                      {"CameraRegisterID", show(r.getCameraRegisterID()), "''"}});
    });
    onJunkMemory<ServerParameter>([](const ServerParameter& r) {
        EXPECT_EQ("'' '' 0 0 0 0 0 0 false / '' 0 0", describe(r));
    });
    onJunkMemory<ProtocolConfigParam>([](const ProtocolConfigParam& r) {
        expectFields({{"EnableFlag", show(r.getEnableFlag()), "false"},
                      {"ProtocolItemName", show(r.getProtocolItemName()), "''"},
                      {"ProtocolName", show(r.getProtocolName()), "''"},
                      {"ProtocolVersion", show(r.getProtocolVersion()), "''"}});
    });
    onJunkMemory<ProtocolParameter>([](const ProtocolParameter& r) {
        expectFields({{"ProtocolConfigParam.EnableFlag", show(r.getProtocolConfigParam().getEnableFlag()), "false"},
                      {"ProtocolConfigParam.ProtocolName", show(r.getProtocolConfigParam().getProtocolName()), "''"}});
    });
    onJunkMemory<ProtocolSecurityParam>([](const ProtocolSecurityParam& r) {
        expectFields({{"SecurityVerificationType", show(r.getSecurityVerificationType()), "0"},
                      {"EnableFlag", show(r.getEnableFlag()), "true"}});
    });
    onJunkMemory<ProtocolTypeInfo>([](const ProtocolTypeInfo& r) {
        expectFields({{"ProtocolName", show(r.getProtocolName()), "''"},
                      {"ProtocolId", show(r.getProtocolId()), "''"},
                      {"ProtocolType", show(r.getProtocolType()), "0"},
                      {"ProtocolEnable", show(r.getProtocolEnable()), "false"}});
    });
    onJunkMemory<SystemServiceInfo>([](const SystemServiceInfo& r) {
        expectFields({{"FTPEnableFlag", show(r.getFTPEnableFlag()), "false"},
                      {"TelnetEnableFlag", show(r.getTelnetEnableFlag()), "false"},
                      {"WebLanguageID", show(r.getWebLanguageID()), "2"}});
    });
    onJunkMemory<SecurityParam>([](const SecurityParam& r) {
        expectFields({{"LoginMode", show(r.getLoginMode()), "2"},
                      {"WebMode", show(r.getWebMode()), "1"},
                      {"CommunicationEncryptFlag", show(r.getCommunicationEncryptFlag()), "false"},
                      {"AccountsLockTime", show(r.getAccountsLockTime()), "0"},
                      {"AccountsUnlockTime", show(r.getAccountsUnlockTime()), "0"},
                      {"MaxSeriesLoginErrorCount", show(r.getMaxSeriesLoginErrorCount()), "0"},
                      {"AccountsLockEnableFlag", show(r.getAccountsLockEnableFlag()), "false"},
                      {"PasswordVerifyMode", show(r.getPasswordVerifyMode()), "0"}});
    });
}

TEST(ServerProtocolRecords, TextFieldsRefuseWhatDoesNotFit)
{
    RegisterParam oRegister;
    CMSDeviceRegisterInfoParam oDevice;
    CMSExternConfigParam oExtern;
    CMSRegisterServerParam oServers;
    CMSCameraRegisterInfoParam oCamera;
    ServerParameter oServer;
    recordchecks::expectTextFields({
        {"RegisterParam.RegisterSrvIP", 49, TextSetter::Refusing,
         [&](const char* p) { return oRegister.setRegisterSrvIP(p); }, [&]() { return oRegister.getRegisterSrvIP(); }},
        {"CMSDeviceRegisterInfoParam.DeviceRegisterID", 129, TextSetter::Refusing,
         [&](const char* p) { return oDevice.setDeviceRegisterID(p); }, [&]() { return oDevice.getDeviceRegisterID(); }},
        {"CMSExternConfigParam.ExternConfig1", 65, TextSetter::Clearing,
         [&](const char* p) { return oExtern.setExternConfig1(p); }, [&]() { return oExtern.getExternConfig1(); }},
        {"CMSExternConfigParam.ExternConfig2", 65, TextSetter::Clearing,
         [&](const char* p) { return oExtern.setExternConfig2(p); }, [&]() { return oExtern.getExternConfig2(); }},
        {"CMSExternConfigParam.ExternConfig3", 65, TextSetter::Clearing,
         [&](const char* p) { return oExtern.setExternConfig3(p); }, [&]() { return oExtern.getExternConfig3(); }},
        {"CMSRegisterServerParam.RegisterSrvIP1", 49, TextSetter::Refusing,
         [&](const char* p) { return oServers.setRegisterSrvIP1(p); }, [&]() { return oServers.getRegisterSrvIP1(); }},
        {"CMSRegisterServerParam.RegisterSrvIP2", 49, TextSetter::Refusing,
         [&](const char* p) { return oServers.setRegisterSrvIP2(p); }, [&]() { return oServers.getRegisterSrvIP2(); }},
        {"CMSRegisterServerParam.RegisterSrvIP3", 49, TextSetter::Refusing,
         [&](const char* p) { return oServers.setRegisterSrvIP3(p); }, [&]() { return oServers.getRegisterSrvIP3(); }},
        {"CMSRegisterServerParam.RegisterSrvIP4", 49, TextSetter::Refusing,
         [&](const char* p) { return oServers.setRegisterSrvIP4(p); }, [&]() { return oServers.getRegisterSrvIP4(); }},
        {"CMSCameraRegisterInfoParam.CameraRegisterID", 129, TextSetter::Refusing,
         [&](const char* p) { return oCamera.setCameraRegisterID(p); }, [&]() { return oCamera.getCameraRegisterID(); }},
        {"ServerParameter.DeviceId", 33, TextSetter::Quiet,
         recordchecks::quiet([&](const char* p) { oServer.setDeviceId(p); }, [&]() { return oServer.getDeviceId(); }),
         [&]() { return oServer.getDeviceId(); }},
        {"ServerParameter.DeviceName", 33, TextSetter::Quiet,
         recordchecks::quiet([&](const char* p) { oServer.setDeviceName(p); }, [&]() { return oServer.getDeviceName(); }),
         [&]() { return oServer.getDeviceName(); }},
    });
    static_assert(std::is_void<decltype(oServer.setDeviceId(""))>::value, "the server's text setters report nothing");
}

TEST(ServerProtocolRecords, ProtocolTextsTakeAtMost32Characters)
{
    ProtocolConfigParam oProtocol;
    const std::vector<recordchecks::TextField> vecFields = {
        {"ProtocolConfigParam.ProtocolItemName", 65, TextSetter::Refusing,
         [&](const char* p) { return oProtocol.setProtocolItemName(p); },
         [&]() { return oProtocol.getProtocolItemName(); }},
        {"ProtocolConfigParam.ProtocolName", 65, TextSetter::Refusing,
         [&](const char* p) { return oProtocol.setProtocolName(p); }, [&]() { return oProtocol.getProtocolName(); }},
        {"ProtocolConfigParam.ProtocolVersion", 65, TextSetter::Refusing,
         [&](const char* p) { return oProtocol.setProtocolVersion(p); },
         [&]() { return oProtocol.getProtocolVersion(); }},
    };
    for (const recordchecks::TextField& oField : vecFields)
    {
        SCOPED_TRACE(oField.field);
        ASSERT_TRUE(oField.set("previous"));
        for (std::size_t nLength : {33u, 40u, 64u, 65u})
        {
            EXPECT_FALSE(oField.set(std::string(nLength, 'b').c_str())) << nLength;
        }
        EXPECT_FALSE(oField.set(nullptr));
        EXPECT_STREQ("previous", oField.get());
        EXPECT_TRUE(oField.set(std::string(32, 'a').c_str()));
        EXPECT_EQ(std::string(32, 'a'), oField.get());
        EXPECT_TRUE(oField.set(""));
        EXPECT_STREQ("", oField.get());
    }
}

TEST(ServerProtocolRecords, RegistrationIsCopiedWhole)
{
    const CMSRegisterServerParam oServers = makeServers();
    CMSRegisterServerParam oServersCopy(oServers);
    EXPECT_EQ("'10.0.0.1':65535 '10.0.0.2':2 '10.0.0.3':3 '10.0.0.4':4", describe(oServersCopy));

    CMSRegisterParam oSource;
    oSource.getCMSDeviceRegisterInfoParam().setDeviceRegisterID("device-id");
    oSource.getCMSExternConfigParam().setExternConfig2("extern");
    oSource.setCMSRegisterServerParam(oServers);
    oSource.setCMSCameraRegisterInfoParamList({makeCamera(1), makeCamera(2), makeCamera(3)});
    const std::string strSource = describe(oSource);
    EXPECT_EQ("'device-id' '' 'extern' '' '10.0.0.1':65535 '10.0.0.2':2 '10.0.0.3':3 '10.0.0.4':4"
              " [1 'camera-1'] [2 'camera-2'] [3 'camera-3']",
              strSource);

    CMSRegisterParam oCopy(oSource);
    CMSRegisterParam oAssigned;
    oAssigned.setCMSCameraRegisterInfoParamList({makeCamera(9)});
    oAssigned = oSource;
    EXPECT_EQ(strSource, describe(oCopy));
    EXPECT_EQ(strSource, describe(oAssigned));

    oCopy.getCMSCameraRegisterInfoParamList()[1].setCameraRegisterID("changed");
    oCopy.getCMSRegisterServerParam().setRegisterSrvPORT1(1);
    oAssigned.setCMSCameraRegisterInfoParamList({});
    EXPECT_TRUE(oAssigned.getCMSCameraRegisterInfoParamList().empty());
    EXPECT_EQ(strSource, describe(oSource));

    CMSRegisterParam& oSelf = oSource;
    oSource = oSelf;
    EXPECT_EQ(strSource, describe(oSource));

    recordchecks::expectListReplaced<CMSRegisterParam, CMSCameraRegisterInfoParam>(
        "CMSCameraRegisterInfoParamList",
        [](CMSRegisterParam& r, const std::vector<CMSCameraRegisterInfoParam>& v) { r.setCMSCameraRegisterInfoParamList(v); },
        [](CMSRegisterParam& r) -> const std::vector<CMSCameraRegisterInfoParam>& {
            return r.getCMSCameraRegisterInfoParamList();
        },
        [](int n) { return makeCamera(n); }, [](const CMSCameraRegisterInfoParam& e) { return e.getCameraID(); });
}

TEST(ServerProtocolRecords, EmbeddedRecordsBelongToTheirHolder)
{
    ServerParameter oSource;
    oSource.setDeviceId("server");
    oSource.setDeviceName("name");
    oSource.setClientBroadcastPort(65535);
    oSource.setNTPStartFlag(true);
    oSource.getDevicePort().setDeviceId("ports");
    oSource.getDevicePort().setHttpPort(8080);
    oSource.getDevicePort().setReservePort4(65535);
    const std::string strSource = describe(oSource);
    EXPECT_EQ("'server' 'name' 0 65535 0 0 0 0 true / 'ports' 8080 65535", strSource);

    ServerParameter oCopy(oSource);
    oCopy.getDevicePort().clear();
    EXPECT_EQ(strSource, describe(oSource));
    oCopy.setDevicePort(oSource.getDevicePort());
    oCopy.getDevicePort().setHttpPort(1);
    EXPECT_EQ(8080, oSource.getDevicePort().getHttpPort());

    ProtocolParameter oParameter;
    oParameter.getProtocolConfigParam().setProtocolName("ONVIF");
    oParameter.getProtocolConfigParam().setEnableFlag(true);
    ProtocolParameter oParameterCopy;
    oParameterCopy = oParameter;
    oParameter.getProtocolConfigParam().setProtocolName("RTSP");
    EXPECT_STREQ("ONVIF", oParameterCopy.getProtocolConfigParam().getProtocolName());
    EXPECT_TRUE(oParameterCopy.getProtocolConfigParam().getEnableFlag());

    ProtocolTypeInfo oType;
    oType.setProtocolName("protocol");
    oType.setProtocolId("7");
    ProtocolTypeInfo oTypeCopy(oType);
    oType.setProtocolId("8");
    EXPECT_EQ("7", oTypeCopy.getProtocolId());
    EXPECT_EQ("protocol", oTypeCopy.getProtocolName());
}
