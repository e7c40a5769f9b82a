#include "records/DetectionArea.h"
#include "records/DetectionAreaV2.h"
#include "records/DiskAlarmParamV2.h"
#include "records/MotionDetectionEventV2.h"
#include "records/MotionDetectionParamV2.h"
#include "records/NetworkAlarmEvent.h"
#include "records/NetworkAlarmParam.h"
#include "records/OcclusionDetectionEvent.h"
#include "records/OcclusionDetectionParam.h"
#include "records/PIRAlarmEvent.h"
#include "records/VideoLoseDetectionEvent.h"

#include "tests/records/RecordChecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <vector>

using namespace recordchecks;

namespace {

std::vector<unsigned char> bytes(std::size_t p_nCount, unsigned char p_ucFirst)
{
    std::vector<unsigned char> vecBytes(p_nCount);
    for (std::size_t i = 0; i < p_nCount; ++i)
    {
        vecBytes[i] = static_cast<unsigned char>(p_ucFirst + i);
    }
    return vecBytes;
}

std::vector<unsigned char> dataOf(const DetectionAreaV2& p_oArea)
{
    if (p_oArea.getData() == nullptr)
    {
        return {};
    }
    return std::vector<unsigned char>(p_oArea.getData(), p_oArea.getData() + p_oArea.getDataLength());
}

std::string sizeOf(std::size_t p_nSize)
{
    return std::to_string(p_nSize);
}

TEST(DetectionEventRecordsTest, EveryFieldStartsFromItsDefault)
{
    onJunkMemory<DetectionAreaV2>([](const DetectionAreaV2& r) {
        expectFields({{"DetectionAreaV2.WidthCellNumber", show(r.getWidthCellNumber()), "0"},
                      {"DetectionAreaV2.HighCellNumber", show(r.getHighCellNumber()), "0"},
                      {"DetectionAreaV2.Data", show(r.getData() == nullptr), "true"},
                      {"DetectionAreaV2.DataLength", show(r.getDataLength()), "0"}});
    });
    onJunkMemory<MotionDetectionParamV2>([](const MotionDetectionParamV2& r) {
        expectFields({{"MotionDetectionParamV2.CheckBlockNum", show(r.getCheckBlockNum()), "1"},
                      {"MotionDetectionParamV2.Sensitivity", show(r.getSensitivity()), "1"},
                      {"MotionDetectionParamV2.DetectionAreaV2.Data", show(r.getDetectionAreaV2().getData() == nullptr),
                       "true"}});
    });
    onJunkMemory<MotionDetectionEventV2>([](const MotionDetectionEventV2& r) {
        expectFields({{"MotionDetectionEventV2.EventId", show(r.getEventId()), "0"},
                      {"MotionDetectionEventV2.PolicyId", show(r.getPolicyId()), "0"},
                      {"MotionDetectionEventV2.DeviceId", show(r.getDeviceId()), "''"},
                      {"MotionDetectionEventV2.CameraId", show(r.getCameraId()), "0"},
                      {"MotionDetectionEventV2.MotionDetectionEnableFlag", show(r.getMotionDetectionEnableFlag()), "false"},
                      {"MotionDetectionEventV2.MotionDetectionParamV2.CheckBlockNum",
                       show(r.getMotionDetectionParamV2().getCheckBlockNum()), "1"},
                      {"MotionDetectionEventV2.ScheduleTimeParam.CameraId", show(r.getScheduleTimeParam().getCameraId()), "0"},
                      {"MotionDetectionEventV2.AlarmOutActionList", sizeOf(r.getAlarmOutActionList().size()), "0"},
                      {"MotionDetectionEventV2.AlarmRecordActionList", sizeOf(r.getAlarmRecordActionList().size()), "0"},
                      {"MotionDetectionEventV2.AlarmPTZActionList", sizeOf(r.getAlarmPTZActionList().size()), "0"},
                      {"MotionDetectionEventV2.AlarmOverlayActionList", sizeOf(r.getAlarmOverlayActionList().size()), "0"}});
    });
    onJunkMemory<DetectionArea>([](const DetectionArea& r) {
        expectFields({{"DetectionArea.TopX", show(r.getTopX()), "0"},
                      {"DetectionArea.TopY", show(r.getTopY()), "0"},
                      {"DetectionArea.Width", show(r.getWidth()), "0"},
                      {"DetectionArea.High", show(r.getHigh()), "0"}});
    });
    onJunkMemory<OcclusionDetectionParam>([](const OcclusionDetectionParam& r) {
        expectFields({{"OcclusionDetectionParam.Sensitivity", show(r.getSensitivity()), "80"},
                      {"OcclusionDetectionParam.DetectionAreaList", sizeOf(r.getDetectionAreaList().size()), "0"}});
    });
    onJunkMemory<OcclusionDetectionEvent>([](const OcclusionDetectionEvent& r) {
        expectFields({{"OcclusionDetectionEvent.DeviceId", show(r.getDeviceId()), "''"},
                      {"OcclusionDetectionEvent.CameraId", show(r.getCameraId()), "0"},
                      {"OcclusionDetectionEvent.OcclusionDetectionEnableFlag", show(r.getOcclusionDetectionEnableFlag()),
                       "false"},
                      {"OcclusionDetectionEvent.OcclusionDetectionParam.Sensitivity",
                       show(r.getOcclusionDetectionParam().getSensitivity()), "80"},
                      {"OcclusionDetectionEvent.ScheduleTimeParam.CameraId", show(r.getScheduleTimeParam().getCameraId()), "0"},
                      {"OcclusionDetectionEvent.AlarmOutActionList", sizeOf(r.getAlarmOutActionList().size()), "0"},
                      {"OcclusionDetectionEvent.AlarmPTZActionList", sizeOf(r.getAlarmPTZActionList().size()), "0"}});
    });
    onJunkMemory<VideoLoseDetectionEvent>([](const VideoLoseDetectionEvent& r) {
        expectFields({{"VideoLoseDetectionEvent.DeviceId", show(r.getDeviceId()), "''"},
                      {"VideoLoseDetectionEvent.CameraId", show(r.getCameraId()), "0"},
                      {"VideoLoseDetectionEvent.EnableFlag", show(r.getEnableFlag()), "false"},
                      {"VideoLoseDetectionEvent.AlarmOutActionList", sizeOf(r.getAlarmOutActionList().size()), "0"},
                      {"VideoLoseDetectionEvent.AlarmPTZActionList", sizeOf(r.getAlarmPTZActionList().size()), "0"}});
    });
    onJunkMemory<PIRAlarmEvent>([](const PIRAlarmEvent& r) {
        expectFields({{"PIRAlarmEvent.EventId", show(r.getEventId()), "0"},
                      {"PIRAlarmEvent.PolicyId", show(r.getPolicyId()), "0"},
                      {"PIRAlarmEvent.DeviceId", show(r.getDeviceId()), "''"},
                      {"PIRAlarmEvent.CameraId", show(r.getCameraId()), "0"},
                      {"PIRAlarmEvent.PIRAlarmEnableFlag", show(r.getPIRAlarmEnableFlag()), "false"},
                      {"PIRAlarmEvent.AlarmInterval", show(r.getAlarmInterval()), "10"},
                      {"PIRAlarmEvent.ScheduleTimeParam.CameraId", show(r.getScheduleTimeParam().getCameraId()), "0"},
                      {"PIRAlarmEvent.AlarmOutActionList", sizeOf(r.getAlarmOutActionList().size()), "0"},
                      {"PIRAlarmEvent.AlarmRecordActionList", sizeOf(r.getAlarmRecordActionList().size()), "0"},
                      {"PIRAlarmEvent.AlarmPTZActionList", sizeOf(r.getAlarmPTZActionList().size()), "0"},
                      {"PIRAlarmEvent.AlarmOverlayActionList", sizeOf(r.getAlarmOverlayActionList().size()), "0"}});
    });
    onJunkMemory<NetworkAlarmEvent>([](const NetworkAlarmEvent& r) {
        expectFields({{"NetworkAlarmEvent.NetworkCardId", show(r.getNetworkCardId()), "0"},
                      {"NetworkAlarmEvent.AlarmEnableFlag", show(r.getAlarmEnableFlag()), "false"},
                      {"NetworkAlarmEvent.AlarmOutActionList", sizeOf(r.getAlarmOutActionList().size()), "0"},
                      {"NetworkAlarmEvent.AlarmPTZActionList", sizeOf(r.getAlarmPTZActionList().size()), "0"}});
    });
    onJunkMemory<NetworkAlarmParam>([](const NetworkAlarmParam& r) {
        expectFields({{"NetworkAlarmParam.Interval", show(r.getInterval()), "0"},
                      {"NetworkAlarmParam.NetworkAlarmEventList", sizeOf(r.getNetworkAlarmEventList().size()), "0"}});
    });
    onJunkMemory<DiskAlarmParamV2>([](const DiskAlarmParamV2& r) {
        expectFields({{"DiskAlarmParamV2.Interval", show(r.getInterval()), "0"},
                      {"DiskAlarmParamV2.AlarmThreshold", show(r.getAlarmThreshold()), "0"},
                      {"DiskAlarmParamV2.AlarmEnableFlag", show(r.getAlarmEnableFlag()), "false"},
                      {"DiskAlarmParamV2.AlarmOutActionList", sizeOf(r.getAlarmOutActionList().size()), "0"},
                      {"DiskAlarmParamV2.AlarmPTZActionList", sizeOf(r.getAlarmPTZActionList().size()), "0"}});
    });
    EXPECT_TRUE(std::has_virtual_destructor<MotionDetectionParamV2>::value);
}

TEST(DetectionEventRecordsTest, DeviceIdsAreThirtyThreeByteFields)
{
    MotionDetectionEventV2 oMotion;
    OcclusionDetectionEvent oOcclusion;
    VideoLoseDetectionEvent oVideoLose;
    PIRAlarmEvent oPir;
    const TextField aFields[] = {
        {"MotionDetectionEventV2.DeviceId", 33, TextSetter::Refusing,
         [&](const char* s) { return oMotion.setDeviceId(s); },
         [&] { return oMotion.getDeviceId(); }},
        {"OcclusionDetectionEvent.DeviceId", 33, TextSetter::Refusing,
         [&](const char* s) { return oOcclusion.setDeviceId(s); },
         [&] { return oOcclusion.getDeviceId(); }},
        {"VideoLoseDetectionEvent.DeviceId", 33, TextSetter::Refusing,
         [&](const char* s) { return oVideoLose.setDeviceId(s); },
         [&] { return oVideoLose.getDeviceId(); }},
        {"PIRAlarmEvent.DeviceId", 33, TextSetter::Refusing,
         [&](const char* s) { return oPir.setDeviceId(s); },
         [&] { return oPir.getDeviceId(); }},
    };
    for (const TextField& oField : aFields)
    {
        expectTextField(oField);
    }
}

TEST(DetectionEventRecordsTest, SetDataRefusesNullAndNegativeLengthsAndKeepsTheBuffer)
{
    const std::vector<unsigned char> vecHeld = bytes(40, 1);
    const struct
    {
        const char* name;
        const void* data;
        int length;
    } aCases[] = {
        {"null pointer", nullptr, 40},
        {"null pointer, other length", nullptr, 3},
        {"negative length", vecHeld.data(), -1},
    };

    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.name);
        DetectionAreaV2 oArea;
        ASSERT_EQ(0, oArea.setData(vecHeld.data(), 40));
        const unsigned char* pBuffer = oArea.getData();
        EXPECT_EQ(-4, oArea.setData(oCase.data, oCase.length));
        EXPECT_EQ(pBuffer, oArea.getData());
        EXPECT_EQ(vecHeld, dataOf(oArea));
    }
}

TEST(DetectionEventRecordsTest, SetDataReusesTheBufferOnlyForTheSameLength)
{
    DetectionAreaV2 oArea;
    ASSERT_EQ(0, oArea.setData(bytes(40, 1).data(), 40));
    const unsigned char* pFirst = oArea.getData();
    ASSERT_NE(nullptr, pFirst);

    ASSERT_EQ(0, oArea.setData(bytes(40, 100).data(), 40));
    EXPECT_EQ(pFirst, oArea.getData());
    EXPECT_EQ(bytes(40, 100), dataOf(oArea));

    ASSERT_EQ(0, oArea.setData(bytes(30, 7).data(), 30));
    EXPECT_EQ(30, oArea.getDataLength());
    EXPECT_EQ(bytes(30, 7), dataOf(oArea));

    // The record's own bytes may be given back to it.
    const std::vector<unsigned char> vecBefore = dataOf(oArea);
    ASSERT_EQ(0, oArea.setData(oArea.getData(), oArea.getDataLength()));
    EXPECT_EQ(vecBefore, dataOf(oArea));
    ASSERT_EQ(0, oArea.setData(oArea.getData() + 10, 20));
    EXPECT_EQ(std::vector<unsigned char>(vecBefore.begin() + 10, vecBefore.end()), dataOf(oArea));
}

TEST(DetectionEventRecordsTest, CopiesOwnSeparateBuffers)
{
    std::unique_ptr<DetectionAreaV2> pSource(new DetectionAreaV2);
    pSource->setWidthCellNumber(22);
    pSource->setHighCellNumber(18);
    ASSERT_EQ(0, pSource->setData(bytes(50, 3).data(), 50));

    const DetectionAreaV2 oCopy(*pSource);
    DetectionAreaV2 oAssigned;
    ASSERT_EQ(0, oAssigned.setData(bytes(5, 9).data(), 5));
    oAssigned = *pSource;
    DetectionAreaV2 oSameLength;
    ASSERT_EQ(0, oSameLength.setData(bytes(50, 200).data(), 50));
    oSameLength = *pSource;

    EXPECT_NE(pSource->getData(), oCopy.getData());
    EXPECT_NE(pSource->getData(), oAssigned.getData());
    EXPECT_NE(pSource->getData(), oSameLength.getData());
    pSource.reset();

    const DetectionAreaV2* const apAreas[] = {&oCopy, &oAssigned, &oSameLength};
    for (const DetectionAreaV2* pArea : apAreas)
    {
        EXPECT_EQ(22, pArea->getWidthCellNumber());
        EXPECT_EQ(18, pArea->getHighCellNumber());
        EXPECT_EQ(50, pArea->getDataLength());
        EXPECT_EQ(bytes(50, 3), dataOf(*pArea));
    }
}

TEST(DetectionEventRecordsTest, AssigningAnAreaWithoutBufferReleasesTheTargetsBuffer)
{
    DetectionAreaV2 oTarget;
    ASSERT_EQ(0, oTarget.setData(bytes(40, 1).data(), 40));
    DetectionAreaV2 oEmpty;
    oEmpty.setWidthCellNumber(4);

    oTarget = oEmpty;
    EXPECT_EQ(nullptr, oTarget.getData());
    EXPECT_EQ(0, oTarget.getDataLength());
    EXPECT_EQ(4, oTarget.getWidthCellNumber());

    DetectionAreaV2 oSelf;
    ASSERT_EQ(0, oSelf.setData(bytes(8, 1).data(), 8));
    DetectionAreaV2& oAlias = oSelf;
    oSelf = oAlias;
    EXPECT_EQ(bytes(8, 1), dataOf(oSelf));
}

TEST(DetectionEventRecordsTest, MotionEventCopiesItsCellGridDeeply)
{
    MotionDetectionEventV2 oSource;
    MotionDetectionParamV2 oParam;
    oParam.setCheckBlockNum(6);
    oParam.setSensitivity(4);
    ASSERT_EQ(0, oParam.getDetectionAreaV2().setData(bytes(12, 1).data(), 12));
    oSource.setMotionDetectionParamV2(oParam);
    EXPECT_NE(oParam.getDetectionAreaV2().getData(), oSource.getMotionDetectionParamV2().getDetectionAreaV2().getData());

    MotionDetectionEventV2 oCopy(oSource);
    ASSERT_EQ(0, oCopy.getMotionDetectionParamV2().getDetectionAreaV2().setData(bytes(12, 50).data(), 12));
    oCopy.getMotionDetectionParamV2().setSensitivity(9);

    EXPECT_EQ(bytes(12, 1), dataOf(oSource.getMotionDetectionParamV2().getDetectionAreaV2()));
    EXPECT_EQ(4, oSource.getMotionDetectionParamV2().getSensitivity());
    EXPECT_EQ(6, oCopy.getMotionDetectionParamV2().getCheckBlockNum());
}

TEST(DetectionEventRecordsTest, PirIntervalOfZeroBecomesTen)
{
    const struct
    {
        int given;
        int stored;
    } aCases[] = {{0, 10}, {5, 5}, {10, 10}, {-1, -1}, {3600, 3600}};
    for (const auto& oCase : aCases)
    {
        PIRAlarmEvent oEvent;
        oEvent.setAlarmInterval(7);
        oEvent.setAlarmInterval(oCase.given);
        EXPECT_EQ(oCase.stored, oEvent.getAlarmInterval()) << "given " << oCase.given;
    }
}

AlarmOutAction outAction(int n)
{
    AlarmOutAction o;
    o.setAlarmOutId(n);
    return o;
}
AlarmRecordAction recordAction(int n)
{
    AlarmRecordAction o;
    o.setCameraId(n);
    return o;
}
AlarmPTZAction ptzAction(int n)
{
    AlarmPTZAction o;
    o.setPtzId(n);
    return o;
}
AlarmOverlayAction overlayAction(int n)
{
    AlarmOverlayAction o;
    o.setCameraId(n);
    return o;
}
int outMark(const AlarmOutAction& o) { return o.getAlarmOutId(); }
int recordMark(const AlarmRecordAction& o) { return o.getCameraId(); }
int ptzMark(const AlarmPTZAction& o) { return o.getPtzId(); }
int overlayMark(const AlarmOverlayAction& o) { return o.getCameraId(); }

TEST(DetectionEventRecordsTest, ListSettersReplaceTheWholeList)
{
    expectListReplaced("MotionDetectionEventV2.AlarmOutActionList", &MotionDetectionEventV2::setAlarmOutActionList,
                       &MotionDetectionEventV2::getAlarmOutActionList, outAction, outMark);
    expectListReplaced("MotionDetectionEventV2.AlarmRecordActionList", &MotionDetectionEventV2::setAlarmRecordActionList,
                       &MotionDetectionEventV2::getAlarmRecordActionList, recordAction, recordMark);
    expectListReplaced("MotionDetectionEventV2.AlarmPTZActionList", &MotionDetectionEventV2::setAlarmPTZActionList,
                       &MotionDetectionEventV2::getAlarmPTZActionList, ptzAction, ptzMark);
    expectListReplaced("MotionDetectionEventV2.AlarmOverlayActionList", &MotionDetectionEventV2::setAlarmOverlayActionList,
                       &MotionDetectionEventV2::getAlarmOverlayActionList, overlayAction, overlayMark);
    expectListReplaced("OcclusionDetectionEvent.AlarmOutActionList", &OcclusionDetectionEvent::setAlarmOutActionList,
                       &OcclusionDetectionEvent::getAlarmOutActionList, outAction, outMark);
    expectListReplaced("OcclusionDetectionEvent.AlarmPTZActionList", &OcclusionDetectionEvent::setAlarmPTZActionList,
                       &OcclusionDetectionEvent::getAlarmPTZActionList, ptzAction, ptzMark);
    expectListReplaced("VideoLoseDetectionEvent.AlarmOutActionList", &VideoLoseDetectionEvent::setAlarmOutActionList,
                       &VideoLoseDetectionEvent::getAlarmOutActionList, outAction, outMark);
    expectListReplaced("VideoLoseDetectionEvent.AlarmPTZActionList", &VideoLoseDetectionEvent::setAlarmPTZActionList,
                       &VideoLoseDetectionEvent::getAlarmPTZActionList, ptzAction, ptzMark);
    expectListReplaced("PIRAlarmEvent.AlarmOutActionList", &PIRAlarmEvent::setAlarmOutActionList,
                       &PIRAlarmEvent::getAlarmOutActionList, outAction, outMark);
    expectListReplaced("PIRAlarmEvent.AlarmRecordActionList", &PIRAlarmEvent::setAlarmRecordActionList,
                       &PIRAlarmEvent::getAlarmRecordActionList, recordAction, recordMark);
    expectListReplaced("PIRAlarmEvent.AlarmPTZActionList", &PIRAlarmEvent::setAlarmPTZActionList,
                       &PIRAlarmEvent::getAlarmPTZActionList, ptzAction, ptzMark);
    expectListReplaced("PIRAlarmEvent.AlarmOverlayActionList", &PIRAlarmEvent::setAlarmOverlayActionList,
                       &PIRAlarmEvent::getAlarmOverlayActionList, overlayAction, overlayMark);
    expectListReplaced("NetworkAlarmEvent.AlarmOutActionList", &NetworkAlarmEvent::setAlarmOutActionList,
                       &NetworkAlarmEvent::getAlarmOutActionList, outAction, outMark);
    expectListReplaced("NetworkAlarmEvent.AlarmPTZActionList", &NetworkAlarmEvent::setAlarmPTZActionList,
                       &NetworkAlarmEvent::getAlarmPTZActionList, ptzAction, ptzMark);
    expectListReplaced("DiskAlarmParamV2.AlarmOutActionList", &DiskAlarmParamV2::setAlarmOutActionList,
                       &DiskAlarmParamV2::getAlarmOutActionList, outAction, outMark);
    expectListReplaced("DiskAlarmParamV2.AlarmPTZActionList", &DiskAlarmParamV2::setAlarmPTZActionList,
                       &DiskAlarmParamV2::getAlarmPTZActionList, ptzAction, ptzMark);
    expectListReplaced(
        "OcclusionDetectionParam.DetectionAreaList", &OcclusionDetectionParam::setDetectionAreaList,
        &OcclusionDetectionParam::getDetectionAreaList,
        [](int n) {
            DetectionArea o;
            o.setHigh(n);
            return o;
        },
        [](const DetectionArea& o) { return o.getHigh(); });
    expectListReplaced(
        "NetworkAlarmParam.NetworkAlarmEventList", &NetworkAlarmParam::setNetworkAlarmEventList,
        &NetworkAlarmParam::getNetworkAlarmEventList,
        [](int n) {
            NetworkAlarmEvent o;
            o.setNetworkCardId(n);
            return o;
        },
        [](const NetworkAlarmEvent& o) { return o.getNetworkCardId(); });
}

TEST(DetectionEventRecordsTest, NestedListsAreCopiedNotShared)
{
    NetworkAlarmParam oSource;
    NetworkAlarmEvent oEvent;
    oEvent.setNetworkCardId(1);
    oEvent.getAlarmPTZActionList().push_back(ptzAction(5));
    oSource.getNetworkAlarmEventList().push_back(oEvent);

    NetworkAlarmParam oCopy = oSource;
    oCopy.getNetworkAlarmEventList()[0].getAlarmPTZActionList()[0].setPtzId(99);
    oCopy.getNetworkAlarmEventList()[0].getAlarmOutActionList().push_back(outAction(1));

    ASSERT_EQ(1u, oSource.getNetworkAlarmEventList().size());
    EXPECT_EQ(5, oSource.getNetworkAlarmEventList()[0].getAlarmPTZActionList()[0].getPtzId());
    EXPECT_TRUE(oSource.getNetworkAlarmEventList()[0].getAlarmOutActionList().empty());
}

} // namespace
