#include "records/AreaParam.h"
#include "records/BlindAreaParam.h"
#include "records/ColorParam.h"
#include "records/MosaicParam.h"

#include "tests/records/RecordChecks.h"

#include <gtest/gtest.h>

using namespace recordchecks;

namespace {

AreaParam area(int n)
{
    AreaParam oArea;
    oArea.setTopX(n);
    oArea.setTopY(n + 1);
    oArea.setWidth(n + 2);
    oArea.setHeight(n + 3);
    return oArea;
}

TEST(MaskRecordsTest, EveryFieldStartsFromItsDefault)
{
    onJunkMemory<BlindAreaParam>([](const BlindAreaParam& r) {
        expectFields({{"BlindAreaParam.CameraId", show(r.getCameraId()), "-1"},
                      {"BlindAreaParam.EnableFlag", show(r.getEnableFlag()), "false"},
                      {"BlindAreaParam.ColorParam.Red", show(r.getColorParam().getRed()), "0"},
                      {"BlindAreaParam.ColorParam.Alpha", show(r.getColorParam().getAlpha()), "100"},
                      {"BlindAreaParam.AreaParamList", std::to_string(r.getAreaParamList().size()), "0"},
                      {"BlindAreaParam.Type", show(r.getType()), "1"},
                      {"BlindAreaParam.MosaicParam.Width", show(r.getMosaicParam().getWidth()), "0"},
                      {"BlindAreaParam.MosaicParam.Height", show(r.getMosaicParam().getHeight()), "0"}});
    });
    onJunkMemory<AreaParam>([](const AreaParam& r) {
        expectFields({{"AreaParam.TopX", show(r.getTopX()), "0"},
                      {"AreaParam.TopY", show(r.getTopY()), "0"},
                      {"AreaParam.Width", show(r.getWidth()), "0"},
                      {"AreaParam.Height", show(r.getHeight()), "0"}});
    });
    onJunkMemory<ColorParam>([](const ColorParam& r) {
        expectFields({{"ColorParam.Red", show(r.getRed()), "0"},
                      {"ColorParam.Green", show(r.getGreen()), "0"},
                      {"ColorParam.Blue", show(r.getBlue()), "0"},
                      {"ColorParam.Alpha", show(r.getAlpha()), "100"}});
    });
    onJunkMemory<MosaicParam>([](const MosaicParam& r) {
        expectFields({{"MosaicParam.Width", show(r.getWidth()), "0"},
                      {"MosaicParam.Height", show(r.getHeight()), "0"}});
    });
}

TEST(MaskRecordsTest, AssignmentReplacesRectanglesAndCopiesTheColour)
{
    BlindAreaParam oSource;
    oSource.setCameraId(1);
    oSource.setAreaParamList({area(10), area(20), area(30)});
    ColorParam oColor;
    oColor.setRed(200);
    oColor.setAlpha(50);
    oSource.setColorParam(oColor);
    MosaicParam oMosaic;
    oMosaic.setWidth(16);
    oSource.setMosaicParam(oMosaic);

    BlindAreaParam oTarget;
    oTarget.setAreaParamList({area(1), area(2), area(3), area(4), area(5)});
    oTarget = oSource;

    ASSERT_EQ(3u, oTarget.getAreaParamList().size());
    for (std::size_t i = 0; i < 3; ++i)
    {
        const int n = static_cast<int>(10 * (i + 1));
        EXPECT_EQ(n, oTarget.getAreaParamList()[i].getTopX());
        EXPECT_EQ(n + 3, oTarget.getAreaParamList()[i].getHeight());
    }
    EXPECT_EQ(16, oTarget.getMosaicParam().getWidth());

    oTarget.getColorParam().setRed(1);
    oTarget.getAreaParamList()[0].setWidth(-7);
    EXPECT_EQ(200, oSource.getColorParam().getRed());
    EXPECT_EQ(50, oSource.getColorParam().getAlpha());
    EXPECT_EQ(12, oSource.getAreaParamList()[0].getWidth());

    BlindAreaParam& oAlias = oTarget;
    oTarget = oAlias;
    EXPECT_EQ(3u, oTarget.getAreaParamList().size());
}

TEST(MaskRecordsTest, AreaListSetterReplacesTheWholeList)
{
    expectListReplaced("BlindAreaParam.AreaParamList", &BlindAreaParam::setAreaParamList,
                       &BlindAreaParam::getAreaParamList, area, [](const AreaParam& o) { return o.getTopX(); });
}

} // namespace
