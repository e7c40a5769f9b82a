#include "sensor/modules/SeawolfSenseController.h"

#include "sensor/modules/ModuleValueRange.h"

#include <cstring>
#include <string>
#include <vector>

#include "sensor/host/ModuleParameterParser.h"
#include "sensor/core/IdManager.h"
#include "sensor/core/SensorCache.h"
#include "sensor/core/SensorWait.h"
#include "sensor/modules/ModuleGpioLines.h"
#include "sensor/modules/SummedFrameTool.h"
#include "technic/DVNew.h"

namespace {

const int kModuleId = 12;
// The noise reduction: register 0044, which the shutter limit (10) writes too.
const int kNoiseReductionId = 5;
const int kReadWait = 3;

const SummedFrameProfile kProfile = {SummedFrameProfile::kErrorLog, false, kReadWait, "0x%02x\t"};

struct ShutterRow {
    int reg61;
    int reg62;
    int reg44;
};

// Ids that are one register each: the range a set must keep (a refusal
// logs setRange when it has one), value = register * div / mul - offset
// back, a read outside the range logs getRange and fails. Id 12 is read
// this way only; its set shows the frame again.
struct RegisterRow {
    int id;
    int reg;
    int min;
    int max;
    int mul;
    int div;
    int offset;
    const char* setRange;
    const char* getRange;
    bool plainSet;
};

const RegisterRow kRegisterRows[] = {
    {1, 0x009C, 0, 1, 1, 1, 0, nullptr, nullptr, true},
    {2, 0x0059, 0, 100, 16, 100, -8, "p_Sharpness(%d) is out of range", "!!!!!!p_Sharpness(%d) is out of range", true},
    {3, 0x005C, 0, 100, 16, 100, -8, "p_Satulation(%d) is out of range", "!!!!!!!!p_Satulation(%d) is out of range",
     true},
    {4, 0x0041, 25, 100, 1, 1, 0, "p_Gama(%d) is out of range", "!!!!!!!!p_Gama(%d) is out of range", true},
    {5, 0x0044, 0, 127, 1, 1, 0, "p_NoiseReduction(%d) is out of range", nullptr, true},
    {6, 0x0022, 0, 100, 60, 100, -30, "p_Bright(%d) is out of range", "!!!!!!p_Bright(%d) is out of range", true},
    {7, 0x0045, 0, 3, 1, 1, 0, "p_Flip(%d) is out of range", nullptr, true},
    {11, 0x0032, 0, 1, 1, 1, 0, "p_EXPpreference(%d) is out of range", nullptr, true},
    {12, 0x004C, 1, 4, 1, 1, 0, nullptr, nullptr, false},
};

const RegisterRow* findRegisterRow(int p_nId)
{
    for (const RegisterRow& row : kRegisterRows) {
        if (row.id == p_nId) {
            return &row;
        }
    }
    return nullptr;
}

const ShutterRow kShutterRows[6] = {{1, 1, 0x55}, {2, 2, 0x55}, {3, 3, 0x55}, {3, 3, 0x5A}, {4, 4, 0x64}, {5, 5, 0x6E}};

}  // namespace

SeawolfSenseController::SeawolfSenseController()
    : SummedFrameController(kModuleId, kProfile),
      m_nDayToNightTransition(0),
      m_nNightToDayTransition(0),
      m_pGainControl(new (__FILE_NAME__, __LINE__) unsigned char[4]),
      m_bShowFrame(false),
      m_bNewVersion(false)
{
    std::memset(m_pGainControl, 0, 4);
    m_pIdManager->addParameterId(1, 1, 14);
    m_pIdManager->addParameterId(1, 16, 20);
    m_pIdManager->addParameterId(1, 29, 30);
    m_pIdManager->addParameterId(1, 57, 61);
    m_pIdManager->addParameterId(3, 22, 28);
    setSensorConfigVersion(8);
    setSensorConfigVersion2(2);
}

SeawolfSenseController::~SeawolfSenseController() noexcept(false)
{
    stopControllerThreads();
    delete[] m_pGainControl;
    m_pGainControl = nullptr;
}

// ---------------------------------------------------------------- link

int SeawolfSenseController::getCheckSum(char p_cSum)
{
    return 0xFF - static_cast<unsigned char>(p_cSum);
}

int SeawolfSenseController::computeCheckSum(char* p_pFrame, int p_nLength)
{
    if (p_pFrame == nullptr || p_nLength < 1) {
        return 0;
    }
    unsigned int sum = 0;
    for (int i = 0; i < p_nLength - 1; ++i) {
        sum += static_cast<unsigned char>(p_pFrame[i]);
    }
    const int check = getCheckSum(static_cast<char>(sum & 0xFF));
    p_pFrame[p_nLength - 1] = static_cast<char>(check);
    return check;
}

int SeawolfSenseController::sendCommand(char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyCapacity)
{
    computeCheckSum(p_pCommand, p_nLength);
    unsigned char code = 0;
    const int head = writeAndReadCode(m_nUartFd, p_pCommand, p_nLength, code);
    if (head != 0) {
        return head;
    }
    if (code == 0x01) {
        return 1;
    }
    if (code == 0x02) {
        unsigned char length = 0;
        int received = m_pUARTController->readPort(m_nUartFd, reinterpret_cast<char*>(&length), 1, kReadWait);
        if (received != 1) {
            ErrorPrintf("recv ResultCode failed,nRecvLength=%d,nResult = %d", received, code);
            return -2;
        }
        if (p_pReply == nullptr || length > p_nReplyCapacity) {
            ErrorPrintf("ERROR !!!!!!nLen > p_RecvLength");
            return 0;
        }
        received = length == 0 ? 0 : m_pUARTController->readPort(m_nUartFd, p_pReply, length, kReadWait);
        unsigned int sum = length + 2u;
        for (int i = 0; i < length; ++i) {
            sum += static_cast<unsigned char>(p_pReply[i]);
        }
        if (received != length) {
            ErrorPrintf("recv ResultCode failed,nRecvLength=%d,nResult = %d", received, code);
            return -2;
        }
        unsigned char check = 0;
        received = m_pUARTController->readPort(m_nUartFd, reinterpret_cast<char*>(&check), 1, kReadWait);
        if (received != 1) {
            ErrorPrintf("recv ResultCode failed,nRecvLength=%d,nResult = %d", received, code);
            return -2;
        }
        if (check != getCheckSum(static_cast<char>(sum & 0xFF))) {
            ErrorPrintf("the checksum get from sensor is error!");
            return 0;
        }
        return 2;
    }
    if (code == 0x03) {
        ErrorPrintf("command , data length or checksum error");
        return -3;
    }
    if (code == 0x04) {
        char extra[2] = {0, 0};
        int first = m_pUARTController->readPort(m_nUartFd, &extra[0], 1, kReadWait);
        int second = first == 1 ? m_pUARTController->readPort(m_nUartFd, &extra[1], 1, kReadWait) : 0;
        if (first == 1 && second == 1) {
            return -4;
        }
        ErrorPrintf("recv ResultCode failed,nRecvLength=%d,nResult = %d", first + (second > 0 ? second : 0), code);
        return -2;
    }
    return -3;
}

void SeawolfSenseController::recvLeftData()
{
    drainLine(m_nUartFd);
}

int SeawolfSenseController::getParameterValue(char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyLength)
{
    DVMutexGuard guard(m_objUartMutex, "SeawolfSenseController", __LINE__);
    dropPending(m_nUartFd);
    int result = sendCommand(p_pCommand, p_nLength, p_pReply, p_nReplyLength);
    if (result == 2) {
        return 1;
    }
    dumpFailedExchange("getParameterValue", result, p_pCommand, p_nLength, p_pReply, p_nReplyLength);
    recvLeftData();
    dropLate(m_nUartFd);
    return 0;
}

int SeawolfSenseController::setParameterValue(char* p_pCommand, int p_nLength)
{
    DVMutexGuard guard(m_objUartMutex, "SeawolfSenseController", __LINE__);
    dropPending(m_nUartFd);
    char reply[256];
    std::memset(reply, 0, sizeof(reply));
    if (sendCommand(p_pCommand, p_nLength, reply, static_cast<int>(sizeof(reply))) == 1) {
        return 1;
    }
    recvLeftData();
    dropLate(m_nUartFd);
    return 0;
}

int SeawolfSenseController::getParameterValue(char p_cAddress, char* p_pReply, int p_nReplyLength)
{
    char frame[5] = {0x03, 0x02, 0x00, p_cAddress, 0};
    if (getParameterValue(frame, 5, p_pReply, p_nReplyLength) == 0) {
        ErrorPrintf("______________getParameterValue(0x%02x)failed", static_cast<unsigned char>(p_cAddress));
        return 0;
    }
    return 1;
}

int SeawolfSenseController::getParameterValue(char p_cAddressHigh, char p_cAddressLow, char* p_pReply,
                                              int p_nReplyLength)
{
    char frame[5] = {0x03, 0x02, p_cAddressHigh, p_cAddressLow, 0};
    if (getParameterValue(frame, 5, p_pReply, p_nReplyLength) == 0) {
        ErrorPrintf("______________getParameterValue(0x%02x),(0x%02x)failed", static_cast<unsigned char>(p_cAddressHigh),
                    static_cast<unsigned char>(p_cAddressLow));
        return 0;
    }
    return 1;
}

void SeawolfSenseController::changToInt(char* p_pBytes, int& p_nValue)
{
    SummedFrameTool::reverseToInt(p_pBytes, p_nValue);
}

int SeawolfSenseController::changCharToInt(char p_cValue)
{
    const int value = static_cast<unsigned char>(p_cValue);
    return value > 128 ? value - 256 : value;
}

int SeawolfSenseController::getAppointValue(char p_cAddressHigh, char p_cAddressLow, int& p_nValue, int p_nLowBit,
                                            int p_nHighBit)
{
    char bytes[4] = {0, 0, 0, 0};
    if (getParameterValue(p_cAddressHigh, p_cAddressLow, bytes, 4) == 0) {
        ErrorPrintf("get Appointvalue failed");
        return 0;
    }
    if (p_nLowBit < 1 || p_nHighBit > 32 || p_nLowBit > p_nHighBit) {
        return 0;
    }
    int word = 0;
    changToInt(bytes, word);
    const unsigned int shifted = static_cast<unsigned int>(word) << (32 - p_nHighBit);
    p_nValue = static_cast<int>(shifted >> (p_nLowBit - 1 + 32 - p_nHighBit));
    return 1;
}

void SeawolfSenseController::waitForEffective()
{
    SensorWait::wait(DrovelTime(0, 100000));
}

// ---------------------------------------------------------------- registers

int SeawolfSenseController::writeRegister(int p_nAddress, int p_nValue)
{
    const unsigned int value = static_cast<unsigned int>(p_nValue);
    char frame[9] = {0x02,
                     0x06,
                     static_cast<char>((p_nAddress >> 8) & 0xFF),
                     static_cast<char>(p_nAddress & 0xFF),
                     static_cast<char>((value >> 24) & 0xFF),
                     static_cast<char>((value >> 16) & 0xFF),
                     static_cast<char>((value >> 8) & 0xFF),
                     static_cast<char>(value & 0xFF),
                     0};
    return setParameterValue(frame, 9);
}

int SeawolfSenseController::writeGainControl()
{
    const int value = static_cast<int>((static_cast<unsigned int>(m_pGainControl[0]) << 24) |
                                       (static_cast<unsigned int>(m_pGainControl[1]) << 16) |
                                       (static_cast<unsigned int>(m_pGainControl[2]) << 8) | m_pGainControl[3]);
    return writeRegister(0x0020, value);
}

int SeawolfSenseController::changeGainControl(const std::function<void(unsigned char*)>& p_change)
{
    std::lock_guard<std::mutex> step(m_gainMutex);
    unsigned char previous[4];
    std::memcpy(previous, m_pGainControl, 4);
    p_change(m_pGainControl);
    if (writeGainControl() == 0) {
        // The set answers 0 and the caches keep the old field: the next
        // change of another field (or a picture turn) sends it as they say.
        std::memcpy(m_pGainControl, previous, 4);
        return 0;
    }
    return 1;
}

int SeawolfSenseController::readRegister(int p_nAddress, int& p_nValue)
{
    char bytes[4] = {0, 0, 0, 0};
    if (getParameterValue(static_cast<char>((p_nAddress >> 8) & 0xFF), static_cast<char>(p_nAddress & 0xFF), bytes,
                          4) == 0) {
        return 0;
    }
    changToInt(bytes, p_nValue);
    return 1;
}

int SeawolfSenseController::sendFrame(std::initializer_list<int> p_bytes)
{
    std::vector<char> frame;
    for (int byte : p_bytes) {
        frame.push_back(static_cast<char>(byte));
    }
    frame.push_back(0);
    return setParameterValue(frame.data(), static_cast<int>(frame.size()));
}

// ---------------------------------------------------------------- id switches

int SeawolfSenseController::getMirrorValue(int& p_nValue)
{
    return getParameter(7, p_nValue);
}

int SeawolfSenseController::setParameterToSensor(int p_nId, int p_nValue)
{
    int result = 0;
    if (coreAnswersSet(p_nId, p_nValue, result)) {
        return result;
    }
    return setParameterToSensorBase(p_nId, p_nValue) != 0 ? 1 : 0;
}

int SeawolfSenseController::getParameterFromSensor(int p_nId, int& p_nValue)
{
    int result = 0;
    if (coreAnswersGet(p_nId, p_nValue, result)) {
        return result;
    }
    return getParameterBase(p_nId, p_nValue);
}

typedef SeawolfSenseController S;

// Ids the core's own operations serve.
const SummedFrameController::SummedFrameRow<SeawolfSenseController> SeawolfSenseController::kCoreRows[] = {
    {14, &S::getDayNightMode, &S::setDayNightMode, nullptr, nullptr},
    {30, &S::getTNFMode, &S::setTNFMode, nullptr, nullptr},
    {57, &S::getDNSwitchDelay, &S::setDNSwitchDelay, nullptr, nullptr},
    {58, &S::getDTNTime_H, &S::setDTNTime_H, nullptr, nullptr},
    {59, &S::getDTNTime_M, &S::setDTNTime_M, nullptr, nullptr},
    {60, &S::getNTDTime_H, &S::setNTDTime_H, nullptr, nullptr},
    {61, &S::getNTDTime_M, &S::setNTDTime_M, nullptr, nullptr},
};

int SeawolfSenseController::setParameterToSensorBase(int p_nId, int p_nValue)
{
    const int core = setFromRows(*this, kCoreRows, p_nId, p_nValue, kNoRow);
    if (core != kNoRow) {
        return core;
    }
    const RegisterRow* row = findRegisterRow(p_nId);
    if (row != nullptr && row->plainSet) {
        if (!inRange(p_nValue, row->min, row->max)) {
            if (row->setRange != nullptr) {
                ErrorPrintf(row->setRange, p_nValue);
            }
            return 0;
        }
        if (writeRegister(row->reg, p_nValue * row->mul / row->div + row->offset) == 0) {
            return 0;
        }
        if (p_nId == kNoiseReductionId) {
            followNoiseReduction(p_nValue);
        }
        return 1;
    }
    switch (p_nId) {
    case 8: {
        if (p_nValue != 0 && p_nValue != 1 && p_nValue != 3) {
            ErrorPrintf("p_Fluorescent(%d) is out of range", p_nValue);
            return 0;
        }
        if (p_nValue == 1) {
            int lens = 0;
            if (getParameter(29, lens) == 0) {
                ErrorPrintf("base_getLensType failed");
                return 0;
            }
            // While a stored file is applied the lens type is the file's:
            // it comes after, and a scheme that sets the automatic lens with
            // this value is never refused for the manual one in force. The
            // value holds against the lens type a partly applied scheme's
            // file keeps as well.
            appliedFileValue(29, lens);
            int kept = 1;
            keptFileValue(29, kept);
            if (lens == 0 || kept == 0) {
                ErrorPrintf("CurrentLensType is manual,can't set Fluorescent CRR2");
                return 0;
            }
        }
        return writeRegister(0x042C, p_nValue) != 0 && sendFrame({0x20, 0x02, 0x0F, 0x2B}) != 0 &&
                       sendFrame({0x20, 0x02, 0x0F, 0x38}) != 0
                   ? 1
                   : 0;
    }
    case 9:
        if (!inRange(p_nValue, 0, 1)) {
            ErrorPrintf("p_BLC(%d) is out of range", p_nValue);
            return 0;
        }
        return writeRegister(0x042C, p_nValue) != 0 && sendFrame({0x20, 0x02, 0x0F, 0x23}) != 0 &&
                       sendFrame({0x20, 0x02, 0x0F, 0x3A}) != 0
                   ? 1
                   : 0;
    case 10: {
        if (!inRange(p_nValue, 1, 6)) {
            ErrorPrintf("p_Shutterlimit(%d) is out of range", p_nValue);
            return 0;
        }
        const ShutterRow& row = kShutterRows[p_nValue - 1];
        // Register 0044 is the noise reduction's too. A new limit leaves the
        // limit's level there, and the noise reduction follows it. The limit
        // held sent again, the first one of a start and one of a stored
        // file a switch applies come after the noise reduction's level of
        // the same file, which differs from the limit's only when the host
        // set it after the limit: it stays.
        int level = row.reg44;
        int noise = 0;
        int held = 0;
        int applied = 0;
        const bool sameLimit = m_pSensorLastValueCache->getSensorValue(10, held) == 0 || held == p_nValue ||
                               (appliedFileValue(10, applied) && applied == p_nValue);
        const bool noiseLast = sameLimit &&
                               m_pSensorLastValueCache->getSensorValue(kNoiseReductionId, noise) != 0 &&
                               noise != row.reg44;
        if (noiseLast) {
            level = noise;
        }
        if (writeRegister(0x0061, row.reg61) == 0 || writeRegister(0x0062, row.reg62) == 0 ||
            writeRegister(0x0044, level) == 0) {
            return 0;
        }
        if (!noiseLast) {
            followValue(kNoiseReductionId, row.reg44);
        }
        return 1;
    }
    case 12:
        if (!inRange(p_nValue, 1, 4)) {
            ErrorPrintf("p_Exparea(%d) value is error", p_nValue);
            return 0;
        }
        if (sendFrame({0x20, 0x01, 0x01}) == 0) {
            ErrorPrintf("set szRefresh failed");
            return 0;
        }
        if (writeRegister(0x004C, p_nValue) == 0) {
            return 0;
        }
        if (m_bShowFrame) {
            setShowFrame(1);
        }
        return 1;
    case 13:
        if (p_nValue == 5) {
            return writeRegister(0x008F, 5) != 0 && writeRegister(0x0086, 0x0AF0) != 0 &&
                           writeRegister(0x0087, 0x1D4C) != 0
                       ? 1
                       : 0;
        }
        if (p_nValue == 2) {
            return writeRegister(0x008F, 2) != 0 && sendFrame({0x18, 0x00}) != 0 && sendFrame({0x07, 0x00}) != 0 ? 1
                                                                                                                 : 0;
        }
        ErrorPrintf("p_WBmode(%d) is out of range", p_nValue);
        return 0;
    case 16:
        if (!inRange(p_nValue, 0, 48)) {
            return 0;
        }
        m_nDayToNightTransition = p_nValue;
        return 1;
    case 17:
        if (!inRange(p_nValue, 0, 48)) {
            return 0;
        }
        m_nNightToDayTransition = p_nValue;
        return 1;
    case 18:
        if (!inRange(p_nValue, 0, 60)) {
            return 0;
        }
        if (changeGainControl([p_nValue](unsigned char* p_pGain) {
                p_pGain[3] = static_cast<unsigned char>(p_nValue);
            }) == 0) {
            return 0;
        }
        waitForEffective();
        return 1;
    case 19:
        if (!inRange(p_nValue, 0, 1)) {
            ErrorPrintf("p_GainBoost[%d] out of range!!", p_nValue);
            return 0;
        }
        return changeGainControl([this, p_nValue](unsigned char* p_pGain) {
            if (m_bNewVersion) {
                p_pGain[0] = static_cast<unsigned char>(p_nValue == 1 ? (p_pGain[0] | 0x04) : (p_pGain[0] & ~0x04));
            } else {
                p_pGain[0] = static_cast<unsigned char>(p_nValue == 1 ? (p_pGain[0] | 0x10) : (p_pGain[0] & 0x0F));
            }
        });
    case 20: {
        if (!inRange(p_nValue, 1, 4)) {
            ErrorPrintf("p_WDR(%d) is out of range", p_nValue);
            return 0;
        }
        static const int kLevels[4] = {9, 20, 30, 36};
        if (p_nValue == 1) {
            console("p_WDR = 1!!!!!!!!!!!!!!!!!!!!\n");
        }
        return writeRegister(0x042C, p_nValue) != 0 && sendFrame({0x20, 0x02, 0x0F, 0x22}) != 0 &&
                       writeRegister(0x0023, kLevels[p_nValue - 1]) != 0 && sendFrame({0x20, 0x02, 0x0F, 0x24}) != 0
                   ? 1
                   : 0;
    }
    case 22:
        return setShowFrame(1);
    case 23:
        return setShowFrame(0);
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
        return setDirectionOperator(p_nId - 23);
    case 29: {
        if (!inRange(p_nValue, 0, 1)) {
            ErrorPrintf("p_LensType out of range!");
            return 0;
        }
        if (p_nValue == 0) {
            int fluorescent = 0;
            if (getParameter(8, fluorescent) == 0) {
                ErrorPrintf("base_getFluorescent failed");
                return 0;
            }
            // As against the fluorescent light of a stored file being
            // applied (sent first: a host's set before it would leave the
            // file's refused) and the one a partly applied scheme's file
            // keeps.
            int filed = 0;
            int kept = 0;
            appliedFileValue(8, filed);
            keptFileValue(8, kept);
            if (fluorescent == 1 || filed == 1 || kept == 1) {
                ErrorPrintf("nCurrentFluorescent is only auto lens,can't set Manual");
                return 0;
            }
        }
        if (writeRegister(0x000F, p_nValue) == 0) {
            ErrorPrintf("setLensType error");
            return 0;
        }
        return 1;
    }
    default:
        return 0;
    }
}

int SeawolfSenseController::getParameterBase(int p_nId, int& p_nValue)
{
    const int core = getFromRows(*this, kCoreRows, p_nId, p_nValue, kNoRow);
    if (core != kNoRow) {
        return core;
    }
    int raw = 0;
    const RegisterRow* row = findRegisterRow(p_nId);
    if (row != nullptr) {
        if (readRegister(row->reg, raw) == 0) {
            ErrorPrintf("getParameterValue fail!");
            return 0;
        }
        const int value = (raw - row->offset) * row->div / row->mul;
        if (row->getRange != nullptr && (value < row->min || value > row->max)) {
            ErrorPrintf(row->getRange, value);
            return 0;
        }
        p_nValue = value;
        if (p_nId == 7) {
            console("\nint getFlip,value = %d\n", raw);
        }
        return 1;
    }
    switch (p_nId) {
    case 8:
        if (getAppointValue(0x00, 0x68, raw, 5, 6) == 0) {
            ErrorPrintf("getappointvalue faild!!!");
            return 0;
        }
        if (raw != 0 && raw != 1 && raw != 3) {
            ErrorPrintf("get p_Fluorescent(%d) is out of range", raw);
            return 0;
        }
        p_nValue = raw;
        return 1;
    case 9:
        if (getAppointValue(0x00, 0x68, raw, 22, 22) == 0) {
            ErrorPrintf("getappointvalue faild!");
            return 0;
        }
        console("get p_BLC=%d\n", raw);
        p_nValue = raw;
        return 1;
    case 10: {
        int reg61 = 0;
        int reg44 = 0;
        if (readRegister(0x0061, reg61) == 0 || readRegister(0x0044, reg44) == 0) {
            ErrorPrintf("getParameterValue fail!");
            return 0;
        }
        switch (reg61) {
        case 1:
        case 2:
            p_nValue = reg61;
            return 1;
        case 3:
            if (reg44 == 0x55 || reg44 == 0x5A) {
                p_nValue = reg44 == 0x55 ? 3 : 4;
                return 1;
            }
            return 0;
        case 4:
        case 5:
            p_nValue = reg61 + 1;
            return 1;
        default:
            return 0;
        }
    }
    case 13:
        if (readRegister(0x008F, raw) == 0) {
            ErrorPrintf("getParameterValue fail!");
            return 0;
        }
        if (raw != 5 && raw != 2) {
            ErrorPrintf("get p_WBmode(%d) is out of range", raw);
            return 0;
        }
        p_nValue = raw;
        return 1;
    case 16:
        m_nDayToNightTransition = 21;
        p_nValue = 21;
        return 1;
    case 17:
        m_nNightToDayTransition = 3;
        p_nValue = 3;
        return 1;
    case 18:
    case 19: {
        std::lock_guard<std::mutex> step(m_gainMutex);
        char bytes[4] = {0, 0, 0, 0};
        if (getParameterValue(static_cast<char>(0x00), static_cast<char>(0x20), bytes, 4) == 0) {
            return 0;
        }
        if (p_nId == 18) {
            m_pGainControl[3] = static_cast<unsigned char>(bytes[3]);
            p_nValue = static_cast<unsigned char>(bytes[3]);
            return 1;
        }
        const int byte = static_cast<unsigned char>(bytes[0]);
        // The new command set keeps gain boost in bit 0x04 (where the setter
        // puts it); the other bits of the byte belong to other settings.
        const int boost = m_bNewVersion ? ((byte & 0x04) != 0 ? 1 : 0) : (byte >> 4);
        if (!m_bNewVersion) {
            console("GainBoost = 0x%x\n", boost);
        }
        if (boost != 0 && boost != 1) {
            ErrorPrintf("getGainBoost() error,p_GainBoost = 0x%02x", boost);
            return 0;
        }
        m_pGainControl[0] = static_cast<unsigned char>(byte);
        p_nValue = boost;
        return 1;
    }
    case 20:
        if (getAppointValue(0x00, 0x68, raw, 1, 4) == 0) {
            ErrorPrintf("getappointvalue faild!!!");
            return 0;
        }
        if (raw < 1 || raw > 4) {
            ErrorPrintf("get p_WDR(%d) is out of range", raw);
            return 0;
        }
        p_nValue = raw;
        return 1;
    case 29:
        p_nValue = 1;
        return 1;
    default:
        return 0;
    }
}

void SeawolfSenseController::followNoiseReduction(int p_nValue)
{
    // The limit held follows where the module now reads another one: the
    // limits 3 and 4 differ in register 0044 only.
    int limit = 0;
    if (m_pSensorLastValueCache->getSensorValue(10, limit) == 0 || !inRange(limit, 1, 6)) {
        return;
    }
    const ShutterRow& held = kShutterRows[limit - 1];
    for (int other = 1; other <= 6; ++other) {
        const ShutterRow& row = kShutterRows[other - 1];
        if (other != limit && row.reg61 == held.reg61 && row.reg62 == held.reg62 && row.reg44 == p_nValue) {
            followValue(10, other);
            return;
        }
    }
}

int SeawolfSenseController::setShowFrame(int p_nOn)
{
    if (p_nOn != 0) {
        int area = 0;
        if (getParameter(12, area) == 0) {
            return 0;
        }
        if (area < 1 || area > 4) {
            ErrorPrintf("show frame p_nExposalZone value error (%d)", area);
            return 0;
        }
        m_bShowFrame = true;
        return sendFrame({0x20, 0x02, 0x11, 0x24 + area});
    }
    m_bShowFrame = false;
    return sendFrame({0x20, 0x01, 0x07});
}

int SeawolfSenseController::setDirectionOperator(int p_nOperation)
{
    static const int kCodes[5] = {0x02, 0x03, 0x04, 0x05, 0x00};
    if (p_nOperation < 1 || p_nOperation > 5) {
        ErrorPrintf("direction type undefined");
        return 0;
    }
    if (sendFrame({0x20, 0x01, kCodes[p_nOperation - 1]}) == 0) {
        ErrorPrintf("setParameterValue .error");
        return 0;
    }
    return 1;
}

// ---------------------------------------------------------------- set-up, day/night, video

int SeawolfSenseController::getSensorSoftVersion()
{
    char bytes[4] = {0, 0, 0, 0};
    int version = 0;
    if (getParameterValue(static_cast<char>(0x04), static_cast<char>(0x3D), bytes, 4) != 0) {
        changToInt(bytes, version);
    }
    console("____get sensor version = %d,==0:old . >0 new  \n", version);
    return version;
}

int SeawolfSenseController::getDayNightValue(int& p_nValue)
{
    char bytes[4] = {0, 0, 0, 0};
    int result = 0;
    if (m_bNewVersion) {
        result = getParameterValue(static_cast<char>(0x04), static_cast<char>(0x3E), bytes, 4);
    } else {
        char frame[4] = {0x28, 0x01, 0x18, 0};
        result = getParameterValue(frame, 4, bytes, 4);
    }
    if (result == 0) {
        return 0;
    }
    changToInt(bytes, p_nValue);
    return 1;
}

int SeawolfSenseController::getDNStatusFromSensor(int& p_nStatus)
{
    char frame[4] = {0x28, 0x01, 0x03, 0};
    unsigned char bytes[4] = {0, 0, 0, 0};
    if (getParameterValue(frame, 4, reinterpret_cast<char*>(bytes), 4) == 0) {
        ErrorPrintf("get AGC failed");
        return 0;
    }
    int gain = (bytes[1] & 0x0F) * 16 + (bytes[2] >> 4);
    if (bytes[0] == 0xFF) {
        gain -= 255;
    }
    if (gain <= m_nNightToDayTransition) {
        p_nStatus = 1;
    } else if (gain >= m_nDayToNightTransition) {
        p_nStatus = 0;
    }
    return 1;
}

int SeawolfSenseController::turnPictureToDay()
{
    if (m_bNewVersion) {
        return changeGainControl(
            [](unsigned char* p_pGain) { p_pGain[0] = static_cast<unsigned char>((p_pGain[0] & 0x0F) | 0x80); });
    }
    return writeRegister(0x0021, 4);
}

int SeawolfSenseController::turnPictureToNight()
{
    if (m_bNewVersion) {
        return changeGainControl(
            [](unsigned char* p_pGain) { p_pGain[0] = static_cast<unsigned char>((p_pGain[0] & 0x0F) | 0x60); });
    }
    return writeRegister(0x0021, 3);
}

int SeawolfSenseController::setVideoSystem(int p_nVideoSystem)
{
    if ((p_nVideoSystem != 0 && p_nVideoSystem != 1) || writeRegister(0x0078, p_nVideoSystem == 0 ? 1 : 2) == 0) {
        ErrorPrintf("setVideoSystem false");
        return 0;
    }
    return 1;
}

int SeawolfSenseController::getVideoSystem(int& p_nVideoSystem)
{
    int raw = 0;
    if (readRegister(0x0078, raw) == 0 || (raw != 1 && raw != 2)) {
        return 0;
    }
    p_nVideoSystem = raw == 2 ? 1 : 0;
    return 1;
}

int SeawolfSenseController::setSensorVideoSystem(int p_nVideoSystem, const VideoResolution&)
{
    if (setVideoSystem(p_nVideoSystem) == 0) {
        return 0;
    }
    if (sendFrame({0x07, 0x00}) == 0) {
        return 0;
    }
    sendFrame({0x0A, 0x00});
    SensorWait::wait(DrovelTime(3, 0));
    sendFrame({0x09, 0x01, 0x01});
    return 1;
}

int SeawolfSenseController::resetParameters()
{
    if (ISensorController::resetParameters() == 0) {
        ErrorPrintf("resetParameters failed");
        return 0;
    }
    if (sendFrame({0x09, 0x01, 0x01}) == 0) {
        ErrorPrintf("set default parameter failed");
        return 0;
    }
    return ISensorController::resetParameters();
}

int SeawolfSenseController::flush()
{
    if (sendFrame({0x07, 0x00}) == 0) {
        ErrorPrintf("save parameter failed");
        return -1;
    }
    return ISensorController::flush();
}

int SeawolfSenseController::initController(int, const ModuleConfigure& p_objModule)
{
    showDescription("SeawolfSenseController", p_objModule);
    const ModuleSerialPort port = serialPort(kMainPort);
    ModuleParameterParser detail;
    std::string device;
    if (port.parseDetail(p_objModule.getDetail(), detail) == 0 || port.readDevice(detail, "RS232", device) == 0 ||
        requireNumber(detail, "isInfrared", m_nIsInfrared, "get isInfrared from detail failed") == 0) {
        return 0;
    }
    console("this device infrared(%d)\n", m_nIsInfrared);
    std::string gpio;
    if (requireKey(detail, "GPIO", gpio, "get GPIO from detail failed") == 0) {
        return 0;
    }
    optionalNumber(detail, "TNF", m_nTNFEnable);
    std::string settings;
    if (port.readSettings(p_objModule.getParameters(), "RS232", settings) == 0 ||
        ModuleGpioLines::readRequired(*this, failureSink(), gpio, m_nGPIO) == 0) {
        return 0;
    }
    m_bIsNewInfrared = optionalFlag(detail, "isNewInfrared");
    ModuleGpioLines::readOptional(detail, "GPIOInfraredLight", m_nGPIOInfraredLight, consoleOn());
    ModuleGpioLines::readOptional(detail, "GPIODNLevel", m_nGPIODNLevel, consoleOn());
    if (port.open(m_pUARTController, device, settings, m_nUartFd) == 0) {
        return 0;
    }
    static const char kWake[2] = {0x00, static_cast<char>(0xFF)};
    m_pUARTController->writePort(m_nUartFd, kWake, 2);
    recvLeftData();
    if (getSensorSoftVersion() > 0) {
        m_bNewVersion = true;
    }
    return 1;
}
