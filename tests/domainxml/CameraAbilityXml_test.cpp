/*
 * Pins the XML written for camera abilities, encoding settings and on-screen text. Data objects
 * are filled through setters, turned into single-line text by writeCompact under a caller-chosen
 * element name, and compared with complete strings, so attribute order, defaults and number
 * formats are all fixed here. Small builders supply repeated streams and text items. The closing
 * tests cover a very large frame rate and the refusal of an empty node handle.
 */
#include "domainxml/BlindAbilityConfigureXml.h"
#include "domainxml/OSDInfoExXml.h"
#include "domainxml/SVCStreamConfigureXml.h"
#include "domainxml/SnapShotConfigXml.h"
#include "domainxml/SpecialCustomXml.h"
#include "domainxml/StreamConfigureXml.h"
#include "domainxml/VideoCaptureConfigureXml.h"
#include "domainxml/VideoDisplayConfigureXml.h"
#include "domainxml/VideoEncodeQualityXml.h"
#include "domainxml/VideoOSDFontXml.h"
#include "domainxml/VideoOSDInfoExXml.h"
#include "domainxml/VideoResolutionXml.h"
#include "domainxml/VideoSystemXml.h"

#include "tests/domainxml/CompactXml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace compactxml;

namespace {

// Leaves the bit rate type, quality, I-frame, encoder and resolution fields at their defaults;
// streamText spells those defaults out, so the two functions must change together.
StreamConfigure stream(int id, double frameRate)
{
    StreamConfigure s;
    s.setStreamId(id);
    s.setStreamName("main");
    s.setVideoWidth(1920);
    s.setVideoHeight(1080);
    s.setFrameRate(frameRate);
    s.setBitRate(4096);
    return s;
}

// Takes the frame rate as finished text, so each test states the expected formatting itself
// instead of repeating the writer's conversion.
std::string streamText(int id, const std::string& frameRate)
{
    return "<StreamConfig streamId=\"" + std::to_string(id) +
           "\" streamName=\"main\" videoWidth=\"1920\" videoHeight=\"1080\" frameRate=\"" + frameRate +
           "\" bitRateType=\"0\" bitRate=\"4096\" quality=\"0\" IFrameInterval=\"0\" IFrameIntervalUnit=\"1\" "
           "videoEncoderType=\"0\" audioEncoderType=\"0\" resolutionId=\"0\" />";
}

// The enable flag is not set, which is why the expected items show OSDEnableFlag as false.
OSDInfoEx item(int type, float x, float y, const std::string& info)
{
    OSDInfoEx i;
    i.setOSDType(type);
    i.setX(x);
    i.setY(y);
    i.setInfo(info.c_str());
    return i;
}

}  // namespace

TEST(CameraAbilityXmlTest, AbilitySections)
{
    SnapShotConfig snapshot;
    snapshot.setSnapShotStreamId(2);
    VideoDisplayDevice hdmi;
    hdmi.setDeviceName("hdmi");
    hdmi.setDescription("HDMI out");
    VideoDisplayConfigure display;
    display.setSupportFlag(true);
    display.setCaptureId(1);
    display.setInputMode(-1);
    display.setDisplayVideoSystem(2);
    // Each device becomes its own deviceNameList element directly under the section, without a
    // wrapper. The default device still yields an element, with both attributes empty, so entries
    // are not dropped for lacking a name.
    display.setDeviceNameList({hdmi, VideoDisplayDevice()});
    BlindAbilityConfigure blind;
    blind.setMaxBlindAreaNum(4);
    blind.setBlindWidth(64);
    blind.setBlindHeight(32);
    blind.setBlindType(1);
    VideoCaptureConfigure capture;
    capture.setResolutionId(3);
    capture.setVideoWidth(1920);
    capture.setVideoHeight(1080);
    // Set to a height and width that differ from the captured size, so mixing up the VideoHeight
    // and UserVideoHeight pairs would show in the text.
    capture.setUserVideoHeight(720);
    capture.setUserVideoWidth(1280);
    capture.setDeviceName("/dev/video0");
    SVCStreamConfigure svc;
    svc.setSVCStreamName("sub");
    svc.setDivisor(2);
    VideoResolution resolution;
    resolution.setVideoHeight(576);
    // 32 characters, 26 letters and 6 digits, which must be written uncut. The width stays unset
    // and appears as 0.
    resolution.setResolutionName("abcdefghijklmnopqrstuvwxyz012345");

    // Used twice for the two-channel case: identical channels are both written, not merged.
    // CaptureId, Interlace and BufferNumber come from the defaults 1, 1 and 3.
    const std::string captureText =
        "<VideoCaptureConfigure resolutionId=\"3\" Mode=\"0\" CaptureId=\"1\" VIPId=\"0\" VideoWidth=\"1920\" "
        "VideoHeight=\"1080\" UserVideoHeight=\"720\" UserVideoWidth=\"1280\" Interlace=\"1\" "
        "DeviceName=\"/dev/video0\" BufferNumber=\"3\" Reserve=\"\" CaptureNum=\"0\" />";
    // The text is produced while the array is being built, so every writer has run before the
    // first comparison; the label tells which case differs.
    struct Case {
        const char* label;
        std::string written;
        std::string expected;
    };
    // Lists put their entries under the section element, even when both share a tag as with
    // StreamConfig, and an empty list leaves a self-closed section. Single settings write their
    // attributes on the section element itself.
    const Case cases[] = {
        {"snapshot stream", writeCompact<SnapShotConfigXml>(snapshot, "SnapShotConfig"),
         "<SnapShotConfig snapShotStreamId=\"2\" />"},
        {"display with two devices", writeCompact<VideoDisplayConfigureXml>(display, "VideoDisplay"),
         "<VideoDisplay supportFlag=\"true\" showip=\"false\" captureId=\"1\" inputMode=\"-1\" interPolation=\"0\" "
         "displayVideoSystem=\"2\" VideoOutSwitchFlag=\"false\">"
         "<deviceNameList deviceName=\"hdmi\" description=\"HDMI out\" />"
         "<deviceNameList deviceName=\"\" description=\"\" /></VideoDisplay>"},
        {"display without devices", writeCompact<VideoDisplayConfigureXml>(VideoDisplayConfigure(), "VideoDisplay"),
         "<VideoDisplay supportFlag=\"false\" showip=\"false\" captureId=\"0\" inputMode=\"0\" interPolation=\"0\" "
         "displayVideoSystem=\"0\" VideoOutSwitchFlag=\"false\" />"},
        {"privacy masks", writeCompact<BlindAbilityConfigureXml>(blind, "BlindAbility"),
         "<BlindAbility maxBlindAreaNum=\"4\" blindWidth=\"64\" blindHeight=\"32\" blindType=\"1\" />"},
        {"capture channels",
         writeCompact<VideoCaptureConfigureXml>(std::vector<VideoCaptureConfigure>{capture, capture}, "VideoCapture"),
         "<VideoCapture>" + captureText + captureText + "</VideoCapture>"},
        {"no capture channels",
         writeCompact<VideoCaptureConfigureXml>(std::vector<VideoCaptureConfigure>(), "VideoCapture"),
         "<VideoCapture />"},
        {"streams named like their section",
         writeCompact<StreamConfigureXml>(std::vector<StreamConfigure>{stream(1, 25), stream(2, -7.5)},
                                          "StreamConfig"),
         "<StreamConfig>" + streamText(1, "25.000000") + streamText(2, "-7.500000") + "</StreamConfig>"},
        {"no streams", writeCompact<StreamConfigureXml>(std::vector<StreamConfigure>(), "StreamConfig"),
         "<StreamConfig />"},
        {"sub-streams",
         writeCompact<SVCStreamConfigureXml>(std::vector<SVCStreamConfigure>{svc, SVCStreamConfigure()},
                                             "SVCStreamConfigure"),
         "<SVCStreamConfigure>"
         "<SVCStreamConfigure SVCStreamId=\"3\" SVCStreamName=\"sub\" SourceStream=\"1\" Divisor=\"2\" />"
         "<SVCStreamConfigure SVCStreamId=\"3\" SVCStreamName=\"\" SourceStream=\"1\" Divisor=\"1\" />"
         "</SVCStreamConfigure>"},
        {"no sub-streams", writeCompact<SVCStreamConfigureXml>(std::vector<SVCStreamConfigure>(), "S"), "<S />"},
        {"resolution", writeCompact<VideoResolutionXml>(resolution, "VideoResolution"),
         "<VideoResolution VideoHeight=\"576\" VideoWidth=\"0\" "
         "ResolutionName=\"abcdefghijklmnopqrstuvwxyz012345\" />"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.written, c.expected) << c.label;
    }
    // 29.97 has no exact binary form, yet rounding to six decimals gives 29.970000. A stream id of
    // 0 is written like any other.
    EXPECT_EQ(writeCompact<StreamConfigureXml>(std::vector<StreamConfigure>{stream(0, 29.97)}, "S"),
              "<S>" + streamText(0, "29.970000") + "</S>");
}

TEST(EncodingOsdXmlTest, EncodingSystemsAndSwitches)
{
    // Only two fields are changed, so the second expected string differs from the default one just
    // in FrameRate and BitRate. The negative bit rate is written as it is, without clamping.
    VideoEncodeQuality quality;
    quality.setFrameRate(12.5);
    quality.setBitRate(-1);
    VideoSystem pal;
    pal.setVideoSystemId(1);
    pal.setVideoSystemName("PAL");
    VideoSystem longName;
    longName.setVideoSystemId(2);
    // Sixteen characters, expected back in full.
    longName.setVideoSystemName("0123456789abcdef");
    SpecialCustom custom;
    // The first and last switches are turned on and the four between stay false, so a reversed
    // order would go unnoticed but a shifted one would not.
    custom.setDispalyInfoShowFlag(true);
    custom.setBitRateShowFlag(true);

    EXPECT_EQ(writeCompact<VideoEncodeQualityXml>(VideoEncodeQuality(), "VideoEncodeQuality"),
              "<VideoEncodeQuality VideoSystem=\"1\" FrameRate=\"25.000000\" ImageFormatId=\"1\" BitRateType=\"2\" "
              "BitRate=\"1024\" Quant=\"1\" IFrameInterval=\"2\" EncoderType=\"1\" Quality=\"5\" CodingFlag=\"1\" />");
    EXPECT_EQ(writeCompact<VideoEncodeQualityXml>(quality, "Q"),
              "<Q VideoSystem=\"1\" FrameRate=\"12.500000\" ImageFormatId=\"1\" BitRateType=\"2\" BitRate=\"-1\" "
              "Quant=\"1\" IFrameInterval=\"2\" EncoderType=\"1\" Quality=\"5\" CodingFlag=\"1\" />");
    EXPECT_EQ(writeCompact<VideoSystemXml>(std::vector<VideoSystem>{pal, longName}, "VideoSystemList"),
              "<VideoSystemList><VideoSystem VideoSystemId=\"1\" VideoSystemName=\"PAL\" />"
              "<VideoSystem VideoSystemId=\"2\" VideoSystemName=\"0123456789abcdef\" /></VideoSystemList>");
    EXPECT_EQ(writeCompact<VideoSystemXml>(std::vector<VideoSystem>(), "VideoSystemList"), "<VideoSystemList />");
    EXPECT_EQ(writeCompact<SpecialCustomXml>(custom, "SpecialCustom"),
              "<SpecialCustom DispalyInfoShowFlag=\"true\" StreamNameShowFlag=\"false\" EncodeTypeShowFlag=\"false\" "
              "ResolutionNameShowFlag=\"false\" FrameRateShowFlag=\"false\" BitRateShowFlag=\"true\" />");
}

TEST(EncodingOsdXmlTest, FontsAndOverlayItems)
{
    VideoOSDFont font;
    font.setCameraID(1);
    font.setStreamID(2);
    font.setFontID(3);
    // The default is true, as the second font in the expected text shows, so false proves that the
    // setter's value reaches the XML.
    font.setInverseFlag(false);
    // The first four numbers go to Red, Green, Blue and Alpha, the last four to Red1 through
    // Alpha1. Distinct values expose any swap, and -8 shows that negative numbers pass through.
    font.setColor(1, 2, 3, 4, 5, 6, 7, -8);
    EXPECT_EQ(writeCompact<VideoOSDFontXml>(std::vector<VideoOSDFont>{font, VideoOSDFont()}, "VideoOSDFont"),
              "<VideoOSDFont>"
              "<OSDFont CameraID=\"1\" StreamID=\"2\" InverseFlag=\"false\" FontID=\"3\" Red=\"1\" Green=\"2\" "
              "Blue=\"3\" Alpha=\"4\" Red1=\"5\" Green1=\"6\" Blue1=\"7\" Alpha1=\"-8\" />"
              "<OSDFont CameraID=\"0\" StreamID=\"0\" InverseFlag=\"true\" FontID=\"0\" Red=\"255\" Green=\"255\" "
              "Blue=\"255\" Alpha=\"100\" Red1=\"0\" Green1=\"0\" Blue1=\"0\" Alpha1=\"100\" />"
              "</VideoOSDFont>");
    EXPECT_EQ(writeCompact<VideoOSDFontXml>(std::vector<VideoOSDFont>(), "F"), "<F />");

    const std::string longInfo(256, 'i');
    // The float nearest to 0.1 is slightly larger, but six decimals print it as 0.100000. The 256
    // characters of text must not be cut.
    EXPECT_EQ(writeCompact<OSDInfoExXml>(item(1, 0.1f, -352.0f, longInfo), "OSDInfo"),
              "<OSDInfo OSDType=\"1\" OSDEnableFlag=\"false\" X=\"0.100000\" Y=\"-352.000000\" Info=\"" + longInfo +
                  "\" />");

    // Items sit directly inside their camera's element, in list order. The second camera has no
    // items and must still appear, as a self-closed element carrying only its id.
    VideoOSDInfoEx camera1;
    camera1.setCameraId(1);
    camera1.setOSDInfoExList({item(1, 352, 0, "a"), item(2, 0, 100, "")});
    VideoOSDInfoEx camera2;
    camera2.setCameraId(2);
    EXPECT_EQ(writeCompact<VideoOSDInfoExXml>(std::vector<VideoOSDInfoEx>{camera1, camera2}, "OSDFontList"),
              "<OSDFontList><VideoOSDInfoEx CameraId=\"1\">"
              "<OSDInfo OSDType=\"1\" OSDEnableFlag=\"false\" X=\"352.000000\" Y=\"0.000000\" Info=\"a\" />"
              "<OSDInfo OSDType=\"2\" OSDEnableFlag=\"false\" X=\"0.000000\" Y=\"100.000000\" Info=\"\" />"
              "</VideoOSDInfoEx><VideoOSDInfoEx CameraId=\"2\" /></OSDFontList>");
    EXPECT_EQ(writeCompact<VideoOSDInfoExXml>(std::vector<VideoOSDInfoEx>(), "OSDFontList"), "<OSDFontList />");
}

// 1e300 needs 301 digits in plain decimal notation, so a writer with a short fixed buffer or
// exponent notation would fail here.
TEST(CameraAbilityXmlTest, HugeFrameRateIsWrittenWhole)
{
    const std::string written = writeCompact<StreamConfigureXml>(std::vector<StreamConfigure>{stream(1, 1e300)}, "S");
    // Ends with the first digit, so subtracting 1 from the marker's length below gives the
    // position where the number starts. The search for a quote followed by a space then finds the
    // closing quote, and the distance is 301 + 1 + 6 = 308.
    const std::string marker = "frameRate=\"1";
    const std::size_t at = written.find(marker);
    // Stops the test if the attribute is absent, since the arithmetic below would be meaningless
    // with npos.
    ASSERT_NE(at, std::string::npos);
    // 301 digits before the point, six after it.
    EXPECT_EQ(written.find("\" ", at) - (at + marker.size() - 1), 301u + 7u);
}

// The writers are called directly, because the handle itself is under test. Empty lists are
// refused as well, although they would add no entries; capture and video system writers are tried
// with both a single object and a list.
TEST(CameraAbilityXmlTest, EmptyHandleIsRefused)
{
    NodePtr empty;
    EXPECT_FALSE(SnapShotConfigXml().createDomainXmlNode(SnapShotConfig(), empty));
    EXPECT_FALSE(VideoDisplayConfigureXml().createDomainXmlNode(VideoDisplayConfigure(), empty));
    EXPECT_FALSE(BlindAbilityConfigureXml().createDomainXmlNode(BlindAbilityConfigure(), empty));
    EXPECT_FALSE(VideoCaptureConfigureXml().createDomainXmlNode(VideoCaptureConfigure(), empty));
    EXPECT_FALSE(VideoCaptureConfigureXml().createDomainXmlNode(std::vector<VideoCaptureConfigure>(), empty));
    EXPECT_FALSE(StreamConfigureXml().createDomainXmlNode(std::vector<StreamConfigure>(), empty));
    EXPECT_FALSE(SVCStreamConfigureXml().createDomainXmlNode(std::vector<SVCStreamConfigure>(), empty));
    EXPECT_FALSE(VideoResolutionXml().createDomainXmlNode(VideoResolution(), empty));
    EXPECT_FALSE(VideoEncodeQualityXml().createDomainXmlNode(VideoEncodeQuality(), empty));
    EXPECT_FALSE(VideoSystemXml().createDomainXmlNode(VideoSystem(), empty));
    EXPECT_FALSE(VideoSystemXml().createDomainXmlNode(std::vector<VideoSystem>(), empty));
    EXPECT_FALSE(VideoOSDFontXml().createDomainXmlNode(std::vector<VideoOSDFont>(), empty));
    EXPECT_FALSE(VideoOSDInfoExXml().createDomainXmlNode(std::vector<VideoOSDInfoEx>(), empty));
    EXPECT_FALSE(OSDInfoExXml().createDomainXmlNode(OSDInfoEx(), empty));
    EXPECT_FALSE(SpecialCustomXml().createDomainXmlNode(SpecialCustom(), empty));
    // The same handle went through all the calls, so this shows that none of them put a node into
    // it.
    EXPECT_TRUE(empty.isNull());
}
