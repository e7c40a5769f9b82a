#include "records/DeviceOSDInfo.h"
#include "records/OSDInfo.h"
#include "records/OSDInfoEx.h"
#include "records/OSDPrintTime.h"
#include "records/VideoOSDFont.h"
#include "records/VideoOSDInfo.h"
#include "records/VideoOSDInfoEx.h"

#include "tests/records/RecordChecks.h"

#include <gtest/gtest.h>

#include <array>

using namespace recordchecks;

namespace {

std::array<int, 8> colorOf(const VideoOSDFont& p_oFont)
{
    std::array<int, 8> aColor{};
    p_oFont.getColor(aColor[0], aColor[1], aColor[2], aColor[3], aColor[4], aColor[5], aColor[6], aColor[7]);
    return aColor;
}

OSDInfoEx itemEx(int n)
{
    OSDInfoEx oItem;
    oItem.setOSDType(n);
    return oItem;
}

VideoOSDInfoEx cameraItems(int p_nCamera, int p_nItems)
{
    VideoOSDInfoEx oCamera;
    oCamera.setCameraId(p_nCamera);
    for (int i = 0; i < p_nItems; ++i)
    {
        oCamera.getOSDInfoExList().push_back(itemEx(i));
    }
    return oCamera;
}

TEST(OSDRecordsTest, EveryFieldStartsFromItsDefault)
{
    onJunkMemory<OSDInfo>([](const OSDInfo& r) {
        expectFields({{"OSDInfo.OSDType", show(r.getOSDType()), "0"},
                      {"OSDInfo.OSDEnableFlag", show(r.getOSDEnableFlag()), "false"},
                      {"OSDInfo.TopX", show(r.getTopX()), "0"},
                      {"OSDInfo.TopY", show(r.getTopY()), "0"},
                      {"OSDInfo.Info", show(r.getInfo()), "''"}});
    });
    onJunkMemory<OSDInfoEx>([](const OSDInfoEx& r) {
        expectFields({{"OSDInfoEx.OSDType", show(r.getOSDType()), "0"},
                      {"OSDInfoEx.OSDEnableFlag", show(r.getOSDEnableFlag()), "false"},
                      {"OSDInfoEx.X", show(r.getX()), "0.000000"},
                      {"OSDInfoEx.Y", show(r.getY()), "0.000000"},
                      {"OSDInfoEx.Info", show(r.getInfo()), "''"}});
    });
    onJunkMemory<VideoOSDInfo>([](const VideoOSDInfo& r) {
        expectFields({{"VideoOSDInfo.CameraId", show(r.getCameraId()), "0"},
                      {"VideoOSDInfo.ImageFormatId", show(r.getImageFormatId()), "0"},
                      {"VideoOSDInfo.OSDInfoList", std::to_string(r.getOSDInfoList().size()), "0"}});
    });
    onJunkMemory<VideoOSDInfoEx>([](const VideoOSDInfoEx& r) {
        expectFields({{"VideoOSDInfoEx.CameraId", show(r.getCameraId()), "0"},
                      {"VideoOSDInfoEx.OSDInfoExList", std::to_string(r.getOSDInfoExList().size()), "0"}});
    });
    onJunkMemory<OSDPrintTime>([](const OSDPrintTime& r) {
        expectFields({{"OSDPrintTime.OSDType", show(r.getOSDType()), "0"},
                      {"OSDPrintTime.Time", show(r.getTime()), "0"}});
    });
    onJunkMemory<DeviceOSDInfo>([](const DeviceOSDInfo& r) {
        expectFields({{"DeviceOSDInfo.PositionOSDType", show(r.getPositionOSDType()), "0"},
                      {"DeviceOSDInfo.OSDPrintTime.OSDType", show(r.getOSDPrintTime().getOSDType()), "0"},
                      {"DeviceOSDInfo.OSDPrintTime.Time", show(r.getOSDPrintTime().getTime()), "0"},
                      {"DeviceOSDInfo.OSDFontList", std::to_string(r.getOSDFontList().size()), "0"}});
    });
    onJunkMemory<VideoOSDFont>([](const VideoOSDFont& r) {
        expectFields({{"VideoOSDFont.CameraID", show(r.getCameraID()), "0"},
                      {"VideoOSDFont.StreamID", show(r.getStreamID()), "0"},
                      {"VideoOSDFont.FontID", show(r.getFontID()), "0"},
                      {"VideoOSDFont.InverseFlag", show(r.getInverseFlag()), "true"}});
        // White at opacity 100, then black at opacity 100.
        EXPECT_EQ((std::array<int, 8>{255, 255, 255, 100, 0, 0, 0, 100}), colorOf(r));
    });
}

TEST(OSDRecordsTest, OverlayTextsHoldTwoHundredFiftySixCharacters)
{
    OSDInfo oItem;
    OSDInfoEx oItemEx;
    expectTextField({"OSDInfo.Info", 257, TextSetter::Refusing,
                     [&](const char* s) { return oItem.setInfo(s); },
                     [&] { return oItem.getInfo(); }});
    expectTextField({"OSDInfoEx.Info", 257, TextSetter::Refusing,
                     [&](const char* s) { return oItemEx.setInfo(s); },
                     [&] { return oItemEx.getInfo(); }});
}

TEST(OSDRecordsTest, NewFormPositionIsAFloatReachedUnderBothNames)
{
    const struct
    {
        int topX;
        int topY;
        const char* x;
        const char* y;
    } aCases[] = {{100, 36, "100.000000", "36.000000"}, {0, 0, "0.000000", "0.000000"}, {-5, 1080, "-5.000000", "1080.000000"}};
    for (const auto& oCase : aCases)
    {
        OSDInfoEx oItem;
        oItem.setX(static_cast<float>(oCase.topX));
        oItem.setY(static_cast<float>(oCase.topY));
        EXPECT_EQ(oCase.x, show(oItem.getX()));
        EXPECT_EQ(oCase.y, show(oItem.getY()));
    }
}

TEST(OSDRecordsTest, FontColoursAreSetReadAndCopiedInOrder)
{
    VideoOSDFont oFont;
    oFont.setCameraID(2);
    oFont.setStreamID(1);
    oFont.setFontID(3);
    oFont.setInverseFlag(false);
    oFont.setColor(1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ((std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}), colorOf(oFont));

    VideoOSDFont oCopy(oFont);
    VideoOSDFont oAssigned;
    oAssigned = oFont;
    oFont.setColor(0, 0, 0, 0, 0, 0, 0, 0);
    for (const VideoOSDFont* p : {&oCopy, &oAssigned})
    {
        EXPECT_EQ((std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}), colorOf(*p));
        EXPECT_EQ(2, p->getCameraID());
        EXPECT_EQ(1, p->getStreamID());
        EXPECT_EQ(3, p->getFontID());
        EXPECT_FALSE(p->getInverseFlag());
    }
}

TEST(OSDRecordsTest, DeviceOverlayHandsOutCopies)
{
    DeviceOSDInfo oDevice;
    OSDPrintTime oTime;
    oTime.setOSDType(2);
    oTime.setTime(1);
    oDevice.setOSDPrintTime(oTime);
    oDevice.setPositionOSDType(3);

    OSDPrintTime oGot = oDevice.getOSDPrintTime();
    oGot.setTime(9);
    EXPECT_EQ(1, oDevice.getOSDPrintTime().getTime());
    oDevice.setOSDPrintTime(oGot);
    EXPECT_EQ(9, oDevice.getOSDPrintTime().getTime());

    oDevice.setOSDFontList({cameraItems(1, 2), cameraItems(2, 1), cameraItems(3, 0)});
    std::vector<VideoOSDInfoEx> vecGot = oDevice.getOSDFontList();
    vecGot[0].getOSDInfoExList().clear();
    vecGot.pop_back();
    ASSERT_EQ(3u, oDevice.getOSDFontList().size());
    EXPECT_EQ(2u, oDevice.getOSDFontList()[0].getOSDInfoExList().size());

    oDevice.setOSDFontList(vecGot);
    ASSERT_EQ(2u, oDevice.getOSDFontList().size());
    EXPECT_EQ(2, oDevice.getOSDFontList()[1].getCameraId());
    oDevice.setOSDFontList({});
    EXPECT_TRUE(oDevice.getOSDFontList().empty());
    EXPECT_EQ(3, oDevice.getPositionOSDType());
}

TEST(OSDRecordsTest, CameraGroupsCopyTheirItems)
{
    VideoOSDInfo oOld;
    oOld.setCameraId(1);
    oOld.setImageFormatId(2);
    OSDInfo oItem;
    oItem.setInfo("first");
    oOld.getOSDInfoList().push_back(oItem);
    VideoOSDInfo oOldCopy(oOld);
    oOldCopy.getOSDInfoList()[0].setInfo("changed");
    oOldCopy.getOSDInfoList().push_back(oItem);
    ASSERT_EQ(1u, oOld.getOSDInfoList().size());
    EXPECT_STREQ("first", oOld.getOSDInfoList()[0].getInfo());
    EXPECT_EQ(2, oOldCopy.getImageFormatId());

    const VideoOSDInfoEx oNew = cameraItems(4, 3);
    VideoOSDInfoEx oNewAssigned = cameraItems(9, 5);
    oNewAssigned = oNew;
    oNewAssigned.getOSDInfoExList()[2].setOSDType(-1);
    ASSERT_EQ(3u, oNewAssigned.getOSDInfoExList().size());
    EXPECT_EQ(4, oNewAssigned.getCameraId());
    EXPECT_EQ(2, oNew.getOSDInfoExList()[2].getOSDType());

    expectListReplaced(
        "VideoOSDInfo.OSDInfoList", &VideoOSDInfo::setOSDInfoList, &VideoOSDInfo::getOSDInfoList,
        [](int n) {
            OSDInfo o;
            o.setTopX(n);
            return o;
        },
        [](const OSDInfo& o) { return o.getTopX(); });
    expectListReplaced("VideoOSDInfoEx.OSDInfoExList", &VideoOSDInfoEx::setOSDInfoExList,
                       &VideoOSDInfoEx::getOSDInfoExList, itemEx, [](const OSDInfoEx& o) { return o.getOSDType(); });
}

} // namespace
