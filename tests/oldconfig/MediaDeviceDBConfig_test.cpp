#include "oldconfig/MediaDeviceDBConfig.h"
#include "technic/StringEncoder.h"
#include "tests/oldconfig/OldDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MediaDeviceDBConfigTest : public OldDatabaseTest {
protected:
    // A reader open on a database built from the SQL.
    void openOn(const std::string& p_strSql) { ASSERT_EQ(m_oReader.open(makeDatabase(p_strSql).c_str(), 1), 0); }

    static std::string encoded(const char* p_szPlain) { return StringEncoder().encode(p_szPlain); }

    MediaDeviceDBConfig m_oReader;
};

TEST_F(MediaDeviceDBConfigTest, SampleDeviceTablesReadForTheDeviceOnly)
{
    ASSERT_EQ(m_oReader.open(makeSampleDatabase().c_str(), 1), 0);

    std::vector<RS485Device> vecCom;
    ASSERT_EQ(m_oReader.getRS485DeviceList(kDevice, vecCom), 0);
    ASSERT_EQ(vecCom.size(), 1u);
    EXPECT_STREQ(vecCom[0].getComName(), "COM1");
    EXPECT_EQ(vecCom[0].getBaudRate(), 9600);

    DDNSParam oDDNS;
    ASSERT_EQ(m_oReader.getDDNSParam(kDevice, oDDNS), 0);
    EXPECT_STREQ(oDDNS.getDDNSDomainName(), "gate-cam.3322.org");
    EXPECT_STREQ(oDDNS.getDDNSAccounts(), "cam3120");
    EXPECT_STREQ(oDDNS.getDDNSPassword(), "oldpass");

    PPPoEParam oPPPoE;
    ASSERT_EQ(m_oReader.getPPPoEParam(kDevice, oPPPoE), 0);
    EXPECT_STREQ(oPPPoE.getPPPoEUserName(), "adsl8813");
    EXPECT_STREQ(oPPPoE.getPPPoEPassword(), "Ppp0e!88");

    DevicePort oPort;
    ASSERT_EQ(m_oReader.getDevicePort(kDevice, oPort), 0);
    EXPECT_STREQ(oPort.getDeviceId(), kDevice);
    EXPECT_EQ(oPort.getHttpPort(), 80);
    EXPECT_EQ(oPort.getControlPort(), 30001);

    // GB2312 names of the old firmware come back as UTF-8.
    std::vector<AlarmInDevice> vecIn;
    ASSERT_EQ(m_oReader.getAlarmInDeviceList(kDevice, vecIn), 0);
    ASSERT_EQ(vecIn.size(), 2u);
    EXPECT_STREQ(vecIn[1].getAlarmInName(), "\xE5\x89\x8D\xE9\x97\xA8");

    // A NULL osd_info reads as empty text; the other device's rows stay out.
    std::vector<VideoOSDInfo> vecOSD;
    ASSERT_EQ(m_oReader.getVideoOSDInfoList(kDevice, vecOSD), 0);
    ASSERT_EQ(vecOSD.size(), 2u);
    EXPECT_EQ(vecOSD[0].getImageFormatId(), 1);
    EXPECT_STREQ(vecOSD[0].getOSDInfoList().at(0).getInfo(), "");
    EXPECT_EQ(vecOSD[1].getOSDInfoList().size(), 2u);

    SMTPParam oSMTP;
    ASSERT_EQ(m_oReader.getSMTPParam(kDevice, oSMTP), 0);
    EXPECT_STREQ(oSMTP.getSMTPUserName(), "camera3120");
    EXPECT_STREQ(oSMTP.getSMTPPassword(), "M4il!3120");
    EXPECT_EQ(oSMTP.getRecipientEmailAddressList(),
              (std::vector<std::string>{"guard@example.com", "office@example.com"}));

    std::vector<CameraDevice> vecCameras;
    ASSERT_EQ(m_oReader.getCameraDeviceList("DV3120A2311000999", vecCameras), 0);
    ASSERT_EQ(vecCameras.size(), 1u);
    EXPECT_STREQ(vecCameras[0].getCameraName(), "\xE5\xA4\xA7\xE9\x97\xA8\xE6\x91\x84\xE5\x83\x8F\xE6\x9C\xBA");

    std::vector<AlarmOutDevice> vecOut;
    ASSERT_EQ(m_oReader.getAlarmOutDeviceList("DV3120A2311000999", vecOut), 0);
    ASSERT_EQ(vecOut.size(), 1u);
    EXPECT_FLOAT_EQ(vecOut[0].getAlarmOutFrequency(), 0.5f);
    EXPECT_EQ(vecOut[0].getActivatedStartTime(), 0);

    ToneArmParam oTone;
    ASSERT_EQ(m_oReader.getToneArmParam(kDevice, 1, oTone), 0);
    EXPECT_TRUE(oTone.getToneArmEnableFlag());
    EXPECT_EQ(oTone.getVolume(), 60);
    LoudhailerParam oLoud;
    ASSERT_EQ(m_oReader.getLoudhailerParam(kDevice, 1, oLoud), 0);
    EXPECT_EQ(oLoud.getVolume(), 80);
    ToneArmParam oOtherCamera;
    EXPECT_EQ(m_oReader.getToneArmParam(kDevice, 2, oOtherCamera), -311);

    RegisterParam oRegister;
    ASSERT_EQ(m_oReader.getRegisterParam(kDevice, 1, oRegister), 0);
    EXPECT_STREQ(oRegister.getRegisterSrvIP(), "10.0.0.20");
    EXPECT_EQ(m_oReader.getRegisterParam(kDevice, 2, oRegister), -311);

    AlarmServiceParam oService;
    ASSERT_EQ(m_oReader.getAlarmServiceParam(kDevice, 1, oService), 0);
    EXPECT_STREQ(oService.getAlarmEmailAddress(), "guard@example.com");
    EXPECT_TRUE(oService.getAlarmEmailEnableFlag());

    BroadcastParam oBroadcast;
    ASSERT_EQ(m_oReader.getBroadcastParam(kDevice, oBroadcast), 0);
    EXPECT_EQ(oBroadcast.getBroadcastPort(), 8600);
    CommunicationParam oCommunication;
    ASSERT_EQ(m_oReader.getCommunicationParam(kDevice, oCommunication), 0);
    EXPECT_EQ(oCommunication.getIPProtoFlag(), 1);

    NTPParam oNTP;
    ASSERT_EQ(m_oReader.getNTPParam(kDevice, 1, oNTP), 0);
    EXPECT_STREQ(oNTP.getNTPIp(), "192.168.1.1");

    std::vector<DeviceVideoEncodeQuality> vecQuality;
    ASSERT_EQ(m_oReader.getEncodeQualityList(kDevice, vecQuality), 0);
    ASSERT_EQ(vecQuality.size(), 1u);
    EXPECT_EQ(vecQuality[0].getVideoEncodeQualityList().size(), 2u);

    EXPECT_EQ(m_oReader.close(), 0);
}

TEST_F(MediaDeviceDBConfigTest, IntegerFlagAndTextRules)
{
    openOn("create table camera_device (device_id, camera_id, camera_name, camera_model, video_system);"
           "insert into camera_device values ('d', '12abc', NULL, '" +
           std::string(64, 'm') + "', NULL);"
           "insert into camera_device values ('d', 'abc', '" + std::string(33, 'n') + "', '" +
           std::string(65, 'm') + "', ' -7');"
           "insert into camera_device values ('d', 99999999999, 'x', 'y', -99999999999);"
           "create table device_port (device_id, http_port, rtsp_port, control_port);"
           "insert into device_port values ('d', 65536, -1, 70000);"
           "create table tone_arm_param (device_id, camera_id, tone_arm_enable_flag, volume);"
           "insert into tone_arm_param values ('d', 1, NULL, 5);"
           "create table loudhailer_param (device_id, camera_id, loudhailer_enable_flag);"
           "insert into loudhailer_param values ('d', 1, '2');"
           "create table alarm_out_device (device_id, alarmout_frequency, activated_start_time,"
           " activated_end_time, alarm_time);"
           "insert into alarm_out_device values ('d', '2.5', 3600.9, -3600.9, '1e3');"
           "insert into alarm_out_device values ('d', 1e300, 1e300, 'nan', NULL);");

    std::vector<CameraDevice> vecCameras;
    ASSERT_EQ(m_oReader.getCameraDeviceList("d", vecCameras), 0);
    ASSERT_EQ(vecCameras.size(), 3u);
    // Rows come ordered by camera_id (text sorts after numbers in SQLite).
    EXPECT_EQ(vecCameras[0].getCameraId(), 2147483647);
    EXPECT_EQ(vecCameras[0].getVideoSystem(), -2147483647 - 1);
    EXPECT_EQ(vecCameras[1].getCameraId(), 12);
    EXPECT_STREQ(vecCameras[1].getCameraName(), "");
    EXPECT_EQ(std::string(vecCameras[1].getCameraModel()), std::string(64, 'm'));
    EXPECT_EQ(vecCameras[1].getVideoSystem(), 0);
    EXPECT_EQ(vecCameras[2].getCameraId(), 0);
    EXPECT_STREQ(vecCameras[2].getCameraName(), "");  // 33 characters: refused, default kept
    EXPECT_STREQ(vecCameras[2].getCameraModel(), "");
    EXPECT_EQ(vecCameras[2].getVideoSystem(), -7);

    DevicePort oPort;
    oPort.setRTPPort(1234);
    ASSERT_EQ(m_oReader.getDevicePort("d", oPort), 0);
    EXPECT_EQ(oPort.getHttpPort(), 0);
    EXPECT_EQ(oPort.getRTSPPort(), 65535);
    EXPECT_EQ(oPort.getControlPort(), 4464);
    EXPECT_EQ(oPort.getRTPPort(), 1234);  // no column: the caller's value stays

    ToneArmParam oTone;
    oTone.setToneArmEnableFlag(true);
    oTone.setToneArmType(3);
    ASSERT_EQ(m_oReader.getToneArmParam("d", 1, oTone), 0);
    EXPECT_FALSE(oTone.getToneArmEnableFlag());
    EXPECT_EQ(oTone.getToneArmType(), 3);
    LoudhailerParam oLoud;
    ASSERT_EQ(m_oReader.getLoudhailerParam("d", 1, oLoud), 0);
    EXPECT_TRUE(oLoud.getLoudhailerEnableFlag());

    std::vector<AlarmOutDevice> vecOut;
    ASSERT_EQ(m_oReader.getAlarmOutDeviceList("d", vecOut), 0);
    ASSERT_EQ(vecOut.size(), 2u);
    EXPECT_FLOAT_EQ(vecOut[0].getAlarmOutFrequency(), 2.5f);
    EXPECT_EQ(vecOut[0].getActivatedStartTime(), 3600);
    EXPECT_EQ(vecOut[0].getActivatedEndTime(), -3600);
    EXPECT_EQ(vecOut[0].getAlarmTime(), 1);
    EXPECT_FLOAT_EQ(vecOut[1].getAlarmOutFrequency(), 3.40282347e38f);
    EXPECT_EQ(vecOut[1].getActivatedStartTime(), 2147483647);
    EXPECT_EQ(vecOut[1].getActivatedEndTime(), 0);
}

TEST_F(MediaDeviceDBConfigTest, ResultCodesLeaveTheCallersDataAlone)
{
    openOn("create table rs485_device (device_id, com_id, name);"
           "insert into rs485_device values ('other', 1, 'COM1');");
    std::vector<RS485Device> vecCom(2);
    vecCom[0].setComId(7);
    EXPECT_EQ(m_oReader.getRS485DeviceList("d", vecCom), -311);
    EXPECT_EQ(m_oReader.getRS485DeviceList(nullptr, vecCom), -310);
    ASSERT_EQ(vecCom.size(), 2u);
    EXPECT_EQ(vecCom[0].getComId(), 7);

    DDNSParam oDDNS;
    oDDNS.setDDNSDomainName("kept");
    EXPECT_EQ(m_oReader.getDDNSParam("d", oDDNS), -311);  // no such table: as no row
    EXPECT_EQ(m_oReader.getDDNSParam(nullptr, oDDNS), -310);
    EXPECT_STREQ(oDDNS.getDDNSDomainName(), "kept");

    std::vector<DeviceVideoEncodeQuality> vecQuality(1);
    EXPECT_EQ(m_oReader.getEncodeQualityList("d", vecQuality), -311);
    EXPECT_EQ(vecQuality.size(), 1u);
    std::vector<VideoOSDInfo> vecOSD(1);
    EXPECT_EQ(m_oReader.getVideoOSDInfoList("d", vecOSD), -311);
    EXPECT_EQ(vecOSD.size(), 1u);
}

TEST_F(MediaDeviceDBConfigTest, QuoteInTheDeviceIdSelectsExactlyItsRows)
{
    openOn("create table rs485_device (device_id, com_id);"
           "insert into rs485_device values ('cam''1', 1);"
           "insert into rs485_device values ('cam', 2);"
           "insert into rs485_device values ('x', 3);");
    std::vector<RS485Device> vecCom;
    ASSERT_EQ(m_oReader.getRS485DeviceList("cam'1", vecCom), 0);
    ASSERT_EQ(vecCom.size(), 1u);
    EXPECT_EQ(vecCom[0].getComId(), 1);
    // An id made to widen the statement matches no row and changes nothing.
    EXPECT_EQ(m_oReader.getRS485DeviceList("x' or '1'='1", vecCom), -311);
    EXPECT_EQ(m_oReader.getRS485DeviceList("x'; drop table rs485_device; --", vecCom), -311);
    ASSERT_EQ(m_oReader.getRS485DeviceList("x", vecCom), 0);
    ASSERT_EQ(vecCom.size(), 1u);
    EXPECT_EQ(vecCom[0].getComId(), 3);
}

TEST_F(MediaDeviceDBConfigTest, EncodeQualitiesGroupByCameraInOrderOfFirstOccurrence)
{
    openOn("create table encode_quality (device_id, camera_id, bit_rate, frame_rate);"
           "insert into encode_quality values ('d', 2, 100, '12.5');"
           "insert into encode_quality values ('d', 1, 200, NULL);"
           "insert into encode_quality values ('d', 2, 300, 'x');"
           "create table encode_quality_v1 (device_id, bit_rate);");
    std::vector<DeviceVideoEncodeQuality> vecList(1);
    ASSERT_EQ(m_oReader.getEncodeQualityList("d", vecList), 0);
    ASSERT_EQ(vecList.size(), 2u);
    EXPECT_EQ(vecList[0].getCameraID(), 2);
    ASSERT_EQ(vecList[0].getVideoEncodeQualityList().size(), 2u);
    EXPECT_EQ(vecList[0].getVideoEncodeQualityList()[0].getBitRate(), 100);
    EXPECT_DOUBLE_EQ(vecList[0].getVideoEncodeQualityList()[0].getFrameRate(), 12.5);
    EXPECT_EQ(vecList[0].getVideoEncodeQualityList()[1].getBitRate(), 300);
    EXPECT_DOUBLE_EQ(vecList[0].getVideoEncodeQualityList()[1].getFrameRate(), 0.0);
    EXPECT_EQ(vecList[1].getCameraID(), 1);
    ASSERT_EQ(vecList[1].getVideoEncodeQualityList().size(), 1u);
    EXPECT_DOUBLE_EQ(vecList[1].getVideoEncodeQualityList()[0].getFrameRate(), 0.0);
    // Columns the table lacks keep the record defaults.
    EXPECT_EQ(vecList[1].getVideoEncodeQualityList()[0].getQuality(), 5);
}

TEST_F(MediaDeviceDBConfigTest, EncodeQualitiesWithoutCameraColumnGoToCameraZero)
{
    openOn("create table encode_quality (device_id, bit_rate);"
           "insert into encode_quality values ('d', 1);"
           "insert into encode_quality values ('d', 2);");
    std::vector<DeviceVideoEncodeQuality> vecList;
    ASSERT_EQ(m_oReader.getEncodeQualityList("d", vecList), 0);
    ASSERT_EQ(vecList.size(), 1u);
    EXPECT_EQ(vecList[0].getCameraID(), 0);
    EXPECT_EQ(vecList[0].getVideoEncodeQualityList().size(), 2u);
}

TEST_F(MediaDeviceDBConfigTest, OSDTextsGroupByCameraAndImageFormatInAscendingOrder)
{
    openOn("create table video_osd (device_id, camera_id, image_format_id, osd_info, topx);"
           "insert into video_osd values ('d', 2, 1, 'd', 1);"
           "insert into video_osd values ('d', 1, 2, 'c', 2);"
           "insert into video_osd values ('d', 1, 1, 'a', 3);"
           "insert into video_osd values ('e', 1, 1, 'other', 9);"
           "insert into video_osd values ('d', 1, 1, 'b', 4);");
    std::vector<VideoOSDInfo> vecList;
    ASSERT_EQ(m_oReader.getVideoOSDInfoList("d", vecList), 0);
    ASSERT_EQ(vecList.size(), 3u);
    const int aExpected[3][3] = {{1, 1, 2}, {1, 2, 1}, {2, 1, 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(vecList[i].getCameraId(), aExpected[i][0]);
        EXPECT_EQ(vecList[i].getImageFormatId(), aExpected[i][1]);
        EXPECT_EQ(vecList[i].getOSDInfoList().size(), static_cast<std::size_t>(aExpected[i][2]));
    }
    EXPECT_STREQ(vecList[0].getOSDInfoList()[0].getInfo(), "a");
    EXPECT_STREQ(vecList[0].getOSDInfoList()[1].getInfo(), "b");
}

TEST_F(MediaDeviceDBConfigTest, SMTPRecipientsAndDecodedCredentials)
{
    const struct {
        const char* recipients;
        std::vector<std::string> expected;
    } aCases[] = {
        {"a@x;b@y;", {"a@x", "b@y"}},
        {";;", {}},
        {" a@x;b@y", {" a@x", "b@y"}},
        {"", {}},
    };
    std::string strSql = "create table smtp_param (id, device_id, smtp_username, smtp_password,"
                         " recipient_email_address_list, smtp_server_port);";
    int nId = 0;
    for (const auto& oCase : aCases) {
        ++nId;
        strSql += "insert into smtp_param values (" + std::to_string(nId) + ", 'd" + std::to_string(nId) +
                  "', 'plainuser', '" + encoded("pass-of-twenty-one-ch") + "', '" + oCase.recipients +
                  "', 65561);";
    }
    openOn(strSql);
    nId = 0;
    for (const auto& oCase : aCases) {
        SMTPParam oParam;
        oParam.getRecipientEmailAddressList().push_back("old");
        const std::string strDevice = "d" + std::to_string(++nId);
        ASSERT_EQ(m_oReader.getSMTPParam(strDevice.c_str(), oParam), 0);
        EXPECT_EQ(oParam.getRecipientEmailAddressList(), oCase.expected) << oCase.recipients;
        EXPECT_STREQ(oParam.getSMTPUserName(), "plainuser");
        // A decoded password longer than the old 20 characters is kept whole.
        EXPECT_STREQ(oParam.getSMTPPassword(), "pass-of-twenty-one-ch");
        EXPECT_EQ(oParam.getSMTPServerPort(), 25);
    }
}

TEST_F(MediaDeviceDBConfigTest, SingleRecordQueriesKeepTheLastRow)
{
    openOn("create table ddns_param (device_id, ddns_domainname, ddns_accounts, ddns_password);"
           "insert into ddns_param values ('d', 'first', 'a', NULL);"
           "insert into ddns_param values ('d', 'second', '" +
           encoded("user2") + "', '" + encoded("pw2") +
           "');"
           "create table pppoe_param (device_id, pppoe_username, pppoe_password);"
           "insert into pppoe_param values ('d', 'plain', '" +
           encoded("secret") +
           "');");
    DDNSParam oDDNS;
    ASSERT_EQ(m_oReader.getDDNSParam("d", oDDNS), 0);
    EXPECT_STREQ(oDDNS.getDDNSDomainName(), "second");
    EXPECT_STREQ(oDDNS.getDDNSAccounts(), "user2");
    EXPECT_STREQ(oDDNS.getDDNSPassword(), "pw2");

    PPPoEParam oPPPoE;
    ASSERT_EQ(m_oReader.getPPPoEParam("d", oPPPoE), 0);
    EXPECT_STREQ(oPPPoE.getPPPoEUserName(), "plain");
    EXPECT_STREQ(oPPPoE.getPPPoEPassword(), "secret");

}

// Credentials the record does not hold whole are reported, never their text;
// with several rows the last row decides, as it decides the field.
TEST_F(MediaDeviceDBConfigTest, CredentialsNotHeldWholeAreReported)
{
    const std::string damaged = encoded("pppoe-secret").substr(0, 30);
    openOn("create table pppoe_param (device_id, pppoe_username, pppoe_password);"
           "insert into pppoe_param values ('a', 'user', '" + damaged + "');"
           "insert into pppoe_param values ('a', 'user', '" + encoded("fine") + "');"
           "insert into pppoe_param values ('b', 'user', '" + encoded("fine") + "');"
           "insert into pppoe_param values ('b', '" + std::string(33, 'u') + "', '" + damaged + "');"
           "create table smtp_param (device_id, smtp_username, smtp_password);"
           "insert into smtp_param values ('a', 'mailer', '" + encoded(std::string(128, 'p').c_str()) + "');"
           "insert into smtp_param values ('b', 'mailer', '" + encoded(std::string(129, 'p').c_str()) + "');"
           "create table ddns_param (device_id, ddns_accounts, ddns_password);"
           "insert into ddns_param values ('a', '" + std::string(33, 'a') + "', 'pw');");
    PPPoEParam oFirst;
    ASSERT_EQ(m_oReader.getPPPoEParam("a", oFirst), 0);
    EXPECT_TRUE(m_oReader.rejectedValues().empty());
    EXPECT_STREQ(oFirst.getPPPoEPassword(), "fine");

    PPPoEParam oSecond;
    ASSERT_EQ(m_oReader.getPPPoEParam("b", oSecond), 0);
    ASSERT_EQ(m_oReader.rejectedValues().size(), 2u);
    EXPECT_STREQ(m_oReader.rejectedValues()[0].m_szField, "user name");
    EXPECT_EQ(m_oReader.rejectedValues()[0].m_eReason, RejectedValue::kTooLong);
    EXPECT_STREQ(m_oReader.rejectedValues()[1].m_szField, "password");
    EXPECT_EQ(m_oReader.rejectedValues()[1].m_eReason, RejectedValue::kUndecodable);

    SMTPParam oSMTP;
    ASSERT_EQ(m_oReader.getSMTPParam("a", oSMTP), 0);
    EXPECT_TRUE(m_oReader.rejectedValues().empty());
    EXPECT_EQ(std::string(oSMTP.getSMTPPassword()), std::string(128, 'p'));
    ASSERT_EQ(m_oReader.getSMTPParam("b", oSMTP), 0);
    ASSERT_EQ(m_oReader.rejectedValues().size(), 1u);
    EXPECT_STREQ(m_oReader.rejectedValues()[0].m_szField, "password");
    EXPECT_EQ(m_oReader.rejectedValues()[0].m_eReason, RejectedValue::kTooLong);

    DDNSParam oDDNS;
    ASSERT_EQ(m_oReader.getDDNSParam("a", oDDNS), 0);
    ASSERT_EQ(m_oReader.rejectedValues().size(), 1u);
    EXPECT_STREQ(m_oReader.rejectedValues()[0].m_szField, "account");
    // A query without a row reports nothing.
    EXPECT_EQ(m_oReader.getDDNSParam("none", oDDNS), -311);
    EXPECT_TRUE(m_oReader.rejectedValues().empty());
}

TEST_F(MediaDeviceDBConfigTest, NTPRowOfTheVersionAskedFor)
{
    openOn("create table ntp_param (device_id, ntp_ip, ntp_port, ip_proto_ver);"
           "insert into ntp_param values ('d', 'v4', 123, 1);"
           "insert into ntp_param values ('d', 'ntp', 70000, 2);");
    NTPParam oNTP;
    ASSERT_EQ(m_oReader.getNTPParam("d", 2, oNTP), 0);
    EXPECT_EQ(oNTP.getIPProtoVer(), 2);
    EXPECT_EQ(oNTP.getNTPPort(), 4464);
    EXPECT_STREQ(oNTP.getNTPIp(), "ntp");
}

TEST_F(MediaDeviceDBConfigTest, OpenAndCloseResults)
{
    MediaDeviceDBConfig oReader;
    EXPECT_EQ(oReader.close(), 0);
    EXPECT_EQ(oReader.open(nullptr, 1), -301);
    EXPECT_EQ(oReader.open("", 1), -301);
    EXPECT_EQ(oReader.open((m_oDir.path() + "/missing.db").c_str(), 1), -301);
    EXPECT_EQ(oReader.close(), 0);
    EXPECT_FALSE(m_oDir.exists("/missing.db"));
}

}  // namespace
