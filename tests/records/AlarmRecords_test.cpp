#include "records/AlarmEvent.h"
#include "records/AlarmIOEvent.h"
#include "records/AlarmInDevice.h"
#include "records/AlarmOutAction.h"
#include "records/AlarmOutDevice.h"
#include "records/AlarmOverlayAction.h"
#include "records/AlarmPTZAction.h"
#include "records/AlarmParam.h"
#include "records/AlarmRecordAction.h"
#include "records/AlarmServiceParam.h"
#include "records/AlarmType.h"

#include "tests/records/RecordChecks.h"

#include <gtest/gtest.h>

#include <string>

using namespace recordchecks;

namespace {

std::string commandOf(const AlarmPTZAction& p_oAction)
{
    return std::string(p_oAction.getPtzOperationCmd(), static_cast<std::size_t>(AlarmPTZAction::MAX_CMD_LEN + 1));
}

std::string padded(const std::string& p_strCommand)
{
    std::string strBuffer = p_strCommand;
    strBuffer.resize(static_cast<std::size_t>(AlarmPTZAction::MAX_CMD_LEN + 1), '\0');
    return strBuffer;
}

TEST(AlarmRecordsTest, EveryFieldStartsFromItsDefault)
{
    onJunkMemory<AlarmInDevice>([](const AlarmInDevice& r) {
        expectFields({{"AlarmInDevice.AlarmInId", show(r.getAlarmInId()), "0"},
                      {"AlarmInDevice.AlarmInName", show(r.getAlarmInName()), "''"},
                      {"AlarmInDevice.AlarmInValidLevel", show(r.getAlarmInValidLevel()), "0"}});
    });
    onJunkMemory<AlarmOutDevice>([](const AlarmOutDevice& r) {
        expectFields({{"AlarmOutDevice.AlarmOutId", show(r.getAlarmOutId()), "0"},
                      {"AlarmOutDevice.AlarmOutName", show(r.getAlarmOutName()), "''"},
                      {"AlarmOutDevice.AlarmValidSignal", show(r.getAlarmValidSignal()), "0"},
                      {"AlarmOutDevice.AlarmMode", show(r.getAlarmMode()), "0"},
                      {"AlarmOutDevice.AlarmOutFrequency", show(r.getAlarmOutFrequency()), "0.000000"},
                      {"AlarmOutDevice.AlarmTime", show(r.getAlarmTime()), "0"},
                      {"AlarmOutDevice.ActivatedStartTime", show(r.getActivatedStartTime()), "0"},
                      {"AlarmOutDevice.ActivatedEndTime", show(r.getActivatedEndTime()), "0"}});
    });
    onJunkMemory<AlarmType>([](const AlarmType& r) {
        expectFields({{"AlarmType.AlarmTypeId", show(r.getAlarmTypeId()), "0"},
                      {"AlarmType.AlarmTypeName", show(r.getAlarmTypeName()), "''"}});
    });
    onJunkMemory<AlarmParam>([](const AlarmParam& r) {
        expectFields({{"AlarmParam.AlarmInterval", show(r.getAlarmInterval()), "10"}});
    });
    onJunkMemory<AlarmServiceParam>([](const AlarmServiceParam& r) {
        expectFields({{"AlarmServiceParam.AlarmCenterEnableFlag", show(r.getAlarmCenterEnableFlag()), "false"},
                      {"AlarmServiceParam.AlarmCenterServerIP", show(r.getAlarmCenterServerIP()), "''"},
                      {"AlarmServiceParam.AlarmCenterServerPort", show(r.getAlarmCenterServerPort()), "0"},
                      {"AlarmServiceParam.AlarmEmailEnableFlag", show(r.getAlarmEmailEnableFlag()), "false"},
                      {"AlarmServiceParam.AlarmEmailAddress", show(r.getAlarmEmailAddress()), "''"},
                      {"AlarmServiceParam.IPProtoVer", show(r.getIPProtoVer()), "1"}});
    });
    onJunkMemory<AlarmEvent>([](const AlarmEvent& r) {
        expectFields({{"AlarmEvent.MajorAlarmType", show(r.getMajorAlarmType()), "0"},
                      {"AlarmEvent.AlarmType", show(r.getAlarmType()), "0"},
                      {"AlarmEvent.AlarmId", show(r.getAlarmId()), "0"}});
    });
    onJunkMemory<AlarmIOEvent>([](const AlarmIOEvent& r) {
        expectFields({{"AlarmIOEvent.EventId", show(r.getEventId()), "0"},
                      {"AlarmIOEvent.PolicyId", show(r.getPolicyId()), "0"},
                      {"AlarmIOEvent.AlarmInId", show(r.getAlarmInId()), "0"},
                      {"AlarmIOEvent.AlarmIOEnableFlag", show(r.getAlarmIOEnableFlag()), "false"},
                      {"AlarmIOEvent.DeviceId", show(r.getDeviceId()), "''"},
                      {"AlarmIOEvent.ScheduleTimeParam.CameraId", show(r.getScheduleTimeParam().getCameraId()), "0"},
                      {"AlarmIOEvent.ScheduleTimeParam.DeviceId", show(r.getScheduleTimeParam().getDeviceId()), "''"},
                      {"AlarmIOEvent.AlarmOutActionList", show(int(r.getAlarmOutActionList().size())), "0"},
                      {"AlarmIOEvent.AlarmRecordActionList", show(int(r.getAlarmRecordActionList().size())), "0"},
                      {"AlarmIOEvent.AlarmPTZActionList", show(int(r.getAlarmPTZActionList().size())), "0"},
                      {"AlarmIOEvent.AlarmOverlayActionList", show(int(r.getAlarmOverlayActionList().size())), "0"}});
    });
    onJunkMemory<AlarmOutAction>([](const AlarmOutAction& r) {
        expectFields({{"AlarmOutAction.DeviceId", show(r.getDeviceId()), "''"},
                      {"AlarmOutAction.AlarmOutId", show(r.getAlarmOutId()), "0"},
                      {"AlarmOutAction.AlarmOutFlag", show(r.getAlarmOutFlag()), "0"},
                      {"AlarmOutAction.EventTypeId", show(r.getEventTypeId()), "0"}});
    });
    onJunkMemory<AlarmRecordAction>([](const AlarmRecordAction& r) {
        expectFields({{"AlarmRecordAction.DeviceId", show(r.getDeviceId()), "''"},
                      {"AlarmRecordAction.CameraId", show(r.getCameraId()), "0"},
                      {"AlarmRecordAction.PreRecordTime", show(r.getPreRecordTime()), "0"},
                      {"AlarmRecordAction.RecordTime", show(r.getRecordTime()), "0"},
                      {"AlarmRecordAction.EventTypeId", show(r.getEventTypeId()), "0"},
                      {"AlarmRecordAction.IsEnableRecordAudio", show(r.getIsEnableRecordAudio()), "false"}});
    });
    onJunkMemory<AlarmPTZAction>([](const AlarmPTZAction& r) {
        expectFields({{"AlarmPTZAction.EventTypeId", show(r.getEventTypeId()), "0"},
                      {"AlarmPTZAction.DeviceId", show(r.getDeviceId()), "''"},
                      {"AlarmPTZAction.CameraId", show(r.getCameraId()), "0"},
                      {"AlarmPTZAction.ComId", show(r.getComId()), "0"},
                      {"AlarmPTZAction.PtzId", show(r.getPtzId()), "0"},
                      {"AlarmPTZAction.PtzOperationCmdLen", show(r.getPtzOperationCmdLen()), "0"},
                      {"AlarmPTZAction.Reserve", show(r.getReserve()), "0"}});
        EXPECT_EQ(padded(""), commandOf(r));
    });
    onJunkMemory<AlarmOverlayAction>([](const AlarmOverlayAction& r) {
        expectFields({{"AlarmOverlayAction.EventTypeId", show(r.getEventTypeId()), "0"},
                      {"AlarmOverlayAction.DeviceId", show(r.getDeviceId()), "''"},
                      {"AlarmOverlayAction.CameraId", show(r.getCameraId()), "0"},
                      {"AlarmOverlayAction.OSDInfo.OSDType", show(r.getOSDInfo().getOSDType()), "0"},
                      {"AlarmOverlayAction.OSDInfo.OSDEnableFlag", show(r.getOSDInfo().getOSDEnableFlag()), "false"},
                      {"AlarmOverlayAction.OSDInfo.TopX", show(r.getOSDInfo().getTopX()), "0"},
                      {"AlarmOverlayAction.OSDInfo.TopY", show(r.getOSDInfo().getTopY()), "0"},
                      {"AlarmOverlayAction.OSDInfo.Info", show(r.getOSDInfo().getInfo()), "''"}});
    });
}

TEST(AlarmRecordsTest, TextFieldsHoldTheirBoundAndRefuseMore)
{
    AlarmInDevice oIn;
    AlarmOutDevice oOut;
    AlarmType oType;
    AlarmServiceParam oService;
    AlarmIOEvent oEvent;
    AlarmOutAction oOutAction;
    AlarmRecordAction oRecordAction;
    AlarmPTZAction oPtzAction;
    AlarmOverlayAction oOverlayAction;

    const TextField aFields[] = {
        {"AlarmInDevice.AlarmInName", 33, TextSetter::Refusing,
         [&](const char* s) { return oIn.setAlarmInName(s); },
         [&] { return oIn.getAlarmInName(); }},
        {"AlarmOutDevice.AlarmOutName", 33, TextSetter::Refusing,
         [&](const char* s) { return oOut.setAlarmOutName(s); },
         [&] { return oOut.getAlarmOutName(); }},
        {"AlarmType.AlarmTypeName", 65, TextSetter::Refusing,
         [&](const char* s) { return oType.setAlarmTypeName(s); },
         [&] { return oType.getAlarmTypeName(); }},
        {"AlarmServiceParam.AlarmCenterServerIP", 49, TextSetter::Refusing,
         [&](const char* s) { return oService.setAlarmCenterServerIP(s); },
         [&] { return oService.getAlarmCenterServerIP(); }},
        {"AlarmServiceParam.AlarmEmailAddress", 33, TextSetter::Refusing,
         [&](const char* s) { return oService.setAlarmEmailAddress(s); },
         [&] { return oService.getAlarmEmailAddress(); }},
        {"AlarmIOEvent.DeviceId", 33, TextSetter::Refusing,
         [&](const char* s) { return oEvent.setDeviceId(s); },
         [&] { return oEvent.getDeviceId(); }},
        {"AlarmOutAction.DeviceId", 33, TextSetter::Refusing,
         [&](const char* s) { return oOutAction.setDeviceId(s); },
         [&] { return oOutAction.getDeviceId(); }},
        {"AlarmRecordAction.DeviceId", 33, TextSetter::Refusing,
         [&](const char* s) { return oRecordAction.setDeviceId(s); },
         [&] { return oRecordAction.getDeviceId(); }},
        {"AlarmPTZAction.DeviceId", 33, TextSetter::Refusing,
         [&](const char* s) { return oPtzAction.setDeviceId(s); },
         [&] { return oPtzAction.getDeviceId(); }},
        {"AlarmOverlayAction.DeviceId", 33, TextSetter::Refusing,
         [&](const char* s) { return oOverlayAction.setDeviceId(s); },
         [&] { return oOverlayAction.getDeviceId(); }},
    };
    for (const TextField& oField : aFields)
    {
        expectTextField(oField);
    }
}

TEST(AlarmRecordsTest, PtzDeviceIdSetterClearsTheWholeField)
{
    AlarmPTZAction oAction;
    ASSERT_TRUE(oAction.setDeviceId(std::string(32, 'd').c_str()));
    ASSERT_TRUE(oAction.setDeviceId("ab"));
    EXPECT_STREQ("ab", oAction.getDeviceId());
    for (std::size_t i = 2; i < 33; ++i)
    {
        EXPECT_EQ('\0', oAction.getDeviceId()[i]) << "byte " << i;
    }
}

TEST(AlarmRecordsTest, PtzCommandSetterStoresAtMostTenBytes)
{
    const char* const szTwelve = "ABCDEFGHIJKL";
    const struct
    {
        const char* name;
        std::string before;  // command set first ("" for none)
        const char* bytes;
        int length;
        bool result;
        std::string command;
        int commandLength;
    } aCases[] = {
        {"twelve bytes keep the first ten", "", szTwelve, 12, true, "ABCDEFGHIJ", 10},
        {"exactly ten bytes", "", szTwelve, 10, true, "ABCDEFGHIJ", 10},
        {"a shorter command clears the rest", "ABCDEFGHIJ", "xyz", 3, true, "xyz", 3},
        {"a zero count keeps the command", "ABCDE", "xyz", 0, true, "ABCDE", 5},
        {"a negative count keeps the command", "ABCDE", "xyz", -3, true, "ABCDE", 5},
        {"a null pointer is refused", "ABCDE", nullptr, 3, false, "ABCDE", 5},
        {"a null pointer on an empty record", "", nullptr, 3, false, "", 0},
    };

    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.name);
        AlarmPTZAction oAction;
        if (!oCase.before.empty())
        {
            ASSERT_TRUE(oAction.setPtzOperationCmd(oCase.before.data(), static_cast<int>(oCase.before.size())));
        }
        EXPECT_EQ(oCase.result, oAction.setPtzOperationCmd(oCase.bytes, oCase.length));
        EXPECT_EQ(padded(oCase.command), commandOf(oAction));
        EXPECT_EQ(oCase.commandLength, oAction.getPtzOperationCmdLen());
    }

    // Command bytes are bytes: a zero byte inside the command is kept.
    AlarmPTZAction oAction;
    const unsigned char acBinary[] = {0x81, 0x01, 0x00, 0xFF};
    ASSERT_TRUE(oAction.setPtzOperationCmd(acBinary, 4));
    EXPECT_EQ(4, oAction.getPtzOperationCmdLen());
    EXPECT_EQ(0, std::memcmp(acBinary, oAction.getPtzOperationCmd(), 4));
}

TEST(AlarmRecordsTest, AssigningAPtzActionWithoutCommandDropsTheTargetsCommand)
{
    AlarmPTZAction oSource;
    oSource.setEventTypeId(4);
    oSource.setDeviceId("dev");
    oSource.setCameraId(2);
    oSource.setComId(1);
    oSource.setPtzId(9);
    oSource.setReserve(5);

    AlarmPTZAction oTarget;
    ASSERT_TRUE(oTarget.setPtzOperationCmd("ABCDEFGH", 8));
    oTarget.setDeviceId("target device");
    oTarget = oSource;

    EXPECT_EQ(padded(""), commandOf(oTarget));
    expectFields({{"EventTypeId", show(oTarget.getEventTypeId()), "4"},
                  {"DeviceId", show(oTarget.getDeviceId()), "'dev'"},
                  {"CameraId", show(oTarget.getCameraId()), "2"},
                  {"ComId", show(oTarget.getComId()), "1"},
                  {"PtzId", show(oTarget.getPtzId()), "9"},
                  {"PtzOperationCmdLen", show(oTarget.getPtzOperationCmdLen()), "0"},
                  {"Reserve", show(oTarget.getReserve()), "5"}});

    // And a command travels with a copy.
    ASSERT_TRUE(oSource.setPtzOperationCmd("xyz", 3));
    const AlarmPTZAction oCopy(oSource);
    EXPECT_EQ(padded("xyz"), commandOf(oCopy));
    EXPECT_EQ(3, oCopy.getPtzOperationCmdLen());
}

AlarmIOEvent makeEvent()
{
    AlarmIOEvent oEvent;
    oEvent.setEventId(11);
    oEvent.setPolicyId(12);
    oEvent.setAlarmInId(13);
    oEvent.setAlarmIOEnableFlag(true);
    oEvent.setDeviceId("io-device");
    oEvent.getScheduleTimeParam().setCameraId(14);
    ScheduleWeek oWeek;
    oWeek.setWeekDay(3);
    oEvent.getScheduleTimeParam().getScheduleWeekList().push_back(oWeek);
    for (int i = 0; i < 2; ++i)
    {
        AlarmOutAction oOut;
        oOut.setAlarmOutId(100 + i);
        oEvent.getAlarmOutActionList().push_back(oOut);
        AlarmRecordAction oRecord;
        oRecord.setCameraId(200 + i);
        oEvent.getAlarmRecordActionList().push_back(oRecord);
        AlarmPTZAction oPtz;
        oPtz.setPtzId(300 + i);
        oPtz.setPtzOperationCmd("cmd", 3);
        oEvent.getAlarmPTZActionList().push_back(oPtz);
        AlarmOverlayAction oOverlay;
        oOverlay.getOSDInfo().setInfo(i == 0 ? "first" : "second");
        oEvent.getAlarmOverlayActionList().push_back(oOverlay);
    }
    return oEvent;
}

void expectEventLike(const AlarmIOEvent& p_oEvent)
{
    expectFields({{"EventId", show(p_oEvent.getEventId()), "11"},
                  {"PolicyId", show(p_oEvent.getPolicyId()), "12"},
                  {"AlarmInId", show(p_oEvent.getAlarmInId()), "13"},
                  {"AlarmIOEnableFlag", show(p_oEvent.getAlarmIOEnableFlag()), "true"},
                  {"DeviceId", show(p_oEvent.getDeviceId()), "'io-device'"},
                  {"schedule camera", show(p_oEvent.getScheduleTimeParam().getCameraId()), "14"}});
    ASSERT_EQ(1u, p_oEvent.getScheduleTimeParam().getScheduleWeekList().size());
    EXPECT_EQ(3, p_oEvent.getScheduleTimeParam().getScheduleWeekList()[0].getWeekDay());
    ASSERT_EQ(2u, p_oEvent.getAlarmOutActionList().size());
    ASSERT_EQ(2u, p_oEvent.getAlarmRecordActionList().size());
    ASSERT_EQ(2u, p_oEvent.getAlarmPTZActionList().size());
    ASSERT_EQ(2u, p_oEvent.getAlarmOverlayActionList().size());
    for (int i = 0; i < 2; ++i)
    {
        const std::size_t n = static_cast<std::size_t>(i);
        EXPECT_EQ(100 + i, p_oEvent.getAlarmOutActionList()[n].getAlarmOutId());
        EXPECT_EQ(200 + i, p_oEvent.getAlarmRecordActionList()[n].getCameraId());
        EXPECT_EQ(300 + i, p_oEvent.getAlarmPTZActionList()[n].getPtzId());
        EXPECT_STREQ("cmd", p_oEvent.getAlarmPTZActionList()[n].getPtzOperationCmd());
        EXPECT_STREQ(i == 0 ? "first" : "second", p_oEvent.getAlarmOverlayActionList()[n].getOSDInfo().getInfo());
    }
}

TEST(AlarmRecordsTest, CopyOfAnEventHasItsOwnScheduleAndActionLists)
{
    const AlarmIOEvent oSource = makeEvent();
    AlarmIOEvent oCopy(oSource);
    AlarmIOEvent oAssigned;
    oAssigned.getAlarmOutActionList().resize(5);
    oAssigned = oSource;

    expectEventLike(oCopy);
    expectEventLike(oAssigned);

    oCopy.getAlarmOutActionList()[0].setAlarmOutId(-1);
    oCopy.getAlarmRecordActionList().clear();
    oCopy.getAlarmPTZActionList()[1].setPtzOperationCmd("zz", 2);
    oCopy.getAlarmOverlayActionList()[0].getOSDInfo().setInfo("changed");
    oCopy.getScheduleTimeParam().getScheduleWeekList().clear();
    oAssigned.setDeviceId("changed");
    expectEventLike(oSource);

    AlarmIOEvent oSelf = makeEvent();
    AlarmIOEvent& oAlias = oSelf;
    oSelf = oAlias;
    expectEventLike(oSelf);
}

TEST(AlarmRecordsTest, OverlayActionOwnsItsOverlayItem)
{
    AlarmOverlayAction oSource;
    OSDInfo oInfo;
    oInfo.setTopX(100);
    oInfo.setInfo("alarm");
    oSource.setOSDInfo(oInfo);
    oInfo.setInfo("changed after setting");

    AlarmOverlayAction oCopy(oSource);
    oCopy.getOSDInfo().setInfo("copy");
    EXPECT_STREQ("alarm", oSource.getOSDInfo().getInfo());
    EXPECT_EQ(100, oSource.getOSDInfo().getTopX());
    EXPECT_EQ(100, oCopy.getOSDInfo().getTopX());
}

} // namespace
