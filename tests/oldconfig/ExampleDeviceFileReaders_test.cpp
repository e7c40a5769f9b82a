// The old event, policy, PTZ, directory, protocol and domain-format files of
// the sample device tree read whole with their readers.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "oldconfig/BlindAreaParamConfig.h"
#include "oldconfig/DeviceTypeConfig.h"
#include "oldconfig/ExternDeviceConfig.h"
#include "oldconfig/OcclusionDetectionConfig.h"
#include "oldconfig/PTZParamConfig.h"
#include "oldconfig/PTZProtocolConfig.h"
#include "oldconfig/PTZTimerConfig.h"
#include "oldconfig/PrivilegeConfig.h"
#include "oldconfig/PrivilegeGroupConfig.h"
#include "oldconfig/PrivilegeUserConfig.h"
#include "oldconfig/ProtocolConfig.h"
#include "oldconfig/ProtocolParameterConfig.h"
#include "oldconfig/RecordDirConfig.h"
#include "oldconfig/RecordPolicyConfig.h"
#include "oldconfig/SnapshotDirConfig.h"
#include "oldconfig/SnapshotPolicyConfig.h"
#include "oldconfig/VideoLoseDetectionConfig.h"
#include "oldconfig/VideoOSDInfoExConfig.h"
#include "tests/support/TempDir.h"

namespace {

const std::string kFiles = "/mnt/mtd/code/config_file/";
const std::string kProgram = "/hd1/program/config/";
const char kDeviceId[] = "DV3120A2311000427";

class ExampleDeviceFileReaders : public testing::Test {
protected:
    void SetUp() override
    {
        m_root.setAsFirmwareRoot();
        std::filesystem::copy(FW_SOURCE_DIR "/examples/device", m_root.path(),
                              std::filesystem::copy_options::recursive);
    }

    TempDir m_root;
};

TEST_F(ExampleDeviceFileReaders, EventAndMaskFiles)
{
    OcclusionDetectionConfig occlusion;
    ASSERT_TRUE(occlusion.open(kFiles + "OcclusionDetectionConfig.xml", 1, XmlConfigureTool::MODE_READ_ONLY));
    std::vector<OcclusionDetectionEvent> occlusions;
    ASSERT_TRUE(occlusion.getOcclusionDetectionEventList(occlusions));
    ASSERT_EQ(occlusions.size(), 1u);
    EXPECT_STREQ(occlusions[0].getDeviceId(), kDeviceId);
    EXPECT_EQ(occlusions[0].getOcclusionDetectionParam().getDetectionAreaList().size(), 1u);
    EXPECT_EQ(occlusions[0].getScheduleTimeParam().getScheduleWeekList().size(), 2u);
    EXPECT_EQ(occlusions[0].getAlarmOutActionList().size(), 1u);
    EXPECT_EQ(occlusions[0].getAlarmPTZActionList().size(), 1u);

    VideoLoseDetectionConfig videoLose;
    ASSERT_TRUE(videoLose.open(kFiles + "VideoLoseDetectionConfig.xml", 1, XmlConfigureTool::MODE_READ_ONLY));
    std::vector<VideoLoseDetectionEvent> losses;
    ASSERT_TRUE(videoLose.getVideoLoseDetectionEventList(losses));
    ASSERT_EQ(losses.size(), 1u);
    EXPECT_EQ(losses[0].getAlarmOutActionList().size(), 1u);

    BlindAreaParamConfig blind;
    ASSERT_TRUE(blind.open(1, kFiles + "BlindAreaParamConfig.xml", XmlConfigureTool::MODE_READ_ONLY));
    std::vector<BlindAreaParam> masks;
    ASSERT_TRUE(blind.getBlindAreaParamList(kDeviceId, masks));
    ASSERT_EQ(masks.size(), 1u);
    EXPECT_EQ(masks[0].getAreaParamList().size(), 1u);

    VideoOSDInfoExConfig osd(1, kFiles + "VideoOSDInfoExConfigure.xml");
    std::vector<VideoOSDInfoEx> osds;
    int positionType = 0;
    int printType = 0;
    int printTime = 0;
    ASSERT_TRUE(osd.getVideoOSDInfoExList(osds));
    EXPECT_TRUE(osd.getPositionOSDType(positionType));
    EXPECT_TRUE(osd.getPrintOSDTime(printType, printTime));
    ASSERT_EQ(osds.size(), 1u);
    EXPECT_EQ(osds[0].getOSDInfoExList().size(), 2u);
}

TEST_F(ExampleDeviceFileReaders, PolicyAndDirectoryFiles)
{
    std::vector<RecordPolicy> records;
    ASSERT_TRUE(RecordPolicyConfig(1, kFiles + "RecordPolicyInfo.xml").getRecordPolicyList(records));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].getManualRecordPolicy().getManualRecordDuration(), 600);
    EXPECT_EQ(records[0].getScheduleRecordPolicy().getScheduleRecordTimeParam().getScheduleWeekList().size(), 2u);

    std::vector<SnapshotPolicy> snapshots;
    ASSERT_TRUE(SnapshotPolicyConfig(1, kFiles + "SnapshotPolicyInfo.xml").getSnapshotPolicyList(snapshots));
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_STREQ(snapshots[0].getUploadPolicy().getUploadServerIP(), "192.168.1.20");
    EXPECT_EQ(snapshots[0].getScheduleSnapshotPolicy().getScheduleRecordTimeParam().getScheduleTimeSegmentList().size(),
              1u);

    std::vector<RecordDirInfo> recordDirs;
    std::vector<RecordDirInfo> snapshotDirs;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(RecordDirConfig::parse(kFiles + "recordDirConfig.xml", recordDirs, 1));
    EXPECT_TRUE(SnapshotDirConfig::parse(kFiles + "snapshotDirConfig.xml", snapshotDirs));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(recordDirs.size(), 1u);
    EXPECT_STREQ(recordDirs[0].getDiskName(), "/hd1");
    ASSERT_EQ(snapshotDirs.size(), 1u);
}

TEST_F(ExampleDeviceFileReaders, PTZAndSerialDeviceFiles)
{
    PTZParamConfig ptz(1, kFiles + "PTZParamConfigure.xml");
    int internalId = 0;
    std::vector<PTZParam> params;
    EXPECT_TRUE(ptz.getInternalPTZParam(internalId));
    ASSERT_TRUE(ptz.getPTZParamList(params));
    EXPECT_EQ(params.size(), 1u);

    std::vector<PTZProtocol> protocols;
    ASSERT_TRUE(PTZProtocolConfig(kFiles + "PTZProtocolConfigure.xml").getPTZProtocolList(protocols));
    EXPECT_EQ(protocols.size(), 2u);

    std::vector<PTZTimerParam> timers;
    ASSERT_TRUE(PTZTimerConfig(1, kFiles + "PTZTimerConfigure.xml").getPTZTimerParamList(timers));
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].getTimeStruct().getYear(), 2024);
    EXPECT_EQ(timers[0].getPTZTimerTimeSegmentList().size(), 2u);

    ExternDeviceConfig externDevice(1, kFiles + "ExternDeviceConfigure.xml");
    PTZKeyboardParam keyboard;
    CashRegistersParam cash;
    ScanRegistersParam scan;
    EXPECT_TRUE(externDevice.getPTZKeyboardParam(keyboard));
    EXPECT_TRUE(externDevice.getCashRegistersParam(cash));
    EXPECT_FALSE(externDevice.getScanRegistersParam(scan));  // the sample has no scan register
    EXPECT_EQ(keyboard.getExternInterface().getRS485Device().getBaudRate(), 4800);
}

TEST_F(ExampleDeviceFileReaders, ProtocolAndDomainFormatFiles)
{
    ProtocolConfig types;
    ASSERT_TRUE(types.parse(kProgram + "protocolconfig.xml"));
    EXPECT_EQ(types.getProtocolTypeInfoList().size(), 3u);
    ProtocolParameterConfig parameters;
    ASSERT_TRUE(parameters.parse(kProgram + "protocolParameter.xml"));
    EXPECT_EQ(parameters.getProtocolConfigParamList().size(), 3u);

    testing::internal::CaptureStdout();
    std::vector<DeviceType> deviceTypes;
    std::vector<Privilege> privileges;
    std::vector<PrivilegeGroup> groups;
    std::vector<DV_PrivilegeUser> users;
    EXPECT_EQ(DeviceTypeConfig().getDeviceTypeList(deviceTypes), 0);
    EXPECT_EQ(PrivilegeConfig().getPrivilegeList(privileges), 0);
    EXPECT_EQ(PrivilegeGroupConfig().getPrivilegeGroupList(groups), 0);
    EXPECT_EQ(PrivilegeUserConfig().getPrivilegeUserList(users), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // every attribute present
    EXPECT_EQ(deviceTypes.size(), 3u);
    EXPECT_EQ(privileges.size(), 3u);
    EXPECT_EQ(groups.size(), 3u);
    EXPECT_EQ(users.size(), 3u);
}

}  // namespace
