/*
 * Checks the writers for device settings, such as protocols, serial ports, cameras, regions of
 * interest and PTZ units, against indented XML text. Objects are filled through setters or left at
 * their defaults, written to an element named "Top" unless a name is passed, and compared as a
 * whole or by start tag, child names or one property. Many expectations therefore pin the default
 * values of the parameter classes as well as the writers. The last test covers the refusal of a
 * node handle that holds no element.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domainxml/BitrateTypeXml.h"
#include "domainxml/CameraConfigureExXml.h"
#include "domainxml/CameraDeviceXml.h"
#include "domainxml/CashRegistersParamXml.h"
#include "domainxml/DeviceVideoEncodeQualityXml.h"
#include "domainxml/ExternInterfaceXml.h"
#include "domainxml/MotionDetectionAbilityConfigureXml.h"
#include "domainxml/OriginalYUVConfigureXml.h"
#include "domainxml/PTZKeyboardParamXml.h"
#include "domainxml/PTZParamExXml.h"
#include "domainxml/PTZParamXml.h"
#include "domainxml/PTZProtocolXml.h"
#include "domainxml/PTZTimerXml.h"
#include "domainxml/ProtocolConfigParamXml.h"
#include "domainxml/ProtocolSecurityParamXml.h"
#include "domainxml/ProtocolTypeInfoXml.h"
#include "domainxml/ROIConfigureXml.h"
#include "domainxml/ROIInfoParamXml.h"
#include "tests/domainxml/ElementText.h"

using namespace elementtext;

namespace {

// Text of a default ExternInterface as a direct child of the root, hence the single leading tab.
// The tests put it between a parent's start and end tags, so a change to the indentation or to a
// serial port default breaks both users.
const char* const kDefaultInterface =
    "\t<ExternInterface InterfaceType=\"1\">\n"
    "\t\t<RS485Device ComId=\"0\" ComName=\"\" BaudRate=\"9600\" DataBits=\"8\" StopBits=\"0\" Parity=\"0\" "
    "FlowControl=\"1\" />\n"
    "\t</ExternInterface>\n";

// Three protocol writers, with lists for the first two and a single object for the third. An unset
// ProtocolId is still written, as an empty attribute, and an empty list leaves a bare element.
TEST(DeviceElements, ProtocolTypesParametersAndSecurity)
{
    ProtocolTypeInfo info;
    info.setProtocolName("onvif");
    info.setProtocolType(2);
    info.setProtocolEnable(false);
    EXPECT_EQ("<Top>\n\t<ProtocolConfig ProtocolName=\"onvif\" ProtocolId=\"\" ProtocolType=\"2\" "
              "ProtocolEnable=\"false\" />\n</Top>\n",
              written<ProtocolTypeInfoXml>(std::vector<ProtocolTypeInfo>{info}));

    ProtocolParameter parameter;
    // Values set through the getter have to reach the parameter itself, as the expected text
    // shows. The item name is set but does not appear in the output.
    parameter.getProtocolConfigParam().setProtocolItemName("item");
    parameter.getProtocolConfigParam().setProtocolName("rtsp");
    parameter.getProtocolConfigParam().setProtocolVersion("1.0");
    parameter.getProtocolConfigParam().setEnableFlag(true);
    EXPECT_EQ("<Top>\n\t<ProtocolConfigParam ProtocolName=\"rtsp\" ProtocolVersion=\"1.0\" EnableFlag=\"true\" />\n"
              "</Top>\n",
              written<ProtocolConfigParamXml>(std::vector<ProtocolParameter>{parameter}));

    // A default security parameter is enabled, unlike the cash register and keyboard defaults in
    // the next test, which print false.
    EXPECT_EQ("<P EnableFlag=\"true\" SecurityVerificationType=\"0\" />\n",
              written<ProtocolSecurityParamXml>(ProtocolSecurityParam(), "P"));
    EXPECT_EQ("<Top />\n", written<ProtocolTypeInfoXml>(std::vector<ProtocolTypeInfo>()));
    EXPECT_EQ("<Top />\n", written<ProtocolConfigParamXml>(std::vector<ProtocolParameter>()));
}

// Cash register and keyboard parameters both end with the same ExternInterface child, so one
// constant serves for the two. The empty camera list is still written as an element and comes
// before the interface.
TEST(DeviceElements, SerialDevicesShareTheInterfaceChild)
{
    EXPECT_EQ(std::string("<CashRegistersParam EnableFlag=\"false\" OSDTopX=\"0\" OSDTopY=\"0\" OSDLanguage=\"1\">\n"
                          "\t<CameraList />\n") +
                  kDefaultInterface + "</CashRegistersParam>\n",
              written<CashRegistersParamXml>(CashRegistersParam(), "CashRegistersParam"));

    CashRegistersParam cash;
    // Model is set to a nonzero value to prove that it stays out of the XML; the search for
    // "Model" further down must find nothing.
    cash.setModel(7);
    cash.setCameraList({1, 3});
    NodePtr node = writtenNode<CashRegistersParamXml>(cash);
    // Printing the child by itself starts at indentation zero, so the tabs differ from those in
    // the full text above.
    EXPECT_EQ("<CameraList>\n\t<CameraId CameraId=\"1\" />\n\t<CameraId CameraId=\"3\" />\n</CameraList>\n",
              print(child(node, "CameraList")));
    EXPECT_EQ(std::string::npos, print(node).find("Model"));

    EXPECT_EQ(std::string("<K EnableFlag=\"false\">\n") + kDefaultInterface + "</K>\n",
              written<PTZKeyboardParamXml>(PTZKeyboardParam(), "K"));
}

// Covers two rules: long names pass through whole, and a writer removes the children an element
// already has before adding its own.
TEST(DeviceElements, CameraDictionariesReplaceWhatTheElementHeld)
{
    CameraDevice camera;
    camera.setCameraId(1);
    // Names of 32 and 64 characters must come back at full length, with no character lost at the
    // end.
    std::string name32(32, 'n');
    std::string model64(64, 'm');
    camera.setCameraName(name32.c_str());
    camera.setCameraModel(model64.c_str());
    camera.setVideoSystem(2);
    EXPECT_EQ("<Top>\n\t<CameraDevice CameraId=\"1\" CameraName=\"" + name32 + "\" CameraModel=\"" + model64 +
                  "\" VideoSystem=\"2\" />\n"
                  "\t<CameraDevice CameraId=\"0\" CameraName=\"\" CameraModel=\"\" VideoSystem=\"0\" />\n</Top>\n",
              written<CameraDeviceXml>(std::vector<CameraDevice>{camera, CameraDevice()}));

    NodePtr held = newNode("Top");
    NodePtr old = newNode("Old");
    held->addChildNode(old);
    CameraDeviceXml cameras;
    // An empty list is not a no-op: the call succeeds and the old child is gone afterwards.
    EXPECT_TRUE(cameras.createDomainXmlNode(std::vector<CameraDevice>(), held));
    EXPECT_EQ("<Top />\n", print(held));
    // The child is put back so that the second writer also has something to remove. Its list holds
    // one default entry, whose id is 1 rather than 0.
    held->addChildNode(old);
    BitrateTypeXml bitrates;
    EXPECT_TRUE(bitrates.createDomainXmlNode(std::vector<BitrateType>(1), held));
    EXPECT_EQ("<Top>\n\t<BitrateType BitrateTypeId=\"1\" BitrateTypeName=\"\" />\n</Top>\n", print(held));
}

// The writer takes a list or a single object. A list adds one DeviceVideoEncodeQuality child per
// entry, while a single object writes CameraID and the quality list straight onto the given node.
TEST(DeviceElements, EncodeQualityPerCamera)
{
    EXPECT_EQ("<Top>\n\t<DeviceVideoEncodeQuality CameraID=\"0\">\n\t\t<VideoEncodeQualityList />\n"
              "\t</DeviceVideoEncodeQuality>\n</Top>\n",
              written<DeviceVideoEncodeQualityXml>(std::vector<DeviceVideoEncodeQuality>(1)));

    std::vector<VideoEncodeQuality> qualities(2);
    // Only the first entry gets a frame rate, and the lookup below returns the first child of that
    // name. Fractional values are printed with six decimals, so 25.0 reads "25.000000".
    qualities[0].setFrameRate(25.0);
    qualities[1].setImageFormatId(4);
    DeviceVideoEncodeQuality quality;
    quality.setCameraID(3);
    quality.setVideoEncodeQualityList(qualities);
    NodePtr node = writtenNode<DeviceVideoEncodeQualityXml>(quality, "DeviceVideoEncodeQuality");
    EXPECT_EQ("<DeviceVideoEncodeQuality CameraID=\"3\">", startTag(node));
    NodePtr list = child(node, "VideoEncodeQualityList");
    EXPECT_EQ("VideoEncodeQuality VideoEncodeQuality", childNames(list));
    std::string frameRate;
    child(list, "VideoEncodeQuality")->getProperty("FrameRate", frameRate);
    EXPECT_EQ("25.000000", frameRate);
}

// A default configuration is enough to pin the nine sections and their order. Attribute names mix
// upper and lower case at the start, and XML names are case-sensitive, so the spelling must stay
// exactly as it is here.
TEST(DeviceElements, CameraConfigurationWithItsNineSections)
{
    CameraConfigureEx config;
    NodePtr node = writtenNode<CameraConfigureExXml>(config, "CameraConfigureEx");
    EXPECT_EQ("<CameraConfigureEx CameraId=\"0\" videoSystem=\"0\" audioChannelId=\"0\" Version=\"0\" "
              "DetectionEnvironment=\"0\">",
              startTag(node));
    EXPECT_EQ("SnapShotConfig OriginalYUV VideoDisplay BlindAbility MotionDetectionAbility VideoCapture StreamConfig "
              "ROIConfig SVCStreamConfigure",
              childNames(node));
    // These four sections hold lists. With no entries they must still be present as childless
    // elements, which the name list above confirms and this loop completes.
    for (const char* list : {"VideoCapture", "StreamConfig", "ROIConfig", "SVCStreamConfigure"}) {
        EXPECT_EQ("", childNames(child(node, list))) << list;
    }
    // The frame rate defaults to 25 although the width, height and resolution id are 0.
    EXPECT_EQ("<OriginalYUV support=\"false\" resolutionId=\"0\" Width=\"0\" Height=\"0\" frameRate=\"25\" "
              "VideoType=\"0\" />\n",
              print(child(node, "OriginalYUV")));
    EXPECT_EQ("<M minSensitivity=\"0\" maxSensitivity=\"0\" maxWidthCellNumber=\"0\" maxHeightCellNumber=\"0\" "
              "defaultSensitivity=\"0\" defaultWidthCellNumber=\"0\" defaultHeightCellNumber=\"0\" />\n",
              written<MotionDetectionAbilityConfigureXml>(MotionDetectionAbilityConfigure(), "M"));
}

// Default regions use -1 for IndexID and ROILevel, and the area is a nested AreaParam element, not
// extra attributes of the region.
TEST(DeviceElements, RegionsOfInterestPerStream)
{
    EXPECT_EQ("<ROIInfoParam Name=\"\" StreamID=\"0\" IndexID=\"-1\" ROIEnableFlag=\"false\" ROILevel=\"-1\">\n"
              "\t<AreaParam TopX=\"0\" TopY=\"0\" Width=\"0\" Height=\"0\" />\n"
              "</ROIInfoParam>\n",
              written<ROIInfoParamXml>(ROIInfoParam(), "ROIInfoParam"));

    std::vector<ROIInfoParam> regions(2);
    regions[0].setName("a");
    regions[1].setName("b");
    // The first two entries share the same two regions, and the third stays at its defaults. This
    // shows that regions neither pile up from one stream to the next nor carry over to a stream
    // without any.
    std::vector<ROIConfigure> configs(3);
    configs[0].setStreamID(1);
    configs[0].setROIInfoParamList(regions);
    configs[1].setStreamID(2);
    configs[1].setROIInfoParamList(regions);
    NodePtr node = writtenNode<ROIConfigureXml>(configs, "ROIConfig");
    EXPECT_EQ("ROIConfigure ROIConfigure ROIConfigure", childNames(node));
    EXPECT_EQ("ROIInfoParam ROIInfoParam", childNames(child(node, "ROIConfigure")));
    std::vector<NodePtr> entries;
    node->getChildNodeList(entries);
    // A self-closing start tag means that the third stream has no children: regions sit directly
    // under ROIConfigure, with no list element that would remain when there are none.
    EXPECT_EQ("<ROIConfigure StreamID=\"0\" />", startTag(entries[2]));
    std::string name;
    // Both regions have the same element name, so the lookup gives the first one; "a" proves that
    // list order is kept.
    child(entries[1], "ROIInfoParam")->getProperty("Name", name);
    EXPECT_EQ("a", name);
}

// PTZ units sit inside a PTZParamList element, whereas protocols and timer segments are added
// directly to their parent. That difference in nesting is what the expected texts fix.
TEST(DeviceElements, PtzUnitsProtocolsAndTimers)
{
    PTZParamEx ptz;
    ptz.setInternalPTZId(2);
    EXPECT_EQ("<PTZParam InternalPTZId=\"2\">\n\t<PTZParamList />\n</PTZParam>\n",
              written<PTZParamExXml>(ptz, "PTZParam"));
    PTZParam unit;
    unit.setPTZProtocol(3);
    // The same object is written again after the list is set, so the two texts differ just in the
    // list's content. Unset camera and device ids of a unit default to 1.
    ptz.setPTZParamList({unit});
    EXPECT_EQ("<PTZParam InternalPTZId=\"2\">\n\t<PTZParamList>\n"
              "\t\t<PTZParam PTZEnableFlag=\"false\" CameraId=\"1\" PTZDeviceId=\"1\" PTZProtocol=\"3\" ComId=\"0\" "
              "BaudRate=\"9600\" DataBits=\"8\" StopBits=\"0\" Parity=\"0\" />\n"
              "\t</PTZParamList>\n</PTZParam>\n",
              written<PTZParamExXml>(ptz, "PTZParam"));

    PTZProtocol protocol;
    protocol.setProtocolId(5);
    std::string name16(16, 'p');
    protocol.setProtocolName(name16.c_str());
    // The container and its entry share the name PTZProtocol, so the output nests the name twice;
    // the old child must be gone.
    NodePtr held = newNode("PTZProtocol");
    NodePtr old = newNode("Old");
    held->addChildNode(old);
    PTZProtocolXml protocols;
    EXPECT_TRUE(protocols.createDomainXmlNode(std::vector<PTZProtocol>{protocol}, held));
    EXPECT_EQ("<PTZProtocol>\n\t<PTZProtocol ProtocolId=\"5\" ProtocolName=\"" + name16 + "\" />\n</PTZProtocol>\n",
              print(held));
    EXPECT_EQ("<Top />\n", written<PTZProtocolXml>(std::vector<PTZProtocol>()));

    PTZTimerParam bare;
    bare.setEnableFlag(true);
    bare.setCameraId(1);
    bare.setTimerMode(2);
    // Copied after the common fields are set, so the two timers differ only in their segments.
    PTZTimerParam withSegments = bare;
    std::vector<PTZTimerTimeSegment> segments(2);
    // This is the largest 32-bit unsigned value; going through a signed conversion would print -1
    // instead.
    segments[0].setBeginTime(4294967295u);
    segments[1].setPTZOperation("preset 1");
    withSegments.setPTZTimerTimeSegmentList(segments);
    NodePtr timers = writtenNode<PTZTimerXml>(std::vector<PTZTimerParam>{bare, withSegments}, "PTZTimer");
    std::vector<NodePtr> entries;
    timers->getChildNodeList(entries);
    // Stops the test before entries are indexed, since reading past the end of the vector would be
    // undefined behaviour.
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ("<PTZTimerParam CameraId=\"1\" TimerMode=\"2\" EnableFlag=\"true\">", startTag(entries[0]));
    // The time element is written for a timer without segments too, and it precedes the segments
    // when there are some.
    EXPECT_EQ("TimeStruct", childNames(entries[0]));
    EXPECT_EQ("TimeStruct PTZTimerTimeSegment PTZTimerTimeSegment", childNames(entries[1]));
    // The operation "preset 1" belongs to the second segment, so the first one, found here, shows
    // an empty text.
    EXPECT_EQ("<PTZTimerTimeSegment BeginTime=\"4294967295\" EndTime=\"0\" PTZOperation=\"\" />",
              startTag(child(entries[1], "PTZTimerTimeSegment")));
}

// Default objects and empty lists suffice, because refusal depends on the node and not on the
// data. The same empty lists succeed on a real element in the tests above. The encode quality
// writer is listed twice, once for its list form and once for its single form; a new writer or
// overload needs its own line here.
TEST(DeviceElements, EveryWriterRefusesAnEmptyNode)
{
    EXPECT_TRUE(refusesEmptyNode<ProtocolTypeInfoXml>(std::vector<ProtocolTypeInfo>()));
    EXPECT_TRUE(refusesEmptyNode<ProtocolConfigParamXml>(std::vector<ProtocolParameter>()));
    EXPECT_TRUE(refusesEmptyNode<ProtocolSecurityParamXml>(ProtocolSecurityParam()));
    EXPECT_TRUE(refusesEmptyNode<ExternInterfaceXml>(ExternInterface()));
    EXPECT_TRUE(refusesEmptyNode<PTZKeyboardParamXml>(PTZKeyboardParam()));
    EXPECT_TRUE(refusesEmptyNode<CashRegistersParamXml>(CashRegistersParam()));
    EXPECT_TRUE(refusesEmptyNode<CameraDeviceXml>(std::vector<CameraDevice>()));
    EXPECT_TRUE(refusesEmptyNode<BitrateTypeXml>(std::vector<BitrateType>()));
    EXPECT_TRUE(refusesEmptyNode<DeviceVideoEncodeQualityXml>(std::vector<DeviceVideoEncodeQuality>()));
    EXPECT_TRUE(refusesEmptyNode<DeviceVideoEncodeQualityXml>(DeviceVideoEncodeQuality()));
    EXPECT_TRUE(refusesEmptyNode<CameraConfigureExXml>(CameraConfigureEx()));
    EXPECT_TRUE(refusesEmptyNode<OriginalYUVConfigureXml>(OriginalYUVConfigure()));
    EXPECT_TRUE(refusesEmptyNode<MotionDetectionAbilityConfigureXml>(MotionDetectionAbilityConfigure()));
    EXPECT_TRUE(refusesEmptyNode<ROIConfigureXml>(std::vector<ROIConfigure>()));
    EXPECT_TRUE(refusesEmptyNode<ROIInfoParamXml>(ROIInfoParam()));
    EXPECT_TRUE(refusesEmptyNode<PTZParamExXml>(PTZParamEx()));
    EXPECT_TRUE(refusesEmptyNode<PTZParamXml>(std::vector<PTZParam>()));
    EXPECT_TRUE(refusesEmptyNode<PTZProtocolXml>(std::vector<PTZProtocol>()));
    EXPECT_TRUE(refusesEmptyNode<PTZTimerXml>(std::vector<PTZTimerParam>()));
}

}  // namespace
