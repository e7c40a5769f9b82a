// PTZ and serial device records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/CashRegistersParam.h"
#include "records/CommunicationParam.h"
#include "records/ExternInterface.h"
#include "records/PTZKeyboardParam.h"
#include "records/PTZParam.h"
#include "records/PTZParamEx.h"
#include "records/PTZProtocol.h"
#include "records/PTZTimerParam.h"
#include "records/PTZTimerTimeSegment.h"
#include "records/RS485Device.h"
#include "records/ScanRegistersParam.h"
#include "tests/records/RecordChecks.h"

using recordchecks::expectFields;
using recordchecks::onJunkMemory;
using recordchecks::show;
using recordchecks::TextSetter;

namespace {

std::string describe(const RS485Device& r)
{
    return show(r.getComId()) + " " + show(r.getComName()) + " " + show(r.getBaudRate()) + " " + show(r.getDataBits())
        + " " + show(r.getStopBits()) + " " + show(r.getParity()) + " " + show(r.getFlowControl());
}

std::string describe(const ExternInterface& r)
{
    return show(r.getInterfaceType()) + " (" + describe(r.getRS485Device()) + ")";
}

std::string describe(const std::vector<int>& p_vecIds)
{
    std::string strText = "[";
    for (int nId : p_vecIds)
    {
        strText += " " + show(nId);
    }
    return strText + " ]";
}

std::string describe(const PTZParam& r)
{
    return show(r.getPTZEnableFlag()) + " " + show(r.getCameraId()) + " " + show(r.getPTZDeviceId()) + " "
        + show(r.getPTZProtocol()) + " " + show(r.getComId()) + " " + show(r.getBaudRate()) + " "
        + show(r.getDataBits()) + " " + show(r.getStopBits()) + " " + show(r.getParity());
}

std::string describe(const PTZTimerParam& r)
{
    const TimeStruct& oTime = r.getTimeStruct();
    std::string strText = show(r.getEnableFlag()) + " " + show(r.getCameraId()) + " " + show(r.getTimerMode()) + " "
        + show(oTime.getYear()) + "-" + show(oTime.getMonth()) + "-" + show(oTime.getDay());
    for (const PTZTimerTimeSegment& oSegment : r.getPTZTimerTimeSegmentList())
    {
        strText += " " + show(oSegment.getBeginTime()) + "-" + show(oSegment.getEndTime()) + ":"
            + show(oSegment.getPTZOperation());
    }
    return strText;
}

PTZParam makeHead(int p_nMark)
{
    PTZParam oHead;
    oHead.setPTZEnableFlag(true);
    oHead.setCameraId(p_nMark);
    oHead.setPTZDeviceId(p_nMark + 1);
    oHead.setPTZProtocol(p_nMark + 2);
    oHead.setComId(p_nMark + 3);
    oHead.setBaudRate(115200);
    oHead.setDataBits(7);
    oHead.setStopBits(2);
    oHead.setParity(1);
    return oHead;
}

PTZTimerTimeSegment makeSegment(unsigned int p_uBegin, unsigned int p_uEnd, const char* p_szOperation)
{
    PTZTimerTimeSegment oSegment;
    oSegment.setBeginTime(p_uBegin);
    oSegment.setEndTime(p_uEnd);
    oSegment.setPTZOperation(p_szOperation);
    return oSegment;
}

} // namespace

TEST(PtzSerialRecords, DefaultsOfEveryRecord)
{
    onJunkMemory<RS485Device>([](const RS485Device& r) { EXPECT_EQ("0 '' 9600 8 0 0 1", describe(r)); });
    onJunkMemory<ExternInterface>([](const ExternInterface& r) { EXPECT_EQ("1 (0 '' 9600 8 0 0 1)", describe(r)); });
    onJunkMemory<PTZKeyboardParam>([](const PTZKeyboardParam& r) {
        expectFields({{"EnableFlag", show(r.getEnableFlag()), "false"},
                      {"ExternInterface", describe(r.getExternInterface()), "1 (0 '' 9600 8 0 0 1)"}});
    });
    onJunkMemory<CashRegistersParam>([](const CashRegistersParam& r) {
        expectFields({{"EnableFlag", show(r.getEnableFlag()), "false"},
                      {"OSDTopX", show(r.getOSDTopX()), "0"},
                      {"OSDTopY", show(r.getOSDTopY()), "0"},
                      {"OSDLanguage", show(r.getOSDLanguage()), "1"},
                      {"CameraList", describe(r.getCameraList()), "[ ]"},
                      {"ExternInterface", describe(r.getExternInterface()), "1 (0 '' 9600 8 0 0 1)"}});
    });
    onJunkMemory<ScanRegistersParam>([](const ScanRegistersParam& r) {
        expectFields({{"EnableFlag", show(r.getEnableFlag()), "false"},
                      {"OSDTopX", show(r.getOSDTopX()), "0"},
                      {"OSDTopY", show(r.getOSDTopY()), "0"},
                      {"OSDDisplayNum", show(r.getOSDDisplayNum()), "0"},
                      {"CameraIdList", describe(r.getCameraIdList()), "[ ]"},
                      {"ExternInterface", describe(r.getExternInterface()), "1 (0 '' 9600 8 0 0 1)"}});
    });
    onJunkMemory<PTZParam>([](const PTZParam& r) { EXPECT_EQ("false 1 1 0 0 9600 8 0 0", describe(r)); });
    onJunkMemory<PTZParamEx>([](const PTZParamEx& r) {
        expectFields({{"PTZParamList", show(r.getPTZParamList().size()), "0"},
                      {"InternalPTZId", show(r.getInternalPTZId()), "0"}});
    });
    onJunkMemory<PTZProtocol>([](const PTZProtocol& r) {
        expectFields({{"ProtocolId", show(r.getProtocolId()), "0"},
                      {"ProtocolName", show(r.getProtocolName()), "''"}});
    });
    onJunkMemory<PTZTimerTimeSegment>([](const PTZTimerTimeSegment& r) {
        expectFields({{"BeginTime", show(r.getBeginTime()), "0"},
                      {"EndTime", show(r.getEndTime()), "0"},
                      {"PTZOperation", show(r.getPTZOperation()), "''"}});
    });
    onJunkMemory<PTZTimerParam>([](const PTZTimerParam& r) { EXPECT_EQ("false 0 2 0-0-0", describe(r)); });
    onJunkMemory<CommunicationParam>([](const CommunicationParam& r) {
        expectFields({{"IPProtoFlag", show(r.getIPProtoFlag()), "1"}});
    });
}

TEST(PtzSerialRecords, TextFieldsRefuseWhatDoesNotFit)
{
    RS485Device oDevice;
    PTZProtocol oProtocol;
    PTZTimerTimeSegment oSegment;
    recordchecks::expectTextFields({
        {"RS485Device.ComName", 33, TextSetter::Clearing,
         [&](const char* p) { return oDevice.setComName(p); }, [&]() { return oDevice.getComName(); }},
        {"PTZProtocol.ProtocolName", 17, TextSetter::Refusing,
         [&](const char* p) { return oProtocol.setProtocolName(p); }, [&]() { return oProtocol.getProtocolName(); }},
        {"PTZTimerTimeSegment.PTZOperation", 33, TextSetter::Refusing,
         [&](const char* p) { return oSegment.setPTZOperation(p); }, [&]() { return oSegment.getPTZOperation(); }},
    });
}

TEST(PtzSerialRecords, ExternalDevicesOwnTheirInterfaceAndCameras)
{
    CashRegistersParam oCash;
    oCash.setEnableFlag(true);
    oCash.setModel(3);
    oCash.setCameraList({1, 2, 3});
    oCash.getExternInterface().setInterfaceType(2);
    oCash.getExternInterface().getRS485Device().setComName("ttyS1");
    oCash.getExternInterface().getRS485Device().setBaudRate(19200);

    CashRegistersParam oCashCopy(oCash);
    oCash.getCameraList().push_back(4);
    oCash.getExternInterface().getRS485Device().setComName("ttyS2");
    EXPECT_EQ("[ 1 2 3 ]", describe(oCashCopy.getCameraList()));
    EXPECT_EQ("2 (0 'ttyS1' 19200 8 0 0 1)", describe(oCashCopy.getExternInterface()));

    ScanRegistersParam oScan;
    oScan.setCameraIdList({5, 6});
    oScan.setExternInterface(oCash.getExternInterface());
    ScanRegistersParam oScanCopy;
    oScanCopy = oScan;
    oScan.setCameraIdList({});
    oScan.getExternInterface().setInterfaceType(9);
    EXPECT_TRUE(oScan.getCameraIdList().empty());
    EXPECT_EQ("[ 5 6 ]", describe(oScanCopy.getCameraIdList()));
    EXPECT_EQ("2 (0 'ttyS2' 19200 8 0 0 1)", describe(oScanCopy.getExternInterface()));

    PTZKeyboardParam oKeyboard;
    oKeyboard.setExternInterface(oScanCopy.getExternInterface());
    oScanCopy.getExternInterface().getRS485Device().setComId(7);
    EXPECT_EQ(0, oKeyboard.getExternInterface().getRS485Device().getComId());

    RS485Device oDevice;
    oDevice.setComName("ttyS3");
    RS485Device oDeviceCopy(oDevice);
    oDevice.setComName("x");
    EXPECT_STREQ("ttyS3", oDeviceCopy.getComName());
}

TEST(PtzSerialRecords, PtzHeadsAndTimersAreCopiedWhole)
{
    PTZParamEx oHeads;
    oHeads.setInternalPTZId(2);
    oHeads.setPTZParamList({makeHead(1), makeHead(2)});
    PTZParamEx oHeadsCopy(oHeads);
    oHeads.getPTZParamList()[0].setBaudRate(2400);
    ASSERT_EQ(2u, oHeadsCopy.getPTZParamList().size());
    EXPECT_EQ("true 1 2 3 4 115200 7 2 1", describe(oHeadsCopy.getPTZParamList()[0]));
    EXPECT_EQ(2, oHeadsCopy.getInternalPTZId());

    PTZParam oAssigned;
    oAssigned = makeHead(5);
    EXPECT_EQ("true 5 6 7 8 115200 7 2 1", describe(oAssigned));

    PTZTimerParam oTimer;
    oTimer.setEnableFlag(true);
    oTimer.setCameraId(3);
    oTimer.getTimeStruct().setYear(2024);
    oTimer.getTimeStruct().setMonth(12);
    oTimer.getTimeStruct().setDay(31);
    oTimer.setPTZTimerTimeSegmentList({makeSegment(4294967295u, 1, "preset1"), makeSegment(2, 3, "cruise")});
    const std::string strTimer = describe(oTimer);
    EXPECT_EQ("true 3 2 2024-12-31 4294967295-1:'preset1' 2-3:'cruise'", strTimer);
    PTZTimerParam oTimerCopy(oTimer);
    oTimer.getPTZTimerTimeSegmentList()[0].setPTZOperation("changed");
    oTimer.getTimeStruct().setYear(2000);
    EXPECT_EQ(strTimer, describe(oTimerCopy));

    recordchecks::expectListReplaced<PTZParamEx, PTZParam>(
        "PTZParamList", [](PTZParamEx& r, const std::vector<PTZParam>& v) { r.setPTZParamList(v); },
        [](PTZParamEx& r) -> const std::vector<PTZParam>& { return r.getPTZParamList(); },
        [](int n) { return makeHead(n); }, [](const PTZParam& e) { return e.getCameraId(); });
    recordchecks::expectListReplaced<PTZTimerParam, PTZTimerTimeSegment>(
        "PTZTimerTimeSegmentList",
        [](PTZTimerParam& r, const std::vector<PTZTimerTimeSegment>& v) { r.setPTZTimerTimeSegmentList(v); },
        [](PTZTimerParam& r) -> const std::vector<PTZTimerTimeSegment>& { return r.getPTZTimerTimeSegmentList(); },
        [](int n) { return makeSegment(static_cast<unsigned int>(n), 0, "op"); },
        [](const PTZTimerTimeSegment& e) { return static_cast<int>(e.getBeginTime()); });
}

TEST(PtzSerialRecords, SegmentsAreEqualByTimesAndOperation)
{
    const PTZTimerTimeSegment oBase = makeSegment(10, 20, "preset");
    struct Case
    {
        const char* name;
        PTZTimerTimeSegment other;
        bool equal;
    };
    PTZTimerTimeSegment oLongerTail = makeSegment(10, 20, "preset-long");
    oLongerTail.setPTZOperation("preset");   // same text, other bytes behind it
    const std::vector<Case> vecCases = {
        {"same", makeSegment(10, 20, "preset"), true},
        {"same text after a longer one", oLongerTail, true},
        {"other begin", makeSegment(11, 20, "preset"), false},
        {"other end", makeSegment(10, 21, "preset"), false},
        {"other operation", makeSegment(10, 20, "presets"), false},
        {"operation case", makeSegment(10, 20, "Preset"), false},
        {"begin with the top bit", makeSegment(10u | 0x80000000u, 20, "preset"), false},
    };
    for (const Case& oCase : vecCases)
    {
        EXPECT_EQ(oCase.equal, oBase == oCase.other) << oCase.name;
        EXPECT_EQ(oCase.equal, oCase.other == oBase) << oCase.name;
    }

    PTZTimerTimeSegment oAssigned;
    oAssigned = oBase;
    EXPECT_TRUE(oAssigned == oBase);
    EXPECT_EQ(4294967295u, makeSegment(4294967295u, 0, "").getBeginTime());
}
