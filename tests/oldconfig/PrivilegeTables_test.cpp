#include "oldconfig/DictionaryDBConfig.h"
#include "oldconfig/PrivilegeDAO.h"
#include "oldconfig/PrivilegeGroupDAO.h"
#include "oldconfig/PrivilegeListRead.h"
#include "oldconfig/PrivilegeUserDAO.h"
#include "technic/StringEncoder.h"
#include "tests/oldconfig/OldDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PrivilegeTablesTest : public OldDatabaseTest {
protected:
    static std::string encoded(const char* p_szPlain) { return StringEncoder().encode(p_szPlain); }
};

TEST_F(PrivilegeTablesTest, SampleUsersGroupsAndPrivileges)
{
    const std::string strPath = makeSampleDatabase();
    std::vector<PrivilegeUser> vecUsers;
    ASSERT_TRUE(readPrivilegeUserList(strPath, vecUsers));
    ASSERT_EQ(vecUsers.size(), 3u);
    EXPECT_STREQ(vecUsers[0].getUserName(), "admin");
    EXPECT_STREQ(vecUsers[0].getPassword(), "Adm1n#3120");
    EXPECT_STREQ(vecUsers[0].getDesc(), "built-in administrator");
    EXPECT_STREQ(vecUsers[2].getUserName(), "backup");
    EXPECT_TRUE(vecUsers[2].getLockFlag());
    EXPECT_EQ(vecUsers[2].getLockTime(), 300);
    EXPECT_FALSE(vecUsers[2].getMultiLoginFlag());
    EXPECT_STREQ(vecUsers[2].getDesc(), "");  // NULL
    EXPECT_FALSE(vecUsers[0].getLockFlag());
    EXPECT_EQ(vecUsers[0].getLockTime(), 0);

    std::vector<PrivilegeGroup> vecGroups;
    ASSERT_TRUE(readPrivilegeGroupList(strPath, vecGroups));
    ASSERT_EQ(vecGroups.size(), 3u);
    EXPECT_STREQ(vecGroups[1].getGroupName(), "Operators");

    std::vector<Privilege> vecPrivileges;
    ASSERT_TRUE(readPrivilegeList(strPath, vecPrivileges));
    ASSERT_EQ(vecPrivileges.size(), 3u);
    EXPECT_EQ(vecPrivileges[0].getPrivilegeStringList().size(), 5u);
    EXPECT_EQ(vecPrivileges[2].getPrivilegeStringList(), std::vector<std::string>{"LiveView"});

    DictionaryDBConfig oDictionary;
    ASSERT_EQ(oDictionary.open(strPath.c_str(), 1), 0);
    std::vector<VideoSystem> vecSystems;
    ASSERT_EQ(oDictionary.getVideoSystemList(vecSystems), 0);
    ASSERT_EQ(vecSystems.size(), 2u);
    EXPECT_STREQ(vecSystems[1].getVideoSystemName(), "NTSC");
    std::vector<DeviceType> vecTypes;
    ASSERT_EQ(oDictionary.getDeviceTypeList(vecTypes), 0);
    EXPECT_STREQ(vecTypes.at(0).getDeviceTypeName(), "IPC");
    std::vector<AlarmType> vecAlarmTypes;
    ASSERT_EQ(oDictionary.getAlarmTypeList(vecAlarmTypes), 0);
    EXPECT_EQ(vecAlarmTypes.size(), 6u);
    std::vector<BitrateType> vecBitrates;
    ASSERT_EQ(oDictionary.getBitrateTypeList(vecBitrates), 0);
    EXPECT_EQ(vecBitrates.at(1).getBitrateTypeId(), 2);
    EXPECT_STREQ(vecBitrates.at(1).getBitrateTypeName(), "VBR");
}

TEST_F(PrivilegeTablesTest, UserColumnsDecodedLimitedAndOptional)
{
    const std::string strPath =
        makeDatabase("create table privilege_user (id, user_name, password, group_id, lock_flag, \"desc\");"
                     "insert into privilege_user values (1, 'plain', '" +
                     encoded("pass-of-twenty-one-ch") + "', 2, '0', 'x');"
                     "insert into privilege_user values (2, '" +
                     encoded("operator") + "', 'pw', 3, 300, NULL);");
    std::vector<PrivilegeUser> vecUsers;
    ASSERT_TRUE(readPrivilegeUserList(strPath, vecUsers));
    ASSERT_EQ(vecUsers.size(), 2u);
    EXPECT_STREQ(vecUsers[0].getUserName(), "plain");
    EXPECT_STREQ(vecUsers[0].getPassword(), "");  // 21 characters once decoded
    EXPECT_EQ(vecUsers[0].getGroupId(), 2);
    EXPECT_TRUE(vecUsers[0].getMultiLoginFlag());  // no column: the default
    EXPECT_STREQ(vecUsers[1].getUserName(), "operator");
    EXPECT_STREQ(vecUsers[1].getPassword(), "pw");
    EXPECT_TRUE(vecUsers[1].getLockFlag());
    EXPECT_EQ(vecUsers[1].getLockTime(), 300);
}

// Names and passwords that the users' records do not hold whole, by row; a
// password longer than its field is held whole and not reported.
TEST_F(PrivilegeTablesTest, UserCredentialsNotHeldWholeAreReported)
{
    const std::string strPath =
        makeDatabase("create table privilege_user (id, user_name, password);"
                     "insert into privilege_user values (1, 'admin', '" + encoded("pass-of-twenty-one-ch") + "');"
                     "insert into privilege_user values (2, '" + encoded("guard").substr(0, 22) + "', 'pw');"
                     "insert into privilege_user values (3, '" + std::string(33, 'n') + "', 'pw');");
    std::vector<PrivilegeUser> vecUsers;
    RejectedValues vecRejected;
    ASSERT_TRUE(readPrivilegeUserList(strPath, vecUsers, vecRejected));
    ASSERT_EQ(vecUsers.size(), 3u);
    EXPECT_EQ(vecUsers[0].getWholePassword(), "pass-of-twenty-one-ch");
    ASSERT_EQ(vecRejected.size(), 2u);
    EXPECT_EQ(vecRejected[0].m_nIndex, 1u);
    EXPECT_STREQ(vecRejected[0].m_szField, "user name");
    EXPECT_EQ(vecRejected[0].m_eReason, RejectedValue::kUndecodable);
    EXPECT_EQ(vecRejected[1].m_nIndex, 2u);
    EXPECT_STREQ(vecRejected[1].m_szField, "user name");
    EXPECT_EQ(vecRejected[1].m_eReason, RejectedValue::kTooLong);
}

TEST_F(PrivilegeTablesTest, EmptyTablesAndMissingGroups)
{
    const std::string strPath = makeDatabase("create table privilege_user (id, user_name);"
                                             "create table privilege_group (group_id, group_name);"
                                             "create table privilege (group_id, module_id);"
                                             "insert into privilege values (1, 'x');");
    std::vector<PrivilegeUser> vecUsers(1);
    EXPECT_FALSE(readPrivilegeUserList(strPath, vecUsers));
    EXPECT_EQ(vecUsers.size(), 1u);
    PrivilegeUserDAO oUsers;
    ASSERT_EQ(oUsers.open(strPath.c_str(), 1), 0);
    EXPECT_EQ(oUsers.getPrivilegeUserList(vecUsers), -311);
    EXPECT_EQ(vecUsers.size(), 1u);

    std::vector<Privilege> vecPrivileges;
    EXPECT_FALSE(readPrivilegeList(strPath, vecPrivileges));
    EXPECT_TRUE(vecPrivileges.empty());
    std::vector<PrivilegeGroup> vecGroups;
    EXPECT_FALSE(readPrivilegeGroupList(m_oDir.path() + "/missing.db", vecGroups));
}

TEST_F(PrivilegeTablesTest, PrivilegesOnlyForGroupsWithRowsAppended)
{
    const std::string strPath = makeDatabase("create table privilege_group (group_id, group_name);"
                                             "insert into privilege_group values (1, 'a');"
                                             "insert into privilege_group values (2, 'b');"
                                             "insert into privilege_group values (3, 'c');"
                                             "create table privilege (group_id, module_id);"
                                             "insert into privilege values (1, 'LiveView');"
                                             "insert into privilege values (3, NULL);"
                                             "insert into privilege values (3, 'Playback');");
    std::vector<Privilege> vecPrivileges(1);
    ASSERT_TRUE(readPrivilegeList(strPath, vecPrivileges));
    ASSERT_EQ(vecPrivileges.size(), 3u);
    EXPECT_EQ(vecPrivileges[1].getGroupId(), 1);
    EXPECT_EQ(vecPrivileges[2].getGroupId(), 3);
    EXPECT_EQ(vecPrivileges[2].getPrivilegeStringList(), (std::vector<std::string>{"", "Playback"}));

    PrivilegeDAO oReader;
    ASSERT_EQ(oReader.open(strPath.c_str(), 1), 0);
    Privilege oPrivilege;
    oPrivilege.setGroupId(9);
    oPrivilege.getPrivilegeStringList().push_back("kept");
    EXPECT_EQ(oReader.getPrivilege(2, oPrivilege), -311);
    EXPECT_EQ(oPrivilege.getGroupId(), 9);
    EXPECT_EQ(oPrivilege.getPrivilegeStringList().size(), 1u);
    ASSERT_EQ(oReader.getPrivilege(1, oPrivilege), 0);
    EXPECT_EQ(oPrivilege.getPrivilegeStringList(), std::vector<std::string>{"LiveView"});
}

TEST_F(PrivilegeTablesTest, DictionaryNamesAtTheirLimit)
{
    const std::string strPath = makeDatabase("create table alarm_type (alarm_type_id, alarm_type_name);"
                                             "insert into alarm_type values (1, '" + std::string(64, 'a') +
                                             "');"
                                             "insert into alarm_type values (2, '" + std::string(65, 'b') +
                                             "');"
                                             "create table video_system (video_system_id, video_system_name);");
    DictionaryDBConfig oReader;
    ASSERT_EQ(oReader.open(strPath.c_str(), 1), 0);
    std::vector<AlarmType> vecTypes;
    ASSERT_EQ(oReader.getAlarmTypeList(vecTypes), 0);
    ASSERT_EQ(vecTypes.size(), 2u);
    EXPECT_EQ(std::string(vecTypes[0].getAlarmTypeName()), std::string(64, 'a'));
    EXPECT_EQ(vecTypes[1].getAlarmTypeId(), 2);
    EXPECT_STREQ(vecTypes[1].getAlarmTypeName(), "");
    std::vector<VideoSystem> vecSystems(2);
    EXPECT_EQ(oReader.getVideoSystemList(vecSystems), -311);
    EXPECT_EQ(vecSystems.size(), 2u);
    std::vector<DeviceType> vecDevices;
    EXPECT_EQ(oReader.getDeviceTypeList(vecDevices), -311);  // no such table: as no row
}

}  // namespace
