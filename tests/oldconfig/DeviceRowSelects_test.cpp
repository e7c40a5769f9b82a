// The selects of the device's rows, each on a real database whose only row
// of its table is under another device id: the device id alone keeps that
// row out, and the select is counted as a read of the device's rows, with
// or without a row. The run keeps a database aside by that count when none
// of these selects gave a row of this camera.

#include "oldconfig/AlarmIODBConfig.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "oldconfig/OldDBReaderFrame.h"
#include "tests/oldconfig/DeviceTableRows.h"
#include "tests/oldconfig/OldDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

const char kOtherDevice[] = "DV3120A2311000999";

class DeviceRowSelectsTest : public OldDatabaseTest {
protected:
    void SetUp() override
    {
        std::string strSql = "begin;";
        for (const DeviceTableRow& oRow : deviceTableRows()) {
            strSql += deviceTableSql(oRow, kOtherDevice);
        }
        const std::string strPath = makeDatabase(strSql + "commit;");
        ASSERT_EQ(m_oMedia.open(strPath.c_str(), 1), 0);
        ASSERT_EQ(m_oAlarm.open(strPath.c_str(), 1), 0);
    }

    // The read of each table, with the other arguments its migration
    // handler passes (IP protocol version 1, camera 1).
    std::map<std::string, std::function<int(const char*)>> reads()
    {
        MediaDeviceDBConfig& m = m_oMedia;
        return {
            {"rs485_device", [&m](const char* d) { std::vector<RS485Device> v; return m.getRS485DeviceList(d, v); }},
            {"encode_quality",
             [&m](const char* d) { std::vector<DeviceVideoEncodeQuality> v; return m.getEncodeQualityList(d, v); }},
            {"ddns_param", [&m](const char* d) { DDNSParam r; return m.getDDNSParam(d, r); }},
            {"pppoe_param", [&m](const char* d) { PPPoEParam r; return m.getPPPoEParam(d, r); }},
            {"ntp_param", [&m](const char* d) { NTPParam r; return m.getNTPParam(d, 1, r); }},
            {"device_port", [&m](const char* d) { DevicePort r; return m.getDevicePort(d, r); }},
            {"register_param", [&m](const char* d) { RegisterParam r; return m.getRegisterParam(d, 1, r); }},
            {"video_osd", [&m](const char* d) { std::vector<VideoOSDInfo> v; return m.getVideoOSDInfoList(d, v); }},
            {"alarm_out_device",
             [&m](const char* d) { std::vector<AlarmOutDevice> v; return m.getAlarmOutDeviceList(d, v); }},
            {"alarm_in_device",
             [&m](const char* d) { std::vector<AlarmInDevice> v; return m.getAlarmInDeviceList(d, v); }},
            {"tone_arm_param", [&m](const char* d) { ToneArmParam r; return m.getToneArmParam(d, 1, r); }},
            {"loudhailer_param", [&m](const char* d) { LoudhailerParam r; return m.getLoudhailerParam(d, 1, r); }},
            {"camera_device", [&m](const char* d) { std::vector<CameraDevice> v; return m.getCameraDeviceList(d, v); }},
            {"smtp_param", [&m](const char* d) { SMTPParam r; return m.getSMTPParam(d, r); }},
            {"broadcast_param", [&m](const char* d) { BroadcastParam r; return m.getBroadcastParam(d, r); }},
            {"communication_param",
             [&m](const char* d) { CommunicationParam r; return m.getCommunicationParam(d, r); }},
            {"alarm_service_param",
             [&m](const char* d) { AlarmServiceParam r; return m.getAlarmServiceParam(d, 1, r); }},
            {"alarm_input_event",
             [this](const char* d) { std::vector<AlarmIOEvent> v; return m_oAlarm.getAlarmIOEventList(d, v); }},
        };
    }

    MediaDeviceDBConfig m_oMedia;
    AlarmIODBConfig m_oAlarm;
};

// For this device the select gives no row, and it is one select of the
// device's rows without a row (a select that lost its device id condition
// reads the other device's row; one no longer marked as a read of the
// device's rows is left out of the device count). The same row is read for
// its own device, as a row of the device: only the device id left it out.
TEST_F(DeviceRowSelectsTest, RowUnderAnotherDeviceIdIsNoRowOfTheDevice)
{
    const std::map<std::string, std::function<int(const char*)>> mapReads = reads();
    ASSERT_EQ(mapReads.size(), deviceTableRows().size());
    for (const DeviceTableRow& oRow : deviceTableRows()) {
        SCOPED_TRACE(oRow.table);
        ASSERT_EQ(mapReads.count(oRow.table), 1u);
        const std::function<int(const char*)>& fnRead = mapReads.at(oRow.table);
        int nResult = 1;
        OldDBReaderFrame::ReadTally oDelta = tallyOf([&] { nResult = fnRead(kDevice); });
        EXPECT_EQ(nResult, -311);
        EXPECT_EQ(oDelta.rows, 0u);
        EXPECT_EQ(oDelta.noRow, 1u);
        EXPECT_EQ(oDelta.deviceRows, 0u);
        EXPECT_EQ(oDelta.deviceNoRow, 1u);
        EXPECT_EQ(oDelta.failedQueries, 0u);
        EXPECT_EQ(oDelta.databaseErrors, 0u);

        oDelta = tallyOf([&] { nResult = fnRead(kOtherDevice); });
        EXPECT_EQ(nResult, 0);
        EXPECT_EQ(oDelta.deviceRows, 1u);
        EXPECT_EQ(oDelta.deviceNoRow, 0u);
        EXPECT_EQ(oDelta.failedQueries, 0u);
        EXPECT_EQ(oDelta.databaseErrors, 0u);
    }
}

}  // namespace
