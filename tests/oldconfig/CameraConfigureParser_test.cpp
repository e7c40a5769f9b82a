#include "oldconfig/CameraConfigureParser.h"

#include "records/CameraConfigureEx.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const char kResolutionFile[] = "/mnt/mtd/hd1/program/config/resolution.xml";
const char kAbilityFile[] = "/mnt/mtd/hd1/program/config/AVAbility.xml";
const char kFallbackFile[] = "/hd1/program/config/AVAbility.xml";
const char kOldFile[] = "/old/cameraConfigure.xml";

const char kHead[] = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\" ?>\n";

// Video system 1 is PAL, 0 NTSC. Resolution 9 is not named by the source
// resolution section and so never enters the table.
const char kResolutions[] = R"(<Configure name="VideoResolutionConfig">
 <Configure name="VideoResolution" resolutionId="0">
  <ConfigItem videoSystem="1" sourceFrameRate="25" width="352" height="288" name="CIF" />
  <ConfigItem videoSystem="0" sourceFrameRate="30" width="352" height="240" name="CIF" />
 </Configure>
 <Configure name="VideoResolution" resolutionId="3">
  <ConfigItem videoSystem="1" sourceFrameRate="25" width="1920" height="1080" name="1080P" />
  <ConfigItem videoSystem="0" sourceFrameRate="30" width="1920" height="1080" name="1080P" />
 </Configure>
 <Configure name="VideoResolution" resolutionId="5">
  <ConfigItem videoSystem="1" sourceFrameRate="25" width="1280" height="720" name="720P" />
  <ConfigItem videoSystem="0" sourceFrameRate="30" width="1280" height="720" name="720P" />
 </Configure>
 <Configure name="VideoResolution" resolutionId="7">
  <ConfigItem videoSystem="1" sourceFrameRate="25" width="704" height="576" name="D1" />
  <ConfigItem videoSystem="0" sourceFrameRate="30" width="704" height="480" name="D1" />
 </Configure>
 <Configure name="VideoResolution" resolutionId="9">
  <ConfigItem videoSystem="1" sourceFrameRate="25" width="640" height="480" name="VGA" />
 </Configure>
</Configure>
)";

const char kSourceSection[] = R"( <Configure name="SourceResolutionAbility">
  <Configure name="normal">
   <ConfigItem resolutionId="3" sourceResolutionId="3" mode="0" />
   <ConfigItem resolutionId="5" sourceResolutionId="3" mode="2" />
   <ConfigItem resolutionId="7" sourceResolutionId="3" mode="1" />
   <ConfigItem resolutionId="0" sourceResolutionId="0" mode="0" />
  </Configure>
 </Configure>
)";

// An ability file: p_strRoot before the camera, one "Camera" section with
// p_strCameraAttributes and p_strBody, then the source resolution section.
std::string abilityFile(const std::string& p_strCameraAttributes, const std::string& p_strBody,
                        const std::string& p_strRoot = "")
{
    return std::string(kHead) + "<Configure name=\"AVAbility\">\n" + p_strRoot + " <Configure name=\"Camera\" "
        + p_strCameraAttributes + ">\n" + p_strBody + " </Configure>\n" + kSourceSection + "</Configure>\n";
}

std::string section(const std::string& p_strName, const std::string& p_strAttributes,
                    const std::string& p_strItems = "")
{
    return "  <Configure name=\"" + p_strName + "\" " + p_strAttributes + ">" + p_strItems + "</Configure>\n";
}

const char kEmptySVC[] = "  <Configure name=\"SVCStreamConfig\" />\n";

class CameraConfigureParserTest : public ::testing::Test {
protected:
    // The parser's handle member makes the implicit destructor potentially
    // throwing, which the test base's destructor is not.
    ~CameraConfigureParserTest() noexcept override {}

    void SetUp() override
    {
        m_dir.setAsFirmwareRoot();
        m_dir.writeFile(kResolutionFile, std::string(kHead) + kResolutions);
        m_dir.writeFile(kAbilityFile, abilityFile("cameraId=\"1\" videoSystem=\"1\"", kEmptySVC));
        writeFallback("<ConfigItem streamId=\"3\" streamName=\"svc\" sourceStreamId=\"1\" divisor=\"2\" />");
    }

    void writeFallback(const std::string& p_strSVCItems)
    {
        m_dir.writeFile(kFallbackFile,
                        abilityFile("cameraId=\"1\" videoSystem=\"1\"", section("SVCStreamConfig", "", p_strSVCItems)));
    }

    bool init()
    {
        return m_parser.init(kResolutionFile, kAbilityFile);
    }

    // Writes the old file and parses it into m_record.
    bool parseOld(const std::string& p_strText)
    {
        m_dir.writeFile(kOldFile, p_strText);
        return m_parser.parse(kOldFile, m_record);
    }

    TempDir m_dir;
    CameraConfigureParser m_parser;
    CameraConfigureEx m_record;
};

TEST_F(CameraConfigureParserTest, InitLoadsTheNamedResolutionsAndTheSourceMap)
{
    ASSERT_TRUE(init());

    VideoResolution resolution;
    ASSERT_TRUE(m_parser.getVideoResolution(0, 7, resolution));
    EXPECT_EQ(704, resolution.getVideoWidth());
    EXPECT_EQ(480, resolution.getVideoHeight());
    EXPECT_STREQ("D1", resolution.getResolutionName());
    EXPECT_DOUBLE_EQ(30.0, m_parser.getSourceFrameRate(0, 5));
    EXPECT_DOUBLE_EQ(25.0, m_parser.getSourceFrameRate(1, 3));

    // The map given is the one searched.
    int sourceId = -9;
    int mode = -9;
    EXPECT_FALSE(m_parser.findSourceResolution(9, sourceId, mode, SourceResolutionMap()));
    EXPECT_EQ(-9, sourceId);
    EXPECT_EQ(-9, mode);
    EXPECT_TRUE(m_parser.findSourceResolution(9, sourceId, mode, SourceResolutionMap{{9, {1, 4}}}));
    EXPECT_EQ(1, sourceId);
    EXPECT_EQ(4, mode);

    // Not named by the source section: not loaded.
    VideoResolution untouched;
    untouched.setVideoWidth(-1);
    EXPECT_FALSE(m_parser.getVideoResolution(1, 9, untouched));
    EXPECT_EQ(-1, untouched.getVideoWidth());
}

TEST_F(CameraConfigureParserTest, LookupsFindNothingWithoutTables)
{
    struct Case {
        const char* what;
        std::string resolutionFile;
        std::string abilityFile;
        bool initResult;
    };
    const Case cases[] = {
        {"never initialised", "", "", false},
        {"ability file missing", kResolutionFile, "/missing.xml", false},
        {"resolution file missing", "/missing.xml", kAbilityFile, true},
    };
    for (const Case& c : cases) {
        CameraConfigureParser parser;
        if (!c.abilityFile.empty()) {
            EXPECT_EQ(c.initResult, parser.init(c.resolutionFile, c.abilityFile)) << c.what;
        }
        VideoResolution resolution;
        resolution.setVideoWidth(-1);
        EXPECT_FALSE(parser.getVideoResolution(1, 3, resolution)) << c.what;
        EXPECT_EQ(-1, resolution.getVideoWidth()) << c.what;

        testing::internal::CaptureStdout();
        const double rate = parser.getSourceFrameRate(1, 99);
        EXPECT_EQ("CameraConfigureParser::getSourceFrameRate  can't find resolution VideoSystem[1],ResolutionId[99]\n",
                  testing::internal::GetCapturedStdout())
            << c.what;
        EXPECT_DOUBLE_EQ(-1.0, rate) << c.what;

        // A parse still runs: sizes 0 x 0.
        ASSERT_TRUE(parser.parse(kAbilityFile, m_record)) << c.what;
        m_dir.writeFile(kOldFile, abilityFile("videoSystem=\"1\"", section("OriginalYUV", "resolutionId=\"3\"")
                                                                       + kEmptySVC));
        ASSERT_TRUE(parser.parse(kOldFile, m_record)) << c.what;
        EXPECT_EQ(3, m_record.getOriginalYUV().getResolutionId()) << c.what;
        EXPECT_EQ(0, m_record.getOriginalYUV().getWidth()) << c.what;
    }

    // The map alone is loaded when only the resolution file is missing:
    // modes are found, sizes are not.
    CameraConfigureParser parser;
    ASSERT_TRUE(parser.init("/missing.xml", kAbilityFile));
    const std::string capture = section("VideoCapture", "", "<ConfigItem resolutionId=\"5\" />");
    m_dir.writeFile(kOldFile, abilityFile("videoSystem=\"1\"", capture + kEmptySVC));
    ASSERT_TRUE(parser.parse(kOldFile, m_record));
    ASSERT_EQ(1u, m_record.getVideoCapture().size());
    EXPECT_EQ(2, m_record.getVideoCapture()[0].getMode());
    EXPECT_EQ(0, m_record.getVideoCapture()[0].getVideoWidth());
}

TEST_F(CameraConfigureParserTest, ParseReadsEverySmallSectionOfTheFirstCamera)
{
    ASSERT_TRUE(init());
    const std::string body = section("Audio", "channelId=\"2\"") + section("SnapShotConfig", "snapShotStreamId=\"1\"")
        + section("VideoDisplay",
                  "supportFlag=\"TRUE\" captureId=\"1\" inputMode=\"2\" interPolation=\"3\" displayVideoSystem=\"4\""
                  " VideoOutSwitchFlag=\"yes\" showip=\"yes\"",
                  "<ConfigItem deviceName=\"CVBS\" description=\"analog\" /><ConfigItem />"
                  "<Device deviceName=\"HDMI\" />")
        + section("BlindAbility", "maxBlindAreaNum=\"4\" blindWidth=\"704\" blindHeight=\"576\" blindType=\"1\"")
        + section("MotionDetectionAbility",
                  "minSensitivity=\"1\" maxSensitivity=\"100\" maxWidthCellNumber=\"22\" maxHeightCellNumber=\"18\""
                  " defaultSensitivity=\"80\" defaultWidthCellNumber=\"20\" defaultHeightCellNumber=\"15\"")
        + section("OriginalYUV", "support=\"true\" resolutionId=\"5\" frameRate=\"12\" VideoType=\"2\"") + kEmptySVC;
    const std::string second = " <Configure name=\"Camera\" cameraId=\"2\" videoSystem=\"0\">"
                               "<Configure name=\"Audio\" channelId=\"9\" /></Configure>\n";
    // A second "Camera" section after the first has no effect.
    std::string text = abilityFile("cameraId=\"1\" videoSystem=\"1\"", body);
    text.insert(text.rfind(" <Configure name=\"SourceResolutionAbility\""), second);
    ASSERT_TRUE(parseOld(text));

    EXPECT_EQ(1, m_record.getCameraId());
    EXPECT_EQ(1, m_record.getVideoSystem());
    EXPECT_EQ(2, m_record.getAudioChannelId());
    EXPECT_EQ(1, m_record.getSnapShotConfig().getSnapShotStreamId());

    const VideoDisplayConfigure& display = m_record.getVideoDisplay();
    EXPECT_TRUE(display.getSupportFlag());
    EXPECT_EQ(1, display.getCaptureId());
    EXPECT_EQ(2, display.getInputMode());
    EXPECT_EQ(3, display.getInterPolation());
    EXPECT_EQ(4, display.getDisplayVideoSystem());
    EXPECT_TRUE(display.getVideoOutSwitchFlag()) << "unrecognised text gives its start value true";
    EXPECT_FALSE(display.getShowip()) << "unrecognised text gives its start value false";
    ASSERT_EQ(3u, display.getDeviceNameList().size());
    EXPECT_EQ("CVBS", display.getDeviceNameList()[0].getDeviceName());
    EXPECT_EQ("analog", display.getDeviceNameList()[0].getDescription());
    EXPECT_EQ("", display.getDeviceNameList()[1].getDeviceName());
    EXPECT_EQ("", display.getDeviceNameList()[1].getDescription());
    EXPECT_EQ("HDMI", display.getDeviceNameList()[2].getDeviceName());

    EXPECT_EQ(4, m_record.getBlindAbility().getMaxBlindAreaNum());
    EXPECT_EQ(704, m_record.getBlindAbility().getBlindWidth());
    EXPECT_EQ(576, m_record.getBlindAbility().getBlindHeight());
    EXPECT_EQ(1, m_record.getBlindAbility().getBlindType());

    const MotionDetectionAbilityConfigure& motion = m_record.getMotionDetectionAbility();
    EXPECT_EQ(1, motion.getMinSensitivity());
    EXPECT_EQ(100, motion.getMaxSensitivity());
    EXPECT_EQ(22, motion.getMaxWidthCellNumber());
    EXPECT_EQ(18, motion.getMaxHeightCellNumber());
    EXPECT_EQ(80, motion.getDefaultSensitivity());
    EXPECT_EQ(20, motion.getDefaultWidthCellNumber());
    EXPECT_EQ(15, motion.getDefaultHeightCellNumber());

    const OriginalYUVConfigure& yuv = m_record.getOriginalYUV();
    EXPECT_TRUE(yuv.getSupport());
    EXPECT_EQ(5, yuv.getResolutionId());
    EXPECT_EQ(1280, yuv.getWidth());
    EXPECT_EQ(720, yuv.getHeight());
    EXPECT_EQ(12, yuv.getFrameRate());
    EXPECT_EQ(2, yuv.getVideoType());
}

TEST_F(CameraConfigureParserTest, CaptureEntriesTakeModeAndSizesFromTheTables)
{
    ASSERT_TRUE(init());
    const std::string items = "<ConfigItem />"
                              "<ConfigItem resolutionId=\"5\" captureId=\"2\" deviceName=\"/dev/vi0\" interlace=\"6\""
                              " bufferNumber=\"4\" VIPId=\"1\" />"
                              "<ConfigItem resolutionId=\"9\" />"
                              "<ConfigItem resolutionId=\"7\" />";
    ASSERT_TRUE(parseOld(abilityFile("videoSystem=\"1\"", section("VideoCapture", "", items) + kEmptySVC)));
    const std::vector<VideoCaptureConfigure>& list = m_record.getVideoCapture();
    ASSERT_EQ(4u, list.size());

    struct Expected {
        int resolutionId, mode, width, height, userWidth, userHeight, captureId, interlace, bufferNumber, vipId;
        std::string deviceName;
    };
    const Expected expected[] = {
        // No attributes: 0 everywhere (not the record defaults 1, 1, 3);
        // resolution 0 is its own source.
        {0, 0, 352, 288, 352, 288, 0, 0, 0, 0, ""},
        {5, 2, 1920, 1080, 1280, 720, 2, 6, 4, 1, "/dev/vi0"},
        // Not in the map: mode 0 and the capture size of resolution 0; not
        // in the table: user size 0 x 0.
        {9, 0, 352, 288, 0, 0, 0, 0, 0, 0, ""},
        {7, 1, 1920, 1080, 704, 576, 0, 0, 0, 0, ""},
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Expected& e = expected[i];
        const VideoCaptureConfigure& c = list[i];
        EXPECT_EQ(e.resolutionId, c.getResolutionId()) << i;
        EXPECT_EQ(e.mode, c.getMode()) << i;
        EXPECT_EQ(e.width, c.getVideoWidth()) << i;
        EXPECT_EQ(e.height, c.getVideoHeight()) << i;
        EXPECT_EQ(e.userWidth, c.getUserVideoWidth()) << i;
        EXPECT_EQ(e.userHeight, c.getUserVideoHeight()) << i;
        EXPECT_EQ(e.captureId, c.getCaptureId()) << i;
        EXPECT_EQ(e.interlace, c.getInterlace()) << i;
        EXPECT_EQ(e.bufferNumber, c.getBufferNumber()) << i;
        EXPECT_EQ(e.vipId, c.getVIPId()) << i;
        EXPECT_EQ(e.deviceName, c.getDeviceName()) << i;
        EXPECT_EQ("", c.getReserve()) << i;
        EXPECT_EQ(0, c.getCaptureNum()) << i;
    }
}

TEST_F(CameraConfigureParserTest, StreamFrameRateNeverExceedsTheSourceFrameRate)
{
    ASSERT_TRUE(init());
    const std::string items =
        "<ConfigItem streamId=\"1\" resolutionId=\"3\" frameRate=\"30\" streamName=\"main\" videoEncoderType=\"1\""
        " audioEncoderType=\"2\" bitRateType=\"1\" bitRate=\"4096\" quality=\"5\" IFrameInterval=\"50\" />"
        "<ConfigItem streamId=\"2\" resolutionId=\"5\" frameRate=\"20\" IFrameIntervalUnit=\"0\" />"
        "<ConfigItem streamId=\"2\" resolutionId=\"7\" frameRate=\"25.0\" IFrameIntervalUnit=\"x\" />"
        "<ConfigItem streamId=\"4\" resolutionId=\"7\" IFrameIntervalUnit=\"2\" />"
        "<ConfigItem streamId=\"5\" resolutionId=\"9\" frameRate=\"15\" />";
    testing::internal::CaptureStdout();
    const bool parsed = parseOld(abilityFile("videoSystem=\"1\"", section("StreamConfig", "", items) + kEmptySVC));
    EXPECT_EQ("CameraConfigureParser::getSourceFrameRate  can't find resolution VideoSystem[1],ResolutionId[9]\n",
              testing::internal::GetCapturedStdout());
    ASSERT_TRUE(parsed);

    const std::vector<StreamConfigure>& list = m_record.getStreamConfig();
    ASSERT_EQ(5u, list.size());
    struct Expected {
        int streamId, resolutionId, width, height;
        double frameRate;
        int unit;
    };
    const Expected expected[] = {
        {1, 3, 1920, 1080, 25.0, 1}, // 30 capped at 25; no unit: 1
        {2, 5, 1280, 720, 20.0, 0},
        {2, 7, 704, 576, 25.0, 0},   // equal stays; unit without digits: 0
        {4, 7, 704, 576, 0.0, 2},    // no frame rate: 0.0
        {5, 9, 0, 0, -1.0, 1},       // not in the table
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(expected[i].streamId, list[i].getStreamId()) << i;
        EXPECT_EQ(expected[i].resolutionId, list[i].getResolutionId()) << i;
        EXPECT_EQ(expected[i].width, list[i].getVideoWidth()) << i;
        EXPECT_EQ(expected[i].height, list[i].getVideoHeight()) << i;
        EXPECT_DOUBLE_EQ(expected[i].frameRate, list[i].getFrameRate()) << i;
        EXPECT_EQ(expected[i].unit, list[i].getIFrameIntervalUnit()) << i;
    }
    EXPECT_EQ("main", list[0].getStreamName());
    EXPECT_EQ(1, list[0].getVideoEncoderType());
    EXPECT_EQ(2, list[0].getAudioEncoderType());
    EXPECT_EQ(1, list[0].getBitRateType());
    EXPECT_EQ(4096, list[0].getBitRate());
    EXPECT_EQ(5, list[0].getQuality());
    EXPECT_EQ(50, list[0].getIFrameInterval());
    EXPECT_EQ(0, list[1].getBitRate());
}

TEST_F(CameraConfigureParserTest, RegionsOfInterestArePerStreamSection)
{
    ASSERT_TRUE(init());
    const std::string name40(40, 'r');
    const std::string roi =
        "  <Configure name=\"ROIConfigure\">"
        "<Configure name=\"ROIStreamConfigure\" streamID=\"1\">"
        "<ConfigItem indexID=\"0\" enableFlag=\"TRUE\" level=\"3\" name=\"door\" topX=\"10\" topY=\"20\""
        " width=\"300\" height=\"200\" />"
        "<ConfigItem enableFlag=\"1\" name=\"" + name40 + "\" />"
        "<ConfigItem />"
        "</Configure>"
        "<Configure name=\"Other\" streamID=\"8\"><ConfigItem indexID=\"8\" /></Configure>"
        "<Configure name=\"ROIStreamConfigure\"><ConfigItem indexID=\"5\" /></Configure>"
        "<Configure name=\"ROIStreamConfigure\" streamID=\"1\" />"
        "</Configure>\n";
    ASSERT_TRUE(parseOld(abilityFile("videoSystem=\"1\"", roi + kEmptySVC)));

    const std::vector<ROIConfigure>& list = m_record.getROIConfig();
    ASSERT_EQ(3u, list.size());
    EXPECT_EQ(1, list[0].getStreamID());
    ASSERT_EQ(3u, list[0].getROIInfoParamList().size());
    const ROIInfoParam& door = list[0].getROIInfoParamList()[0];
    EXPECT_EQ(1, door.getStreamID());
    EXPECT_EQ(0, door.getIndexID());
    EXPECT_TRUE(door.getROIEnableFlag());
    EXPECT_EQ(3, door.getROILevel());
    EXPECT_STREQ("door", door.getName());
    EXPECT_EQ(10, door.getAreaParam().getTopX());
    EXPECT_EQ(20, door.getAreaParam().getTopY());
    EXPECT_EQ(300, door.getAreaParam().getWidth());
    EXPECT_EQ(200, door.getAreaParam().getHeight());

    const ROIInfoParam& longName = list[0].getROIInfoParamList()[1];
    EXPECT_FALSE(longName.getROIEnableFlag());
    EXPECT_EQ(name40.substr(0, 32), longName.getName());

    // Absent attributes give 0 and false, not the defaults -1.
    const ROIInfoParam& bare = list[0].getROIInfoParamList()[2];
    EXPECT_FALSE(bare.getROIEnableFlag());
    EXPECT_EQ(0, bare.getIndexID());
    EXPECT_EQ(0, bare.getROILevel());

    EXPECT_EQ(0, list[1].getStreamID());
    ASSERT_EQ(1u, list[1].getROIInfoParamList().size());
    EXPECT_EQ(0, list[1].getROIInfoParamList()[0].getStreamID());
    EXPECT_EQ(5, list[1].getROIInfoParamList()[0].getIndexID());
    EXPECT_EQ(1, list[2].getStreamID());
    EXPECT_TRUE(list[2].getROIInfoParamList().empty());

    // A section whose children are all named otherwise empties the list.
    ASSERT_TRUE(parseOld(abilityFile("videoSystem=\"1\"", section("ROIConfigure", "",
                                                                  "<Configure name=\"Other\" streamID=\"1\" />")
                                                              + kEmptySVC)));
    EXPECT_TRUE(m_record.getROIConfig().empty());
}

TEST_F(CameraConfigureParserTest, ScalableStreamsComeFromTheFileOrElseFromTheFallbackFile)
{
    ASSERT_TRUE(init());
    // Own section; an entry without attributes gives 0, not 3, 1, 1.
    ASSERT_TRUE(parseOld(abilityFile("videoSystem=\"1\"",
                                     section("SVCStreamConfig", "",
                                             "<ConfigItem streamId=\"4\" streamName=\"svc4\" sourceStreamId=\"2\""
                                             " divisor=\"4\" /><ConfigItem />"))));
    ASSERT_EQ(2u, m_record.getSVCStreamConfigure().size());
    EXPECT_EQ(4, m_record.getSVCStreamConfigure()[0].getSVCStreamId());
    EXPECT_EQ("svc4", m_record.getSVCStreamConfigure()[0].getSVCStreamName());
    EXPECT_EQ(2, m_record.getSVCStreamConfigure()[0].getSourceStream());
    EXPECT_EQ(4, m_record.getSVCStreamConfigure()[0].getDivisor());
    EXPECT_EQ(0, m_record.getSVCStreamConfigure()[1].getSVCStreamId());
    EXPECT_EQ(0, m_record.getSVCStreamConfigure()[1].getSourceStream());
    EXPECT_EQ(0, m_record.getSVCStreamConfigure()[1].getDivisor());

    // Missing: the fallback file's section.
    const std::string withoutSVC = abilityFile("videoSystem=\"1\"", section("Audio", "channelId=\"1\""));
    ASSERT_TRUE(parseOld(withoutSVC));
    ASSERT_EQ(1u, m_record.getSVCStreamConfigure().size());
    EXPECT_EQ("svc", m_record.getSVCStreamConfigure()[0].getSVCStreamName());
    EXPECT_EQ(2, m_record.getSVCStreamConfigure()[0].getDivisor());

    // Fallback with a "Camera" section but without the section: list kept.
    m_dir.writeFile(kFallbackFile, abilityFile("videoSystem=\"1\"", section("Audio", "channelId=\"3\"")));
    ASSERT_TRUE(parseOld(withoutSVC));
    EXPECT_EQ(1u, m_record.getSVCStreamConfigure().size());
    EXPECT_EQ(1, m_record.getAudioChannelId()) << "nothing else of the fallback file is read";

    // Fallback without "Camera", or missing: false after the other sections.
    m_dir.writeFile(kFallbackFile, std::string(kHead) + "<Configure name=\"AVAbility\" />");
    EXPECT_FALSE(parseOld(abilityFile("videoSystem=\"1\"", section("Audio", "channelId=\"5\""))));
    EXPECT_EQ(5, m_record.getAudioChannelId());
    ASSERT_EQ(0, std::remove(m_dir.under(kFallbackFile).c_str()));
    EXPECT_FALSE(parseOld(abilityFile("videoSystem=\"1\"", section("Audio", "channelId=\"6\""))));
    EXPECT_EQ(6, m_record.getAudioChannelId());
    EXPECT_EQ(1u, m_record.getSVCStreamConfigure().size());
}

TEST_F(CameraConfigureParserTest, SecondFileOverridesSectionBySection)
{
    ASSERT_TRUE(init());
    const std::string first =
        section("SnapShotConfig", "snapShotStreamId=\"2\"") + section("VideoDisplay", "supportFlag=\"true\"")
        + section("BlindAbility", "maxBlindAreaNum=\"4\"") + section("MotionDetectionAbility", "maxSensitivity=\"9\"")
        + section("VideoCapture", "", "<ConfigItem resolutionId=\"3\" />")
        + section("StreamConfig", "", "<ConfigItem resolutionId=\"3\" frameRate=\"25\" />")
        + section("OriginalYUV", "support=\"true\" resolutionId=\"3\" frameRate=\"12\"") + kEmptySVC;
    m_dir.writeFile(kAbilityFile, abilityFile("cameraId=\"1\" videoSystem=\"1\"", first));
    ASSERT_TRUE(m_parser.parse(kAbilityFile, m_record));
    ASSERT_EQ(1u, m_record.getStreamConfig().size());

    // Empty sections reset their members; a snapshot section without its id,
    // and sections the file lacks, leave them. An element without a name
    // ends the section lookup, so "OriginalYUV" after it counts as missing.
    const std::string second = section("SnapShotConfig", "") + section("BlindAbility", "")
        + section("MotionDetectionAbility", "") + section("VideoDisplay", "")
        + section("StreamConfig", "", "<ConfigItem resolutionId=\"3\" frameRate=\"50\" />") + kEmptySVC
        + "  <Configure />\n" + section("OriginalYUV", "");
    ASSERT_TRUE(parseOld(abilityFile("cameraId=\"2\"", second)));

    EXPECT_EQ(2, m_record.getCameraId());
    EXPECT_EQ(1, m_record.getVideoSystem()) << "no videoSystem: kept";
    EXPECT_EQ(2, m_record.getSnapShotConfig().getSnapShotStreamId());
    EXPECT_FALSE(m_record.getVideoDisplay().getSupportFlag());
    EXPECT_EQ(0, m_record.getBlindAbility().getMaxBlindAreaNum());
    EXPECT_EQ(0, m_record.getMotionDetectionAbility().getMaxSensitivity());
    ASSERT_EQ(1u, m_record.getVideoCapture().size());
    EXPECT_EQ(1920, m_record.getVideoCapture()[0].getUserVideoWidth());
    EXPECT_TRUE(m_record.getOriginalYUV().getSupport());
    EXPECT_EQ(12, m_record.getOriginalYUV().getFrameRate());
    // This file's lookups use video system 0 (NTSC, 30 frames).
    ASSERT_EQ(1u, m_record.getStreamConfig().size());
    EXPECT_DOUBLE_EQ(30.0, m_record.getStreamConfig()[0].getFrameRate());

    // An empty "OriginalYUV" resets to the record defaults.
    ASSERT_TRUE(parseOld(abilityFile("videoSystem=\"1\"", section("OriginalYUV", "") + kEmptySVC)));
    const OriginalYUVConfigure& yuv = m_record.getOriginalYUV();
    EXPECT_FALSE(yuv.getSupport());
    EXPECT_EQ(0, yuv.getResolutionId());
    EXPECT_EQ(25, yuv.getFrameRate());
    EXPECT_EQ(0, yuv.getWidth());
    EXPECT_TRUE(m_record.getStreamConfig().size() == 1u && m_record.getVideoCapture().size() == 1u);
}

TEST_F(CameraConfigureParserTest, VersionSectionSetsVersionAndResetFlag)
{
    struct Case {
        std::string version;
        int expectedVersion;
        bool expectedReset;
    };
    const Case cases[] = {
        {"<Configure name=\"version\" id=\"3\" resetFlag=\"TRUE\" />", 3, true},
        {"<Configure name=\"version\" resetFlag=\"1\" />", 3, false},
        {"<Configure name=\"version\" id=\"4\" resetFlag=\"true\" />", 4, true},
        {"<Configure name=\"version\" id=\"5\" />", 5, true},
        {"", 5, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(parseOld(abilityFile("", kEmptySVC, c.version))) << c.version;
        EXPECT_EQ(c.expectedVersion, m_record.getVersion()) << c.version;
        EXPECT_EQ(c.expectedReset, m_parser.getResetFlag()) << c.version;
    }
}

TEST_F(CameraConfigureParserTest, UnusableFilesFailTheParse)
{
    m_record.setCameraId(7);
    // No "Camera" section: the version is taken, then false.
    EXPECT_FALSE(parseOld(std::string(kHead)
                          + "<Configure name=\"AVAbility\"><Configure name=\"version\" id=\"6\" resetFlag=\"true\" />"
                            "<Configure name=\"Other\" /></Configure>"));
    EXPECT_EQ(6, m_record.getVersion());
    EXPECT_TRUE(m_parser.getResetFlag());

    const std::string unusable[] = {
        std::string(kHead) + "<Configure name=\"AVAbility\"><Configure name=\"Camera\" cameraId=\"2\">",
        std::string(kHead) + "<AVAbility name=\"x\"><Configure name=\"Camera\" cameraId=\"2\" /></AVAbility>",
        std::string(kHead) + "<Configure><Configure name=\"Camera\" cameraId=\"2\" /></Configure>",
    };
    for (const std::string& text : unusable) {
        EXPECT_FALSE(parseOld(text)) << text;
    }
    EXPECT_FALSE(m_parser.parse("/missing.xml", m_record));
    EXPECT_EQ(7, m_record.getCameraId());
}

// The sample device tree: both ability files and the resolution file read
// together without a lookup that misses.
TEST(CameraConfigureParserSampleTest, SampleFilesMigrateWithoutMissingResolutions)
{
    TempDir dir;
    dir.setAsFirmwareRoot();
    const std::string sample = std::string(FW_SOURCE_DIR) + "/examples/device";
    for (const char* file : {kResolutionFile, kAbilityFile, kFallbackFile}) {
        dir.writeFile(file, readWholeFile(sample + file));
    }

    CameraConfigureParser parser;
    ASSERT_TRUE(parser.init(kResolutionFile, kAbilityFile));
    CameraConfigureEx record;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(parser.parse(kAbilityFile, record));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());

    ASSERT_FALSE(record.getStreamConfig().empty());
    for (const StreamConfigure& stream : record.getStreamConfig()) {
        EXPECT_GT(stream.getFrameRate(), 0.0) << stream.getStreamName();
        EXPECT_GT(stream.getVideoWidth(), 0) << stream.getStreamName();
    }
    ASSERT_FALSE(record.getVideoCapture().empty());
    for (const VideoCaptureConfigure& capture : record.getVideoCapture()) {
        EXPECT_GT(capture.getVideoWidth(), 0);
        EXPECT_GT(capture.getUserVideoWidth(), 0);
    }
    EXPECT_FALSE(record.getSVCStreamConfigure().empty()) << "taken from the fallback file";
}

} // namespace
