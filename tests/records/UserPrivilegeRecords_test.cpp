// User and privilege records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/DV_PrivilegeUser.h"
#include "records/Privilege.h"
#include "records/PrivilegeGroup.h"
#include "records/PrivilegeUser.h"
#include "tests/records/RecordChecks.h"

using recordchecks::expectFields;
using recordchecks::onJunkMemory;
using recordchecks::show;
using recordchecks::TextSetter;

namespace {

std::string describe(const Privilege& r)
{
    std::string strText = show(r.getGroupId());
    for (const std::string& strEntry : r.getPrivilegeStringList())
    {
        strText += " " + show(strEntry);
    }
    return strText;
}

std::string describe(const DV_PrivilegeUser& r)
{
    return show(r.getUserId()) + " " + show(r.getUserName()) + " " + show(r.getPassword()) + " " + show(r.getGroupId())
        + " " + show(r.getLockFlag()) + " " + show(r.getLockTime()) + " " + show(r.getMultiLoginFlag()) + " "
        + show(r.getDesc());
}

} // namespace

TEST(UserPrivilegeRecords, DefaultsOfEveryRecord)
{
    onJunkMemory<PrivilegeGroup>([](const PrivilegeGroup& r) {
        expectFields({{"GroupId", show(r.getGroupId()), "0"},
                      {"GroupName", show(r.getGroupName()), "''"},
                      {"Desc", show(r.getDesc()), "''"}});
    });
    onJunkMemory<Privilege>([](const Privilege& r) { EXPECT_EQ("0", describe(r)); });
    onJunkMemory<PrivilegeUser>([](const PrivilegeUser& r) {
        expectFields({{"UserId", show(r.getUserId()), "0"},
                      {"UserName", show(r.getUserName()), "''"},
                      {"Password", show(r.getPassword()), "''"},
                      {"GroupId", show(r.getGroupId()), "0"},
                      {"LockFlag", show(r.getLockFlag()), "false"},
                      {"LockTime", show(r.getLockTime()), "0"},
                      {"MultiLoginFlag", show(r.getMultiLoginFlag()), "true"},
                      {"Desc", show(r.getDesc()), "''"}});
    });
    onJunkMemory<DV_PrivilegeUser>([](const DV_PrivilegeUser& r) {
        EXPECT_EQ("0 '' '' 0 false 0 true ''", describe(r));
    });
}

TEST(UserPrivilegeRecords, TextFieldsRefuseWhatDoesNotFit)
{
    PrivilegeGroup oGroup;
    PrivilegeUser oUser;
    recordchecks::expectTextFields({
        {"PrivilegeGroup.GroupName", 33, TextSetter::Refusing,
         [&](const char* p) { return oGroup.setGroupName(p); }, [&]() { return oGroup.getGroupName(); }},
        {"PrivilegeGroup.Desc", 257, TextSetter::Refusing,
         [&](const char* p) { return oGroup.setDesc(p); }, [&]() { return oGroup.getDesc(); }},
        {"PrivilegeUser.UserName", 33, TextSetter::Refusing,
         [&](const char* p) { return oUser.setUserName(p); }, [&]() { return oUser.getUserName(); }},
        {"PrivilegeUser.Password", 21, TextSetter::Refusing,
         [&](const char* p) { return oUser.setPassword(p); }, [&]() { return oUser.getPassword(); }},
        {"PrivilegeUser.Desc", 257, TextSetter::Refusing,
         [&](const char* p) { return oUser.setDesc(p); }, [&]() { return oUser.getDesc(); }},
    });
}

TEST(UserPrivilegeRecords, PrivilegeListsAreCopiedNotShared)
{
    Privilege oSource;
    oSource.setGroupId(3);
    oSource.setPrivilegeStringList({"live", "playback", "setup"});
    const std::string strSource = describe(oSource);
    EXPECT_EQ("3 'live' 'playback' 'setup'", strSource);

    Privilege oCopy(oSource);
    oCopy.getPrivilegeStringList()[0] = "changed";
    oCopy.getPrivilegeStringList().push_back("extra");
    EXPECT_EQ(strSource, describe(oSource));

    Privilege oEmpty;
    oEmpty.setGroupId(5);
    oCopy = oEmpty;
    EXPECT_EQ("5", describe(oCopy));

    Privilege& oSelf = oSource;
    oSource = oSelf;
    EXPECT_EQ(strSource, describe(oSource));

    recordchecks::expectListReplaced<Privilege, std::string>(
        "PrivilegeStringList",
        [](Privilege& r, const std::vector<std::string>& v) { r.setPrivilegeStringList(v); },
        [](Privilege& r) -> const std::vector<std::string>& { return r.getPrivilegeStringList(); },
        [](int n) { return std::to_string(n); }, [](const std::string& e) { return std::stoi(e); });
}

TEST(UserPrivilegeRecords, NewUserAccountsAreCopiedNotShared)
{
    DV_PrivilegeUser oSource;
    oSource.setUserId(2);
    oSource.setUserName("operator");
    oSource.setPassword(std::string(200, 'p'));
    oSource.setGroupId(4);
    oSource.setLockFlag(true);
    oSource.setLockTime(-1);
    oSource.setMultiLoginFlag(false);
    oSource.setDesc("night shift");
    oSource.setDesc(oSource.getDesc());
    const std::string strSource = describe(oSource);

    DV_PrivilegeUser oCopy(oSource);
    DV_PrivilegeUser oAssigned;
    oAssigned = oSource;
    EXPECT_EQ(strSource, describe(oCopy));
    EXPECT_EQ(strSource, describe(oAssigned));
    oCopy.setUserName("other");
    oAssigned.setPassword("");
    EXPECT_EQ(strSource, describe(oSource));

    DV_PrivilegeUser& oSelf = oSource;
    oSource = oSelf;
    EXPECT_EQ(strSource, describe(oSource));
}
