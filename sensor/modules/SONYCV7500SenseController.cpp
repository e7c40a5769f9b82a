/*
 * Adapts the shared Sony block to one camera model and adds a point-light focus switch of its own.
 * The tables say which parameter ids exist and how they are served, and videoFormat turns system
 * and resolution into the module's format code. The focus switch writes a set of registers, reads
 * them back through checkPointLightFocusMode and reboots the device only if they show the
 * requested state. Both directions share one routine, one register table and the flag
 * m_bPointLightSwitching.
 */
#include "sensor/modules/SONYCV7500SenseController.h"

#include <cstdio>
#include <cstring>

#include "sensor/host/SystemHelper.h"
#include "sensor/core/SensorWait.h"
#include "sensor/modules/SonyParameterRow.h"
#include "sensor/modules/SonyViscaLink.h"

namespace {

typedef SonyParameterRow<SONYCV7500SenseController> Row;
typedef SonyBlockCommands B;
typedef ISensorController S;
typedef SONYCV7500SenseController C;

// The rows beyond the family table of SonyCameraBlock, or in place of its own.
const Row kParameters[] = {
    // family ids this block lacks
    Row::none(22),
    Row::none(38),
    Row::none(41),
    Row::none(51),
    Row::inquired(34, "setFocusNearLimit", &B::kFocusNearLimit, &C::getFocusNearLimit, "getFocusNearLimit"),
    Row::command(39, "setCompensLevel", &B::setCompensLevel, 0),
    Row::command(40, "setBrightCompens", &B::setBrightCompens, 2),
    Row::command(44, "setBrightLevel", &B::setBrightLevel, 3),
    Row::action(52, "IrisUp", &B::IrisUpSlot, Row::kNoLine),
    Row::action(53, "IrisDown", &B::IrisDownSlot, Row::kNoLine),
    Row::action(54, "FocusUp", &B::kFocusUp, Row::kNoLine),
    Row::action(55, "FocusDown", &B::kFocusDown, Row::kNoLine),
    Row::command(56, "setStabilizer", &B::setStabilizer, 3),
    Row::command(57, "setDefog", &B::kDefog, 3),
    Row::command(58, "setBrightness", &B::setBrightness, 50),
    Row::own(59, "setNearLight", &S::setNearLight, &S::getNearLight, Row::kNameAndValue),
    Row::own(60, "setMiddleLight", &S::setMiddleLight, &S::getMiddleLight, Row::kNoLine),
    Row::own(61, "setFarLight", &S::setFarLight, &S::getFarLight, Row::kNameAndValue),
    Row::own(62, "setNTDTime_H failed", &S::setNTDTime_H, &S::getNTDTime_H, Row::kNameOnly),
    Row::own(63, "setNTDTime_M failed", &S::setNTDTime_M, &S::getNTDTime_M, Row::kNameOnly),
    Row::own(64, "setDTNTime_H failed", &S::setDTNTime_H, &S::getDTNTime_H, Row::kNameOnly),
    Row::own(65, "setDTNTime_M failed", &S::setDTNTime_M, &S::getDTNTime_M, Row::kNameOnly),
    Row::own(66, "setPowerMode", &S::setPowerMode, &S::getPowerMode, Row::kNameAndValue),
    Row::own(67, "setPointLightFocusMode failed", &C::OpenPointLightFocus, nullptr, Row::kNameOnly),
    Row::own(68, "confirmPointLightFocusMode failed", &C::ClosePointLightFocus, nullptr, Row::kNameOnly),
};

// The exposure mode's own set sends none of these.
const std::vector<ISensorController::KeptGate> kKeptGates = {
    {10, 28, ISensorController::openAt({0})},
    {10, 57, ISensorController::openAt({0})},
};

// The ranges have to agree with kParameters: ids 22, 38, 41 and 51, removed there with Row::none,
// fall into the gaps here. The action rows 52 to 55 and the focus rows 67 and 68 stand in ranges
// of their own that begin with 3.
const SonyBlockProfile kProfile = {
    19,
    "SONYCV7500SenseController.cpp",
    "CV7500",
    "get RS232Parameter from senseParameter failed",
    SonyBlockCommands::kCV7500,
    {{1, 1, 8},
     {1, 10, 21},
     {1, 23, 30},
     {1, 32, 34},
     {1, 39, 40},
     {1, 44, 50},
     {1, 56, 66},
     {3, 37, 37},
     {3, 52, 55},
     {3, 67, 68},
     {0, 0, 0}},
    {{2, 2}, {23, 1}, {0, 0}},
    0,
    3,
    true,     // logsRefusedRead
    true,     // irisSteps
    nullptr,  // autoModeLine
    1,        // dayNightTries
    false,    // dayNightOutOfRangePause
    false,    // gainFailureShowsResult
    true,     // gainFailureDumpsReply
    false,    // videoChangeSetsRestartPending
    "recv time out in reset sensor",
};

// Point-light focus: the nine bank-0B registers and their open and closed
// values (high and low nibble).
struct PointLightRegister {
    // Each number of a pair is sent as a byte of its own. In a write frame the address takes bytes
    // 6 and 7 and the value bytes 8 and 9, so the pair 0x03, 0x05 stands for the value 0x35.
    int address[2];
    int open[2];
    int closed[2];
};

// The open and closed values differ in each of the nine rows, so a matching reply fits one state
// only. checkPointLightFocusMode relies on this, and on the order: it treats the first two rows
// more leniently than the rest.
const PointLightRegister kPointLightRegisters[9] = {
    {{0x04, 0x09}, {0x03, 0x00}, {0x0F, 0x00}}, {{0x04, 0x0B}, {0x03, 0x00}, {0x0F, 0x00}},
    {{0x04, 0x0C}, {0x03, 0x05}, {0x0F, 0x0F}}, {{0x04, 0x0D}, {0x00, 0x05}, {0x0F, 0x0F}},
    {{0x04, 0x08}, {0x00, 0x01}, {0x00, 0x00}}, {{0x0F, 0x06}, {0x0A, 0x00}, {0x0E, 0x00}},
    {{0x0F, 0x07}, {0x09, 0x08}, {0x0D, 0x00}}, {{0x0F, 0x08}, {0x0E, 0x00}, {0x0F, 0x0F}},
    {{0x0F, 0x09}, {0x00, 0x02}, {0x00, 0x00}},
};

// Lets values above 0x7F, such as 0x81 or 0xFF, stand in a braced char array, where a plain int
// constant of that size would be a narrowing error if char is signed.
char byteOf(int p_nValue)
{
    return static_cast<char>(p_nValue & 0xFF);
}

void printBytes(const char* p_pBytes, int p_nCount)
{
    for (int i = 0; i < p_nCount; ++i) {
        // Without the cast a signed char of 0xFF would be widened to a negative int and printed as
        // 0xffffffff.
        std::printf("0x%x ", static_cast<unsigned char>(p_pBytes[i]));
    }
    std::printf("\n");
}

// Index of the first byte of p_pReply that differs from the reply expected
// for p_pValue, -1 when all seven match; p_pExpected gets that reply.
int firstDifference(const char* p_pReply, const int* p_pValue, char* p_pExpected)
{
    // The value sits in bytes 4 and 5 of the reply: for the pair 0x03, 0x05 the expected bytes are
    // 90 50 00 00 03 05 FF.
    const char expected[7] = {byteOf(0x90), 0x50, 0x00, 0x00, byteOf(p_pValue[0]), byteOf(p_pValue[1]),
                              byteOf(0xFF)};
    // Filled in before the comparison, so that the caller can print the expected byte at the
    // returned index. The buffer needs room for seven bytes.
    std::memcpy(p_pExpected, expected, 7);
    for (int i = 0; i < 7; ++i) {
        if (p_pReply[i] != expected[i]) {
            return i;
        }
    }
    return -1;
}

}  // namespace

SONYCV7500SenseController::SONYCV7500SenseController()
    : SonyCV7500Block(kProfile, kParameters, sizeof(kParameters) / sizeof(kParameters[0])),
      m_bPointLightSwitching(false)
{
}

SONYCV7500SenseController::~SONYCV7500SenseController() noexcept(false)
{
    // Ends the threads before this class's members and overrides go away.
    stopControllerThreads();
}

int SONYCV7500SenseController::FocusUp()
{
    // The same command as parameter row 54, callable directly; FocusDown matches row 55 in the
    // same way.
    return m_objCommands.apply(SonyBlockCommands::kFocusUp, 0);
}

int SONYCV7500SenseController::FocusDown()
{
    return m_objCommands.apply(SonyBlockCommands::kFocusDown, 0);
}

int SONYCV7500SenseController::getFocusNearLimit(int& p_nValue)
{
    // Worked out from the infrared state alone. Nothing is asked of the module, so this reading
    // cannot fail.
    p_nValue = m_nIsInfrared == 1 ? 14 : 4;
    return 1;
}

int SONYCV7500SenseController::videoFormat(int p_nVideoSystem, int p_nWidth, int p_nHeight)
{
    // The three arrays run in parallel: system 3 stands at index 2, so it gives 0x13 at 1920x1080
    // and 0x09 at 1280x720. No code is 0, which leaves 0 free to mean an unsupported system or
    // size.
    static const int kSystems[4] = {0, 1, 3, 4};
    static const int kFullHD[4] = {0x06, 0x08, 0x13, 0x14};
    static const int kHD[4] = {0x0E, 0x11, 0x09, 0x0C};
    for (int i = 0; i < 4; ++i) {
        if (kSystems[i] != p_nVideoSystem) {
            continue;
        }
        if (p_nWidth == 1920 && p_nHeight == 1080) {
            return kFullHD[i];
        }
        if (p_nWidth == 1280 && p_nHeight == 720) {
            return kHD[i];
        }
    }
    return 0;
}

int SONYCV7500SenseController::setVideoSystem(int p_nVideoSystem, int p_nFormat)
{
    return writeVideoFormat(p_nVideoSystem, p_nFormat);
}

int SONYCV7500SenseController::setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution)
{
    const int width = p_objResolution.getVideoWidth();
    const int height = p_objResolution.getVideoHeight();
    const int target = videoFormat(p_nVideoSystem, width, height);
    // Refused before anything is sent, so an unsupported request leaves the module as it was.
    if (target == 0) {
        ErrorPrintf("unsupported video system(%d) %dx%d", p_nVideoSystem, width, height);
        return 0;
    }
    char reply[5];
    if (askRegister(0x72, reply, 1, nullptr, "get videosystem failed") == 0) {
        return 0;
    }
    // One nibble per byte, the high one first: 0x01 and 0x04 make 0x14, the code of system 4 at
    // 1920x1080.
    const int current = (reply[2] & 0x0F) * 16 + (reply[3] & 0x0F);
    return changeVideoFormat(p_nVideoSystem, target, current == target, reply[3]);
}

// Reads the nine registers in table order and finds the one state they agree on: 0 for closed, 1
// for open. The first register decides the state and the later ones are compared with that state
// only. p_nState is written only when the check passes, so after a failure the caller still has
// its own value.
int SONYCV7500SenseController::checkPointLightFocusMode(int& p_nState)
{
    std::printf("======================\n");
    // -1 means not yet decided, which holds only while the first register is being looked at.
    int state = -1;
    for (int i = 1; i <= 9; ++i) {
        const PointLightRegister& reg = kPointLightRegisters[i - 1];
        const char inquiry[9] = {byteOf(0x81), 0x09, 0x7F, 0x7F, 0x01, 0x0B, byteOf(reg.address[0]),
                                 byteOf(reg.address[1]), byteOf(0xFF)};
        std::printf("!!!!!!send:%d\n", i - 1);
        printBytes(inquiry, 9);
        char reply[7] = {0, 0, 0, 0, 0, 0, 0};
        if (getParameterValue(inquiry, 9, reply, 7) == 0) {
            ErrorPrintf("checkPointLightFocusMode send:");
            recodeArray(inquiry, 9);
            ErrorPrintf("recv[%d]:", 0);
            recodeArray(reply, 7);
            return 0;
        }
        printBytes(reply, 7);
        char expected[7];
        // The closed values are tried while the state is undecided or already closed. A first
        // reply with 0x0F, 0x00 in bytes 4 and 5 settles on closed; one with 0x03, 0x00 falls
        // through to the open values below.
        if (state == -1 || state == 0) {
            const int index = firstDifference(reply, reg.closed, expected);
            if (index < 0) {
                state = 0;
                continue;
            }
            std::printf("1(%d)_0x%x ----- 0x%x\n", index, static_cast<unsigned char>(reply[index]),
                        static_cast<unsigned char>(expected[index]));
            // From the third register on a mismatch ends the check. At the first it only means
            // that the open values are still to be tried, and at the second it is printed and
            // passed over.
            if (i >= 3) {
                std::printf("1 false\n");
                return 0;
            }
        }
        if (state == -1 || state == 1) {
            const int index = firstDifference(reply, reg.open, expected);
            if (index < 0) {
                state = 1;
                continue;
            }
            std::printf("2(%d)_0x%x ----- 0x%x\n", index, static_cast<unsigned char>(reply[index]),
                        static_cast<unsigned char>(expected[index]));
            if (i >= 3) {
                std::printf("2 false\n");
                return 0;
            }
        }
        // Reached undecided only by a first register that matches neither set, which leaves no
        // state to hold the others to.
        if (state == -1) {
            std::printf("3 false\n");
            return 0;
        }
    }
    p_nState = state;
    std::printf("======checkPointLightFocusMode return true=======\n");
    return 1;
}

// The value is ignored, as the parameter id alone says which way to switch. The row has no getter,
// and the same goes for ClosePointLightFocus.
int SONYCV7500SenseController::OpenPointLightFocus(int)
{
    return switchPointLight(true);
}

int SONYCV7500SenseController::ClosePointLightFocus(int)
{
    return switchPointLight(false);
}

int SONYCV7500SenseController::switchPointLight(bool p_bOpen)
{
    // A request made while a switch is under way returns success without sending anything. Each
    // failure below clears the flag so that the switch can be tried again; after success it stays
    // set, since the device is about to restart.
    if (m_bPointLightSwitching) {
        return 1;
    }
    m_bPointLightSwitching = true;
    const char start[6] = {byteOf(0x81), 0x01, 0x7F, 0x01, 0x7F, byteOf(0xFF)};
    if (setParameterValue(start, 6) == 0) {
        ErrorPrintf(p_bOpen ? "set OpenPointLightFocus 1 falied\n" : "set ClosePointLightFocus 1 falied\n");
        m_bPointLightSwitching = false;
        return 0;
    }
    SensorWait::wait(DrovelTime(0, 30000));
    // Ten frames: the first goes out as initialised, the other nine carry one table row each. When
    // opening, the frame for i = 3 is 81 01 7F 7F 02 0B 04 0C 03 05 FF.
    for (int i = 0; i < 10; ++i) {
        char frame[11] = {byteOf(0x81), 0x01, 0x7F, 0x7F, 0x02, 0x00, 0x00, 0x01, 0x00, 0x01, byteOf(0xFF)};
        if (i > 0) {
            const PointLightRegister& reg = kPointLightRegisters[i - 1];
            const int* value = p_bOpen ? reg.open : reg.closed;
            frame[5] = 0x0B;
            frame[6] = byteOf(reg.address[0]);
            frame[7] = byteOf(reg.address[1]);
            frame[8] = byteOf(value[0]);
            frame[9] = byteOf(value[1]);
        }
        if (setParameterValue(frame, 11) == 0) {
            ErrorPrintf(p_bOpen ? "set OpenPointLightFocus 2 falied\n" : "set ClosePointLightFocus 2 falied\n");
            m_bPointLightSwitching = false;
            return 0;
        }
        // Closing pauses after each frame, opening only once after the last. Either way a pause
        // lies between the final write and the read-back.
        if (!p_bOpen) {
            SensorWait::wait(DrovelTime(0, 30000));
        }
    }
    if (p_bOpen) {
        SensorWait::wait(DrovelTime(0, 30000));
    }
    int state = -1;
    if (checkPointLightFocusMode(state) == 0) {
        ErrorPrintf(p_bOpen ? "checkPointLightFocusMode @openPointLightFocusMode failed"
                            : "checkPointLightFocusMode @closePointLightFocusMode failed");
        m_bPointLightSwitching = false;
        return 0;
    }
    // A passed check only says that the registers agree with each other. A module that ignored the
    // writes would still answer consistently with its old state, so the state is compared with the
    // requested one before the device is restarted.
    if (state != (p_bOpen ? 1 : 0)) {
        if (p_bOpen) {
            ErrorPrintf("checkPointLightFocusMode value(%d) @openPointLightFocusMode failed", state);
        } else {
            ErrorPrintf("checkPointLightFocusMode value(%d) @closePointLightFocusMode failed", state);
        }
        m_bPointLightSwitching = false;
        return 0;
    }
    // The module takes the new register set only after a restart of the
    // whole device.
    const char* reason = p_bOpen ? "SensorController OpenPointLightFocus mode" : "SensorController ClosePointLightFocus mode";
    ErrorPrintf("reboot device: %s", reason);
    SystemHelper::rebootDevice(reason);
    return 1;
}

const std::vector<ISensorController::KeptGate>& SONYCV7500SenseController::keptGates() const
{
    return kKeptGates;
}
