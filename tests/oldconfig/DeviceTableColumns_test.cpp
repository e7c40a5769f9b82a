#include "oldconfig/DictionaryDBConfig.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "oldconfig/PrivilegeListRead.h"
#include "tests/oldconfig/OldDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every column of every table the device-table and dictionary queries read,
// each with a value of its own, so that a column that reaches the wrong
// field (a swapped setter with a look-alike name) shows. Flags of one record
// differ from each other and from their defaults where a record has several.
const char kAllColumns[] =
    "create table rs485_device (device_id, com_id, name, baud_rate, data_bits, stop_bits, parity);"
    "insert into rs485_device values ('d', 3, 'COM3', 19200, 7, 2, 1);"
    "create table encode_quality (device_id, image_format_id, video_system, frame_rate, bit_rate_type, bit_rate,"
    " quant, iframe_interval, compression, quality, coding_flag, camera_id);"
    "insert into encode_quality values ('d', 11, 12, 13.5, 14, 15, 16, 17, 18, 19, 20, 21);"
    "create table ddns_param (device_id, ddns_enable_flag, ddns_provider_id, ddns_domainname, ddns_accounts,"
    " ddns_password);"
    "insert into ddns_param values ('d', 1, 31, 'cam.example.org', 'account', 'secret');"
    "create table pppoe_param (device_id, pppoe_enable_flag, pppoe_username, pppoe_password);"
    "insert into pppoe_param values ('d', 1, 'adsl-user', 'adsl-pass');"
    "create table ntp_param (device_id, ntp_enable_flag, ntp_ip, ntp_port, ip_proto_ver);"
    "insert into ntp_param values ('d', 1, '10.0.0.123', 1123, 1);"
    "create table device_port (device_id, control_port, tcp_av_port, rtsp_port, rtp_port, rtcp_port, register_port,"
    " http_port, reserve_port1, reserve_port2, reserve_port3, reserve_port4);"
    "insert into device_port values ('d', 5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5010, 5011);"
    "create table register_param (device_id, register_server_ip, register_server_port, ip_proto_ver,"
    " register_enable_flag);"
    "insert into register_param values ('d', '10.0.0.7', 7001, 1, 1);"
    "create table video_osd (device_id, camera_id, image_format_id, osd_type, enable_osd, topx, topy, osd_info);"
    "insert into video_osd values ('d', 41, 42, 43, 1, 44, 45, 'gate');"
    "create table alarm_out_device (device_id, alarmout_id, alarmout_name, alarm_valid_signal, alarm_mode,"
    " alarmout_frequency, alarm_time, activated_start_time, activated_end_time);"
    "insert into alarm_out_device values ('d', 51, 'siren', 52, 53, 5.5, 54, 55.9, 56.2);"
    "create table alarm_in_device (device_id, alarmin_id, alarmin_name, valid_level);"
    "insert into alarm_in_device values ('d', 61, 'door', 62);"
    "create table tone_arm_param (device_id, camera_id, tone_arm_enable_flag, tone_arm_type, volume);"
    "insert into tone_arm_param values ('d', 1, 1, 71, 72);"
    "create table loudhailer_param (device_id, camera_id, loudhailer_enable_flag, loudhailer_type, volume);"
    "insert into loudhailer_param values ('d', 1, 1, 81, 82);"
    "create table camera_device (device_id, camera_id, camera_name, camera_model, video_system);"
    "insert into camera_device values ('d', 91, 'front', 'model-x', 92);"
    "create table smtp_param (device_id, smtp_enable_flag, user_default_smtp_server_flag, smtp_server_address,"
    " smtp_server_port, smtp_username, smtp_password, sender_email_address, recipient_email_address_list,"
    " mail_language, attachment_image_quality);"
    "insert into smtp_param values ('d', 1, 0, 'smtp.example.org', 587, 'mailer', 'mailpass', 'cam@example.org',"
    " 'a@example.org;b@example.org', 101, 102);"
    "create table broadcast_param (device_id, broadcast_enable_flag, broadcast_port, broadcast_interval);"
    "insert into broadcast_param values ('d', 1, 8111, 112);"
    "create table communication_param (device_id, ip_proto_flag);"
    "insert into communication_param values ('d', 121);"
    "create table alarm_service_param (device_id, alarm_server_ip, alarm_server_port, alarm_email_address,"
    " ip_proto_ver, alarm_center_enable_flag, alarm_email_enable_flag);"
    "insert into alarm_service_param values ('d', '10.0.0.13', 1313, 'alarm@example.org', 1, 1, 0);"
    "create table video_system (video_system_id, video_system_name);"
    "insert into video_system values (131, 'PAL');"
    "create table device_type (device_type_id, device_type_name);"
    "insert into device_type values (141, 'IPC');"
    "create table alarm_type (alarm_type_id, alarm_type_name);"
    "insert into alarm_type values (151, 'motion');"
    "create table bitrate_type (bitrate_type_id, bitrate_type_name);"
    "insert into bitrate_type values (161, 'CBR');"
    "create table privilege_user (id, user_name, password, group_id, lock_flag, multi_login_flag, desc);"
    "insert into privilege_user values (171, 'operator', 'op-pass', 172, 173, 1, 'night shift');"
    "create table privilege_group (group_id, group_name, desc);"
    "insert into privilege_group values (181, 'viewers', 'look only');";

class DeviceTableColumnsTest : public OldDatabaseTest {
protected:
    void SetUp() override
    {
        m_strDatabase = makeDatabase(kAllColumns);
        ASSERT_EQ(m_oReader.open(m_strDatabase.c_str(), 1), 0);
    }

    std::string m_strDatabase;
    MediaDeviceDBConfig m_oReader;
};

TEST_F(DeviceTableColumnsTest, ListQueriesFillEachFieldFromItsOwnColumn)
{
    std::vector<RS485Device> vecCom;
    ASSERT_EQ(m_oReader.getRS485DeviceList("d", vecCom), 0);
    ASSERT_EQ(vecCom.size(), 1u);
    EXPECT_EQ(vecCom[0].getComId(), 3);
    EXPECT_STREQ(vecCom[0].getComName(), "COM3");
    EXPECT_EQ(vecCom[0].getBaudRate(), 19200);
    EXPECT_EQ(vecCom[0].getDataBits(), 7);
    EXPECT_EQ(vecCom[0].getStopBits(), 2);
    EXPECT_EQ(vecCom[0].getParity(), 1);

    std::vector<DeviceVideoEncodeQuality> vecQuality;
    ASSERT_EQ(m_oReader.getEncodeQualityList("d", vecQuality), 0);
    ASSERT_EQ(vecQuality.size(), 1u);
    EXPECT_EQ(vecQuality[0].getCameraID(), 21);
    ASSERT_EQ(vecQuality[0].getVideoEncodeQualityList().size(), 1u);
    const VideoEncodeQuality& oQuality = vecQuality[0].getVideoEncodeQualityList()[0];
    EXPECT_EQ(oQuality.getImageFormatId(), 11);
    EXPECT_EQ(oQuality.getVideoSystem(), 12);
    EXPECT_DOUBLE_EQ(oQuality.getFrameRate(), 13.5);
    EXPECT_EQ(oQuality.getBitRateType(), 14);
    EXPECT_EQ(oQuality.getBitRate(), 15);
    EXPECT_EQ(oQuality.getQuant(), 16);
    EXPECT_EQ(oQuality.getIFrameInterval(), 17);
    EXPECT_EQ(oQuality.getEncoderType(), 18);
    EXPECT_EQ(oQuality.getQuality(), 19);
    EXPECT_EQ(oQuality.getCodingFlag(), 20);

    std::vector<VideoOSDInfo> vecOSD;
    ASSERT_EQ(m_oReader.getVideoOSDInfoList("d", vecOSD), 0);
    ASSERT_EQ(vecOSD.size(), 1u);
    EXPECT_EQ(vecOSD[0].getCameraId(), 41);
    EXPECT_EQ(vecOSD[0].getImageFormatId(), 42);
    ASSERT_EQ(vecOSD[0].getOSDInfoList().size(), 1u);
    const OSDInfo& oInfo = vecOSD[0].getOSDInfoList()[0];
    EXPECT_EQ(oInfo.getOSDType(), 43);
    EXPECT_TRUE(oInfo.getOSDEnableFlag());
    EXPECT_EQ(oInfo.getTopX(), 44);
    EXPECT_EQ(oInfo.getTopY(), 45);
    EXPECT_STREQ(oInfo.getInfo(), "gate");

    std::vector<AlarmOutDevice> vecOut;
    ASSERT_EQ(m_oReader.getAlarmOutDeviceList("d", vecOut), 0);
    ASSERT_EQ(vecOut.size(), 1u);
    EXPECT_EQ(vecOut[0].getAlarmOutId(), 51);
    EXPECT_STREQ(vecOut[0].getAlarmOutName(), "siren");
    EXPECT_EQ(vecOut[0].getAlarmValidSignal(), 52);
    EXPECT_EQ(vecOut[0].getAlarmMode(), 53);
    EXPECT_FLOAT_EQ(vecOut[0].getAlarmOutFrequency(), 5.5f);
    EXPECT_EQ(vecOut[0].getAlarmTime(), 54);
    EXPECT_EQ(vecOut[0].getActivatedStartTime(), 55);
    EXPECT_EQ(vecOut[0].getActivatedEndTime(), 56);

    std::vector<AlarmInDevice> vecIn;
    ASSERT_EQ(m_oReader.getAlarmInDeviceList("d", vecIn), 0);
    ASSERT_EQ(vecIn.size(), 1u);
    EXPECT_EQ(vecIn[0].getAlarmInId(), 61);
    EXPECT_STREQ(vecIn[0].getAlarmInName(), "door");
    EXPECT_EQ(vecIn[0].getAlarmInValidLevel(), 62);

    std::vector<CameraDevice> vecCameras;
    ASSERT_EQ(m_oReader.getCameraDeviceList("d", vecCameras), 0);
    ASSERT_EQ(vecCameras.size(), 1u);
    EXPECT_EQ(vecCameras[0].getCameraId(), 91);
    EXPECT_STREQ(vecCameras[0].getCameraName(), "front");
    EXPECT_STREQ(vecCameras[0].getCameraModel(), "model-x");
    EXPECT_EQ(vecCameras[0].getVideoSystem(), 92);
}

TEST_F(DeviceTableColumnsTest, SingleRecordQueriesFillEachFieldFromItsOwnColumn)
{
    DDNSParam oDDNS;
    ASSERT_EQ(m_oReader.getDDNSParam("d", oDDNS), 0);
    EXPECT_TRUE(oDDNS.getDDNSEnableFlag());
    EXPECT_EQ(oDDNS.getDDNSProviderId(), 31);
    EXPECT_STREQ(oDDNS.getDDNSDomainName(), "cam.example.org");
    EXPECT_STREQ(oDDNS.getDDNSAccounts(), "account");
    EXPECT_STREQ(oDDNS.getDDNSPassword(), "secret");

    PPPoEParam oPPPoE;
    ASSERT_EQ(m_oReader.getPPPoEParam("d", oPPPoE), 0);
    EXPECT_TRUE(oPPPoE.getPPPoEEnableFlag());
    EXPECT_STREQ(oPPPoE.getPPPoEUserName(), "adsl-user");
    EXPECT_STREQ(oPPPoE.getPPPoEPassword(), "adsl-pass");

    NTPParam oNTP;
    ASSERT_EQ(m_oReader.getNTPParam("d", 1, oNTP), 0);
    EXPECT_TRUE(oNTP.getNTPEnableFlag());
    EXPECT_STREQ(oNTP.getNTPIp(), "10.0.0.123");
    EXPECT_EQ(oNTP.getNTPPort(), 1123);
    EXPECT_EQ(oNTP.getIPProtoVer(), 1);

    DevicePort oPort;
    ASSERT_EQ(m_oReader.getDevicePort("d", oPort), 0);
    EXPECT_STREQ(oPort.getDeviceId(), "d");
    EXPECT_EQ(oPort.getControlPort(), 5001);
    EXPECT_EQ(oPort.getTCPAVPort(), 5002);
    EXPECT_EQ(oPort.getRTSPPort(), 5003);
    EXPECT_EQ(oPort.getRTPPort(), 5004);
    EXPECT_EQ(oPort.getRTCPPort(), 5005);
    EXPECT_EQ(oPort.getRegisterPort(), 5006);
    EXPECT_EQ(oPort.getHttpPort(), 5007);
    EXPECT_EQ(oPort.getReservePort1(), 5008);
    EXPECT_EQ(oPort.getReservePort2(), 5009);
    EXPECT_EQ(oPort.getReservePort3(), 5010);
    EXPECT_EQ(oPort.getReservePort4(), 5011);

    RegisterParam oRegister;
    ASSERT_EQ(m_oReader.getRegisterParam("d", 1, oRegister), 0);
    EXPECT_STREQ(oRegister.getRegisterSrvIP(), "10.0.0.7");
    EXPECT_EQ(oRegister.getRegisterSrvPort(), 7001);
    EXPECT_EQ(oRegister.getIPProtoVer(), 1);
    EXPECT_TRUE(oRegister.getRegisterEnableFlag());

    ToneArmParam oTone;
    ASSERT_EQ(m_oReader.getToneArmParam("d", 1, oTone), 0);
    EXPECT_EQ(oTone.getCameraId(), 1);
    EXPECT_TRUE(oTone.getToneArmEnableFlag());
    EXPECT_EQ(oTone.getToneArmType(), 71);
    EXPECT_EQ(oTone.getVolume(), 72);

    LoudhailerParam oLoud;
    ASSERT_EQ(m_oReader.getLoudhailerParam("d", 1, oLoud), 0);
    EXPECT_EQ(oLoud.getCameraId(), 1);
    EXPECT_TRUE(oLoud.getLoudhailerEnableFlag());
    EXPECT_EQ(oLoud.getLoudhailerType(), 81);
    EXPECT_EQ(oLoud.getVolume(), 82);

    SMTPParam oSMTP;
    ASSERT_EQ(m_oReader.getSMTPParam("d", oSMTP), 0);
    EXPECT_TRUE(oSMTP.getSMTPEnableFlag());
    EXPECT_FALSE(oSMTP.getUseDefaultSMTPServerFlag());
    EXPECT_STREQ(oSMTP.getSMTPServerAddr(), "smtp.example.org");
    EXPECT_EQ(oSMTP.getSMTPServerPort(), 587);
    EXPECT_STREQ(oSMTP.getSMTPUserName(), "mailer");
    EXPECT_STREQ(oSMTP.getSMTPPassword(), "mailpass");
    EXPECT_STREQ(oSMTP.getSenderEmailAddress(), "cam@example.org");
    EXPECT_EQ(oSMTP.getRecipientEmailAddressList(), (std::vector<std::string>{"a@example.org", "b@example.org"}));
    EXPECT_EQ(oSMTP.getMailLanguage(), 101);
    EXPECT_EQ(oSMTP.getAttachmentImageQuality(), 102);

    BroadcastParam oBroadcast;
    ASSERT_EQ(m_oReader.getBroadcastParam("d", oBroadcast), 0);
    EXPECT_TRUE(oBroadcast.getBroadcastEnableFlag());
    EXPECT_EQ(oBroadcast.getBroadcastPort(), 8111);
    EXPECT_EQ(oBroadcast.getBroadcastInterval(), 112);

    CommunicationParam oCommunication;
    ASSERT_EQ(m_oReader.getCommunicationParam("d", oCommunication), 0);
    EXPECT_EQ(oCommunication.getIPProtoFlag(), 121);

    AlarmServiceParam oService;
    ASSERT_EQ(m_oReader.getAlarmServiceParam("d", 1, oService), 0);
    EXPECT_STREQ(oService.getAlarmCenterServerIP(), "10.0.0.13");
    EXPECT_EQ(oService.getAlarmCenterServerPort(), 1313);
    EXPECT_STREQ(oService.getAlarmEmailAddress(), "alarm@example.org");
    EXPECT_EQ(oService.getIPProtoVer(), 1);
    EXPECT_TRUE(oService.getAlarmCenterEnableFlag());
    EXPECT_FALSE(oService.getAlarmEmailEnableFlag());
}

TEST_F(DeviceTableColumnsTest, DictionaryAndPrivilegeTablesFillEachFieldFromItsOwnColumn)
{
    DictionaryDBConfig oDictionary;
    ASSERT_EQ(oDictionary.open(m_strDatabase.c_str(), 1), 0);
    std::vector<VideoSystem> vecSystems;
    ASSERT_EQ(oDictionary.getVideoSystemList(vecSystems), 0);
    ASSERT_EQ(vecSystems.size(), 1u);
    EXPECT_EQ(vecSystems[0].getVideoSystemId(), 131);
    EXPECT_STREQ(vecSystems[0].getVideoSystemName(), "PAL");
    std::vector<DeviceType> vecTypes;
    ASSERT_EQ(oDictionary.getDeviceTypeList(vecTypes), 0);
    ASSERT_EQ(vecTypes.size(), 1u);
    EXPECT_EQ(vecTypes[0].getDeviceTypeId(), 141);
    EXPECT_STREQ(vecTypes[0].getDeviceTypeName(), "IPC");
    std::vector<AlarmType> vecAlarms;
    ASSERT_EQ(oDictionary.getAlarmTypeList(vecAlarms), 0);
    ASSERT_EQ(vecAlarms.size(), 1u);
    EXPECT_EQ(vecAlarms[0].getAlarmTypeId(), 151);
    EXPECT_STREQ(vecAlarms[0].getAlarmTypeName(), "motion");
    std::vector<BitrateType> vecBitrates;
    ASSERT_EQ(oDictionary.getBitrateTypeList(vecBitrates), 0);
    ASSERT_EQ(vecBitrates.size(), 1u);
    EXPECT_EQ(vecBitrates[0].getBitrateTypeId(), 161);
    EXPECT_STREQ(vecBitrates[0].getBitrateTypeName(), "CBR");
    oDictionary.close();

    std::vector<PrivilegeUser> vecUsers;
    ASSERT_TRUE(readPrivilegeUserList(m_strDatabase, vecUsers));
    ASSERT_EQ(vecUsers.size(), 1u);
    EXPECT_EQ(vecUsers[0].getUserId(), 171);
    EXPECT_STREQ(vecUsers[0].getUserName(), "operator");
    EXPECT_STREQ(vecUsers[0].getPassword(), "op-pass");
    EXPECT_EQ(vecUsers[0].getGroupId(), 172);
    EXPECT_TRUE(vecUsers[0].getLockFlag());
    EXPECT_EQ(vecUsers[0].getLockTime(), 173);
    EXPECT_TRUE(vecUsers[0].getMultiLoginFlag());
    EXPECT_STREQ(vecUsers[0].getDesc(), "night shift");

    std::vector<PrivilegeGroup> vecGroups;
    ASSERT_TRUE(readPrivilegeGroupList(m_strDatabase, vecGroups));
    ASSERT_EQ(vecGroups.size(), 1u);
    EXPECT_EQ(vecGroups[0].getGroupId(), 181);
    EXPECT_STREQ(vecGroups[0].getGroupName(), "viewers");
    EXPECT_STREQ(vecGroups[0].getDesc(), "look only");
}

}  // namespace
