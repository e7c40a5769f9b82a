#include "sensor/modules/ITNSenseController.h"

#include "sensor/modules/ModuleValueRange.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "sensor/host/ModuleParameterParser.h"
#include "sensor/core/IdManager.h"
#include "sensor/core/SensorWait.h"
#include "sensor/modules/ModuleGpioLines.h"
#include "sensor/modules/SummedFrameTool.h"
#include "technic/DVNew.h"

namespace {

const int kReadWait = 3;
const int kModuleId = 15;
const int kResetPin = 57;

// ITN writes nothing to the sensor error log: its failures are console lines.
const SummedFrameProfile kProfile = {SummedFrameProfile::kConsole, false, kReadWait, "0x%02x\t"};

const int kShutterSpeeds[8] = {394, 200, 100, 50, 20, 10, 5, 2};
const int kMinShutter[2][5] = {{0x8D, 0x39, 0x1D, 0x0F, 0x06}, {0x79, 0x31, 0x19, 0x0D, 0x05}};
const unsigned char kNoiseLevels[4][6] = {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
                                          {0x00, 0x01, 0x40, 0x00, 0x20, 0x00},
                                          {0x80, 0x01, 0x80, 0x00, 0x40, 0x00},
                                          {0x80, 0x02, 0xC0, 0x00, 0x60, 0x00}};
const int kGamma[4] = {0x80, 0x84, 0x88, 0x8C};
const int kSpecific[5] = {0x3F, 0x39, 0x34, 0x2D, 0x25};

// Registers (three address bytes).
const int kWDR = 0x1F0000;
const int kBrightness = 0x1A0005;
const int kSharpness = 0x1A0006;
const int kChroma = 0x1A0003;
const int kMirror = 0x000004;
const int kShutter = 0x150032;
const int kMaxShutter = 0x15000E;
const int kMinShutterReg = 0x15000C;
const int kMaxGain = 0x150010;
const int kDTN = 0x1B0558;
const int kNTD = 0x1B055A;
const int kNightColor = 0x1A0002;
const int kWBMode = 0x170000;
const int kAutoIris = 0x1500C4;
const int kVoltage = 0x13001B;
const int kIrisSpeed = 0x130018;
const int kAE = 0x150002;
const int kPreventFlash = 0x150001;
const int kSpecificReg = 0x17009E;
const int kSurrounding = 0x150025;
const int kSpot = 0x150024;
const int kNoiseReduction = 0x1B0110;
const int kGammaReg = 0x1C0000;
const int kColour = 0x1A0007;

// Ids that are one byte register each: a read gives the byte (or, for the
// percent ids, byte * 100 / 255) and prints getFailure when it fails. The
// ids with a setFailure are also set here: 0 to max (a refusal prints
// rangeText when there is one), written as the value (or value * 255 / 100).
struct ByteRow {
    int id;
    int reg;
    bool percent;
    int max;
    const char* rangeText;
    const char* setFailure;
    const char* getFailure;
};

const ByteRow kByteRows[] = {
    {2, kBrightness, true, 100, nullptr, "setParameterValue setBrightness failed", "get Brightness failed"},
    {3, kSharpness, true, 0, nullptr, nullptr, "get Sharpness failed"},
    {4, kChroma, true, 100, "p_Chroma is out of range,p_Chroma = %d\n", "setParameterValue setChroma failed",
     "get Chroma failed"},
    {5, kMirror, false, 3, "p_Mirror is out of range,p_Mirror = %d\n", "setParameterValue setMirror failed",
     "get Mirror failed"},
    {14, kNightColor, true, 100, "p_NightColor is out of range,p_NightColor = %d\n",
     "setParameterValue setNightColor failed", "get NightColor failed"},
    {15, kWBMode, false, 0, nullptr, nullptr, "get WBMode failed"},
    {17, kVoltage, false, 0, nullptr, nullptr, "get Voltage failed"},
    {18, kIrisSpeed, false, 0, nullptr, nullptr, "get IrisSpeed failed"},
    {19, kAE, false, 0, nullptr, nullptr, "get AE failed"},
    {22, kSurrounding, false, 0, nullptr, nullptr, "get Surrounding failed"},
};

const ByteRow* findByteRow(int p_nId)
{
    for (const ByteRow& row : kByteRows) {
        if (row.id == p_nId) {
            return &row;
        }
    }
    return nullptr;
}

int percentOf(int p_nByte)
{
    return p_nByte * 100 / 255;
}

}  // namespace

// The limits of automatic shutter (ids 8 and 9): their range, and the
// other limit they must not pass.
const ITNSenseController::ShutterLimit ITNSenseController::kShutterLimits[2] = {
    {0, 7, "p_MaxShutter is out of range,p_MaxShutter = %d\n", "not in auto shutter mode,Maxshutter kept unsent\n", 9,
     true, "set MaxShutter < MinShutter ,error \n"},
    {3, 7, "p_MinShutter is out of range,p_MinShutter = %d\n", "not in auto shutter mode,MinShutter kept unsent\n", 8,
     false, "set MinShutter > MaxShutter,error \n"},
};

ITNSenseController::ITNSenseController()
    : SummedFrameController(kModuleId, kProfile),
      m_nFilterGPIO{-1, -1, 1},
      m_nResolutionClass(-1),
      m_bFixShutterMode(false),
      m_bShutterGuard(true),
      m_nGuardHeld(0),
      m_pSwitchThread(new (__FILE_NAME__, __LINE__) GThread(bind(&ITNSenseController::switchThreadBody, this),
                                                           "DayNightSwitchThread", &GThread::emptyFun,
                                                           &GThread::emptyFun)),
      m_nDayNightSetup(-1),
      m_nLastDNLevel(-1),
      m_nSharpness(-1),
      m_nNoiseReduction(-1),
      m_nVideoSystem(1),
      m_nInfraredLightGPIO{-1, -1, -1},
      m_nDNLevelGPIO{-1, -1, -1},
      m_nPassState(-1)
{
    m_bBaseDNSwitch = false;
    m_pIdManager->addParameterId(1, 1, 26);
    setSensorConfigVersion(5);
    setSensorConfigVersion2(3);
}

ITNSenseController::~ITNSenseController() noexcept(false)
{
    stopControllerThreads();
    stopSwitchThread();
    console(">>>>>>>>>>>>>>ITNSenseController::~ITNSenseController(void)<<<<<<<<<<<<<<<<<<<<<<<\n");
}

// ---------------------------------------------------------------- link

void ITNSenseController::computeCheckSum(char* p_pFrame, int p_nLength)
{
    SummedFrameTool::fillCheckSum(p_pFrame, p_nLength);
}

int ITNSenseController::sendCommand(char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyCapacity)
{
    computeCheckSum(p_pCommand, p_nLength);
    unsigned char first = 0;
    const int head = writeAndReadCode(m_nUartFd, p_pCommand, p_nLength, first);
    if (head != 0) {
        return head;
    }
    int received = 0;
    if (first == 0x05) {
        unsigned char rest[4] = {0, 0, 0, 0};
        received = m_pUARTController->readPort(m_nUartFd, reinterpret_cast<char*>(rest), 4, kReadWait);
        if (received != 4) {
            console("__recv failed,nRet = %d !=4\n", received);
            return -2;
        }
        if (rest[0] != 0x01 || rest[1] != 0x02 || rest[2] != 0x01 || rest[3] != 0x09) {
            return -2;
        }
        return 1;
    }
    int count = 0;
    int lengthByte = 0;
    int kind = 0;
    if (first == 0x06) {
        count = 1;
        lengthByte = 0x03;
        kind = 2;
    } else if (first == 0x07) {
        count = 2;
        lengthByte = 0x04;
        kind = 3;
    } else if (first == 0x0B) {
        count = 6;
        lengthByte = 0x08;
        kind = 4;
    } else {
        console("recv code failed,first recv code = 0x%x\n", first);
        return -1;
    }
    unsigned char header[3] = {0, 0, 0};
    received = m_pUARTController->readPort(m_nUartFd, reinterpret_cast<char*>(header), 3, kReadWait);
    if (received != 3) {
        console("__recv failed,nRet = %d !=3\n", received);
        return -2;
    }
    if (header[0] != 0x01 || header[1] != lengthByte || header[2] != 0x01) {
        return -2;
    }
    if (p_pReply == nullptr || count > p_nReplyCapacity) {
        // More data than the caller's buffer holds: refused.
        console("reply of %d data bytes refused, capacity %d\n", count, p_nReplyCapacity);
        return -2;
    }
    received = m_pUARTController->readPort(m_nUartFd, p_pReply, count, kReadWait);
    if (received != count) {
        console("__recv failed,nRet = %d !=%d\n", received, count);
        return -2;
    }
    char checksum = 0;
    if (m_pUARTController->readPort(m_nUartFd, &checksum, 1, kReadWait) != 1) {
        console("%d recv checksum error\n", kind);
        return -2;
    }
    return 2;
}

void ITNSenseController::recvLeftData()
{
    drainLine(m_nUartFd);
}

int ITNSenseController::getParameterValue(char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyCapacity)
{
    DVMutexGuard guard(m_commMutex, __FILE_NAME__, __LINE__);
    dropPending(m_nUartFd);
    int result = sendCommand(p_pCommand, p_nLength, p_pReply, p_nReplyCapacity);
    if (result == 2) {
        return 1;
    }
    dumpFailedExchange("getParameterValue", result, p_pCommand, p_nLength, p_pReply, p_nReplyCapacity);
    recvLeftData();
    dropLate(m_nUartFd);
    return 0;
}

int ITNSenseController::setParameterValue(char* p_pCommand, int p_nLength)
{
    DVMutexGuard guard(m_commMutex, __FILE_NAME__, __LINE__);
    dropPending(m_nUartFd);
    char reply[256];
    std::memset(reply, 0, sizeof(reply));
    int result = sendCommand(p_pCommand, p_nLength, reply, static_cast<int>(sizeof(reply)));
    if (result == 1) {
        return 1;
    }
    dumpFailedExchange("setParameterValue", result, p_pCommand, p_nLength, reply, static_cast<int>(sizeof(reply)));
    recvLeftData();
    dropLate(m_nUartFd);
    return 0;
}

void ITNSenseController::FlipChar(const char* p_pSource, char* p_pTarget)
{
    p_pTarget[0] = p_pSource[1];
    p_pTarget[1] = p_pSource[0];
}

void ITNSenseController::changToInt(char* p_pBytes, int& p_nValue)
{
    SummedFrameTool::reverseToInt(p_pBytes, p_nValue);
}

// ---------------------------------------------------------------- registers

int ITNSenseController::readRegister(int p_nRegister, int p_nCount, unsigned char* p_pData)
{
    char frame[9] = {0x09, 0x01, 0x06, 0x01, static_cast<char>((p_nRegister >> 16) & 0xFF),
                     static_cast<char>((p_nRegister >> 8) & 0xFF), static_cast<char>(p_nRegister & 0xFF),
                     static_cast<char>(p_nCount), 0};
    return getParameterValue(frame, 9, reinterpret_cast<char*>(p_pData), p_nCount);
}

int ITNSenseController::writeRegister(int p_nRegister, const unsigned char* p_pValues, int p_nCount)
{
    char frame[16];
    const int length = 8 + p_nCount;
    frame[0] = static_cast<char>(length);
    frame[1] = 0x01;
    frame[2] = static_cast<char>(length - 3);
    frame[3] = 0x02;
    frame[4] = static_cast<char>((p_nRegister >> 16) & 0xFF);
    frame[5] = static_cast<char>((p_nRegister >> 8) & 0xFF);
    frame[6] = static_cast<char>(p_nRegister & 0xFF);
    for (int i = 0; i < p_nCount; ++i) {
        frame[7 + i] = static_cast<char>(p_pValues[i]);
    }
    frame[length - 1] = 0;
    return setParameterValue(frame, length);
}

int ITNSenseController::writeByte(int p_nRegister, int p_nValue)
{
    const unsigned char value = static_cast<unsigned char>(p_nValue & 0xFF);
    return writeRegister(p_nRegister, &value, 1);
}

int ITNSenseController::writeWord(int p_nRegister, int p_nValue)
{
    const unsigned char values[2] = {static_cast<unsigned char>(p_nValue & 0xFF),
                                     static_cast<unsigned char>((p_nValue >> 8) & 0xFF)};
    return writeRegister(p_nRegister, values, 2);
}

int ITNSenseController::readByte(int p_nRegister, int& p_nValue)
{
    unsigned char data[1] = {0};
    if (readRegister(p_nRegister, 1, data) == 0) {
        return 0;
    }
    p_nValue = data[0];
    return 1;
}

int ITNSenseController::readWord(int p_nRegister, int& p_nValue)
{
    unsigned char data[2] = {0, 0};
    if (readRegister(p_nRegister, 2, data) == 0) {
        return 0;
    }
    p_nValue = data[0] + 256 * data[1];
    return 1;
}

// ---------------------------------------------------------------- id switches

int ITNSenseController::getMirrorValue(int& p_nValue)
{
    return getParameter(5, p_nValue);
}

int ITNSenseController::getParameterFromSensor(int p_nId, int& p_nValue)
{
    int result = 0;
    if (coreAnswersGet(p_nId, p_nValue, result)) {
        return result;
    }
    return getParameterBase(p_nId, p_nValue);
}

int ITNSenseController::setParameterToSensor(int p_nId, int p_nValue)
{
    int result = 0;
    if (coreAnswersSet(p_nId, p_nValue, result)) {
        return result;
    }
    return setParameterToSensorBase(p_nId, p_nValue) != 0 ? 1 : 0;
}

int ITNSenseController::getParameterBase(int p_nId, int& p_nValue)
{
    int raw = 0;
    const ByteRow* row = findByteRow(p_nId);
    if (row != nullptr) {
        if (checked(readByte(row->reg, raw), row->getFailure) == 0) {
            return 0;
        }
        p_nValue = row->percent ? percentOf(raw) : raw;
        // By night the module holds the night's sharpness, not the day's.
        if (p_nId == 3 && m_nDNState != 0) {
            m_nSharpness = p_nValue;
        }
        return 1;
    }
    switch (p_nId) {
    case 1:
        p_nValue = 0;
        return 1;
    case 6:
        if (readWord(kShutter, raw) == 0) {
            return 0;
        }
        m_bFixShutterMode = raw != 0;
        p_nValue = raw != 0 ? 1 : 0;
        return 1;
    case 7:
        p_nValue = 3;
        return 1;
    case 8:
        if (readWord(kMaxShutter, raw) == 0) {
            console("get MaxShutter failed\n");
            return 0;
        }
        for (int i = 0; i < 8; ++i) {
            if (kShutterSpeeds[i] == raw) {
                p_nValue = i;
                return 1;
            }
        }
        console("getMaxShutter value out of range\n");
        return 0;
    case 9:
        if (readByte(kMinShutterReg, raw) == 0) {
            console("get MinShutter failed\n");
            return 0;
        }
        for (int index = 0; index < 5; ++index) {
            if (kMinShutter[0][index] == raw || kMinShutter[1][index] == raw) {
                p_nValue = index + 3;
                return 1;
            }
        }
        console("get MinShutter out of range,nMinShutter=%x!\n", raw);
        return 0;
    case 10:
        return getDNMode(p_nValue);
    case 11: {
        unsigned char data[2] = {0, 0};
        if (readRegister(kMaxGain, 2, data) == 0) {
            console("get MaxGain failed\n");
            return 0;
        }
        p_nValue = data[0] * 100 / 187;
        return 1;
    }
    case 12:
    case 13:
        if (readWord(p_nId == 12 ? kDTN : kNTD, raw) == 0) {
            console("%s\n", p_nId == 12 ? "get DTN failed" : "get NTD failed");
            return 0;
        }
        p_nValue = raw * 100 / 9472;
        return 1;
    case 16:
        if (readByte(kAutoIris, raw) == 0) {
            console("get AutoIris failed\n");
            return 0;
        }
        if (raw != 0x71 && raw != 0x70) {
            console("getAutoIris get value out of range\n");
            return 0;
        }
        p_nValue = raw == 0x71 ? 0 : 1;
        return 1;
    case 20:
        p_nValue = 1;
        return 1;
    case 21:
        if (readByte(kSpecificReg, raw) == 0) {
            console("get Specific failed\n");
            return 0;
        }
        for (int i = 0; i < 5; ++i) {
            if (kSpecific[i] == raw) {
                p_nValue = i;
                return 1;
            }
        }
        console("get Specific out of range,Specific = %d\n", raw);
        return 0;
    case 23:
        p_nValue = 4;
        return 1;
    case 24:
        p_nValue = 3;
        return 1;
    case 25: {
        unsigned char data[6] = {0, 0, 0, 0, 0, 0};
        if (readRegister(kNoiseReduction, 6, data) == 0) {
            return 0;
        }
        if (data[4] % 0x20 != 0 || data[4] > 0x60) {
            console("get NR failed szCommodrecv[4] = %x\n", data[4]);
            return 0;
        }
        p_nValue = data[4] / 0x20;
        if (m_nDNState != 0) {
            m_nNoiseReduction = p_nValue;
        }
        return 1;
    }
    case 26:
        if (readByte(kGammaReg, raw) == 0) {
            console("get GAMA failed\n");
            return 0;
        }
        for (int i = 0; i < 4; ++i) {
            if (kGamma[i] == raw) {
                p_nValue = i;
                return 1;
            }
        }
        console("getGAMA value is out of range \n");
        return 0;
    default:
        return 0;
    }
}

int ITNSenseController::setSharpness(int p_nValue)
{
    if (!inRange(p_nValue, 0, 100)) {
        console("p_Sharpness is out of range,p_Sharpness = %d\n", p_nValue);
        return 0;
    }
    const bool night = m_nDNState == 0;
    pictureStateRead(3);
    if (night) {
        // The day's value is the one the host set last: the day entry sends it.
        console("set sharpness =0\n");
        if (checked(writeByte(kSharpness, 0), "setParameterValue setSharpness failed") == 0) {
            return 0;
        }
        m_nSharpness = p_nValue;
        return 1;
    }
    console("set sharpness %d\n", p_nValue);
    if (writeByte(kSharpness, p_nValue * 255 / 100) == 0) {
        console("setParameterValue setSharpness failed\n");
        return 0;
    }
    m_nSharpness = p_nValue;
    return 1;
}

int ITNSenseController::setNoiseReduction(int p_nValue)
{
    if (!inRange(p_nValue, 0, 3)) {
        console("p_NoiseReduction is out of range,p_NoiseReduction = %d\n", p_nValue);
        return 0;
    }
    const bool night = m_nDNState == 0;
    pictureStateRead(25);
    const int level = night ? 3 : p_nValue;
    console("set nr = %d\n", level);
    if (writeRegister(kNoiseReduction, kNoiseLevels[level], 6) == 0) {
        console("setParameterValue setNoiseReduction = %d failed\n", level);
        return 0;
    }
    // At night too the level is the day's: the day entry sends it.
    m_nNoiseReduction = p_nValue;
    if (!night) {
        m_bShutterGuard = false;
        if (m_nGuardHeld != 0) {
            sendGuardedShutter();
        }
    }
    return 1;
}

void ITNSenseController::holdForGuard(int p_nId)
{
    m_nGuardHeld |= 1u << p_nId;
}

void ITNSenseController::sendGuardedShutter()
{
    // The shutter values the guard held go now, each under its own rules
    // (the fixed shutter in the fixed mode only, the limits in the
    // automatic one), so that a saved shutter reaches a freshly powered
    // module by the end of the start.
    const unsigned held = m_nGuardHeld.exchange(0);
    for (int id = 7; id <= 9; ++id) {
        if ((held & (1u << id)) == 0) {
            continue;
        }
        int value = 0;
        if (getParameter(id, value) == 0) {
            continue;
        }
        if (setShutterGroup(id, value) != 1) {
            // The next day write of noise reduction tries it again.
            console("shutter value (%d,%d) held by the guard not sent\n", id, value);
            holdForGuard(id);
        }
    }
}

int ITNSenseController::setDayToNightTransition(int p_nValue)
{
    if (!inRange(p_nValue, 0, 100)) {
        console("p_DayToNightTransition is out of range,p_DayToNightTransition = %d\n", p_nValue);
        return 0;
    }
    int other = 0;
    if (!appliedFileValue(13, other) && getParameter(13, other) == 0) {
        return 0;
    }
    // Above the one a partly applied scheme's file keeps as well.
    int kept = 0;
    if (p_nValue <= other || (keptFileValue(13, kept) && p_nValue <= kept)) {
        console("set DTN <= NTD,failed\n");
        return 0;
    }
    return checked(writeWord(kDTN, p_nValue * 9472 / 100), "setParameterValue setDayToNightTransition failed");
}

int ITNSenseController::setNightToDayTransition(int p_nValue)
{
    if (!inRange(p_nValue, 0, 100)) {
        console("p_NightToDayTransition is out of range,p_NightToDayTransition = %d\n", p_nValue);
        return 0;
    }
    int other = 0;
    if (!appliedFileValue(12, other) && getParameter(12, other) == 0) {
        return 0;
    }
    int kept = 0;
    if (p_nValue >= other || (keptFileValue(12, kept) && p_nValue >= kept)) {
        console("set NTD >= nCurrentNTDvalue,failed\n");
        return 0;
    }
    return checked(writeWord(kNTD, p_nValue * 9472 / 100), "setParameterValue setNightToDayTransition failed");
}

int ITNSenseController::checkShutterLimit(int p_nValue, const ShutterLimit& p_limit)
{
    // The range and the order of the two limits first: a value they refuse
    // is refused in any mode. Outside the automatic shutter mode the limit
    // is kept unsent, as the fixed shutter is in the automatic mode, and the
    // mode's set sends it.
    if (!inRange(p_nValue, p_limit.min, p_limit.max)) {
        console(p_limit.rangeText, p_nValue);
        return 0;
    }
    int other = 0;
    if (!appliedFileValue(p_limit.otherId, other) && getParameter(p_limit.otherId, other) == 0) {
        return 0;
    }
    // The order holds against the other limit a partly applied scheme's
    // file keeps as well.
    const auto outOfOrder = [&p_limit, p_nValue](int p_nOther) {
        return p_limit.atMostOther ? p_nValue > p_nOther : p_nValue < p_nOther;
    };
    int kept = 0;
    if (outOfOrder(other) || (keptFileValue(p_limit.otherId, kept) && outOfOrder(kept))) {
        console("%s", p_limit.orderText);
        return 0;
    }
    if (m_bShutterGuard && m_bFixShutterMode) {
        holdForGuard(p_limit.otherId == 9 ? 8 : 9);
        return 1;
    }
    int mode = 0;
    if (getParameter(6, mode) == 0) {
        return 0;
    }
    if (mode == 1) {
        console("%s", p_limit.modeText);
        return 1;
    }
    return -1;
}

int ITNSenseController::setShutterGroup(int p_nId, int p_nValue)
{
    int mode = 0;
    switch (p_nId) {
    case 6:
        if (p_nValue == 0) {
            return checked(writeWord(kShutter, 0), "setParameterValue setShutter failed");
        }
        if (p_nValue == 1) {
            int fixed = 0;
            if (getParameter(7, fixed) == 0) {
                console("base_getFixShutter in setShutter failed,nCurrentFixShutter = %d\n", fixed);
                return 0;
            }
            if (setShutterGroup(7, fixed) != 1) {
                console("setFixShutter in setShutter failed,nCurrentFixShutter = %d\n", fixed);
                return 0;
            }
            return 1;
        }
        console("p_Shutter is out of range,p_Shutter = %d\n", p_nValue);
        return 0;
    case 7:
        if (!inRange(p_nValue, 0, 7)) {
            console("p_FixShutter is out of range,p_FixShutter = %d\n", p_nValue);
            return 0;
        }
        if (m_bShutterGuard && !m_bFixShutterMode) {
            holdForGuard(7);
            return 1;
        }
        if (getParameter(6, mode) == 0) {
            return 0;
        }
        if (mode == 0) {
            console("not in fix shutter mode,can set fixshutter!\n");
            return 1;
        }
        return writeWord(kShutter, kShutterSpeeds[p_nValue]);
    case 8:
    case 9: {
        const ShutterLimit& limit = kShutterLimits[p_nId - 8];
        const int check = checkShutterLimit(p_nValue, limit);
        if (check != -1) {
            return check;
        }
        if (p_nId == 8) {
            return checked(writeWord(kMaxShutter, kShutterSpeeds[p_nValue]), "setParameterValue setMaxShutter failed");
        }
        const int resolution = m_nResolutionClass;
        const int byte = (resolution == 0 || resolution == 1) ? kMinShutter[resolution][p_nValue - 3] : 0;
        return checked(writeByte(kMinShutterReg, byte), "setParameterValue setMinShutter failed");
    }
    default:
        return 0;
    }
}

const std::vector<ISensorController::KeptGate>& ITNSenseController::keptGates() const
{
    // The shutter limits wait for the automatic shutter mode, the iris
    // voltage and speed for the automatic iris (any value but 0).
    static const std::vector<KeptGate> kGates = {
        {6, 8, openAt({0})}, {6, 9, openAt({0})}, {16, 17, ~openAt({0})}, {16, 18, ~openAt({0})}};
    return kGates;
}

int ITNSenseController::setIrisGroup(int p_nId, int p_nValue)
{
    const bool voltage = p_nId == 17;
    if (!inRange(p_nValue, 0, 255)) {
        if (voltage) {
            console("p_Voltage is out of range,p_Voltage = %d\n", p_nValue);
        } else {
            console("p_IrisSpeed is out of range,p_IrisSpeed = %d\n", p_nValue);
        }
        return 0;
    }
    int autoIris = 0;
    if (getParameter(16, autoIris) == 0) {
        console("%s\n", voltage ? "base_getAutoIris in setVoltage failed" : "base_getAutoIris in setIrisSpeed failed");
        return 0;
    }
    if (autoIris == 0) {
        console("%s\n", voltage ? "AutoIris is close , can't setVoltage" : "AutoIris is close , can't setIrisSpeed");
        return 1;
    }
    if (writeByte(voltage ? kVoltage : kIrisSpeed, p_nValue) == 0) {
        console("%s\n", voltage ? "setParameterValue setVoltage failed" : "setParameterValue setIrisSpeed failed");
        return 0;
    }
    return 1;
}

void ITNSenseController::spotPartnerRead(int)
{
}

void ITNSenseController::passModeRead(int)
{
}

void ITNSenseController::pictureStateRead(int)
{
}

int ITNSenseController::setSpotGroup(int p_nId, int p_nValue)
{
    const bool x = p_nId == 23;
    int ae = 0;
    if (getParameter(19, ae) == 0) {
        if (x) {
            console("base_getAE in setspotAE_X failed,nCurrentAE = %d\n", ae);
        } else {
            console("base_getAE in setspotAE_Y failed,nCurrentAE = %d\n", ae);
        }
        return 0;
    }
    if (!inRange(p_nValue, 0, x ? 8 : 6)) {
        if (x) {
            console("p_spotAE_X is out of range,p_spotAE_X = %d\n", p_nValue);
        } else {
            console("p_spotAE_Y is out of range,p_spotAE_Y = %d\n", p_nValue);
        }
        return 0;
    }
    int other = 0;
    if (getParameter(x ? 24 : 23, other) == 0) {
        if (x) {
            console("base_getspotAE_Y failed,nCurrentAEspot_Y = %d\n", other);
        } else {
            console("base_getspotAE_X failed,nCurrentAEspot_X = %d\n", other);
        }
        return 0;
    }
    spotPartnerRead(p_nId);
    // A partner value outside its grid is kept inside it.
    const int column = x ? p_nValue : (other < 0 ? 0 : (other > 8 ? 8 : other));
    const int row = x ? (other < 0 ? 0 : (other > 6 ? 6 : other)) : p_nValue;
    if (writeByte(kSpot, column * 7 + row) == 0) {
        console("%s\n", x ? "setParameterValue setspotAE_X failed" : "setParameterValue setspotAE_Y failed");
        return 0;
    }
    return 1;
}

int ITNSenseController::setParameterToSensorBase(int p_nId, int p_nValue)
{
    const ByteRow* row = findByteRow(p_nId);
    if (row != nullptr && row->setFailure != nullptr) {
        if (!inRange(p_nValue, 0, row->max)) {
            if (row->rangeText != nullptr) {
                console(row->rangeText, p_nValue);
            }
            return 0;
        }
        return checked(writeByte(row->reg, row->percent ? p_nValue * 255 / 100 : p_nValue), row->setFailure);
    }
    switch (p_nId) {
    case 1:
        if (!inRange(p_nValue, 0, 1)) {
            console("p_WDR is out of range,p_WDR = %d\n", p_nValue);
            return 0;
        }
        return checked(writeByte(kWDR, p_nValue == 0 ? 0x04 : 0x05), "setParameterValue setWDR failed");
    case 3:
        return setSharpness(p_nValue);
    case 6:
    case 7:
    case 8:
    case 9:
        return setShutterGroup(p_nId, p_nValue);
    case 10:
        return setDNMode(p_nValue);
    case 11:
        if (!inRange(p_nValue, 0, 100)) {
            console("p_MaxGain is out of range,p_MaxGain = %d\n", p_nValue);
            return 0;
        }
        return checked(writeWord(kMaxGain, p_nValue * 187 / 100), "setParameterValue setMaxGain failed");
    case 12:
        return setDayToNightTransition(p_nValue);
    case 13:
        return setNightToDayTransition(p_nValue);
    case 15:
        if (p_nValue != 0 && p_nValue != 1 && p_nValue != 3) {
            console("p_WBMode is out of range,p_WBMode = %d\n", p_nValue);
            return 0;
        }
        return checked(writeByte(kWBMode, p_nValue), "setParameterValue setWBMode failed");
    case 16:
        if (!inRange(p_nValue, 0, 1)) {
            console("p_AutoIris is out of range,p_AutoIris = %d\n", p_nValue);
            return 0;
        }
        return checked(writeByte(kAutoIris, p_nValue == 0 ? 0x71 : 0x70), "setParameterValue setAutoIris failed");
    case 17:
    case 18:
        return setIrisGroup(p_nId, p_nValue);
    case 19: {
        if (!inRange(p_nValue, 0, 4)) {
            console("p_AE is out of range,p_AE = %d\n", p_nValue);
            return 0;
        }
        if (writeByte(kAE, p_nValue == 3 ? 0x04 : p_nValue) == 0) {
            console("setParameterValue setAE failed\n");
            return 0;
        }
        if (p_nValue == 3) {
            static const unsigned char kWeights[8] = {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x32, 0x74};
            if (writeRegister(0x1500BC, kWeights, 8) == 0) {
                console("setParameterValue setAE szCommond1 failed\n");
                return 0;
            }
        }
        return 1;
    }
    case 20: {
        if (!inRange(p_nValue, 0, 1)) {
            console("p_PreventFlash is out of range,p_PreventFlash = %d\n", p_nValue);
            return 0;
        }
        int byte = 0x0D;
        if (p_nValue == 1) {
            const int system = m_nVideoSystem;
            if (system != 0 && system != 1) {
                return 1;
            }
            byte = system == 1 ? 0x0B : 0x0C;
        }
        return checked(writeByte(kPreventFlash, byte), "setParameterValue setPreventFlash failed");
    }
    case 21: {
        int wb = 0;
        if (getParameter(15, wb) == 0) {
            console("base_getWBMode error,value = %d\n", wb);
            return 0;
        }
        if (!inRange(p_nValue, 0, 4)) {
            console("p_Specific is out of range,p_Specific = %d\n", p_nValue);
            return 0;
        }
        return checked(writeByte(kSpecificReg, kSpecific[p_nValue]), "setParameterValue setSpecific failed");
    }
    case 22: {
        int ae = 0;
        if (getParameter(19, ae) == 0) {
            console("base_getAE in setSurrounding failed,nCurrentAE = %d\n", ae);
            return 0;
        }
        if (!inRange(p_nValue, 0, 255)) {
            console("p_Surrounding is out of range,p_Surrounding = %d\n", p_nValue);
            return 0;
        }
        return checked(writeByte(kSurrounding, p_nValue), "setParameterValue setSurrounding failed");
    }
    case 23:
    case 24:
        return setSpotGroup(p_nId, p_nValue);
    case 25:
        return setNoiseReduction(p_nValue);
    case 26:
        if (!inRange(p_nValue, 0, 3)) {
            console("p_GAMA is out of range,p_GAMA = %d\n", p_nValue);
            return 0;
        }
        return writeByte(kGammaReg, kGamma[p_nValue]);
    default:
        return 0;
    }
}

int ITNSenseController::initFactorySetting()
{
    m_nDayNightSetup = factoryDNMode();
    return 1;
}

int ITNSenseController::factoryDNMode() const
{
    return m_nIsInfrared != 0 ? 2 : 1;
}

// ---------------------------------------------------------------- day/night

int ITNSenseController::getDNMode(int& p_nMode)
{
    // A mode never set reads as the factory setting's: the factory file
    // and every scheme built from this reading then name a mode that
    // setDNMode takes, so a switch goes on past id 10.
    const int mode = m_nDayNightSetup;
    p_nMode = mode == -1 ? factoryDNMode() : mode;
    return 1;
}

int ITNSenseController::setDNMode(int p_nMode)
{
    if (p_nMode == 0) {
        stopSwitchThread();
        if (writeByte(kColour, 0x03) == 0) {
            console("close DNmode failed\n");
            return 0;
        }
        JudgeDNChange(1);
    } else if (p_nMode == 1) {
        // A trigger pass under way ends before the mode is left, and no pass
        // after it acts (the pass reads the mode under the same lock); the
        // colour register and DTN/NTD are then the host's.
        DVMutexGuard guard(m_passMutex, __FILE_NAME__, __LINE__);
        const int before = m_nDayNightSetup.exchange(1);
        if (automaticMode() == 0) {
            // The mode left stays in force; a trigger mode starts afresh.
            m_nDayNightSetup = before;
            m_nPassState = -1;
            m_nLastDNLevel = -1;
            return 0;
        }
        return 1;
    } else if (p_nMode == 2) {
        // The trigger passes follow the sensor from a fresh start: a thread
        // that already runs (automatic mode left the colour register at 02)
        // repeats the entry of the state the trigger shows.
        {
            DVMutexGuard guard(m_passMutex, __FILE_NAME__, __LINE__);
            m_nPassState = -1;
            m_nLastDNLevel = -1;
        }
        if (startSwitchThread() == 0) {
            console("start SwitchThread 2error!\n");
            return 0;
        }
    } else {
        console("p_DNmode is out of range,p_DNmode = %d\n", p_nMode);
        return 0;
    }
    m_nDayNightSetup = p_nMode;
    return 1;
}

int ITNSenseController::automaticMode()
{
    if (startSwitchThread() == 0) {
        console("start SwitchThread 1error!\n");
        return 0;
    }
    if (writeByte(kColour, 0x02) == 0) {
        return 0;
    }
    // The transitions go again, taken where their order rule reads the
    // other: from a stored file while it is applied (its own pairs of them
    // follow), else from the cache.
    int dtn = 0;
    int ntd = 0;
    if (checked(appliedFileValue(12, dtn) ? 1 : getParameter(12, dtn), "auto get DTN failed") == 0 ||
        checked(appliedFileValue(13, ntd) ? 1 : getParameter(13, ntd), "auto get NTD failed") == 0 ||
        checked(setDayToNightTransition(dtn), "auto setDTN failed") == 0 ||
        checked(setNightToDayTransition(ntd), "auto setNTD failed") == 0) {
        return 0;
    }
    return 1;
}

int ITNSenseController::startSwitchThread()
{
    if (m_pSwitchThread->isRunning()) {
        return 1;
    }
    m_nPassState = -1;
    m_objWait.clearStop();
    if (!m_pSwitchThread->start()) {
        console("start ITNSenseController DayNightSwitchThread failed\n");
        return 0;
    }
    return 1;
}

void ITNSenseController::stopSwitchThread()
{
    // A pass waiting for the pair lock (a host set of mode 0 holds it while
    // it stops the thread) gives its turn up.
    m_objWait.requestStop();
    m_objPairLock.wakeWaiters();
    m_pSwitchThread->stop();
    m_objWait.clearStop();
}

int ITNSenseController::switchThreadBody()
{
    const int setup = m_nDayNightSetup;
    passModeRead(setup);
    if (setup == 1) {
        return autoThreadFunc();
    }
    if (setup == 2) {
        return triggerThreadPass(true);
    }
    console("ThreadBody failed , m_nDayNightSetup (%d) is wrong \n", setup);
    m_objWait.wait(DrovelTime(1, 0));
    return 0;
}

int ITNSenseController::autoThreadFunc()
{
    if (!m_objPairLock.lockUnless([this] { return m_objWait.stopRequested(); })) {
        return 0;
    }
    // One pair like a host set's: a host set of sharpness or noise
    // reduction, which an entry sends again, comes before the pass or after
    // it, never between its read of the picture state and its send.
    std::unique_lock<PairTurns> pair(m_objPairLock, std::adopt_lock);
    char frame[9] = {0x09, 0x01, 0x06, 0x01, 0x2A, 0x02, 0x40, 0x01, 0};
    char data[1] = {0};
    if (getParameterValue(frame, 9, data, 1) == 0) {
        console("get DN status failed\n");
        pair.unlock();
        // The failed read has waited in the link; this keeps a dead line
        // from turning the thread into a busy loop.
        m_objWait.wait(DrovelTime(0, kPassPauseMicroseconds));
        return 0;
    }
    int state = -1;
    if (data[0] == 0) {
        state = 1;
    } else if (data[0] == 1) {
        state = 0;
    } else {
        console("get day night mode failed\n");
        pair.unlock();
        m_objWait.wait(DrovelTime(3, 0));
        return 0;
    }
    JudgeDNChange(state);
    pair.unlock();
    m_objWait.wait(DrovelTime(1, 0));
    return 0;
}

int ITNSenseController::externalTriggerThreadFunc()
{
    return triggerThreadPass(false);
}

int ITNSenseController::triggerThreadPass(bool p_bInTriggerModeOnly)
{
    // The pass decides and makes its entry under the pass lock, so a fresh
    // start that setDNMode(2) asks for meanwhile is never overwritten by a
    // pass that began before it, and a pass of the thread never acts once
    // the host left the trigger mode; the pause comes after the lock.
    long pause = 0;
    {
        // One pair like a host set's, taken before the pass lock as a host
        // set of the mode takes them.
        if (!m_objPairLock.lockUnless([this] { return m_objWait.stopRequested(); })) {
            return 0;
        }
        std::lock_guard<PairTurns> pair(m_objPairLock, std::adopt_lock);
        DVMutexGuard guard(m_passMutex, __FILE_NAME__, __LINE__);
        if (!p_bInTriggerModeOnly || m_nDayNightSetup == 2) {
            pause = triggerPass();
        }
    }
    m_objWait.wait(pause > 0 ? DrovelTime(pause, 0) : DrovelTime(0, kPassPauseMicroseconds));
    return 0;
}

long ITNSenseController::triggerPass()
{
    if (!m_bIsNewInfrared) {
        int level = -1;
        if (!isGPIOLineSet(kFilterLine, m_nFilterGPIO) ||
            m_pGPIO->getGPIOLevel(m_nFilterGPIO[0], m_nFilterGPIO[1], level) == 0) {
            console("--------getLevel() error------\n");
            return 3;
        }
        if (level == m_nLastDNLevel) {
            return 3;
        }
        int result = 0;
        if (level == m_nFilterGPIO[2]) {
            console("int day old\n");
            result = enterDayMode();
        } else {
            console("int night old\n");
            result = enterNightMode();
        }
        if (result == 0) {
            return 3;
        }
        m_nLastDNLevel = level;
        return 1;
    }
    int level = 0;
    if (!isGPIOLineSet(kLightSensorLine, m_nDNLevelGPIO) ||
        m_pGPIO->getGPIOLevel(m_nDNLevelGPIO[0], m_nDNLevelGPIO[1], level) == 0) {
        console("GPIO(%d) get DNLevel failed value = %d\n", m_nDNLevelGPIO[1], level);
        return 3;
    }
    const int wanted = level == m_nDNLevelGPIO[2] ? 1 : 0;
    if (isTimeToSwitch(wanted) && m_nPassState != wanted) {
        if ((wanted == 1 ? enterDayMode() : enterNightMode()) == 0) {
            return 3;
        }
        // An unset output line is left alone; the switch goes on without it.
        const int lightLevel = wanted == 1 ? m_nInfraredLightGPIO[2] : 1 - m_nInfraredLightGPIO[2];
        if (isGPIOLineSet(kLampLine, m_nInfraredLightGPIO) &&
            m_pGPIO->setGPIOLevel(m_nInfraredLightGPIO[0], m_nInfraredLightGPIO[1], lightLevel) == 0) {
            console("gpio set infrared failed\n");
            return 3;
        }
        const int filterLevel = wanted == 1 ? m_nFilterGPIO[2] : 1 - m_nFilterGPIO[2];
        if (isGPIOLineSet(kFilterLine, m_nFilterGPIO) &&
            m_pGPIO->setGPIOLevel(m_nFilterGPIO[0], m_nFilterGPIO[1], filterLevel) == 0) {
            console("gpio set filter failed\n");
            return 3;
        }
        m_nPassState = wanted;
    }
    return 0;
}

int ITNSenseController::enterDayMode()
{
    if (writeByte(kColour, 0x01) == 0) {
        console("turn to day mode failed\n");
        return 0;
    }
    JudgeDNChange(1);
    m_nDNState = 1;
    return 1;
}

int ITNSenseController::enterNightMode()
{
    if (writeByte(kColour, 0x00) == 0) {
        console("turn to night mode 1 failed\n");
        return 0;
    }
    if (writeWord(kDTN, 0x0300) == 0) {
        console("turn to night mode 2 failed\n");
        return 0;
    }
    if (writeWord(kNTD, 0x0100) == 0) {
        console("turn to night mode 3 failed\n");
        return 0;
    }
    JudgeDNChange(0);
    m_nDNState = 0;
    return 1;
}

int ITNSenseController::JudgeDNChange(int p_nState)
{
    if (m_nDNState == p_nState) {
        return 1;
    }
    console("m_nDNState = %d,n_CurrentDN = %d", m_nDNState.load(), p_nState);
    m_nDNState = p_nState;
    setSharpness(m_nSharpness);
    setNoiseReduction(m_nNoiseReduction);
    return 1;
}

// ---------------------------------------------------------------- set-up

int ITNSenseController::resetSensor()
{
    const int group = m_nFilterGPIO[0];
    if (group < 0 || m_pGPIO->setGPIOLevel(group, kResetPin, 1) == 0) {
        console("resetSensor error 1\n");
        return 0;
    }
    if (m_pGPIO->setGPIOLevel(group, kResetPin, 0) == 0) {
        console("resetSensor error 2\n");
        return 0;
    }
    SensorWait::wait(DrovelTime(0, 500000));
    if (m_pGPIO->setGPIOLevel(group, kResetPin, 1) == 0) {
        console("resetSensor error 3\n");
        return 0;
    }
    return 1;
}

int ITNSenseController::setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution)
{
    static const char kWriteEnable[9] = {0x09, 0x01, 0x06, 0x00, 0x57, 0x52, 0x45, 0x4E, 0x4C};
    static const char kWriteDisable[9] = {0x09, 0x01, 0x06, 0x00, 0x57, 0x52, 0x44, 0x53, 0x50};
    static const char kPal[9] = {0x09, 0x01, 0x06, 0x02, 0x00, 0x00, 0x00, 0x56, 0x68};
    static const char kNtsc[9] = {0x09, 0x01, 0x06, 0x02, 0x00, 0x00, 0x00, 0x53, 0x65};
    DVMutexGuard guard(m_commMutex, __FILE_NAME__, __LINE__);
    if (m_pUARTController->writePort(m_nUartFd, kWriteEnable, 9) != 9) {
        console("recv len != expect len\n");
        return 0;
    }
    int code = 0x00;
    if (p_objResolution.getVideoHeight() == 1080 && p_objResolution.getVideoWidth() == 1920) {
        code = 0x56;
        m_nResolutionClass = 0;
    } else if (p_objResolution.getVideoHeight() == 1536 && p_objResolution.getVideoWidth() == 2048) {
        code = 0x38;
        m_nResolutionClass = 1;
    }
    char format[8] = {0x08, 0x01, 0x05, 0x04, 0x00, static_cast<char>(0x80), static_cast<char>(code), 0};
    computeCheckSum(format, 8);
    if (m_pUARTController->writePort(m_nUartFd, format, 8) != 8) {
        console("setSensorVideoSystem failed\n");
        return 0;
    }
    if (m_pUARTController->writePort(m_nUartFd, kWriteDisable, 9) != 9) {
        console("recv len != expect len\n");
        return 0;
    }
    if (resetSensor() == 0) {
        console("resetSensor failed\n");
        return 0;
    }
    SensorWait::wait(DrovelTime(1, 0));
    m_nVideoSystem = p_nVideoSystem;
    if (p_nVideoSystem == 1) {
        int written = m_pUARTController->writePort(m_nUartFd, kPal, 9);
        if (written != 9) {
            console("setSensorVideoSystem PAL failed,nSendLength = %d,explen = %d\n", written, 9);
            return 0;
        }
        console("set PAL success!\n");
    } else if (p_nVideoSystem == 0) {
        int written = m_pUARTController->writePort(m_nUartFd, kNtsc, 9);
        if (written != 9) {
            console("setSensorVideoSystem NTSC failed,nSendLength = %d,explen = %d\n", written, 9);
            return 0;
        }
        console("set NTSC success!\n");
    }
    recvLeftData();
    return 1;
}

int ITNSenseController::initController(int, const ModuleConfigure& p_objModule)
{
    showDescription("ITN", p_objModule);
    const ModuleSerialPort port = serialPort(kMainPort);
    ModuleParameterParser detail;
    std::string device;
    std::string infrared;
    std::string gpio;
    if (port.parseDetail(p_objModule.getDetail(), detail) == 0 || port.readDevice(detail, "RS232", device) == 0 ||
        requireKey(detail, "isInfrared", infrared, "get isInfrared from detail failed") == 0 ||
        requireKey(detail, "GPIO", gpio, "get GPIO from detail failed") == 0) {
        return 0;
    }
    std::string settings;
    if (port.readSettings(p_objModule.getParameters(), "RS232", settings) == 0 ||
        ModuleGpioLines::readRequired(*this, failureSink(), gpio, m_nFilterGPIO) == 0) {
        return 0;
    }
    console("GPIO param is (%d,%d,%d)\n", m_nFilterGPIO[0], m_nFilterGPIO[1], m_nFilterGPIO[2]);
    m_bIsNewInfrared = optionalFlag(detail, "isNewInfrared");
    ModuleGpioLines::readOptional(detail, "GPIOInfraredLight", m_nInfraredLightGPIO, consoleOn());
    ModuleGpioLines::readOptional(detail, "GPIODNLevel", m_nDNLevelGPIO, consoleOn());
    if (port.open(m_pUARTController, device, settings, m_nUartFd) == 0) {
        return 0;
    }
    m_nIsInfrared = static_cast<int>(std::strtol(infrared.c_str(), nullptr, 10));
    static const char kSetUp[9] = {0x09, 0x01, 0x06, 0x02, 0x1C, 0x00, 0x01, 0x00, 0x2F};
    if (m_pUARTController->writePort(m_nUartFd, kSetUp, 9) != 9) {
        return 0;
    }
    // The module acknowledges the set-up frame; that reply is not wanted.
    recvLeftData();
    return 1;
}
