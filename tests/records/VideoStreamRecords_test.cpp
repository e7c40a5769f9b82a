// Video encoding, resolution and stream records.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "records/BitrateType.h"
#include "records/DeviceVideoEncodeQuality.h"
#include "records/StreamConfigure.h"
#include "records/SVCStreamConfigure.h"
#include "records/VideoEncodeQuality.h"
#include "records/VideoResolution.h"
#include "records/VideoSystem.h"
#include "tests/records/RecordChecks.h"

using recordchecks::expectFields;
using recordchecks::onJunkMemory;
using recordchecks::show;

// The sensor controllers bind these two getters by name and type.
static_assert(std::is_same<decltype(&VideoResolution::getVideoHeight), int (VideoResolution::*)() const>::value,
              "getVideoHeight keeps its signature");
static_assert(std::is_same<decltype(&VideoResolution::getVideoWidth), int (VideoResolution::*)() const>::value,
              "getVideoWidth keeps its signature");
static_assert(std::is_same<decltype(std::declval<const StreamConfigure&>().getStreamName()), std::string>::value,
              "getStreamName hands out a copy");

TEST(VideoStreamRecords, DefaultsOfEveryRecord)
{
    onJunkMemory<VideoResolution>([](const VideoResolution& r) {
        expectFields({{"VideoHeight", show(r.getVideoHeight()), "0"},
                      {"VideoWidth", show(r.getVideoWidth()), "0"},
                      {"ResolutionName", show(r.getResolutionName()), "''"}});
    });
    onJunkMemory<VideoSystem>([](const VideoSystem& r) {
        expectFields({{"VideoSystemId", show(r.getVideoSystemId()), "0"},
                      {"VideoSystemName", show(r.getVideoSystemName()), "''"}});
    });
    onJunkMemory<BitrateType>([](const BitrateType& r) {
        expectFields({{"BitrateTypeId", show(r.getBitrateTypeId()), "1"},
                      {"BitrateTypeName", show(r.getBitrateTypeName()), "''"}});
    });
    onJunkMemory<VideoEncodeQuality>([](const VideoEncodeQuality& r) {
        expectFields({{"VideoSystem", show(r.getVideoSystem()), "1"},
                      {"FrameRate", show(r.getFrameRate()), "25.000000"},
                      {"ImageFormatId", show(r.getImageFormatId()), "1"},
                      {"BitRateType", show(r.getBitRateType()), "2"},
                      {"BitRate", show(r.getBitRate()), "1024"},
                      {"Quant", show(r.getQuant()), "1"},
                      {"IFrameInterval", show(r.getIFrameInterval()), "2"},
                      {"EncoderType", show(r.getEncoderType()), "1"},
                      {"Quality", show(r.getQuality()), "5"},
                      {"CodingFlag", show(r.getCodingFlag()), "1"}});
    });
    onJunkMemory<DeviceVideoEncodeQuality>([](const DeviceVideoEncodeQuality& r) {
        expectFields({{"CameraID", show(r.getCameraID()), "0"},
                      {"VideoEncodeQualityList", show(static_cast<int>(r.getVideoEncodeQualityList().size())), "0"}});
    });
    onJunkMemory<StreamConfigure>([](const StreamConfigure& r) {
        expectFields({{"streamId", show(r.getStreamId()), "0"},
                      {"streamName", show(r.getStreamName()), "''"},
                      {"videoWidth", show(r.getVideoWidth()), "0"},
                      {"videoHeight", show(r.getVideoHeight()), "0"},
                      {"frameRate", show(r.getFrameRate()), "0.000000"},
                      {"bitRateType", show(r.getBitRateType()), "0"},
                      {"bitRate", show(r.getBitRate()), "0"},
                      {"quality", show(r.getQuality()), "0"},
                      {"IFrameInterval", show(r.getIFrameInterval()), "0"},
                      {"IFrameIntervalUnit", show(r.getIFrameIntervalUnit()), "1"},
                      {"videoEncoderType", show(r.getVideoEncoderType()), "0"},
                      {"audioEncoderType", show(r.getAudioEncoderType()), "0"},
                      {"resolutionId", show(r.getResolutionId()), "0"}});
    });
    onJunkMemory<SVCStreamConfigure>([](const SVCStreamConfigure& r) {
        expectFields({{"SVCStreamId", show(r.getSVCStreamId()), "3"},
                      {"SVCStreamName", show(r.getSVCStreamName()), "''"},
                      {"SourceStream", show(r.getSourceStream()), "1"},
                      {"Divisor", show(r.getDivisor()), "1"}});
    });
}

TEST(VideoStreamRecords, TextFieldsRefuseWhatDoesNotFit)
{
    VideoResolution oResolution;
    VideoSystem oSystem;
    BitrateType oBitrate;
    recordchecks::expectTextFields({
        {"VideoResolution.ResolutionName", 33, recordchecks::TextSetter::Refusing,
         [&](const char* p) { return oResolution.setResolutionName(p); },
         [&]() { return oResolution.getResolutionName(); }},
        {"VideoSystem.VideoSystemName", 17, recordchecks::TextSetter::Refusing,
         [&](const char* p) { return oSystem.setVideoSystemName(p); },
         [&]() { return oSystem.getVideoSystemName(); }},
        {"BitrateType.BitrateTypeName", 17, recordchecks::TextSetter::Refusing,
         [&](const char* p) { return oBitrate.setBitrateTypeName(p); },
         [&]() { return oBitrate.getBitrateTypeName(); }},
    });
}

namespace {

VideoEncodeQuality makeProfile(int p_nMark)
{
    VideoEncodeQuality oProfile;
    oProfile.setVideoSystem(p_nMark);
    oProfile.setFrameRate(12.5 + p_nMark);
    oProfile.setImageFormatId(p_nMark + 1);
    oProfile.setBitRateType(p_nMark + 2);
    oProfile.setBitRate(p_nMark * 1000);
    oProfile.setQuant(p_nMark + 3);
    oProfile.setIFrameInterval(p_nMark + 4);
    oProfile.setEncoderType(p_nMark + 5);
    oProfile.setQuality(p_nMark + 6);
    oProfile.setCodingFlag(p_nMark + 7);
    return oProfile;
}

std::string describe(const VideoEncodeQuality& p_oProfile)
{
    return show(p_oProfile.getVideoSystem()) + " " + show(p_oProfile.getFrameRate()) + " "
        + show(p_oProfile.getImageFormatId()) + " " + show(p_oProfile.getBitRateType()) + " "
        + show(p_oProfile.getBitRate()) + " " + show(p_oProfile.getQuant()) + " "
        + show(p_oProfile.getIFrameInterval()) + " " + show(p_oProfile.getEncoderType()) + " "
        + show(p_oProfile.getQuality()) + " " + show(p_oProfile.getCodingFlag());
}

std::string describe(const DeviceVideoEncodeQuality& p_oDevice)
{
    std::string strText = "camera " + show(p_oDevice.getCameraID());
    for (const VideoEncodeQuality& oProfile : p_oDevice.getVideoEncodeQualityList())
    {
        strText += " [" + describe(oProfile) + "]";
    }
    return strText;
}

} // namespace

TEST(VideoStreamRecords, DeviceProfilesAreCopiedNotShared)
{
    DeviceVideoEncodeQuality oSource;
    oSource.setCameraID(4);
    oSource.addVideoEncodeQuality(makeProfile(1));
    oSource.addVideoEncodeQuality(makeProfile(2));
    oSource.addVideoEncodeQuality(makeProfile(3));
    const std::string strSource = describe(oSource);

    DeviceVideoEncodeQuality oCopy(oSource);
    DeviceVideoEncodeQuality oAssigned;
    oAssigned.addVideoEncodeQuality(makeProfile(9));
    oAssigned = oSource;
    EXPECT_EQ(strSource, describe(oCopy));
    EXPECT_EQ(strSource, describe(oAssigned));

    // Changes to a copy's profiles reach neither the source nor another copy.
    oCopy.getVideoEncodeQualityList()[0].setBitRate(1);
    oCopy.getVideoEncodeQualityList().pop_back();
    oAssigned.addVideoEncodeQuality(makeProfile(5));
    EXPECT_EQ(strSource, describe(oSource));

    DeviceVideoEncodeQuality& oSelf = oSource;
    oSource = oSelf;
    EXPECT_EQ(strSource, describe(oSource));
}

TEST(VideoStreamRecords, AddedProfileIsACopyAtTheEnd)
{
    DeviceVideoEncodeQuality oDevice;
    VideoEncodeQuality oProfile = makeProfile(1);
    oDevice.addVideoEncodeQuality(oProfile);
    oDevice.addVideoEncodeQuality(makeProfile(2));
    oProfile.setBitRate(77);

    ASSERT_EQ(2u, oDevice.getVideoEncodeQualityList().size());
    EXPECT_EQ(describe(makeProfile(1)), describe(oDevice.getVideoEncodeQualityList()[0]));
    EXPECT_EQ(describe(makeProfile(2)), describe(oDevice.getVideoEncodeQualityList()[1]));

    recordchecks::expectListReplaced<DeviceVideoEncodeQuality, VideoEncodeQuality>(
        "VideoEncodeQualityList",
        [](DeviceVideoEncodeQuality& r, const std::vector<VideoEncodeQuality>& v) { r.setVideoEncodeQualityList(v); },
        [](DeviceVideoEncodeQuality& r) -> const std::vector<VideoEncodeQuality>& { return r.getVideoEncodeQualityList(); },
        [](int n) { return makeProfile(n); },
        [](const VideoEncodeQuality& e) { return e.getVideoSystem(); });
}

TEST(VideoStreamRecords, StreamRecordsKeepTheirValues)
{
    StreamConfigure oStream;
    oStream.setStreamName("main stream");
    oStream.setFrameRate(29.97);
    oStream.setIFrameIntervalUnit(0);
    std::string strName = oStream.getStreamName();
    strName += " changed";
    EXPECT_EQ("main stream", oStream.getStreamName());

    StreamConfigure oCopy(oStream);
    oStream.setStreamName("sub stream");
    EXPECT_EQ("main stream", oCopy.getStreamName());
    EXPECT_DOUBLE_EQ(29.97, oCopy.getFrameRate());
    EXPECT_EQ(0, oCopy.getIFrameIntervalUnit());

    // The ability record hands out references to its own fields.
    SVCStreamConfigure oDerived;
    const int& nSource = oDerived.getSourceStream();
    const std::string& strDerivedName = oDerived.getSVCStreamName();
    oDerived.setSourceStream(2);
    oDerived.setSVCStreamName("svc");
    EXPECT_EQ(2, nSource);
    EXPECT_EQ("svc", strDerivedName);
    oDerived.setSVCStreamName(oDerived.getSVCStreamName());
    EXPECT_EQ("svc", oDerived.getSVCStreamName());

    SVCStreamConfigure oDerivedCopy(oDerived);
    oDerived.setDivisor(4);
    EXPECT_EQ(1, oDerivedCopy.getDivisor());
    EXPECT_EQ(2, oDerivedCopy.getSourceStream());
    EXPECT_NE(&oDerivedCopy.getSourceStream(), &oDerived.getSourceStream());
}
