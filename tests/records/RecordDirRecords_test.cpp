#include "records/DV_RecordDirInfo.h"
#include "records/RecordDirInfo.h"

#include "tests/records/RecordChecks.h"

#include <gtest/gtest.h>

#include <string>

using namespace recordchecks;

namespace {

TEST(RecordDirRecordsTest, EveryFieldStartsFromItsDefault)
{
    onJunkMemory<RecordDirInfo>([](const RecordDirInfo& r) {
        expectFields({{"RecordDirInfo.DiskType", show(r.getDiskType()), "0"},
                      {"RecordDirInfo.DiskName", show(r.getDiskName()), "''"},
                      {"RecordDirInfo.GroupId", show(r.getGroupId()), "1"},
                      {"RecordDirInfo.UsableSpace", show(r.getUsableSpace()), "0"},
                      {"RecordDirInfo.FreeSpace", show(r.getFreeSpace()), "0"},
                      {"RecordDirInfo.Attribute", show(r.getAttribute()), "1"},
                      {"RecordDirInfo.EnableFlag", show(r.getEnableFlag()), "false"},
                      {"RecordDirInfo.AlarmThreshold", show(r.getAlarmThreshold()), "0"},
                      {"RecordDirInfo.Status", show(r.getStatus()), "11"},
                      {"RecordDirInfo.FileSystem", show(r.getFileSystem()), "0"}});
    });
    onJunkMemory<DV_RecordDirInfo>([](const DV_RecordDirInfo& r) {
        expectFields({{"DV_RecordDirInfo.DiskType", show(r.getDiskType()), "0"},
                      {"DV_RecordDirInfo.DiskName", show(r.getDiskName()), "''"},
                      {"DV_RecordDirInfo.GroupId", show(r.getGroupId()), "1"},
                      {"DV_RecordDirInfo.UsableSpace", show(r.getUsableSpace()), "0"},
                      {"DV_RecordDirInfo.FreeSpace", show(r.getFreeSpace()), "0"},
                      {"DV_RecordDirInfo.Attribute", show(r.getAttribute()), "1"},
                      {"DV_RecordDirInfo.EnableFlag", show(r.getEnableFlag()), "false"},
                      {"DV_RecordDirInfo.AlarmThreshold", show(r.getAlarmThreshold()), "0"},
                      {"DV_RecordDirInfo.Status", show(r.getStatus()), "1"},
                      {"DV_RecordDirInfo.FileSystem", show(r.getFileSystem()), "0"}});
    });
}

TEST(RecordDirRecordsTest, OldDiskNameHoldsFiveHundredTwelveCharacters)
{
    RecordDirInfo oDir;
    expectTextField({"RecordDirInfo.DiskName", 513, TextSetter::Refusing,
                     [&](const char* s) { return oDir.setDiskName(s); },
                     [&] { return oDir.getDiskName(); }});
}

TEST(RecordDirRecordsTest, NewDiskNameTakesAnyLengthAndSurvivesItself)
{
    const std::string aNames[] = {"", "sda1", std::string(513, 'n'), std::string(5000, 'm')};
    for (const std::string& strName : aNames)
    {
        DV_RecordDirInfo oDir;
        oDir.setDiskName(strName);
        EXPECT_EQ(strName, oDir.getDiskName());
        oDir.setDiskName(oDir.getDiskName());
        EXPECT_EQ(strName, oDir.getDiskName());
    }
}

TEST(RecordDirRecordsTest, CopiesAreEqualAndIndependent)
{
    RecordDirInfo oOld;
    oOld.setDiskName("old disk");
    oOld.setStatus(3);
    oOld.setEnableFlag(true);
    RecordDirInfo oOldCopy(oOld);
    oOldCopy.setDiskName("changed");
    EXPECT_STREQ("old disk", oOld.getDiskName());
    EXPECT_EQ(3, oOldCopy.getStatus());
    EXPECT_TRUE(oOldCopy.getEnableFlag());

    DV_RecordDirInfo oNew;
    oNew.setDiskName(std::string(600, 'x'));
    oNew.setFreeSpace(-1);
    DV_RecordDirInfo oNewAssigned;
    oNewAssigned = oNew;
    oNewAssigned.setDiskName("changed");
    EXPECT_EQ(std::string(600, 'x'), oNew.getDiskName());
    EXPECT_EQ(-1, oNewAssigned.getFreeSpace());
}

} // namespace
