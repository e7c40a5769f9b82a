#include "records/ScheduleTime.h"
#include "records/ScheduleTimeParam.h"
#include "records/ScheduleTimeSegment.h"
#include "records/ScheduleWeek.h"
#include "records/TimeStruct.h"

#include "tests/records/RecordChecks.h"

#include <gtest/gtest.h>

#include <climits>

using namespace recordchecks;

namespace {

ScheduleTime makeRange(int p_nStart, int p_nEnd)
{
    ScheduleTime oRange;
    oRange.setStartTime(p_nStart);
    oRange.setEndTime(p_nEnd);
    return oRange;
}

ScheduleTimeSegment makeSegment(unsigned int p_uBegin, unsigned int p_uEnd)
{
    ScheduleTimeSegment oSegment;
    oSegment.setBeginTime(p_uBegin);
    oSegment.setEndTime(p_uEnd);
    return oSegment;
}

// Two week days of three ranges each and four segments.
ScheduleTimeParam makeSchedule()
{
    ScheduleTimeParam oSchedule;
    oSchedule.setDeviceId("device-1");
    oSchedule.setCameraId(3);
    for (int nDay = 1; nDay <= 2; ++nDay)
    {
        ScheduleWeek oWeek;
        oWeek.setWeekDay(nDay);
        for (int nRange = 0; nRange < 3; ++nRange)
        {
            oWeek.getScheduleTimeList().push_back(makeRange(nDay * 100 + nRange, nDay * 100 + nRange + 50));
        }
        oSchedule.getScheduleWeekList().push_back(oWeek);
    }
    for (unsigned int u = 0; u < 4; ++u)
    {
        oSchedule.getScheduleTimeSegmentList().push_back(makeSegment(1000 + u, 2000 + u));
    }
    return oSchedule;
}

void expectSameSchedule(const ScheduleTimeParam& p_oExpected, const ScheduleTimeParam& p_oActual)
{
    EXPECT_STREQ(p_oExpected.getDeviceId(), p_oActual.getDeviceId());
    EXPECT_EQ(p_oExpected.getCameraId(), p_oActual.getCameraId());
    const auto& vecExpectedWeeks = p_oExpected.getScheduleWeekList();
    const auto& vecActualWeeks = p_oActual.getScheduleWeekList();
    ASSERT_EQ(vecExpectedWeeks.size(), vecActualWeeks.size());
    for (std::size_t w = 0; w < vecExpectedWeeks.size(); ++w)
    {
        EXPECT_EQ(vecExpectedWeeks[w].getWeekDay(), vecActualWeeks[w].getWeekDay());
        const auto& vecExpectedRanges = vecExpectedWeeks[w].getScheduleTimeList();
        const auto& vecActualRanges = vecActualWeeks[w].getScheduleTimeList();
        ASSERT_EQ(vecExpectedRanges.size(), vecActualRanges.size());
        for (std::size_t r = 0; r < vecExpectedRanges.size(); ++r)
        {
            EXPECT_EQ(vecExpectedRanges[r].getStartTime(), vecActualRanges[r].getStartTime());
            EXPECT_EQ(vecExpectedRanges[r].getEndTime(), vecActualRanges[r].getEndTime());
        }
    }
    const auto& vecExpectedSegments = p_oExpected.getScheduleTimeSegmentList();
    const auto& vecActualSegments = p_oActual.getScheduleTimeSegmentList();
    ASSERT_EQ(vecExpectedSegments.size(), vecActualSegments.size());
    for (std::size_t s = 0; s < vecExpectedSegments.size(); ++s)
    {
        EXPECT_EQ(vecExpectedSegments[s].getBeginTime(), vecActualSegments[s].getBeginTime());
        EXPECT_EQ(vecExpectedSegments[s].getEndTime(), vecActualSegments[s].getEndTime());
    }
}

TEST(ScheduleRecordsTest, EveryFieldStartsAtZeroOrEmpty)
{
    onJunkMemory<ScheduleTime>([](const ScheduleTime& r) {
        expectFields({{"ScheduleTime.StartTime", show(r.getStartTime()), "0"},
                      {"ScheduleTime.EndTime", show(r.getEndTime()), "0"}});
    });
    onJunkMemory<ScheduleWeek>([](const ScheduleWeek& r) {
        expectFields({{"ScheduleWeek.WeekDay", show(r.getWeekDay()), "0"},
                      {"ScheduleWeek.ScheduleTimeList", show(int(r.getScheduleTimeList().size())), "0"}});
    });
    onJunkMemory<ScheduleTimeSegment>([](const ScheduleTimeSegment& r) {
        expectFields({{"ScheduleTimeSegment.BeginTime", show(r.getBeginTime()), "0"},
                      {"ScheduleTimeSegment.EndTime", show(r.getEndTime()), "0"}});
    });
    onJunkMemory<ScheduleTimeParam>([](const ScheduleTimeParam& r) {
        expectFields({{"ScheduleTimeParam.DeviceId", show(r.getDeviceId()), "''"},
                      {"ScheduleTimeParam.CameraId", show(r.getCameraId()), "0"},
                      {"ScheduleTimeParam.ScheduleWeekList", show(int(r.getScheduleWeekList().size())), "0"},
                      {"ScheduleTimeParam.ScheduleTimeSegmentList",
                       show(int(r.getScheduleTimeSegmentList().size())), "0"}});
    });
    onJunkMemory<TimeStruct>([](const TimeStruct& r) {
        expectFields({{"TimeStruct.TimeZone", show(r.getTimeZone()), "0"},
                      {"TimeStruct.DaylightSavingTime", show(r.getDaylightSavingTime()), "0"},
                      {"TimeStruct.Year", show(r.getYear()), "0"},
                      {"TimeStruct.Month", show(r.getMonth()), "0"},
                      {"TimeStruct.Day", show(r.getDay()), "0"},
                      {"TimeStruct.DayOfWeek", show(r.getDayOfWeek()), "0"},
                      {"TimeStruct.Hour", show(r.getHour()), "0"},
                      {"TimeStruct.Minute", show(r.getMinute()), "0"},
                      {"TimeStruct.Second", show(r.getSecond()), "0"},
                      {"TimeStruct.Milliseconds", show(r.getMilliseconds()), "0"}});
    });
}

TEST(ScheduleRecordsTest, DeviceIdIsAThirtyThreeByteField)
{
    ScheduleTimeParam oSchedule;
    expectTextField({"ScheduleTimeParam.DeviceId", 33, TextSetter::Refusing,
                     [&](const char* s) { return oSchedule.setDeviceId(s); },
                     [&] { return oSchedule.getDeviceId(); }});
}

TEST(ScheduleRecordsTest, UnsignedAndShortFieldsKeepTheirWholeRange)
{
    const unsigned int aTimes[] = {0u, 1u, static_cast<unsigned int>(INT_MAX), static_cast<unsigned int>(INT_MAX) + 1u,
                                   UINT_MAX};
    for (unsigned int uTime : aTimes)
    {
        const ScheduleTimeSegment oSegment = makeSegment(uTime, uTime);
        EXPECT_EQ(uTime, oSegment.getBeginTime());
        EXPECT_EQ(uTime, oSegment.getEndTime());
    }

    const uint16_t aShorts[] = {0, 1, 32767, 32768, 65535};
    for (uint16_t usValue : aShorts)
    {
        TimeStruct oTime;
        oTime.setYear(usValue);
        oTime.setSecond(usValue);
        EXPECT_EQ(usValue, oTime.getYear());
        EXPECT_EQ(usValue, oTime.getSecond());
    }
}

TEST(ScheduleRecordsTest, CopyHasTheSameDaysRangesAndSegmentsOfItsOwn)
{
    const ScheduleTimeParam oSource = makeSchedule();
    ScheduleTimeParam oCopy(oSource);
    ScheduleTimeParam oAssigned;
    oAssigned = oSource;

    expectSameSchedule(oSource, oCopy);
    expectSameSchedule(oSource, oAssigned);

    oCopy.getScheduleWeekList()[1].getScheduleTimeList()[2].setEndTime(-1);
    oCopy.getScheduleWeekList().pop_back();
    oCopy.getScheduleTimeSegmentList()[0].setBeginTime(7);
    oAssigned.setDeviceId("other");
    expectSameSchedule(makeSchedule(), oSource);
}

TEST(ScheduleRecordsTest, AssigningAnEmptyScheduleEmptiesTheTarget)
{
    ScheduleTimeParam oTarget = makeSchedule();
    oTarget = ScheduleTimeParam();
    expectSameSchedule(ScheduleTimeParam(), oTarget);
}

TEST(ScheduleRecordsTest, AssigningToItselfKeepsEverything)
{
    ScheduleTimeParam oSchedule = makeSchedule();
    ScheduleTimeParam& oAlias = oSchedule;
    oSchedule = oAlias;
    expectSameSchedule(makeSchedule(), oSchedule);

    ScheduleWeek oWeek = makeSchedule().getScheduleWeekList()[0];
    ScheduleWeek& oWeekAlias = oWeek;
    oWeek = oWeekAlias;
    ASSERT_EQ(3u, oWeek.getScheduleTimeList().size());
    EXPECT_EQ(102, oWeek.getScheduleTimeList()[2].getStartTime());
}

TEST(ScheduleRecordsTest, ListSettersReplaceTheWholeList)
{
    expectListReplaced("ScheduleWeek.ScheduleTimeList", &ScheduleWeek::setScheduleTimeList,
                       &ScheduleWeek::getScheduleTimeList, [](int n) { return makeRange(n, 0); },
                       [](const ScheduleTime& e) { return e.getStartTime(); });
    expectListReplaced(
        "ScheduleTimeParam.ScheduleWeekList", &ScheduleTimeParam::setScheduleWeekList,
        &ScheduleTimeParam::getScheduleWeekList,
        [](int n) {
            ScheduleWeek oWeek;
            oWeek.setWeekDay(n);
            return oWeek;
        },
        [](const ScheduleWeek& e) { return e.getWeekDay(); });
    expectListReplaced("ScheduleTimeParam.ScheduleTimeSegmentList", &ScheduleTimeParam::setScheduleTimeSegmentList,
                       &ScheduleTimeParam::getScheduleTimeSegmentList,
                       [](int n) { return makeSegment(static_cast<unsigned int>(n), 0); },
                       [](const ScheduleTimeSegment& e) { return static_cast<int>(e.getBeginTime()); });
}

} // namespace
