#include "records/AlarmRecordPolicy.h"
#include "records/AlarmSnapshotPolicy.h"
#include "records/ManualRecordPolicy.h"
#include "records/RecordPolicy.h"
#include "records/RecordPolicyBase.h"
#include "records/ScheduleRecordPolicy.h"
#include "records/ScheduleSnapshotPolicy.h"
#include "records/SnapShotConfig.h"
#include "records/SnapshotParameter.h"
#include "records/SnapshotPolicy.h"
#include "records/UploadPolicy.h"

#include "tests/records/RecordChecks.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace recordchecks;

namespace {

std::string sizeOf(std::size_t p_nSize)
{
    return std::to_string(p_nSize);
}

AlarmEvent alarmEvent(int n)
{
    AlarmEvent oEvent;
    oEvent.setMajorAlarmType(n);
    oEvent.setAlarmType(n + 1);
    oEvent.setAlarmId(n + 2);
    return oEvent;
}

ScheduleTimeParam twoDaySchedule()
{
    ScheduleTimeParam oSchedule;
    oSchedule.setDeviceId("sched");
    for (int nDay = 1; nDay <= 2; ++nDay)
    {
        ScheduleWeek oWeek;
        oWeek.setWeekDay(nDay);
        ScheduleTime oRange;
        oRange.setStartTime(nDay * 10);
        oRange.setEndTime(nDay * 10 + 5);
        oWeek.getScheduleTimeList().push_back(oRange);
        oSchedule.getScheduleWeekList().push_back(oWeek);
    }
    return oSchedule;
}

TEST(PolicyRecordsTest, EveryFieldStartsFromItsDefault)
{
    onJunkMemory<RecordPolicy>([](const RecordPolicy& r) {
        expectFields({{"RecordPolicy.DeviceId", show(r.getDeviceId()), "''"},
                      {"RecordPolicy.CameraId", show(r.getCameraId()), "0"},
                      {"RecordPolicy.SaveDays", show(r.getSaveDays()), "15"},
                      {"RecordPolicy.CycleWriteFlag", show(r.getCycleWriteFlag()), "false"},
                      {"RecordPolicy.IsRedundancy", show(r.getIsRedundancy()), "false"},
                      {"RecordPolicy.DiskGroupId", show(r.getDiskGroupId()), "1"},
                      {"RecordPolicy.StreamId", show(r.getStreamId()), "1"},
                      {"RecordPolicy.AudioOpenFlag", show(r.getAudioOpenFlag()), "false"},
                      {"RecordPolicy.AlarmRecordPolicy.AlarmDelayRecordTime",
                       show(r.getAlarmRecordPolicy().getAlarmDelayRecordTime()), "30"},
                      {"RecordPolicy.ScheduleRecordPolicy.ScheduleRecordType",
                       show(r.getScheduleRecordPolicy().getScheduleRecordType()), "1"}});
    });
    onJunkMemory<AlarmRecordPolicy>([](const AlarmRecordPolicy& r) {
        expectFields({{"AlarmRecordPolicy.AlarmPreRecordTime", show(r.getAlarmPreRecordTime()), "0"},
                      {"AlarmRecordPolicy.AlarmDelayRecordTime", show(r.getAlarmDelayRecordTime()), "30"},
                      {"AlarmRecordPolicy.AlarmFileLockFlag", show(r.getAlarmFileLockFlag()), "false"},
                      {"AlarmRecordPolicy.AlarmFileOpenFlag", show(r.getAlarmFileOpenFlag()), "false"},
                      {"AlarmRecordPolicy.AlarmEventList", sizeOf(r.getAlarmEventList().size()), "0"}});
    });
    onJunkMemory<ScheduleRecordPolicy>([](const ScheduleRecordPolicy& r) {
        expectFields({{"ScheduleRecordPolicy.ScheduleRecordOpenFlag", show(r.getScheduleRecordOpenFlag()), "false"},
                      {"ScheduleRecordPolicy.ScheduleRecordType", show(r.getScheduleRecordType()), "1"},
                      {"ScheduleRecordPolicy.ScheduleRecordTimeParam.CameraId",
                       show(r.getScheduleRecordTimeParam().getCameraId()), "0"}});
    });
    onJunkMemory<ManualRecordPolicy>([](const RecordPolicyBase& r) {
        expectFields({{"RecordPolicyBase.DeviceId", show(r.getDeviceId()), "''"},
                      {"RecordPolicyBase.PolicyName", show(r.getPolicyName()), "''"},
                      {"RecordPolicyBase.CameraId", show(r.getCameraId()), "0"},
                      {"RecordPolicyBase.StreamId", show(r.getStreamId()), "0"},
                      {"RecordPolicyBase.StartTime.Year", show(r.getStartTime().getYear()), "0"},
                      {"RecordPolicyBase.Duration", show(r.getDuration()), "0"},
                      {"RecordPolicyBase.EndTime.Milliseconds", show(r.getEndTime().getMilliseconds()), "0"},
                      {"RecordPolicyBase.EnableFlag", show(r.getEnableFlag()), "false"},
                      {"RecordPolicyBase.FileLockFlag", show(r.getFileLockFlag()), "false"}});
    });
    onJunkMemory<SnapshotPolicy>([](const SnapshotPolicy& r) {
        expectFields({{"SnapshotPolicy.DeviceId", show(r.getDeviceId()), "''"},
                      {"SnapshotPolicy.CameraId", show(r.getCameraId()), "0"},
                      {"SnapshotPolicy.SaveDays", show(r.getSaveDays()), "0"},
                      {"SnapshotPolicy.CycleWriteFlag", show(r.getCycleWriteFlag()), "false"},
                      {"SnapshotPolicy.IsRedundancy", show(r.getIsRedundancy()), "false"},
                      {"SnapshotPolicy.UploadPolicy.IPProtoVer", show(r.getUploadPolicy().getIPProtoVer()), "1"}});
    });
    onJunkMemory<AlarmSnapshotPolicy>([](const AlarmSnapshotPolicy& r) {
        expectFields({{"AlarmSnapshotPolicy.DelaySnapshotTime", show(r.getDelaySnapshotTime()), "0"},
                      {"AlarmSnapshotPolicy.PreSnapshotTime", show(r.getPreSnapshotTime()), "0"},
                      {"AlarmSnapshotPolicy.FileLockFlag", show(r.getFileLockFlag()), "false"},
                      {"AlarmSnapshotPolicy.OpenFlag", show(r.getOpenFlag()), "false"},
                      {"AlarmSnapshotPolicy.SnapshotParameter.Quality", show(r.getSnapshotParameter().getQuality()), "1"},
                      {"AlarmSnapshotPolicy.AlarmEventList", sizeOf(r.getAlarmEventList().size()), "0"}});
    });
    onJunkMemory<ScheduleSnapshotPolicy>([](const ScheduleSnapshotPolicy& r) {
        expectFields({{"ScheduleSnapshotPolicy.OpenFlag", show(r.getOpenFlag()), "false"},
                      {"ScheduleSnapshotPolicy.ScheduleSnapshotType", show(r.getScheduleSnapshotType()), "1"},
                      {"ScheduleSnapshotPolicy.SnapshotParameter.ShootTimes",
                       show(r.getSnapshotParameter().getShootTimes()), "1"},
                      {"ScheduleSnapshotPolicy.ScheduleRecordTimeParam.CameraId",
                       show(r.getScheduleRecordTimeParam().getCameraId()), "0"}});
    });
    onJunkMemory<SnapshotParameter>([](const SnapshotParameter& r) {
        expectFields({{"SnapshotParameter.duration", show(r.getDuration()), "0"},
                      {"SnapshotParameter.VideoResolution.VideoWidth", show(r.getVideoResolution().getVideoWidth()), "0"},
                      {"SnapshotParameter.VideoResolution.ResolutionName",
                       show(r.getVideoResolution().getResolutionName()), "''"},
                      {"SnapshotParameter.Quality", show(r.getQuality()), "1"},
                      {"SnapshotParameter.interval", show(r.getInterval()), "1"},
                      {"SnapshotParameter.ShootTimes", show(r.getShootTimes()), "1"}});
    });
    onJunkMemory<UploadPolicy>([](const UploadPolicy& r) {
        expectFields({{"UploadPolicy.UploadEnableFlag", show(r.getUploadEnableFlag()), "false"},
                      {"UploadPolicy.UploadServerIP", show(r.getUploadServerIP()), "''"},
                      {"UploadPolicy.UploadServerPort", show(r.getUploadServerPort()), "0"},
                      {"UploadPolicy.IPProtoVer", show(r.getIPProtoVer()), "1"}});
    });
    onJunkMemory<SnapShotConfig>([](const SnapShotConfig& r) {
        expectFields({{"SnapShotConfig.snapShotStreamId", show(r.getSnapShotStreamId()), "0"}});
    });
    EXPECT_TRUE((std::is_base_of<RecordPolicyBase, ManualRecordPolicy>::value));
}

TEST(PolicyRecordsTest, TextFieldsHoldTheirBoundAndRefuseMore)
{
    RecordPolicy oRecord;
    UploadPolicy oUpload;
    RecordPolicyBase oBase;
    const TextField aFields[] = {
        {"RecordPolicy.DeviceId", 33, TextSetter::Refusing,
         [&](const char* s) { return oRecord.setDeviceId(s); },
         [&] { return oRecord.getDeviceId(); }},
        {"UploadPolicy.UploadServerIP", 49, TextSetter::Refusing,
         [&](const char* s) { return oUpload.setUploadServerIP(s); },
         [&] { return oUpload.getUploadServerIP(); }},
        {"RecordPolicyBase.DeviceId", 33, TextSetter::Refusing,
         [&](const char* s) { return oBase.setDeviceId(s); },
         [&] { return oBase.getDeviceId(); }},
        {"RecordPolicyBase.PolicyName", 49, TextSetter::Refusing,
         [&](const char* s) { return oBase.setPolicyName(s); },
         [&] { return oBase.getPolicyName(); }},
    };
    for (const TextField& oField : aFields)
    {
        expectTextField(oField);
    }
}

TEST(PolicyRecordsTest, PairedTimeSettersTakePreTimeFirst)
{
    const struct
    {
        int pre;
        int delay;
    } aCases[] = {{5, 10}, {0, 0}, {-1, 30}, {120, 5}};
    for (const auto& oCase : aCases)
    {
        AlarmRecordPolicy oRecord;
        oRecord.setRecordTime(oCase.pre, oCase.delay);
        EXPECT_EQ(oCase.pre, oRecord.getAlarmPreRecordTime());
        EXPECT_EQ(oCase.delay, oRecord.getAlarmDelayRecordTime());

        AlarmSnapshotPolicy oSnapshot;
        oSnapshot.setSnapshotTime(oCase.pre, oCase.delay);
        EXPECT_EQ(oCase.pre, oSnapshot.getPreSnapshotTime());
        EXPECT_EQ(oCase.delay, oSnapshot.getDelaySnapshotTime());
    }
}

TEST(PolicyRecordsTest, CopyOfARecordPolicyHasItsOwnEventsAndSchedule)
{
    RecordPolicy oSource;
    oSource.setDeviceId("rec");
    oSource.setCameraId(2);
    oSource.setSaveDays(7);
    AlarmRecordPolicy oAlarm;
    oAlarm.setRecordTime(5, 10);
    oAlarm.setAlarmEventList({alarmEvent(1), alarmEvent(10), alarmEvent(20)});
    oSource.setAlarmRecordPolicy(oAlarm);
    ScheduleRecordPolicy oSchedule;
    oSchedule.setScheduleRecordType(2);
    oSchedule.setScheduleRecordTimeParam(twoDaySchedule());
    oSource.setScheduleRecordPolicy(oSchedule);
    ManualRecordPolicy oManual;
    oManual.setCameraId(2);
    oManual.setManualRecordDuration(60);
    oSource.setManualRecordPolicy(oManual);

    RecordPolicy oCopy(oSource);
    RecordPolicy oAssigned;
    oAssigned = oSource;
    for (RecordPolicy* pPolicy : {&oCopy, &oAssigned})
    {
        EXPECT_STREQ("rec", pPolicy->getDeviceId());
        EXPECT_EQ(7, pPolicy->getSaveDays());
        EXPECT_EQ(10, pPolicy->getAlarmRecordPolicy().getAlarmDelayRecordTime());
        ASSERT_EQ(3u, pPolicy->getAlarmRecordPolicy().getAlarmEventList().size());
        EXPECT_EQ(22, pPolicy->getAlarmRecordPolicy().getAlarmEventList()[2].getAlarmId());
        EXPECT_EQ(2, pPolicy->getScheduleRecordPolicy().getScheduleRecordType());
        EXPECT_EQ(2u, pPolicy->getScheduleRecordPolicy().getScheduleRecordTimeParam().getScheduleWeekList().size());
    }

    oCopy.getAlarmRecordPolicy().getAlarmEventList()[0].setAlarmId(-5);
    oCopy.getAlarmRecordPolicy().getAlarmEventList().pop_back();
    oCopy.getScheduleRecordPolicy().getScheduleRecordTimeParam().getScheduleWeekList()[0].setWeekDay(6);
    oCopy.getScheduleRecordPolicy().getScheduleRecordTimeParam().getScheduleWeekList().pop_back();

    const auto& vecEvents = oSource.getAlarmRecordPolicy().getAlarmEventList();
    ASSERT_EQ(3u, vecEvents.size());
    EXPECT_EQ(3, vecEvents[0].getAlarmId());
    const auto& vecWeeks = oSource.getScheduleRecordPolicy().getScheduleRecordTimeParam().getScheduleWeekList();
    ASSERT_EQ(2u, vecWeeks.size());
    EXPECT_EQ(1, vecWeeks[0].getWeekDay());
    EXPECT_EQ(25, vecWeeks[1].getScheduleTimeList()[0].getEndTime());
}

TEST(PolicyRecordsTest, CopyOfASnapshotPolicyHasItsOwnParts)
{
    SnapshotPolicy oSource;
    oSource.setCameraId(4);
    oSource.setSaveDays(3);
    AlarmSnapshotPolicy oAlarm;
    oAlarm.setSnapshotTime(5, 10);
    oAlarm.getSnapshotParameter().getVideoResolution().setVideoWidth(1920);
    oAlarm.getAlarmEventList().push_back(alarmEvent(1));
    oSource.setAlarmSnapshotPolicy(oAlarm);
    ScheduleSnapshotPolicy oSchedule;
    oSchedule.setScheduleSnapshotType(3);
    oSchedule.setScheduleRecordTimeParam(twoDaySchedule());
    oSource.setScheduleSnapshotPolicy(oSchedule);
    UploadPolicy oUpload;
    oUpload.setUploadServerIP("10.0.0.1");
    oUpload.setUploadServerPort(65535);
    oSource.setUploadPolicy(oUpload);

    SnapshotPolicy oCopy(oSource);
    oCopy.getAlarmSnapshotPolicy().getSnapshotParameter().getVideoResolution().setVideoWidth(640);
    oCopy.getAlarmSnapshotPolicy().getAlarmEventList().clear();
    oCopy.getScheduleSnapshotPolicy().getScheduleRecordTimeParam().getScheduleWeekList().clear();
    oCopy.getUploadPolicy().setUploadServerIP("changed");

    EXPECT_EQ(5, oSource.getAlarmSnapshotPolicy().getPreSnapshotTime());
    EXPECT_EQ(10, oSource.getAlarmSnapshotPolicy().getDelaySnapshotTime());
    EXPECT_EQ(1920, oSource.getAlarmSnapshotPolicy().getSnapshotParameter().getVideoResolution().getVideoWidth());
    EXPECT_EQ(1u, oSource.getAlarmSnapshotPolicy().getAlarmEventList().size());
    EXPECT_EQ(3, oSource.getScheduleSnapshotPolicy().getScheduleSnapshotType());
    EXPECT_EQ(2u, oSource.getScheduleSnapshotPolicy().getScheduleRecordTimeParam().getScheduleWeekList().size());
    EXPECT_STREQ("10.0.0.1", oSource.getUploadPolicy().getUploadServerIP());
    EXPECT_EQ(65535, oSource.getUploadPolicy().getUploadServerPort());
    EXPECT_EQ(640, oCopy.getAlarmSnapshotPolicy().getSnapshotParameter().getVideoResolution().getVideoWidth());
}

TEST(PolicyRecordsTest, AlarmEventListSettersReplaceTheWholeList)
{
    auto mark = [](const AlarmEvent& o) { return o.getMajorAlarmType(); };
    expectListReplaced("AlarmRecordPolicy.AlarmEventList", &AlarmRecordPolicy::setAlarmEventList,
                       &AlarmRecordPolicy::getAlarmEventList, alarmEvent, mark);
    expectListReplaced("AlarmSnapshotPolicy.AlarmEventList", &AlarmSnapshotPolicy::setAlarmEventList,
                       &AlarmSnapshotPolicy::getAlarmEventList, alarmEvent, mark);
}

} // namespace
