// Device, time, mail, mobile-network and custom records.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "records/DV_SMTPParam.h"
#include "records/DeviceNodeInfo.h"
#include "records/DeviceType.h"
#include "records/I3GMessageConnectPolicyParam.h"
#include "records/I3GPolicyParam.h"
#include "records/I3GTimeConnectPolicyParam.h"
#include "records/RebootTime.h"
#include "records/SMTPParam.h"
#include "records/SpecialCustom.h"
#include "records/TimeRebootParam.h"
#include "records/TimeZoneParam.h"
#include "records/UserDefineParam.h"
#include "records/UserDefineParamItem.h"
#include "tests/records/RecordChecks.h"

using recordchecks::expectFields;
using recordchecks::onJunkMemory;
using recordchecks::show;
using recordchecks::TextSetter;

namespace {

std::string describe(const std::vector<std::string>& p_vecList)
{
    std::string strText;
    for (const std::string& strEntry : p_vecList)
    {
        strText += " " + show(strEntry);
    }
    return strText;
}

std::string describe(const SMTPParam& r)
{
    return show(r.getSMTPEnableFlag()) + " " + show(r.getUseDefaultSMTPServerFlag()) + " " + show(r.getSMTPServerAddr())
        + " " + show(r.getSMTPServerPort()) + " " + show(r.getSMTPUserName()) + " " + show(r.getSMTPPassword()) + " "
        + show(r.getSenderEmailAddress()) + " [" + describe(r.getRecipientEmailAddressList()) + " ] "
        + show(r.getMailLanguage()) + " " + show(r.getAttachmentImageQuality()) + " " + show(r.getTransportMode());
}

std::string describe(const DV_SMTPParam& r)
{
    return show(r.getSMTPEnableFlag()) + " " + show(r.getUseDefaultSMTPServerFlag()) + " " + show(r.getSMTPServerAddr())
        + " " + show(r.getSMTPServerPort()) + " " + show(r.getSMTPUserName()) + " " + show(r.getSMTPPassword()) + " "
        + show(r.getSenderEmailAddress()) + " [" + describe(r.getRecipientEmailAddressList()) + " ] "
        + show(r.getMailLanguage()) + " " + show(r.getAttachmentImageQuality()) + " " + show(r.getTransportMode());
}

std::string describe(const RebootTime& r)
{
    return show(r.getMonth()) + "/" + show(r.getDay()) + "/" + show(r.getWeekday()) + "/" + show(r.getSecond());
}

std::string describe(const TimeRebootParam& r)
{
    std::string strText = show(r.getEnableTimeReboot());
    for (const RebootTime& oTime : r.getRebootTimeList())
    {
        strText += " " + describe(oTime);
    }
    return strText;
}

std::string describe(const ScheduleTimeParam& r)
{
    std::string strText = show(r.getDeviceId()) + " " + show(r.getCameraId());
    for (const ScheduleWeek& oWeek : r.getScheduleWeekList())
    {
        strText += " w" + show(oWeek.getWeekDay());
        for (const ScheduleTime& oTime : oWeek.getScheduleTimeList())
        {
            strText += " " + show(oTime.getStartTime()) + "-" + show(oTime.getEndTime());
        }
    }
    for (const ScheduleTimeSegment& oSegment : r.getScheduleTimeSegmentList())
    {
        strText += " s" + show(oSegment.getBeginTime()) + "-" + show(oSegment.getEndTime());
    }
    return strText;
}

std::string describe(const I3GPolicyParam& r)
{
    const I3GMessageConnectPolicyParam& oMessage = r.getI3GMessageConnectPolicyParam();
    const I3GTimeConnectPolicyParam& oTime = r.getI3GTimeConnectPolicyParam();
    return show(r.getEnableFlag()) + " | " + show(oMessage.getEnableFlag()) + " "
        + show(oMessage.getConnectMessagePhoneNO()) + " " + show(oMessage.getConnectMessageContent()) + " "
        + show(oMessage.getDisconnectMessagePhoneNO()) + " " + show(oMessage.getDisconnectMessageContent()) + " | "
        + show(oTime.getEnableFlag()) + " " + show(oTime.getOnlineMode()) + " " + describe(oTime.getScheduleTimeParam());
}

std::string describe(const UserDefineParam& r)
{
    std::string strText = show(r.getUserDefineParamType());
    for (const UserDefineParamItem& oItem : r.getUserDefineParamItemList())
    {
        strText += " " + show(oItem.getUserDefineParamItemType()) + "=" + show(oItem.getUserDefineParamItemValue());
    }
    return strText;
}

UserDefineParamItem makeItem(int p_nMark)
{
    UserDefineParamItem oItem;
    oItem.setUserDefineParamItemType("type" + std::to_string(p_nMark));
    oItem.setUserDefineParamItemValue(std::to_string(p_nMark));
    return oItem;
}

RebootTime makeRebootTime(int p_nMark)
{
    RebootTime oTime;
    oTime.setMonth(p_nMark);
    oTime.setDay(p_nMark + 1);
    oTime.setWeekday(p_nMark % 7);
    oTime.setSecond(p_nMark * 60);
    return oTime;
}

ScheduleTimeParam makeSchedule()
{
    ScheduleTimeParam oSchedule;
    oSchedule.setDeviceId("device");
    oSchedule.setCameraId(2);
    std::vector<ScheduleWeek> vecWeeks;
    for (int nDay = 1; nDay <= 2; ++nDay)
    {
        ScheduleWeek oWeek;
        oWeek.setWeekDay(nDay);
        std::vector<ScheduleTime> vecTimes;
        for (int nRange = 0; nRange < 3; ++nRange)
        {
            ScheduleTime oTime;
            oTime.setStartTime(nDay * 100 + nRange);
            oTime.setEndTime(nDay * 100 + nRange + 50);
            vecTimes.push_back(oTime);
        }
        oWeek.setScheduleTimeList(vecTimes);
        vecWeeks.push_back(oWeek);
    }
    oSchedule.setScheduleWeekList(vecWeeks);
    ScheduleTimeSegment oSegment;
    oSegment.setBeginTime(4294967295u);
    oSegment.setEndTime(7);
    oSchedule.setScheduleTimeSegmentList({oSegment});
    return oSchedule;
}

} // namespace

TEST(SystemSettingRecords, DefaultsOfEveryRecord)
{
    onJunkMemory<DeviceType>([](const DeviceType& r) {
        expectFields({{"DeviceTypeId", show(r.getDeviceTypeId()), "0"},
                      {"DeviceTypeName", show(r.getDeviceTypeName()), "''"}});
    });
    onJunkMemory<DeviceNodeInfo>([](const DeviceNodeInfo& r) {
        std::string strName = "x", strNode = "x", strPath = "x";
        r.getDomainName(strName);
        r.getDomainNode(strNode);
        r.getDeviceNodeFilePath(strPath);
        expectFields({{"DomainName", show(strName), "''"},
                      {"DomainNode", show(strNode), "''"},
                      {"DeviceNodeFilePath", show(strPath), "''"}});
    });
    onJunkMemory<TimeZoneParam>([](const TimeZoneParam& r) {
        expectFields({{"TimeZone", show(r.getTimeZone()), "0"},
                      {"DSTOpenFlag", show(r.getDSTOpenFlag()), "false"},
                      {"DSTOffset", show(r.getDSTOffset()), "3600"},
                      {"BeginMonth", show(r.getBeginMonth()), "1"},
                      {"BeginWeekly", show(r.getBeginWeekly()), "1"},
                      {"BeginWeekDays", show(r.getBeginWeekDays()), "0"},
                      {"BeginTime", show(r.getBeginTime()), "0"},
                      {"EndMonth", show(r.getEndMonth()), "1"},
                      {"EndWeekly", show(r.getEndWeekly()), "1"},
                      {"EndWeekDays", show(r.getEndWeekDays()), "0"},
                      {"EndTime", show(r.getEndTime()), "0"}});
    });
    onJunkMemory<RebootTime>([](const RebootTime& r) { EXPECT_EQ("0/0/-1/-1", describe(r)); });
    onJunkMemory<TimeRebootParam>([](const TimeRebootParam& r) { EXPECT_EQ("false", describe(r)); });
    onJunkMemory<SMTPParam>([](const SMTPParam& r) {
        EXPECT_EQ("false false '' 25 '' '' '' [ ] 1 2 0", describe(r));
    });
    onJunkMemory<DV_SMTPParam>([](const DV_SMTPParam& r) {
        EXPECT_EQ("false false '' 25 '' '' '' [ ] 1 2 0", describe(r));
    });
    onJunkMemory<I3GPolicyParam>([](const I3GPolicyParam& r) {
        EXPECT_EQ("false | false '' '' '' '' | false 1 '' 0", describe(r));
    });
    onJunkMemory<SpecialCustom>([](const SpecialCustom& r) {
        expectFields({{"DispalyInfoShowFlag", show(r.getDispalyInfoShowFlag()), "false"},
                      {"StreamNameShowFlag", show(r.getStreamNameShowFlag()), "false"},
                      {"EncodeTypeShowFlag", show(r.getEncodeTypeShowFlag()), "false"},
                      {"ResolutionNameShowFlag", show(r.getResolutionNameShowFlag()), "false"},
                      {"FrameRateShowFlag", show(r.getFrameRateShowFlag()), "false"},
                      {"BitRateShowFlag", show(r.getBitRateShowFlag()), "false"}});
    });
    onJunkMemory<UserDefineParamItem>([](const UserDefineParamItem& r) {
        expectFields({{"UserDefineParamItemType", show(r.getUserDefineParamItemType()), "''"},
                      {"UserDefineParamItemValue", show(r.getUserDefineParamItemValue()), "''"}});
    });
    onJunkMemory<UserDefineParam>([](const UserDefineParam& r) { EXPECT_EQ("''", describe(r)); });
}

TEST(SystemSettingRecords, TextFieldsRefuseWhatDoesNotFit)
{
    DeviceType oType;
    SMTPParam oSMTP;
    I3GMessageConnectPolicyParam oMessage;
    recordchecks::expectTextFields({
        {"DeviceType.DeviceTypeName", 17, TextSetter::Refusing,
         [&](const char* p) { return oType.setDeviceTypeName(p); }, [&]() { return oType.getDeviceTypeName(); }},
        {"SMTPParam.SMTPServerAddr", 49, TextSetter::Refusing,
         [&](const char* p) { return oSMTP.setSMTPServerAddr(p); }, [&]() { return oSMTP.getSMTPServerAddr(); }},
        {"SMTPParam.SMTPUserName", 33, TextSetter::Refusing,
         [&](const char* p) { return oSMTP.setSMTPUserName(p); }, [&]() { return oSMTP.getSMTPUserName(); }},
        {"SMTPParam.SMTPPassword", 129, TextSetter::Refusing,
         [&](const char* p) { return oSMTP.setSMTPPassword(p); }, [&]() { return oSMTP.getSMTPPassword(); }},
        {"SMTPParam.SenderEmailAddress", 129, TextSetter::Refusing,
         [&](const char* p) { return oSMTP.setSenderEmailAddress(p); },
         [&]() { return oSMTP.getSenderEmailAddress(); }},
        {"I3GMessageConnectPolicyParam.ConnectMessagePhoneNO", 33, TextSetter::Refusing,
         [&](const char* p) { return oMessage.setConnectMessagePhoneNO(p); },
         [&]() { return oMessage.getConnectMessagePhoneNO(); }},
        {"I3GMessageConnectPolicyParam.ConnectMessageContent", 257, TextSetter::Refusing,
         [&](const char* p) { return oMessage.setConnectMessageContent(p); },
         [&]() { return oMessage.getConnectMessageContent(); }},
        {"I3GMessageConnectPolicyParam.DisconnectMessagePhoneNO", 33, TextSetter::Refusing,
         [&](const char* p) { return oMessage.setDisconnectMessagePhoneNO(p); },
         [&]() { return oMessage.getDisconnectMessagePhoneNO(); }},
        {"I3GMessageConnectPolicyParam.DisconnectMessageContent", 257, TextSetter::Refusing,
         [&](const char* p) { return oMessage.setDisconnectMessageContent(p); },
         [&]() { return oMessage.getDisconnectMessageContent(); }},
    });
}

TEST(SystemSettingRecords, RebootSettersAnswerZero)
{
    static_assert(std::is_same<decltype(RebootTime().setMonth(0)), int>::value, "the reboot setters return an int");
    static_assert(std::is_same<decltype(TimeRebootParam().setEnableTimeReboot(true)), int>::value,
                  "the flag setter returns an int");
    RebootTime oTime;
    EXPECT_EQ(0, oTime.setMonth(12));
    EXPECT_EQ(0, oTime.setDay(31));
    EXPECT_EQ(0, oTime.setWeekday(6));
    EXPECT_EQ(0, oTime.setSecond(86399));
    EXPECT_EQ("12/31/6/86399", describe(oTime));

    TimeRebootParam oReboot;
    EXPECT_EQ(0, oReboot.setEnableTimeReboot(true));
    oReboot.setRebootTimeList({makeRebootTime(1), makeRebootTime(2)});
    const std::string strSource = describe(oReboot);
    EXPECT_EQ("true 1/2/1/60 2/3/2/120", strSource);

    TimeRebootParam oCopy(oReboot);
    oCopy.getRebootTimeList()[0].setMonth(9);
    oCopy.setRebootTimeList({});
    EXPECT_EQ(strSource, describe(oReboot));

    recordchecks::expectListReplaced<TimeRebootParam, RebootTime>(
        "RebootTimeList", [](TimeRebootParam& r, const std::vector<RebootTime>& v) { r.setRebootTimeList(v); },
        [](TimeRebootParam& r) -> const std::vector<RebootTime>& { return r.getRebootTimeList(); },
        [](int n) { return makeRebootTime(n); }, [](const RebootTime& e) { return e.getMonth(); });
}

TEST(SystemSettingRecords, NodeInfoGettersFillTheCallersString)
{
    DeviceNodeInfo oInfo;
    oInfo.setDomainName("DDNSParamV2");
    oInfo.setDomainNode("DDNSParamV2Node");
    oInfo.setDeviceNodeFilePath("/mnt/mtd/code/config_file/Network.xml");

    std::string strName = "old text";
    std::string strNode;
    std::string strPath;
    oInfo.getDomainName(strName);
    oInfo.getDomainNode(strNode);
    oInfo.getDeviceNodeFilePath(strPath);
    EXPECT_EQ("DDNSParamV2", strName);
    EXPECT_EQ("DDNSParamV2Node", strNode);
    EXPECT_EQ("/mnt/mtd/code/config_file/Network.xml", strPath);

    // The caller's string is its own: changing it leaves the record as it was.
    strNode += "-changed";
    DeviceNodeInfo oCopy(oInfo);
    std::string strCopyNode;
    oInfo.getDomainNode(strCopyNode);
    EXPECT_EQ("DDNSParamV2Node", strCopyNode);
    oCopy.setDomainNode("other");
    oInfo.getDomainNode(strCopyNode);
    EXPECT_EQ("DDNSParamV2Node", strCopyNode);
}

TEST(SystemSettingRecords, MailAccountsAreCopiedNotShared)
{
    SMTPParam oOld;
    oOld.setSMTPEnableFlag(true);
    oOld.setSMTPServerAddr("smtp.example.com");
    oOld.setSMTPServerPort(65535);
    oOld.setSMTPUserName("mailer");
    oOld.setSMTPPassword("secret");
    oOld.setSenderEmailAddress("camera@example.com");
    oOld.setRecipientEmailAddressList({"a@example.com", "b@example.com", "c@example.com"});
    oOld.setRecipientEmailAddressList({"d@example.com", "e@example.com"});
    oOld.setTransportMode(2);
    const std::string strOld = describe(oOld);
    EXPECT_EQ("true false 'smtp.example.com' 65535 'mailer' 'secret' 'camera@example.com'"
              " [ 'd@example.com' 'e@example.com' ] 1 2 2",
              strOld);

    SMTPParam oOldCopy(oOld);
    oOldCopy.getRecipientEmailAddressList().push_back("f@example.com");
    oOldCopy.setSMTPPassword("other");
    EXPECT_EQ(strOld, describe(oOld));

    DV_SMTPParam oNew;
    oNew.setSMTPUserName(std::string(150, 'u'));
    oNew.setSMTPPassword(std::string(150, 'p'));
    oNew.setRecipientEmailAddressList(oOld.getRecipientEmailAddressList());
    oNew.setMailLanguage(3);
    const std::string strNew = describe(oNew);
    DV_SMTPParam oNewCopy;
    oNewCopy = oNew;
    EXPECT_EQ(strNew, describe(oNewCopy));
    oNewCopy.getRecipientEmailAddressList().clear();
    oNewCopy.setSMTPUserName("");
    EXPECT_EQ(strNew, describe(oNew));

    DV_SMTPParam& oSelf = oNew;
    oNew = oSelf;
    EXPECT_EQ(strNew, describe(oNew));
}

TEST(SystemSettingRecords, PoliciesAndFreeParametersAreCopiedWhole)
{
    I3GPolicyParam oSource;
    oSource.setEnableFlag(true);
    oSource.getI3GMessageConnectPolicyParam().setEnableFlag(true);
    oSource.getI3GMessageConnectPolicyParam().setConnectMessagePhoneNO("13800000000");
    oSource.getI3GMessageConnectPolicyParam().setDisconnectMessageContent("bye");
    oSource.getI3GTimeConnectPolicyParam().setOnlineMode(3);
    oSource.getI3GTimeConnectPolicyParam().setScheduleTimeParam(makeSchedule());
    const std::string strSource = describe(oSource);
    EXPECT_EQ("true | true '13800000000' '' '' 'bye' | false 3 'device' 2"
              " w1 100-150 101-151 102-152 w2 200-250 201-251 202-252 s4294967295-7",
              strSource);

    I3GPolicyParam oCopy(oSource);
    I3GPolicyParam oAssigned;
    oAssigned = oSource;
    EXPECT_EQ(strSource, describe(oCopy));
    EXPECT_EQ(strSource, describe(oAssigned));
    oCopy.getI3GTimeConnectPolicyParam().getScheduleTimeParam().getScheduleWeekList()[0].getScheduleTimeList().clear();
    oAssigned.getI3GMessageConnectPolicyParam().setConnectMessagePhoneNO("");
    EXPECT_EQ(strSource, describe(oSource));

    UserDefineParam oParam;
    oParam.setUserDefineParamType("CMSRegister");
    oParam.setUserDefineParamItemList({makeItem(1), makeItem(2)});
    const std::string strParam = describe(oParam);
    EXPECT_EQ("'CMSRegister' 'type1'='1' 'type2'='2'", strParam);
    UserDefineParam oParamCopy(oParam);
    oParamCopy.getUserDefineParamItemList()[1].setUserDefineParamItemValue("changed");
    EXPECT_EQ(strParam, describe(oParam));

    recordchecks::expectListReplaced<UserDefineParam, UserDefineParamItem>(
        "UserDefineParamItemList",
        [](UserDefineParam& r, const std::vector<UserDefineParamItem>& v) { r.setUserDefineParamItemList(v); },
        [](UserDefineParam& r) -> const std::vector<UserDefineParamItem>& { return r.getUserDefineParamItemList(); },
        [](int n) { return makeItem(n); },
        [](const UserDefineParamItem& e) { return std::stoi(e.getUserDefineParamItemValue()); });
}
