/*
 * Feeds video-loss events, detection rectangles and grid areas to their XML writers and compares
 * the element text character by character. Most checks go through writeCompact, which creates the
 * element, runs the writer and prints on one line, so attribute order and child order are part of
 * what is asserted. A refused write yields "FAILED", which matches no expected text. Tests that
 * need a prefilled element, or a handle without one, call createDomainXmlNode directly.
 */
#include "domainxml/AreaParamXml.h"
#include "domainxml/DetectionAreaXml.h"
#include "domainxml/DetectionAreaXmlV2.h"
#include "domainxml/VideoLoseDetectionEventXml.h"

#include "tests/domainxml/CompactXml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace compactxml;

namespace {

// The command goes in as pointer plus length, so a zero byte inside cmd does not shorten what the
// setter is told. Each number differs from the others, which makes swapped attributes show up in
// the expected text.
AlarmPTZAction ptz(const std::string& cmd)
{
    AlarmPTZAction a;
    a.setEventTypeId(1);
    a.setDeviceId("d");
    a.setCameraId(2);
    a.setComId(3);
    a.setPtzId(4);
    a.setPtzOperationCmd(cmd.data(), static_cast<int>(cmd.size()));
    a.setReserve(-5);
    return a;
}

// Byte i holds (i * 7 + 1) mod 256, so the data starts 1, 8, 15, 22, and the Base64 texts below
// depend on this formula. As 7 is odd, 256 or more bytes run through each possible byte value.
// With bytes at 0, setData is not called at all.
DetectionAreaV2 cells(int bytes)
{
    DetectionAreaV2 area;
    area.setWidthCellNumber(22);
    area.setHighCellNumber(18);
    std::vector<unsigned char> data(static_cast<std::size_t>(bytes));
    for (int i = 0; i < bytes; ++i) {
        data[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i * 7 + 1);
    }
    if (bytes > 0) {
        area.setData(data.data(), bytes);
    }
    return area;
}

}  // namespace

// One filled event and one default event show that each list entry gets an outer element and an
// inner one of the same name, with the attributes on the inner. Both action lists appear even when
// they hold nothing. The action's event type id comes out as AlarmOutTypeId.
TEST(VideoLoseDetectionXmlTest, EventsAreNestedTwiceWithTheirActionLists)
{
    AlarmOutAction out;
    out.setDeviceId("dev");
    out.setAlarmOutId(1);
    out.setAlarmOutFlag(-1);
    out.setEventTypeId(3);
    VideoLoseDetectionEvent event;
    event.setDeviceId("dev");
    event.setCameraId(1);
    event.setEnableFlag(true);
    event.setAlarmOutActionList({out});
    event.setAlarmPTZActionList({ptz("ABCD")});

    EXPECT_EQ(writeCompact<VideoLoseDetectionEventXml>(
                  std::vector<VideoLoseDetectionEvent>{event, VideoLoseDetectionEvent()}, "VideoLoseDetectionEvent"),
              "<VideoLoseDetectionEvent>"
              "<VideoLoseDetectionEvent><VideoLoseDetectionEvent DeviceId=\"dev\" CameraId=\"1\" EnableFlag=\"true\">"
              "<AlarmOutActionList>"
              "<AlarmOutAction DeviceId=\"dev\" AlarmOutId=\"1\" AlarmOutFlag=\"-1\" AlarmOutTypeId=\"3\" />"
              "</AlarmOutActionList><AlarmPTZActionList>"
              "<AlarmPTZAction EventTypeId=\"1\" DeviceId=\"d\" CameraId=\"2\" ComId=\"3\" PtzId=\"4\" "
              "PtzOperationCmd=\"ABCD\" PtzOperationCmdLen=\"4\" Reserve=\"-5\" />"
              "</AlarmPTZActionList></VideoLoseDetectionEvent></VideoLoseDetectionEvent>"
              "<VideoLoseDetectionEvent><VideoLoseDetectionEvent DeviceId=\"\" CameraId=\"0\" EnableFlag=\"false\">"
              "<AlarmOutActionList /><AlarmPTZActionList /></VideoLoseDetectionEvent></VideoLoseDetectionEvent>"
              "</VideoLoseDetectionEvent>");
    EXPECT_EQ(writeCompact<VideoLoseDetectionEventXml>(std::vector<VideoLoseDetectionEvent>(), "V"), "<V />");
    NodePtr empty;
    EXPECT_FALSE(VideoLoseDetectionEventXml().createDomainXmlNode(std::vector<VideoLoseDetectionEvent>(), empty));
}

// PtzOperationCmd and PtzOperationCmdLen are independent in the output: for the four bytes A, 0,
// B, C the text is "A" while the length still says 4.
TEST(VideoLoseDetectionXmlTest, PtzCommandBytes)
{
    // Up to the first zero byte; the stored length stays.
    EXPECT_NE(writeCompact<VideoLoseDetectionEventXml>(ptz(std::string("A\0BC", 4)), "L")
                  .find("PtzOperationCmd=\"A\" PtzOperationCmdLen=\"4\""),
              std::string::npos);
    EXPECT_NE(writeCompact<VideoLoseDetectionEventXml>(ptz("0123456789"), "L")
                  .find("PtzOperationCmd=\"0123456789\" PtzOperationCmdLen=\"10\""),
              std::string::npos);

    // Quote, markup, high and control bytes are printed so that they read back unchanged.
    const std::string cmd = "\"<&\xff\x01\x1f>";
    // Writes, prints, parses and reads back, because the escaped form is of no interest here, just
    // that the value survives. The command has no zero byte, which would cut it short.
    NodePtr list = newNode("AlarmPTZActionList");
    ASSERT_TRUE(VideoLoseDetectionEventXml().createDomainXmlNode(ptz(cmd), list));
    NodePtr reread = parsed(compact(list));
    ASSERT_FALSE(reread.isNull());
    std::vector<NodePtr> entries;
    ASSERT_TRUE(reread->getChildNodeList(entries));
    std::string text;
    ASSERT_TRUE(entries[0]->getProperty("PtzOperationCmd", text));
    EXPECT_EQ(text, cmd);
}

TEST(DetectionAreaXmlTest, RectanglesAndGrid)
{
    DetectionArea area;
    area.setTopX(-1);
    area.setTopY(2);
    area.setWidth(30);
    area.setHigh(40);
    EXPECT_EQ(writeCompact<DetectionAreaXml>(std::vector<DetectionArea>{area, DetectionArea()}, "DetectionAreaList"),
              "<DetectionAreaList><DetectionArea TopX=\"-1\" TopY=\"2\" Width=\"30\" High=\"40\" />"
              "<DetectionArea TopX=\"0\" TopY=\"0\" Width=\"0\" High=\"0\" /></DetectionAreaList>");
    EXPECT_EQ(writeCompact<DetectionAreaXml>(std::vector<DetectionArea>(), "DetectionAreaList"),
              "<DetectionAreaList />");

    AreaParam rect;
    rect.setTopX(5);
    rect.setTopY(-6);
    rect.setWidth(7);
    rect.setHeight(8);
    EXPECT_EQ(writeCompact<AreaParamXml>(rect, "AreaParam"),
              "<AreaParam TopX=\"5\" TopY=\"-6\" Width=\"7\" Height=\"8\" />");
}

TEST(DetectionAreaXmlTest, GridDataAsBase64)
{
    struct Case {
        int bytes;
        const char* data;
        const char* length;
    };
    // One to four bytes cover both padding forms, the unpadded case and the start of a second
    // group. DataLength counts Base64 characters, not raw bytes: 4 bytes give two groups of 4, so
    // "8".
    const Case cases[] = {
        {1, "AQ==", "4"},
        {2, "AQg=", "4"},
        {3, "AQgP", "4"},
        {4, "AQgPFg==", "8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(writeCompact<DetectionAreaXmlV2>(cells(c.bytes), "DetectionAreaV2"),
                  std::string("<DetectionAreaV2 WidthCellNumber=\"22\" HighCellNumber=\"18\" Data=\"") + c.data +
                      "\" DataLength=\"" + c.length + "\" />")
            << c.bytes << " bytes";
    }
    const std::string big = writeCompact<DetectionAreaXmlV2>(cells(300), "D");
    EXPECT_NE(big.find("\" DataLength=\"400\" />"), std::string::npos);
    // The value starts 6 characters after the match, the length of the searched text with its
    // opening quote. 300 bytes make 100 groups of 4, so the closing quote must sit 400 further on,
    // which rules out line breaks in the Base64 text.
    EXPECT_EQ(big.find("Data=\"") + 6 + 400, big.find("\" DataLength"));

    // No data: only the cell numbers.
    EXPECT_EQ(writeCompact<DetectionAreaXmlV2>(cells(0), "D"), "<D WidthCellNumber=\"22\" HighCellNumber=\"18\" />");
    // Setting a length of 0 after real data must drop the earlier bytes, giving the same output as
    // an area that never had data.
    DetectionAreaV2 emptied = cells(3);
    emptied.setData("", 0);
    EXPECT_EQ(writeCompact<DetectionAreaXmlV2>(emptied, "D"), "<D WidthCellNumber=\"22\" HighCellNumber=\"18\" />");
}

TEST(DetectionAreaXmlTest, GridWriterRemovesChildrenFirst)
{
    // Keep survives and DataLength changes from 9 to 4 in its old position, while attributes the
    // element lacked are added behind it. Only the children are cleared.
    NodePtr node = parsed("<D Keep=\"1\" DataLength=\"9\"><Old /><Older /></D>");
    ASSERT_TRUE(DetectionAreaXmlV2().createDomainXmlNode(cells(2), node));
    EXPECT_EQ(compact(node),
              "<D Keep=\"1\" DataLength=\"4\" WidthCellNumber=\"22\" HighCellNumber=\"18\" Data=\"AQg=\" />");
}

// The handle must still be null at the end: a writer may not create an element for the caller. An
// empty list is refused too, although it succeeds on a real element.
TEST(DetectionAreaXmlTest, EmptyHandleIsRefused)
{
    NodePtr empty;
    EXPECT_FALSE(DetectionAreaXml().createDomainXmlNode(std::vector<DetectionArea>(), empty));
    EXPECT_FALSE(DetectionAreaXmlV2().createDomainXmlNode(cells(3), empty));
    EXPECT_FALSE(AreaParamXml().createDomainXmlNode(AreaParam(), empty));
    EXPECT_TRUE(empty.isNull());
}
