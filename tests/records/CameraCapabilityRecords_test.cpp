#include "records/BlindAbilityConfigure.h"
#include "records/CameraConfigureEx.h"
#include "records/CameraDevice.h"
#include "records/MotionDetectionAbilityConfigure.h"
#include "records/OriginalYUVConfigure.h"
#include "records/ROIConfigure.h"
#include "records/ROIInfoParam.h"
#include "records/VideoCaptureConfigure.h"
#include "records/VideoDisplayConfigure.h"
#include "records/VideoDisplayDevice.h"

#include "tests/records/RecordChecks.h"

#include <gtest/gtest.h>

#include <string>

using namespace recordchecks;

namespace {

std::string sizeOf(std::size_t p_nSize)
{
    return std::to_string(p_nSize);
}

VideoDisplayDevice displayDevice(const std::string& p_strName)
{
    VideoDisplayDevice oDevice;
    oDevice.setDeviceName(p_strName);
    oDevice.setDescription("about " + p_strName);
    return oDevice;
}

TEST(CameraCapabilityRecordsTest, EveryFieldStartsFromItsDefault)
{
    onJunkMemory<CameraConfigureEx>([](const CameraConfigureEx& r) {
        expectFields({{"CameraConfigureEx.CameraId", show(r.getCameraId()), "0"},
                      {"CameraConfigureEx.videoSystem", show(r.getVideoSystem()), "0"},
                      {"CameraConfigureEx.audioChannelId", show(r.getAudioChannelId()), "0"},
                      {"CameraConfigureEx.Version", show(r.getVersion()), "0"},
                      {"CameraConfigureEx.DetectionEnvironment", show(r.getDetectionEnvironment()), "0"},
                      {"CameraConfigureEx.videoResolution.VideoHeight", show(r.getVideoResolution().getVideoHeight()), "0"},
                      {"CameraConfigureEx.SnapShotConfig", show(r.getSnapShotConfig().getSnapShotStreamId()), "0"},
                      {"CameraConfigureEx.OriginalYUV.frameRate", show(r.getOriginalYUV().getFrameRate()), "25"},
                      {"CameraConfigureEx.VideoDisplay.supportFlag", show(r.getVideoDisplay().getSupportFlag()), "false"},
                      {"CameraConfigureEx.BlindAbility.blindType", show(r.getBlindAbility().getBlindType()), "0"},
                      {"CameraConfigureEx.MotionDetectionAbility.maxSensitivity",
                       show(r.getMotionDetectionAbility().getMaxSensitivity()), "0"},
                      {"CameraConfigureEx.VideoCapture", sizeOf(r.getVideoCapture().size()), "0"},
                      {"CameraConfigureEx.StreamConfig", sizeOf(r.getStreamConfig().size()), "0"},
                      {"CameraConfigureEx.ROIConfig", sizeOf(r.getROIConfig().size()), "0"},
                      {"CameraConfigureEx.SVCStreamConfigure", sizeOf(r.getSVCStreamConfigure().size()), "0"}});
    });
    onJunkMemory<OriginalYUVConfigure>([](const OriginalYUVConfigure& r) {
        expectFields({{"OriginalYUVConfigure.support", show(r.getSupport()), "false"},
                      {"OriginalYUVConfigure.resolutionId", show(r.getResolutionId()), "0"},
                      {"OriginalYUVConfigure.frameRate", show(r.getFrameRate()), "25"},
                      {"OriginalYUVConfigure.VideoType", show(r.getVideoType()), "0"},
                      {"OriginalYUVConfigure.Width", show(r.getWidth()), "0"},
                      {"OriginalYUVConfigure.Height", show(r.getHeight()), "0"}});
    });
    onJunkMemory<VideoDisplayConfigure>([](const VideoDisplayConfigure& r) {
        expectFields({{"VideoDisplayConfigure.supportFlag", show(r.getSupportFlag()), "false"},
                      {"VideoDisplayConfigure.showip", show(r.getShowip()), "false"},
                      {"VideoDisplayConfigure.captureId", show(r.getCaptureId()), "0"},
                      {"VideoDisplayConfigure.inputMode", show(r.getInputMode()), "0"},
                      {"VideoDisplayConfigure.interPolation", show(r.getInterPolation()), "0"},
                      {"VideoDisplayConfigure.displayVideoSystem", show(r.getDisplayVideoSystem()), "0"},
                      {"VideoDisplayConfigure.deviceNameList", sizeOf(r.getDeviceNameList().size()), "0"},
                      {"VideoDisplayConfigure.VideoOutSwitchFlag", show(r.getVideoOutSwitchFlag()), "false"}});
    });
    onJunkMemory<VideoDisplayDevice>([](const VideoDisplayDevice& r) {
        expectFields({{"VideoDisplayDevice.deviceName", show(r.getDeviceName()), "''"},
                      {"VideoDisplayDevice.description", show(r.getDescription()), "''"}});
    });
    onJunkMemory<BlindAbilityConfigure>([](const BlindAbilityConfigure& r) {
        expectFields({{"BlindAbilityConfigure.maxBlindAreaNum", show(r.getMaxBlindAreaNum()), "0"},
                      {"BlindAbilityConfigure.blindWidth", show(r.getBlindWidth()), "0"},
                      {"BlindAbilityConfigure.blindHeight", show(r.getBlindHeight()), "0"},
                      {"BlindAbilityConfigure.blindType", show(r.getBlindType()), "0"}});
    });
    onJunkMemory<MotionDetectionAbilityConfigure>([](const MotionDetectionAbilityConfigure& r) {
        expectFields({{"minSensitivity", show(r.getMinSensitivity()), "0"},
                      {"maxSensitivity", show(r.getMaxSensitivity()), "0"},
                      {"maxWidthCellNumber", show(r.getMaxWidthCellNumber()), "0"},
                      {"maxHeightCellNumber", show(r.getMaxHeightCellNumber()), "0"},
                      {"defaultSensitivity", show(r.getDefaultSensitivity()), "0"},
                      {"defaultWidthCellNumber", show(r.getDefaultWidthCellNumber()), "0"},
                      {"defaultHeightCellNumber", show(r.getDefaultHeightCellNumber()), "0"}});
    });
    onJunkMemory<VideoCaptureConfigure>([](const VideoCaptureConfigure& r) {
        expectFields({{"VideoCaptureConfigure.resolutionId", show(r.getResolutionId()), "0"},
                      {"VideoCaptureConfigure.Mode", show(r.getMode()), "0"},
                      {"VideoCaptureConfigure.CaptureId", show(r.getCaptureId()), "1"},
                      {"VideoCaptureConfigure.VIPId", show(r.getVIPId()), "0"},
                      {"VideoCaptureConfigure.VideoWidth", show(r.getVideoWidth()), "0"},
                      {"VideoCaptureConfigure.VideoHeight", show(r.getVideoHeight()), "0"},
                      {"VideoCaptureConfigure.UserVideoHeight", show(r.getUserVideoHeight()), "0"},
                      {"VideoCaptureConfigure.UserVideoWidth", show(r.getUserVideoWidth()), "0"},
                      {"VideoCaptureConfigure.Interlace", show(r.getInterlace()), "1"},
                      {"VideoCaptureConfigure.DeviceName", show(r.getDeviceName()), "''"},
                      {"VideoCaptureConfigure.BufferNumber", show(r.getBufferNumber()), "3"},
                      {"VideoCaptureConfigure.Reserve", show(r.getReserve()), "''"},
                      {"VideoCaptureConfigure.CaptureNum", show(r.getCaptureNum()), "0"}});
    });
    onJunkMemory<ROIConfigure>([](const ROIConfigure& r) {
        expectFields({{"ROIConfigure.StreamID", show(r.getStreamID()), "0"},
                      {"ROIConfigure.ROIInfoParamList", sizeOf(r.getROIInfoParamList().size()), "0"}});
    });
    onJunkMemory<ROIInfoParam>([](const ROIInfoParam& r) {
        expectFields({{"ROIInfoParam.Name", show(r.getName()), "''"},
                      {"ROIInfoParam.StreamID", show(r.getStreamID()), "0"},
                      {"ROIInfoParam.IndexID", show(r.getIndexID()), "-1"},
                      {"ROIInfoParam.ROIEnableFlag", show(r.getROIEnableFlag()), "false"},
                      {"ROIInfoParam.ROILevel", show(r.getROILevel()), "-1"},
                      {"ROIInfoParam.AreaParam.Width", show(r.getAreaParam().getWidth()), "0"}});
    });
    onJunkMemory<CameraDevice>([](const CameraDevice& r) {
        expectFields({{"CameraDevice.CameraId", show(r.getCameraId()), "0"},
                      {"CameraDevice.CameraName", show(r.getCameraName()), "''"},
                      {"CameraDevice.CameraModel", show(r.getCameraModel()), "''"},
                      {"CameraDevice.VideoSystem", show(r.getVideoSystem()), "0"}});
    });
}

TEST(CameraCapabilityRecordsTest, CameraDeviceTextsHoldTheirBound)
{
    CameraDevice oDevice;
    expectTextField({"CameraDevice.CameraName", 33, TextSetter::Refusing,
                     [&](const char* s) { return oDevice.setCameraName(s); },
                     [&] { return oDevice.getCameraName(); }});
    expectTextField({"CameraDevice.CameraModel", 65, TextSetter::Refusing,
                     [&](const char* s) { return oDevice.setCameraModel(s); },
                     [&] { return oDevice.getCameraModel(); }});
}

TEST(CameraCapabilityRecordsTest, RegionNameIsCutNotRefused)
{
    const struct
    {
        const char* name;
        std::string given;
        std::string stored;
    } aCases[] = {
        {"forty characters", std::string(40, 'r'), std::string(32, 'r')},
        {"thirty-three characters", std::string(33, 's'), std::string(32, 's')},
        {"thirty-two characters", std::string(32, 't'), std::string(32, 't')},
        {"empty", "", ""},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.name);
        ROIInfoParam oRegion;
        ASSERT_TRUE(oRegion.setName("a previous long region name"));
        EXPECT_TRUE(oRegion.setName(oCase.given.c_str()));
        EXPECT_EQ(oCase.stored, oRegion.getName());
        for (std::size_t i = oCase.stored.size(); i < 33; ++i)
        {
            EXPECT_EQ('\0', oRegion.getName()[i]) << "byte " << i;
        }
    }

    ROIInfoParam oRegion;
    ASSERT_TRUE(oRegion.setName("kept"));
    EXPECT_FALSE(oRegion.setName(nullptr));
    EXPECT_STREQ("kept", oRegion.getName());
}

TEST(CameraCapabilityRecordsTest, ListSettersReplaceTheWholeList)
{
    expectListReplaced(
        "CameraConfigureEx.VideoCapture", &CameraConfigureEx::setVideoCapture, &CameraConfigureEx::getVideoCapture,
        [](int n) {
            VideoCaptureConfigure o;
            o.setCaptureId(n);
            return o;
        },
        [](const VideoCaptureConfigure& o) { return o.getCaptureId(); });
    expectListReplaced(
        "CameraConfigureEx.StreamConfig", &CameraConfigureEx::setStreamConfig, &CameraConfigureEx::getStreamConfig,
        [](int n) {
            StreamConfigure o;
            o.setStreamId(n);
            return o;
        },
        [](const StreamConfigure& o) { return o.getStreamId(); });
    expectListReplaced(
        "CameraConfigureEx.ROIConfig", &CameraConfigureEx::setROIConfig, &CameraConfigureEx::getROIConfig,
        [](int n) {
            ROIConfigure o;
            o.setStreamID(n);
            return o;
        },
        [](const ROIConfigure& o) { return o.getStreamID(); });
    expectListReplaced(
        "CameraConfigureEx.SVCStreamConfigure", &CameraConfigureEx::setSVCStreamConfigure,
        &CameraConfigureEx::getSVCStreamConfigure,
        [](int n) {
            SVCStreamConfigure o;
            o.setSVCStreamId(n);
            return o;
        },
        [](const SVCStreamConfigure& o) { return o.getSVCStreamId(); });
    expectListReplaced(
        "ROIConfigure.ROIInfoParamList", &ROIConfigure::setROIInfoParamList, &ROIConfigure::getROIInfoParamList,
        [](int n) {
            ROIInfoParam o;
            o.setIndexID(n);
            return o;
        },
        [](const ROIInfoParam& o) { return o.getIndexID(); });
    expectListReplaced(
        "VideoDisplayConfigure.deviceNameList", &VideoDisplayConfigure::setDeviceNameList,
        &VideoDisplayConfigure::getDeviceNameList, [](int n) { return displayDevice(std::to_string(n)); },
        [](const VideoDisplayDevice& o) { return std::stoi(o.getDeviceName()); });
}

TEST(CameraCapabilityRecordsTest, SectionsAreCopiedIntoTheCameraRecord)
{
    CameraConfigureEx oCamera;

    VideoDisplayConfigure oDisplay;
    oDisplay.setShowip(true);
    oDisplay.setDisplayVideoSystem(2);
    oDisplay.setDeviceNameList({displayDevice("hdmi"), displayDevice("cvbs")});
    oCamera.setVideoDisplay(oDisplay);
    oDisplay.getDeviceNameList()[0].setDeviceName("changed");

    OriginalYUVConfigure oYuv;
    oYuv.setFrameRate(30);
    oYuv.setWidth(720);
    oCamera.setOriginalYUV(oYuv);
    oYuv.setFrameRate(1);

    BlindAbilityConfigure oBlind;
    oBlind.setMaxBlindAreaNum(4);
    oCamera.setBlindAbility(oBlind);

    VideoResolution oResolution;
    oResolution.setVideoWidth(1920);
    oResolution.setResolutionName("1080P");
    oCamera.setVideoResolution(oResolution);
    oResolution.setResolutionName("changed");

    ASSERT_EQ(2u, oCamera.getVideoDisplay().getDeviceNameList().size());
    EXPECT_EQ("hdmi", oCamera.getVideoDisplay().getDeviceNameList()[0].getDeviceName());
    EXPECT_EQ("about cvbs", oCamera.getVideoDisplay().getDeviceNameList()[1].getDescription());
    EXPECT_TRUE(oCamera.getVideoDisplay().getShowip());
    EXPECT_EQ(30, oCamera.getOriginalYUV().getFrameRate());
    EXPECT_EQ(720, oCamera.getOriginalYUV().getWidth());
    EXPECT_EQ(4, oCamera.getBlindAbility().getMaxBlindAreaNum());
    EXPECT_STREQ("1080P", oCamera.getVideoResolution().getResolutionName());
}

TEST(CameraCapabilityRecordsTest, RegionsOfAStreamAreCopiedNotShared)
{
    ROIConfigure oSource;
    oSource.setStreamID(1);
    ROIInfoParam oRegion;
    oRegion.setName("door");
    oRegion.getAreaParam().setWidth(64);
    oSource.getROIInfoParamList().push_back(oRegion);

    ROIConfigure oCopy(oSource);
    ROIConfigure oAssigned;
    oAssigned = oSource;
    oCopy.getROIInfoParamList()[0].setName("changed");
    oAssigned.getROIInfoParamList()[0].getAreaParam().setWidth(1);

    EXPECT_STREQ("door", oSource.getROIInfoParamList()[0].getName());
    EXPECT_EQ(64, oSource.getROIInfoParamList()[0].getAreaParam().getWidth());
    EXPECT_EQ(64, oCopy.getROIInfoParamList()[0].getAreaParam().getWidth());

    VideoCaptureConfigure oCapture;
    oCapture.setDeviceName("/dev/video0");
    oCapture.setSourceResolutionId(5);
    VideoCaptureConfigure oCaptureCopy(oCapture);
    oCapture.setDeviceName("changed");
    EXPECT_EQ("/dev/video0", oCaptureCopy.getDeviceName());
}

} // namespace
