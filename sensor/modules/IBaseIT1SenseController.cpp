#include "sensor/modules/IBaseIT1SenseController.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "sensor/host/ModuleParameterParser.h"
#include "sensor/core/SensorWait.h"
#include "sensor/modules/ModuleGpioLines.h"
#include "sensor/modules/SummedFrameTool.h"
#include "sensor/modules/ViscaExchange.h"
#include "technic/DVNew.h"

namespace {

const int kReadWait = 6;
const int kReplyBuffer = 10;
// Tries of one exchange, and the count byte of a write's acknowledge.
const int kTries = 2;
const int kWriteReplyCount = 5;
const SummedFrameProfile kProfile = {SummedFrameProfile::kErrorLog, false, kReadWait, "%02x "};

// The bounds the setters of ids 1 to 19 check first, which both modules
// share; the rules between two ids (the transitions, the shutter limits)
// come after. An id not here takes any value.
bool inSetterBounds(int p_nId, int p_nValue)
{
    struct Bounds {
        int id;
        int low;
        int high;
    };
    static const Bounds kBounds[] = {
        {1, 0, 100}, {2, 0, 100}, {3, 0, 3},   {4, 0, 2},    {5, 0, 255},  {6, 0, 255},  {8, 1, 8},
        {9, 25, 255}, {10, 0, 1},  {11, 2, 13}, {12, 96, 160}, {13, 0, 100}, {14, 1, 2},   {15, 0, 255},
        {16, 0, 255}, {17, 1, 6},  {18, 0, 7},  {19, 0, 1},
    };
    for (const Bounds& bounds : kBounds) {
        if (bounds.id == p_nId) {
            return p_nValue >= bounds.low && p_nValue <= bounds.high;
        }
    }
    return true;
}

int shutterCode(double p_dValue)
{
    return static_cast<int>(IBaseIT1SenseController::getLog2Value(p_dValue) * 1024.0);
}

const int kMinShutterConstants[] = {0, 1020, 2040, 4080, 10200, 20400, 40800, 102000, 204000};
const int kFixedShutterConstants[] = {510, 1020, 2040, 4080, 10200, 20400, 40800, 102000};
const int kMaxShutterFactors[] = {15, 20, 25, 50, 100, 120, 150, 200, 300, 400, 500};

struct Coefficient {
    int reg;
    const char* getFailure;
    const char* setFailure;
};

// The chroma coefficients of one module as this process found them before
// it scaled them, with what it wrote since: a reading that is what was
// written (or being written) is the base scaled, not a new base.
struct ChromaMemory {
    int base[8];
    int written[8];
    int sending[8];
};

std::mutex& chromaMemoryMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, ChromaMemory>& chromaMemories()
{
    static std::map<std::string, ChromaMemory> memories;
    return memories;
}

}  // namespace

IBaseIT1SenseController::IBaseIT1SenseController(int p_nModuleId)
    : SummedFrameController(p_nModuleId, kProfile),
      m_nRS232Handle(-1),
      m_pDNSwitchThread(new (__FILE_NAME__, __LINE__)
                            GThread(bind(&IBaseIT1SenseController::switchThreadBody, this), "DayNightSwitchThread",
                                    &GThread::emptyFun, &GThread::emptyFun)),
      m_nLastTriggerLevel(-1),
      m_nDNSignalGPIO{-1, -1, 1},
      m_nDayNightSetup(0),
      m_n0A01Value(0),
      m_n1402Value(0),
      m_n1403Value(0),
      m_n0101Value(0),
      m_n1500Value(0),
      m_nRY1(0),
      m_nBY1(0),
      m_nRY2(0),
      m_nBY2(0),
      m_nRY3(0),
      m_nBY3(0),
      m_nRY4(0),
      m_nBY4(0),
      m_nDayToNightTransition(0),
      m_nNightToDayTransition(0),
      m_nModuleDNState(1),
      m_nInfraredMode(0),
      m_nInfraredInForce(0),
      m_nPassState(-1)
{
    m_bBaseDNSwitch = false;
    // The ports are m_nRS232Handle (and the zoom module's lens port).
    m_bOwnSerialHandles = true;
    // Lines the description does not give stay unusable.
    for (int i = 0; i < 3; ++i) {
        m_nGPIO[i] = -1;
        m_nGPIOInfraredLight[i] = -1;
        m_nGPIODNLevel[i] = -1;
    }
}

IBaseIT1SenseController::~IBaseIT1SenseController() noexcept(false)
{
    stopControllerThreads();
    stopSwitchThread();
}

// ---------------------------------------------------------------- link

void IBaseIT1SenseController::computeCheckSum(char* p_pFrame, int p_nLength)
{
    SummedFrameTool::fillCheckSum(p_pFrame, p_nLength);
}

int IBaseIT1SenseController::baseSendCommand(char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyCapacity)
{
    DVMutexGuard guard(m_commMutex, __FILE_NAME__, __LINE__);
    return oneTry(p_pCommand, p_nLength, p_pReply, p_nReplyCapacity);
}

int IBaseIT1SenseController::oneTry(char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyCapacity)
{
    computeCheckSum(p_pCommand, p_nLength);
    int written = m_pUARTController->writePort(m_nRS232Handle, p_pCommand, p_nLength);
    if (written != p_nLength) {
        ErrorPrintf("p_pszSendCommandLen = %d,nSendLength=%d", p_nLength, written);
        return -1;
    }
    char count = 0;
    int received = m_pUARTController->readPort(m_nRS232Handle, &count, 1, kReadWait);
    if (received != 1) {
        ErrorPrintf("recv dataCount failed,nRecvLength=%d", received);
        return -2;
    }
    const int total = static_cast<unsigned char>(count);
    if (total > p_nReplyCapacity) {
        console("recv dataCount failed,dataCount=%d,nResult=0x%02x", total, p_nReplyCapacity);
        return -4;
    }
    if (total < 1) {
        ErrorPrintf("recv dataCount failed,nRecvLength=%d", received);
        return -2;
    }
    received = 0;
    if (total > 1) {
        received = m_pUARTController->readPort(m_nRS232Handle, p_pReply + 1, total - 1, kReadWait);
    }
    if (received != total - 1) {
        ErrorPrintf("recv data failed,nRecvLength=%d,nRecvCount=%d", received, total);
        return -2;
    }
    p_pReply[0] = count;
    const int actual = static_cast<unsigned char>(p_pReply[total - 1]);
    if (total == 1) {
        // No room for a sum byte: the sum of no bytes against the count.
        if (actual != 0) {
            ErrorPrintf("checkSum error,nExpectedCheckSum = 0x%02x,actualCheckSum=0x%02x", 0, actual);
            return -3;
        }
        return total;
    }
    computeCheckSum(p_pReply, total);
    const int expected = static_cast<unsigned char>(p_pReply[total - 1]);
    if (expected != actual) {
        ErrorPrintf("checkSum error,nExpectedCheckSum = 0x%02x,actualCheckSum=0x%02x", expected, actual);
        return -3;
    }
    return total;
}

int IBaseIT1SenseController::sendCommand(char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyCapacity)
{
    return exchange(p_pCommand, p_nLength, p_pReply, p_nReplyCapacity, 0);
}

int IBaseIT1SenseController::exchange(char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyCapacity,
                                      int p_nExpectedCount)
{
    // The line is held from the first write to the last drop: no other
    // exchange (the day/night thread's reads among them) falls between the
    // tries, and none takes what these tries left.
    DVMutexGuard guard(m_commMutex, __FILE_NAME__, __LINE__);
    dropPending(m_nRS232Handle);
    const auto firstWrite = std::chrono::steady_clock::now();
    int result = 0;
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        result = oneTry(p_pCommand, p_nLength, p_pReply, p_nReplyCapacity);
        const auto triesSpan = std::chrono::steady_clock::now() - firstWrite;
        if (result > 0 && p_nExpectedCount != 0 && result != p_nExpectedCount) {
            // A whole reply of another kind (a write's acknowledge to a
            // read, a reading of another length) answers another request.
            ErrorPrintf("recv dataCount failed,dataCount=%d,nExpectedCount=%d", result, p_nExpectedCount);
        } else if (result > 0) {
            ViscaExchange::endExchange(*m_pUARTController, m_nRS232Handle, 1, attempt, kReadWait, triesSpan);
            return result;
        }
        // A reply that comes after this try's wait goes before the next
        // try is written.
        drainLine(m_nRS232Handle);
        if (attempt == kTries) {
            console("second sendCommand failed,nCount=%d\n", result);
        }
    }
    ViscaExchange::endExchange(*m_pUARTController, m_nRS232Handle, 0, kTries, kReadWait,
                               std::chrono::steady_clock::duration::zero());
    return result > 0 ? 0 : result;
}

int IBaseIT1SenseController::getParameterValue(char* p_pCommand, int p_nLength, int& p_nValue)
{
    char reply[kReplyBuffer];
    std::memset(reply, 0, sizeof(reply));
    // A read of one or two bytes is answered with a count of 6 or 7.
    const bool read = p_nLength == 8 && p_pCommand[3] == 0x01 && (p_pCommand[6] == 1 || p_pCommand[6] == 2);
    int result = exchange(p_pCommand, p_nLength, reply, kReplyBuffer, read ? 5 + p_pCommand[6] : 0);
    if (result == 7) {
        p_nValue = static_cast<unsigned char>(reply[4]) + 256 * static_cast<unsigned char>(reply[5]);
        return 1;
    }
    if (result == 6) {
        p_nValue = static_cast<unsigned char>(reply[4]);
        return 1;
    }
    console("getParameterValue error,nRet = %d,command is:", result);
    dumpFrame(p_pCommand, p_nLength);
    return 0;
}

int IBaseIT1SenseController::setParameterValue(char* p_pCommand, int p_nLength)
{
    char reply[kReplyBuffer];
    std::memset(reply, 0, sizeof(reply));
    int result = exchange(p_pCommand, p_nLength, reply, kReplyBuffer, kWriteReplyCount);
    if (result == kWriteReplyCount) {
        return 1;
    }
    console("setParameterValue error,nRet = %d,\n\tsendCommand is:", result);
    dumpFrame(p_pCommand, p_nLength);
    console("\trecvCommand:");
    dumpFrame(reply, kReplyBuffer);
    return 0;
}

void IBaseIT1SenseController::recvLeftData()
{
    DVMutexGuard guard(m_commMutex, __FILE_NAME__, __LINE__);
    drainLine(m_nRS232Handle);
}

void IBaseIT1SenseController::getHigh8Bits(int p_nValue, int& p_nOut)
{
    p_nOut = p_nValue >> 8;
}

void IBaseIT1SenseController::getLow8Bits(int p_nValue, int& p_nOut)
{
    p_nOut = p_nValue & 0xFF;
}

int IBaseIT1SenseController::assembleData(int p_nHigh, int p_nLow)
{
    return (p_nHigh & 0xFF) * 256 + (p_nLow & 0xFF);
}

unsigned char IBaseIT1SenseController::modifyHighFourBits(unsigned char p_nByte, unsigned char p_nNibble)
{
    return static_cast<unsigned char>(((p_nByte & 0x0F) | (p_nNibble << 4)) & 0xFF);
}

unsigned char IBaseIT1SenseController::modifyLowFourBits(unsigned char p_nByte, unsigned char p_nNibble)
{
    return static_cast<unsigned char>(((p_nByte & 0xF0) | p_nNibble) & 0xFF);
}

unsigned char IBaseIT1SenseController::modifyAppointedBit(unsigned char p_nByte, int p_nPosition, int p_nValue,
                                                          int p_nWidth)
{
    const unsigned int mask = ((0xFFu >> (8 - p_nWidth)) << p_nPosition) & 0xFF;
    return static_cast<unsigned char>(((p_nByte & ~mask) | (static_cast<unsigned int>(p_nValue) << p_nPosition)) &
                                      0xFF);
}

int IBaseIT1SenseController::getAppointedBit(unsigned char p_nByte, int p_nPosition, int p_nWidth)
{
    return (p_nByte >> p_nPosition) & (0xFF >> (8 - p_nWidth));
}

double IBaseIT1SenseController::getLog2Value(double p_dValue)
{
    return std::log(p_dValue) / std::log(2.0);
}

int IBaseIT1SenseController::readRegister(int p_nRegister, int p_nBytes, int& p_nValue)
{
    char frame[8] = {0x08, 0x01, 0x05, 0x01, static_cast<char>((p_nRegister >> 8) & 0xFF),
                     static_cast<char>(p_nRegister & 0xFF), static_cast<char>(p_nBytes), 0};
    return getParameterValue(frame, 8, p_nValue);
}

int IBaseIT1SenseController::writeRegister(int p_nRegister, int p_nValue)
{
    char frame[8] = {0x08, 0x01, 0x05, 0x02, static_cast<char>((p_nRegister >> 8) & 0xFF),
                     static_cast<char>(p_nRegister & 0xFF), static_cast<char>(p_nValue & 0xFF), 0};
    return setParameterValue(frame, 8);
}

int IBaseIT1SenseController::writeRegister16(int p_nRegister, int p_nValue)
{
    int high = 0;
    int low = 0;
    getHigh8Bits(p_nValue, high);
    getLow8Bits(p_nValue, low);
    char frame[9] = {0x09,
                     0x01,
                     0x06,
                     0x02,
                     static_cast<char>((p_nRegister >> 8) & 0xFF),
                     static_cast<char>(p_nRegister & 0xFF),
                     static_cast<char>(low),
                     static_cast<char>(high & 0xFF),
                     0};
    return setParameterValue(frame, 9);
}

int IBaseIT1SenseController::changeCopiedRegister(int p_nRegister, int& p_nCopy, int p_nPosition, int p_nValue,
                                                  int p_nWidth, const std::function<void()>& p_whenSent)
{
    std::lock_guard<std::mutex> step(m_copyMutex);
    const int previous = p_nCopy;
    p_nCopy = modifyAppointedBit(static_cast<unsigned char>(p_nCopy), p_nPosition, p_nValue, p_nWidth);
    const int byte = p_nCopy;
    copyChanged(p_nRegister);
    if (writeRegister(p_nRegister, byte) == 0) {
        // The set answers 0 and the caches keep the old field: the next
        // change of another field of the byte sends it as they say.
        p_nCopy = previous;
        return 0;
    }
    if (p_whenSent) {
        p_whenSent();
    }
    return 1;
}

int IBaseIT1SenseController::readCopiedRegister(int p_nRegister, int& p_nCopy, int& p_nByte)
{
    std::lock_guard<std::mutex> step(m_copyMutex);
    int byte = 0;
    if (readRegister(p_nRegister, 1, byte) == 0) {
        return 0;
    }
    p_nCopy = byte;
    p_nByte = byte;
    return 1;
}

void IBaseIT1SenseController::copyChanged(int)
{
}

// ---------------------------------------------------------------- id switches

int IBaseIT1SenseController::getMirrorValue(int& p_nValue)
{
    return getParameter(3, p_nValue);
}

int IBaseIT1SenseController::getParameterFromSensor(int p_nId, int& p_nValue)
{
    return familyGetParameter(p_nId, p_nValue);
}

int IBaseIT1SenseController::setParameterToSensor(int p_nId, int p_nValue)
{
    return familySetParameter(p_nId, p_nValue);
}

typedef IBaseIT1SenseController F;

const SummedFrameController::SummedFrameRow<IBaseIT1SenseController> IBaseIT1SenseController::kRows[] = {
    {1, &F::getBrightness, &F::setBrightness, nullptr, nullptr},
    {2, &F::getSharpness, &F::setSharpness, nullptr, nullptr},
    {3, &F::getMirror, &F::setMirror, nullptr, nullptr},
    {4, &F::getDayNightSetup, &F::setDayNightSetup, nullptr, nullptr},
    {5, &F::getDayToNightTransition, &F::setDayToNightTransition, nullptr, nullptr},
    {6, &F::getNightToDayTransition, &F::setNightToDayTransition, nullptr, nullptr},
    {7, &F::getVideoOutSetup, &F::setVideoOutSetup, nullptr, nullptr},
    {8, &F::getMinShutterValue, &F::setMinShutterValue, nullptr, nullptr},
    {9, &F::getMaxAGCValue, &F::setMaxAGCValue, nullptr, nullptr},
    {10, &F::getIrisDriveMode, &F::setIrisDriveMode, nullptr, nullptr},
    {11, &F::getMaxShutterValue, &F::setMaxShutterValue, nullptr, nullptr},
    {12, &F::getGama, &F::setGama, nullptr, nullptr},
    {13, &F::getChroma, &F::setChroma, nullptr, nullptr},
    {14, &F::getWhiteBalance, &F::setWhiteBalance, nullptr, nullptr},
    {15, &F::getNightColor, &F::setNightColor, nullptr, nullptr},
    {16, &F::getIrisVoltage, &F::setIrisVoltage, nullptr, nullptr},
    {17, &F::getIrisSpeed, &F::setIrisSpeed, nullptr, nullptr},
    {18, &F::getFixedShutter, &F::setFixedShutter, nullptr, nullptr},
    {19, &F::getShutterMode, &F::setShutterMode, nullptr, nullptr},
    {20, &F::getTNFMode, &F::setNoiseFilterMode, nullptr, nullptr},
    {22, &F::getInfrared, &F::setInfrared, nullptr, nullptr},
};

bool IBaseIT1SenseController::takesValue(int p_nId, int p_nValue)
{
    return inSetterBounds(p_nId, p_nValue);
}

// A served id that succeeded gives the module 100 ms before the next frame.
int IBaseIT1SenseController::pauseAfter(int p_nResult)
{
    if (p_nResult != 1) {
        return p_nResult;
    }
    SensorWait::wait(DrovelTime(0, 100000));
    return 1;
}

int IBaseIT1SenseController::familyGetParameter(int p_nId, int& p_nValue)
{
    int result = 0;
    if (coreAnswersGet(p_nId, p_nValue, result)) {
        return result;
    }
    return pauseAfter(getFromRows(*this, kRows, p_nId, p_nValue, 0));
}

int IBaseIT1SenseController::familySetParameter(int p_nId, int p_nValue)
{
    int result = 0;
    if (coreAnswersSet(p_nId, p_nValue, result)) {
        return result;
    }
    return pauseAfter(setFromRows(*this, kRows, p_nId, p_nValue, -1));
}

const std::vector<ISensorController::KeptGate>& IBaseIT1SenseController::keptGates() const
{
    // The zoom controller's 22 is the lens's and reads no setup.
    static const std::vector<KeptGate> kIT1Gates = {{4, 22, openAt({0})}};
    static const std::vector<KeptGate> kNone;
    return getSensorType() == 2 ? kIT1Gates : kNone;
}

int IBaseIT1SenseController::setSensorVideoSystem(int, const VideoResolution&)
{
    return 1;
}

int IBaseIT1SenseController::initFactorySetting()
{
    return 1;
}

// ---------------------------------------------------------------- accessors

int IBaseIT1SenseController::getBrightness(int& p_nValue)
{
    int raw = 0;
    if (readRegister(0x0A03, 1, raw) == 0) {
        return 0;
    }
    p_nValue = raw * 100 / 255;
    return 1;
}

int IBaseIT1SenseController::setBrightness(int p_nValue)
{
    if (!inSetterBounds(1, p_nValue)) {
        ErrorPrintf("p_nBrightness(%d) is out of range", p_nValue);
        return 0;
    }
    return writeRegister(0x0A03, p_nValue * 255 / 100);
}

int IBaseIT1SenseController::getSharpness(int& p_nValue)
{
    int byte = 0;
    if (readCopiedRegister(0x1402, m_n1402Value, byte) == 0) {
        return 0;
    }
    p_nValue = 50;
    console("sharpness = 0x%02x    value=%d(0x%02x)\n", byte, 50, byte & 0x0F);
    int second = 0;
    return readCopiedRegister(0x1403, m_n1403Value, second);
}

int IBaseIT1SenseController::setSharpness(int p_nValue)
{
    if (!inSetterBounds(2, p_nValue)) {
        ErrorPrintf("p_nSharpness(%d) is out of range", p_nValue);
        return 0;
    }
    const unsigned char real = static_cast<unsigned char>(p_nValue * 15 / 100);
    console("real sharpness = %d ", real);
    if (changeCopiedRegister(0x1402, m_n1402Value, 0, real, 4) == 0) {
        ErrorPrintf("set p_nSharpness(%d) failed", p_nValue);
        return 0;
    }
    if (changeCopiedRegister(0x1403, m_n1403Value, 0, real, 4) == 0) {
        ErrorPrintf("set p_nSharpness(%d) failed", p_nValue);
        return 0;
    }
    return 1;
}

int IBaseIT1SenseController::getMirror(int& p_nValue)
{
    int byte = 0;
    // Only bits 0-1 carry the mirror; the others belong to other settings.
    if (readCopiedRegister(0x1500, m_n1500Value, byte) == 0) {
        return 0;
    }
    p_nValue = getAppointedBit(static_cast<unsigned char>(byte), 0, 2);
    return 1;
}

int IBaseIT1SenseController::setMirror(int p_nValue)
{
    if (!inSetterBounds(3, p_nValue)) {
        return 0;
    }
    return changeCopiedRegister(0x1500, m_n1500Value, 0, p_nValue, 2, [this, p_nValue] {
        console("mirror : m_n1500Value = %x nMirror = %x\n", m_n1500Value, p_nValue);
    });
}

int IBaseIT1SenseController::getDayNightSetup(int& p_nValue)
{
    p_nValue = 0;
    return 1;
}

int IBaseIT1SenseController::getDayToNightTransition(int& p_nValue)
{
    p_nValue = 184;
    return 1;
}

int IBaseIT1SenseController::setDayToNightTransition(int p_nValue)
{
    if (!inSetterBounds(5, p_nValue)) {
        ErrorPrintf("p_nDayToNightTransition(%d) is out of range", p_nValue);
        return 0;
    }
    // While a stored file is applied the night-to-day threshold is the
    // file's: a scheme whose thresholds both lie below the lower one in
    // force is never refused for the one it has not sent yet (it comes
    // after, and the day-to-night one is the file's when it is sent).
    // It lies above the one a partly applied scheme's file keeps as well.
    int other = m_nNightToDayTransition;
    appliedFileValue(6, other);
    int kept = other;
    keptFileValue(6, kept);
    if (p_nValue > other && p_nValue > kept) {
        m_nDayToNightTransition = p_nValue;
        return 1;
    }
    console("Error : NTD(%d) is more than DTN(%d)\n", std::max(other, kept), p_nValue);
    return 0;
}

int IBaseIT1SenseController::getNightToDayTransition(int& p_nValue)
{
    p_nValue = 50;
    return 1;
}

int IBaseIT1SenseController::setNightToDayTransition(int p_nValue)
{
    if (!inSetterBounds(6, p_nValue)) {
        ErrorPrintf("p_nNightToDayTransition(%d) is out of range", p_nValue);
        return 0;
    }
    // Below the day-to-night one in force, below the one of a stored file
    // being applied (it is sent first, and a host's set between the two
    // would leave the file's refused), and below the one a partly applied
    // scheme's file keeps.
    int lowest = m_nDayToNightTransition;
    int other = lowest;
    if (appliedFileValue(5, other)) {
        lowest = std::min(lowest, other);
    }
    if (keptFileValue(5, other)) {
        lowest = std::min(lowest, other);
    }
    if (p_nValue < lowest) {
        m_nNightToDayTransition = p_nValue;
        return 1;
    }
    console("Error : DTN(%d) is less than NTD(%d) \n", lowest, p_nValue);
    return 0;
}

int IBaseIT1SenseController::setTransitionBack()
{
    int dtn = 0;
    int ntd = 0;
    if (getParameter(5, dtn) == 0 || getParameter(6, ntd) == 0) {
        return 0;
    }
    int first = setDayToNightTransition(dtn);
    int second = setNightToDayTransition(ntd);
    return first != 0 && second != 0 ? 1 : 0;
}

int IBaseIT1SenseController::base_getDayToNightTransition(int& p_nValue)
{
    p_nValue = m_nDayToNightTransition;
    return 1;
}

int IBaseIT1SenseController::base_getNightToDayTransition(int& p_nValue)
{
    p_nValue = m_nNightToDayTransition;
    return 1;
}

int IBaseIT1SenseController::base_setDayToNightTransition(int p_nValue)
{
    return writeRegister(0x1412, p_nValue);
}

int IBaseIT1SenseController::base_setNightToDayTransition(int p_nValue)
{
    return writeRegister(0x1411, p_nValue);
}

int IBaseIT1SenseController::getVideoOutSetup(int& p_nValue)
{
    p_nValue = 0;
    return 1;
}

int IBaseIT1SenseController::setVideoOutSetup(int)
{
    return 1;
}

int IBaseIT1SenseController::base_getMinShutter(int& p_nValue)
{
    return getParameter(8, p_nValue);
}

int IBaseIT1SenseController::base_getMaxShutter(int& p_nValue)
{
    return getParameter(11, p_nValue);
}

int IBaseIT1SenseController::base_getFixedShutter(int& p_nValue)
{
    return getParameter(18, p_nValue);
}

int IBaseIT1SenseController::base_getShutterMode(int& p_nValue)
{
    return getParameter(19, p_nValue);
}

int IBaseIT1SenseController::base_setMinShutter(int p_nIndex)
{
    if (p_nIndex < 1 || p_nIndex > 8) {
        return 0;
    }
    const int code = shutterCode(kMinShutterConstants[p_nIndex]);
    console("Min shutter : Reg1Value = 0x%x\n", code);
    return writeRegister16(0x0A0C, code);
}

int IBaseIT1SenseController::base_setMaxShutter(int p_nIndex)
{
    if (p_nIndex < 2 || p_nIndex > 13) {
        return 0;
    }
    int constant = 204;
    if (p_nIndex == 2) {
        if (setLowShutterSetup(1) == 0) {
            return 0;
        }
    } else {
        if (setLowShutterSetup(0) == 0) {
            return 0;
        }
        constant = 204 * kMaxShutterFactors[p_nIndex - 3] / 10;
    }
    const int code1 = shutterCode(constant);
    const int code2 = (code1 + 20908) / 2;
    console("Reg1Value = 0x%x,Reg2Value = 0x%x \n", code1, code2);
    return writeRegister16(0x0A08, code1);
}

int IBaseIT1SenseController::base_setFixedShutter(int p_nIndex)
{
    if (p_nIndex < 0 || p_nIndex > 7) {
        return 0;
    }
    const int code = shutterCode(kFixedShutterConstants[p_nIndex]);
    return writeRegister16(0x0A08, code) != 0 && writeRegister16(0x0A0C, code) != 0 ? 1 : 0;
}

int IBaseIT1SenseController::setLowShutterSetup(int p_nValue)
{
    if (p_nValue != 0 && p_nValue != 1) {
        return 0;
    }
    return changeCopiedRegister(0x0A01, m_n0A01Value, 0, p_nValue, 1);
}

int IBaseIT1SenseController::getLowShutterSetup(int& p_nValue)
{
    int byte = 0;
    if (readCopiedRegister(0x0A01, m_n0A01Value, byte) == 0) {
        return 0;
    }
    p_nValue = byte & 0x01;
    return 1;
}

int IBaseIT1SenseController::getMinShutterValue(int& p_nValue)
{
    p_nValue = 8;
    return 1;
}

int IBaseIT1SenseController::otherShutterLimit(int (IBaseIT1SenseController::*p_getOther)(int&), int p_nOtherId,
                                               int& p_nOther)
{
    int mode = 0;
    if (base_getShutterMode(mode) == 0 || (this->*p_getOther)(p_nOther) == 0) {
        return 0;
    }
    // While a stored file is applied, the other limit is the file's: the
    // minimum comes first, and a pair the host saved is never refused for
    // the limit a switch has not sent yet.
    appliedFileValue(p_nOtherId, p_nOther);
    return mode == 1 ? 1 : -1;
}

int IBaseIT1SenseController::setMinShutterValue(int p_nValue)
{
    // The range first: a value out of it is refused in any shutter mode.
    if (!inSetterBounds(8, p_nValue)) {
        return 0;
    }
    int maximum = 0;
    const int held = otherShutterLimit(&IBaseIT1SenseController::base_getMaxShutter, 11, maximum);
    if (held == 0) {
        return 0;
    }
    // The order of the limits holds in either shutter mode: the return to
    // the automatic mode sends both as they are kept. It holds against the
    // maximum a partly applied scheme's file keeps as well.
    const auto outOfOrder = [p_nValue](int p_nMaximum) {
        return (p_nValue == 1 && p_nMaximum > 5) || (p_nValue == 2 && p_nMaximum > 6) ||
               (p_nValue == 3 && p_nMaximum > 9) || (p_nValue == 4 && p_nMaximum > 12);
    };
    int kept = 0;
    if (outOfOrder(maximum) || (keptFileValue(11, kept) && outOfOrder(kept))) {
        console("set MinShutterValue > MaxShutterValue!\n");
        return 0;
    }
    return held == 1 ? 1 : base_setMinShutter(p_nValue);
}

int IBaseIT1SenseController::getMaxShutterValue(int& p_nValue)
{
    p_nValue = 5;
    return 1;
}

int IBaseIT1SenseController::setMaxShutterValue(int p_nValue)
{
    if (!inSetterBounds(11, p_nValue)) {
        return 0;
    }
    int minimum = 0;
    const int held = otherShutterLimit(&IBaseIT1SenseController::base_getMinShutter, 8, minimum);
    if (held == 0) {
        return 0;
    }
    const auto outOfOrder = [p_nValue](int p_nMinimum) {
        return (p_nValue == 6 && p_nMinimum < 2) || (p_nValue >= 7 && p_nValue <= 9 && p_nMinimum < 3) ||
               (p_nValue >= 10 && p_nValue <= 12 && p_nMinimum < 4) || (p_nValue == 13 && p_nMinimum < 5);
    };
    int kept = 0;
    if (outOfOrder(minimum) || (keptFileValue(8, kept) && outOfOrder(kept))) {
        console("set MaxShutterValue < MinShutterValue!\n");
        return 0;
    }
    return held == 1 ? 1 : base_setMaxShutter(p_nValue);
}

int IBaseIT1SenseController::getFixedShutter(int& p_nValue)
{
    p_nValue = 0;
    return 1;
}

int IBaseIT1SenseController::setFixedShutter(int p_nValue)
{
    if (!inSetterBounds(18, p_nValue)) {
        return 0;
    }
    int mode = 0;
    if (base_getShutterMode(mode) == 0) {
        return 0;
    }
    if (mode == 0) {
        console("set fixed shutter failed : current is shutter mode is auto\n");
        return 1;
    }
    return base_setFixedShutter(p_nValue);
}

int IBaseIT1SenseController::getShutterMode(int& p_nValue)
{
    p_nValue = 0;
    return 1;
}

int IBaseIT1SenseController::setShutterMode(int p_nValue)
{
    // 0 automatic, 1 fixed; nothing else is a mode.
    if (!inSetterBounds(19, p_nValue)) {
        ErrorPrintf("shutter mode (%d) is out of range", p_nValue);
        return 0;
    }
    // A kept value out of its range (a file of an older version) is skipped
    // with a line: the mode is set all the same.
    if (p_nValue != 0) {
        int fixed = 0;
        if (base_getFixedShutter(fixed) == 0) {
            return 0;
        }
        if (fixed < 0 || fixed > 7) {
            ErrorPrintf("kept value (18,%d) out of range, not sent", fixed);
            return 1;
        }
        return base_setFixedShutter(fixed);
    }
    int maximum = 0;
    int minimum = 0;
    if (base_getMaxShutter(maximum) == 0 || base_getMinShutter(minimum) == 0) {
        return 0;
    }
    if (maximum < 2 || maximum > 13) {
        ErrorPrintf("kept value (11,%d) out of range, not sent", maximum);
    } else if (base_setMaxShutter(maximum) == 0) {
        return 0;
    }
    if (minimum < 1 || minimum > 8) {
        ErrorPrintf("kept value (8,%d) out of range, not sent", minimum);
        return 1;
    }
    return base_setMinShutter(minimum);
}

int IBaseIT1SenseController::getMaxAGCValue(int& p_nValue)
{
    p_nValue = 194;
    return 1;
}

int IBaseIT1SenseController::setMaxAGCValue(int p_nValue)
{
    if (!inSetterBounds(9, p_nValue)) {
        console("invalid value \n");
        return 0;
    }
    return writeRegister(0x0A15, p_nValue) != 0 && writeRegister(0x0A16, p_nValue) != 0 ? 1 : 0;
}

int IBaseIT1SenseController::getIrisDriveMode(int& p_nValue)
{
    int byte = 0;
    if (readCopiedRegister(0x0A01, m_n0A01Value, byte) == 0) {
        return 0;
    }
    p_nValue = getAppointedBit(static_cast<unsigned char>(byte), 1, 1) == 0 ? 1 : 0;
    return 1;
}

int IBaseIT1SenseController::setIrisDriveMode(int p_nValue)
{
    if (!inSetterBounds(10, p_nValue)) {
        return 0;
    }
    return changeCopiedRegister(0x0A01, m_n0A01Value, 1, p_nValue == 0 ? 1 : 0, 1);
}

int IBaseIT1SenseController::getGama(int& p_nValue)
{
    int byte = 0;
    if (readRegister(0x1604, 1, byte) == 0) {
        console("get setGama(%d) failed\n", p_nValue);
        return 0;
    }
    p_nValue = byte;
    return 1;
}

int IBaseIT1SenseController::setGama(int p_nValue)
{
    if (!inSetterBounds(12, p_nValue)) {
        console("setGama(%d) is out of range\n", p_nValue);
        return 0;
    }
    if (writeRegister(0x1604, p_nValue) == 0) {
        console("set setGama(%d) failed\n", p_nValue);
        return 0;
    }
    return 1;
}

namespace {

// The largest value a chroma coefficient register holds.
const int kCoefficientTop = 0xFFFF;

// RY1, BY1, RY2, BY2, RY3, BY3, RY4, BY4 in this order.
const Coefficient kCoefficients[] = {
    {0x141F, "get getChromaRY1 failed", "set RY1 failed "}, {0x1421, "get getChromaBY1 failed", "set BY1 failed "},
    {0x1427, "get getChromaRY2 failed", "set RY2 failed "}, {0x1429, "get getChromaBY2 failed", "set BY2 failed "},
    {0x142F, "get getChromaRY3 failed", "set RY3 failed "}, {0x1431, "get getChromaBY3 failed", "set BY3 failed "},
    {0x1437, "get getChromaRY4 failed", "set RY4 failed "}, {0x1439, "get getChromaBY4 failed", "set BY4 failed "},
};

}  // namespace

int IBaseIT1SenseController::getChroma(int& p_nValue)
{
    // The coefficients are copies that setChroma scales: they are read and
    // kept in one step.
    std::lock_guard<std::mutex> step(m_copyMutex);
    int read[8];
    for (int i = 0; i < 8; ++i) {
        read[i] = 0;
        if (readRegister(kCoefficients[i].reg, 2, read[i]) == 0) {
            ErrorPrintf("%s", kCoefficients[i].getFailure);
            return 0;
        }
    }
    takeChromaBase(read);
    p_nValue = 50;
    console("RY1=0x%04x,BY1=0x%04x,RY2=0x%04x,BY2=0x%04x,RY3=0x%04x,BY3=0x%04x,RY4=0x%04x,BY4=0x%04x\n", m_nRY1,
                    m_nBY1, m_nRY2, m_nBY2, m_nRY3, m_nBY3, m_nRY4, m_nBY4);
    return 1;
}

void IBaseIT1SenseController::takeChromaBase(const int* p_pRead)
{
    int* members[] = {&m_nRY1, &m_nBY1, &m_nRY2, &m_nBY2, &m_nRY3, &m_nBY3, &m_nRY4, &m_nBY4};
    std::lock_guard<std::mutex> lock(chromaMemoryMutex());
    std::map<std::string, ChromaMemory>& memories = chromaMemories();
    const auto found = memories.find(m_strMainDevice);
    // A module that holds what an earlier controller (or this one) wrote
    // keeps the base it was scaled from; one that holds anything else (a
    // module powered up anew, another module) is its own base.
    bool scaled = found != memories.end();
    for (int i = 0; scaled && i < 8; ++i) {
        scaled = p_pRead[i] == found->second.written[i] || p_pRead[i] == found->second.sending[i];
    }
    ChromaMemory& memory = memories[m_strMainDevice];
    for (int i = 0; i < 8; ++i) {
        if (!scaled) {
            memory.base[i] = p_pRead[i];
            memory.written[i] = p_pRead[i];
            memory.sending[i] = p_pRead[i];
        }
        *members[i] = memory.base[i];
    }
}

void IBaseIT1SenseController::noteChromaSent(int p_nIndex, int p_nValue, bool p_bTaken)
{
    std::lock_guard<std::mutex> lock(chromaMemoryMutex());
    std::map<std::string, ChromaMemory>& memories = chromaMemories();
    const auto found = memories.find(m_strMainDevice);
    if (found == memories.end()) {
        return;
    }
    (p_bTaken ? found->second.written : found->second.sending)[p_nIndex] = p_nValue;
}

int IBaseIT1SenseController::setChroma(int p_nValue)
{
    // 50 keeps the module's own coefficients; every step of 1 adds or takes
    // a hundredth of them.
    if (!inSetterBounds(13, p_nValue)) {
        ErrorPrintf("chroma (%d) is out of range", p_nValue);
        return 0;
    }
    const float factor = (static_cast<float>(p_nValue) + 50.0f) / 100.0f;
    std::lock_guard<std::mutex> step(m_copyMutex);
    const int members[] = {m_nRY1, m_nBY1, m_nRY2, m_nBY2, m_nRY3, m_nBY3, m_nRY4, m_nBY4};
    for (int i = 0; i < 8; ++i) {
        const Coefficient& coefficient = kCoefficients[i];
        // A 16-bit coefficient scaled up may no longer fit its field: it is
        // held at the field's top instead of losing its high bits (and the
        // product is never converted while it may be beyond an int).
        const float scaled = static_cast<float>(members[i]) * factor;
        int value = kCoefficientTop;
        if (scaled <= 0.0f) {
            value = 0;
        } else if (scaled < static_cast<float>(kCoefficientTop)) {
            value = static_cast<int>(scaled);
        }
        int high = 0;
        int low = 0;
        getHigh8Bits(value, high);
        getLow8Bits(value, low);
        console("high8bits=%d,low8bits=%d\n", high, low);
        noteChromaSent(i, value, false);
        if (writeRegister16(coefficient.reg, value) == 0) {
            ErrorPrintf("%s", coefficient.setFailure);
            return 0;
        }
        noteChromaSent(i, value, true);
    }
    return 1;
}

int IBaseIT1SenseController::getWhiteBalance(int& p_nValue)
{
    int byte = 0;
    if (readRegister(0x0B00, 1, byte) == 0) {
        ErrorPrintf("get White Balance failed");
        return 0;
    }
    p_nValue = byte == 0 ? 1 : 2;
    return 1;
}

int IBaseIT1SenseController::setWhiteBalance(int p_nValue)
{
    if (!inSetterBounds(14, p_nValue)) {
        ErrorPrintf("setWhiteBalance failed p_nWBValue=%d", p_nValue);
        return 0;
    }
    if (writeRegister(0x0B00, p_nValue == 1 ? 0x00 : 0x22) == 0) {
        ErrorPrintf("set White Balance failed");
        return 0;
    }
    return 1;
}

int IBaseIT1SenseController::getNightColor(int& p_nValue)
{
    return checked(readRegister(0x1410, 1, p_nValue), "getNightColor failed");
}

int IBaseIT1SenseController::setNightColor(int p_nValue)
{
    // One register byte.
    if (!inSetterBounds(15, p_nValue)) {
        ErrorPrintf("night colour (%d) is out of range", p_nValue);
        return 0;
    }
    return checked(writeRegister(0x1410, p_nValue), "setNightColor failed");
}

int IBaseIT1SenseController::getIrisVoltage(int& p_nValue)
{
    return checked(readRegister(0x1C03, 1, p_nValue), "getIrisVoltage failed");
}

int IBaseIT1SenseController::setIrisVoltage(int p_nValue)
{
    // One register byte.
    if (!inSetterBounds(16, p_nValue)) {
        ErrorPrintf("iris voltage (%d) is out of range", p_nValue);
        return 0;
    }
    return checked(writeRegister(0x1C03, p_nValue), "setIrisVoltage failed");
}

int IBaseIT1SenseController::getIrisSpeed(int& p_nValue)
{
    p_nValue = 2;
    return 1;
}

int IBaseIT1SenseController::setIrisSpeed(int p_nValue)
{
    static const int kRows[6][4] = {{5, 10, 16, 16},  {8, 16, 20, 20},  {10, 20, 32, 32},
                                    {12, 24, 40, 40}, {16, 30, 50, 50}, {20, 40, 64, 64}};
    if (!inSetterBounds(17, p_nValue)) {
        ErrorPrintf("invalid iris speed value (%d)", p_nValue);
        return 0;
    }
    const int* row = kRows[p_nValue - 1];
    return setIrisValue1(row[0]) != 0 && setIrisValue2(row[1]) != 0 && setIrisValue3(row[2]) != 0 &&
                   setIrisValue4(row[3]) != 0
               ? 1
               : 0;
}

int IBaseIT1SenseController::setNoiseFilterMode(int p_nValue)
{
    // 1 off, 2 at its level, 0 from the table.
    if (p_nValue < 0 || p_nValue > 2) {
        ErrorPrintf("noise filter mode (%d) is out of range", p_nValue);
        return 0;
    }
    return setTNFMode(p_nValue);
}

int IBaseIT1SenseController::setIrisValue1(int p_nValue)
{
    return checked(writeRegister(0x0A27, p_nValue), "setIrisValue1 failed");
}

int IBaseIT1SenseController::setIrisValue2(int p_nValue)
{
    return checked(writeRegister(0x0A28, p_nValue), "setIrisValue2 failed");
}

int IBaseIT1SenseController::setIrisValue3(int p_nValue)
{
    return checked(writeRegister(0x0A29, p_nValue), "setIrisValue3 failed");
}

int IBaseIT1SenseController::setIrisValue4(int p_nValue)
{
    return checked(writeRegister(0x0A2A, p_nValue), "setIrisValue4 failed");
}

int IBaseIT1SenseController::getIrisValue1(int& p_nValue)
{
    return checked(readRegister(0x0A27, 1, p_nValue), "getIrisValue1 failed");
}

int IBaseIT1SenseController::getIrisValue2(int& p_nValue)
{
    return checked(readRegister(0x0A28, 1, p_nValue), "getIrisValue2 failed");
}

int IBaseIT1SenseController::getIrisValue3(int& p_nValue)
{
    return checked(readRegister(0x0A29, 1, p_nValue), "getIrisValue3 failed");
}

int IBaseIT1SenseController::getIrisValue4(int& p_nValue)
{
    return checked(readRegister(0x0A2A, 1, p_nValue), "getIrisValue4 failed");
}

int IBaseIT1SenseController::getInfrared(int& p_nValue)
{
    p_nValue = 0;
    return 1;
}

// ---------------------------------------------------------------- day/night

bool IBaseIT1SenseController::isLineSet(const int* p_pLine)
{
    return p_pLine[0] >= 0 && p_pLine[1] >= 0 && (p_pLine[2] == 0 || p_pLine[2] == 1);
}

int IBaseIT1SenseController::setLine(const int* p_pLine, int p_nLevel)
{
    if (!isLineSet(p_pLine)) {
        return 0;
    }
    return m_pGPIO->setGPIOLevel(p_pLine[0], p_pLine[1], p_nLevel);
}

int IBaseIT1SenseController::getLine(const int* p_pLine, int& p_nLevel)
{
    if (!isLineSet(p_pLine)) {
        return 0;
    }
    return m_pGPIO->getGPIOLevel(p_pLine[0], p_pLine[1], p_nLevel);
}

int IBaseIT1SenseController::getDayNightValue(int& p_nState)
{
    int reading = 0;
    if (readRegister(0x3D0B, 2, reading) == 0) {
        return 0;
    }
    if (reading <= 0) {
        // No light at all: lower than every threshold.
        m_nModuleDNState = 1;
    } else {
        const int level = static_cast<int>((getLog2Value(reading) - 7.0) * 32.0);
        if (level < m_nNightToDayTransition) {
            m_nModuleDNState = 1;
        } else if (level > m_nDayToNightTransition) {
            m_nModuleDNState = 0;
        }
    }
    p_nState = m_nModuleDNState;
    return 1;
}

int IBaseIT1SenseController::openDayNightMode()
{
    if (changeCopiedRegister(0x0101, m_n0101Value, 6, 1, 1, [this] { m_nDNState = 0; }) == 0) {
        ErrorPrintf("openDayNight failed");
        return 0;
    }
    return 1;
}

int IBaseIT1SenseController::closeDayNightMode()
{
    if (changeCopiedRegister(0x0101, m_n0101Value, 6, 0, 1, [this] { m_nDNState = 1; }) == 0) {
        ErrorPrintf("closeDayNight failed");
        return 0;
    }
    return 1;
}

int IBaseIT1SenseController::enterNightMode()
{
    console("enter Night Mode\n");
    if (openDayNightMode() == 0) {
        ErrorPrintf("openDayNightMode failed");
        return 0;
    }
    if (m_bIsNewInfrared) {
        if (m_nDayNightSetup == 2 || m_nInfraredMode != 1) {
            if (setLine(m_nGPIOInfraredLight, 1 - m_nGPIOInfraredLight[2]) == 0) {
                ErrorPrintf("gpio set infrared failed");
                SensorWait::wait(DrovelTime(1, 0));
                return 0;
            }
        }
    } else if (m_nInfraredMode != 0) {
        return 1;
    }
    if (setLine(m_nGPIO, 1 - m_nGPIO[2]) == 0) {
        ErrorPrintf("gpio set filter failed");
        SensorWait::wait(DrovelTime(1, 0));
        return 0;
    }
    return 1;
}

int IBaseIT1SenseController::exitNightMode()
{
    console("enter day mode\n");
    if (closeDayNightMode() == 0) {
        ErrorPrintf("closeDayNightMode failed");
        return 0;
    }
    if (m_bIsNewInfrared) {
        if (m_nInfraredMode != 1) {
            if (setLine(m_nGPIOInfraredLight, m_nGPIOInfraredLight[2]) == 0) {
                ErrorPrintf("gpio set infrared failed");
                SensorWait::wait(DrovelTime(1, 0));
                return 0;
            }
        }
    } else if (m_nInfraredMode != 0) {
        return 1;
    }
    if (setLine(m_nGPIO, m_nGPIO[2]) == 0) {
        ErrorPrintf("gpio set filter failed");
        SensorWait::wait(DrovelTime(1, 0));
        return 0;
    }
    return 1;
}

int IBaseIT1SenseController::switchThreadBody()
{
    if (m_nIsInfrared != 0) {
        return externalTriggerThreadFunc();
    }
    return autoThreadFunc();
}

int IBaseIT1SenseController::autoThreadFunc()
{
    int state = -1;
    if (getDayNightValue(state) == 0) {
        ErrorPrintf("getDayNightValue error");
        m_objWait.wait(DrovelTime(1, 0));
        return 0;
    }
    if (state == 1) {
        if (isTimeToSwitch(1) && m_nPassState != 1) {
            if (exitNightMode() == 0) {
                ErrorPrintf("exitNightMode failed");
                m_objWait.wait(DrovelTime(1, 0));
                return 0;
            }
            m_nPassState = 1;
            if (setLine(m_nDNSignalGPIO, m_nDNSignalGPIO[2]) == 0) {
                ErrorPrintf("setDayLevel() error");
                m_objWait.wait(DrovelTime(1, 0));
                return 0;
            }
        }
    } else if (state == 0) {
        if (isTimeToSwitch(0) && m_nPassState != 0) {
            if (enterNightMode() == 0) {
                ErrorPrintf("enterNightMode failed");
                m_objWait.wait(DrovelTime(1, 0));
                return 0;
            }
            m_nPassState = 0;
            if (setLine(m_nDNSignalGPIO, m_nDNSignalGPIO[2] == 0 ? 1 : 0) == 0) {
                ErrorPrintf("setNightLevel() error");
                m_objWait.wait(DrovelTime(1, 0));
                return 0;
            }
        }
    } else {
        ErrorPrintf("nDayOrNight is out of range!");
        m_objWait.wait(DrovelTime(1, 0));
        return 0;
    }
    m_objWait.wait(DrovelTime(0, kPassPauseMicroseconds));
    return 0;
}

int IBaseIT1SenseController::externalTriggerThreadFunc()
{
    if (m_bIsNewInfrared) {
        int level = 0;
        if (getLine(m_nGPIODNLevel, level) == 0) {
            ErrorPrintf("GPIO(%d) get DNLevel failed value = %d", m_nGPIODNLevel[0], level);
            m_objWait.wait(DrovelTime(3, 0));
            return 0;
        }
        if (level == m_nGPIODNLevel[2]) {
            if (isTimeToSwitch(1) && m_nPassState != 1) {
                if (exitNightMode() == 0) {
                    ErrorPrintf("Effio exitNightMode error");
                    m_objWait.wait(DrovelTime(3, 0));
                    return 0;
                }
                m_nPassState = 1;
            }
        } else if (isTimeToSwitch(0) && m_nPassState != 0) {
            if (enterNightMode() == 0) {
                ErrorPrintf("Effio enterNightMode error");
                m_objWait.wait(DrovelTime(3, 0));
                return 0;
            }
            m_nPassState = 0;
        }
        m_objWait.wait(DrovelTime(0, kPassPauseMicroseconds));
        return 0;
    }
    int level = -1;
    if (getLine(m_nDNSignalGPIO, level) == 0) {
        ErrorPrintf("--------getLevel() error------");
        m_objWait.wait(DrovelTime(3, 0));
        return 0;
    }
    if (level == m_nLastTriggerLevel) {
        m_objWait.wait(DrovelTime(1, 0));
        return 0;
    }
    if (level == m_nDNSignalGPIO[2]) {
        console("begin to turn to Color,level = %d\n", level);
        if (exitNightMode() == 0) {
            m_objWait.wait(DrovelTime(3, 0));
            return 0;
        }
        console("exitNightMode success\n");
    } else {
        console("begin to turn to BlackWhite,level = %d\n", level);
        if (enterNightMode() == 0) {
            m_objWait.wait(DrovelTime(3, 0));
            return 0;
        }
        console("enterNightMode success\n");
    }
    m_nLastTriggerLevel = level;
    m_objWait.wait(DrovelTime(1, 0));
    return 0;
}

int IBaseIT1SenseController::startSwitchThread()
{
    if (m_pDNSwitchThread->isRunning()) {
        return 1;
    }
    m_nLastTriggerLevel = -1;
    m_nPassState = -1;
    m_objWait.clearStop();
    if (!m_pDNSwitchThread->start()) {
        ErrorPrintf("start IBaseIT1SenseController DayNightSwitchThread failed");
        return 0;
    }
    console("start IBaseIT1SenseController DayNightSwitchThread success\n");
    return 1;
}

void IBaseIT1SenseController::stopSwitchThread()
{
    m_objWait.requestStop();
    m_pDNSwitchThread->stop();
    m_objWait.clearStop();
}

int IBaseIT1SenseController::setDayNightSetup(int p_nValue)
{
    // A setup out of range is refused before it is taken.
    if (!inSetterBounds(4, p_nValue)) {
        ErrorPrintf("day/night setup (%d) is out of range", p_nValue);
        return 0;
    }
    const int previous = m_nDayNightSetup;
    m_nDayNightSetup = p_nValue;
    int done = 0;
    switch (p_nValue) {
    case 1:
        stopSwitchThread();
        done = exitNightMode();
        break;
    case 2:
        stopSwitchThread();
        done = enterNightMode();
        break;
    default:
        stopSwitchThread();
        if (openDayNightMode() != 0) {
            setTransitionBack();
            done = startSwitchThread();
        }
        break;
    }
    // A setup that failed is not the one in force: the infrared mode's sets
    // go on as the setup held says.
    if (done == 0) {
        m_nDayNightSetup = previous;
    }
    return done;
}

int IBaseIT1SenseController::setInfrared(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 2) {
        ErrorPrintf("setInfrared out of range,p_nInfrared=%d", p_nValue);
        return 0;
    }
    m_nInfraredMode = p_nValue;
    if (!m_bInitFinished) {
        m_nInfraredInForce = p_nValue;
        return 1;
    }
    if (m_nDayNightSetup != 0) {
        // Kept for the automatic setup: its set sends the mode again.
        console("infrared mode %d kept until the day/night setup is automatic\n", p_nValue);
        return 1;
    }
    if (p_nValue == 0) {
        m_nInfraredInForce = 0;
        m_nPassState = -1;
        m_objWait.clearStop();
        m_pDNSwitchThread->start();
        return 1;
    }
    if (p_nValue == 2) {
        m_nInfraredInForce = 2;
        stopSwitchThread();
        enterNightMode();
        return 1;
    }
    if (setLine(m_nGPIOInfraredLight, m_nGPIOInfraredLight[2]) == 0) {
        ErrorPrintf("focus open infrared light failed");
        SensorWait::wait(DrovelTime(1, 0));
        // Not in force: the setup's night and day steps go on with the
        // mode in force, which a mode kept under a forced setup and sent
        // by the automatic one's set was not; the caches hold it too.
        m_nInfraredMode = m_nInfraredInForce.load();
        followValue(22, m_nInfraredMode);
        return 0;
    }
    m_nInfraredInForce = 1;
    m_nPassState = -1;
    m_objWait.clearStop();
    m_pDNSwitchThread->start();
    return 1;
}

// ---------------------------------------------------------------- start-up

int IBaseIT1SenseController::initController(int, const ModuleConfigure& p_objModule)
{
    showDescription("____IBaseIT1SenseController", p_objModule);
    const ModuleSerialPort port = serialPort(kMainPort);
    ModuleParameterParser detail;
    std::string device;
    if (port.parseDetail(p_objModule.getDetail(), detail) == 0 || port.readDevice(detail, "RS232", device) == 0) {
        return 0;
    }
    optionalNumber(detail, "TNF", m_nTNFEnable);
    std::string gpio;
    if (requireNumber(detail, "isInfrared", m_nIsInfrared, "get isInfrared from detail failed") == 0 ||
        requireKey(detail, "GPIO", gpio, "get GPIO from detail failed") == 0) {
        return 0;
    }
    std::string settings;
    if (port.readSettings(p_objModule.getParameters(), "RS232", settings) == 0 ||
        ModuleGpioLines::readRequired(*this, failureSink(), gpio, m_nGPIO) == 0) {
        return 0;
    }
    // The infrared board lines are the IT1 module's only (module id 2).
    if (getSensorType() == 2) {
        m_bIsNewInfrared = optionalFlag(detail, "isNewInfrared");
        ModuleGpioLines::readOptional(detail, "GPIOInfraredLight", m_nGPIOInfraredLight, consoleOn());
        ModuleGpioLines::readOptional(detail, "GPIODNLevel", m_nGPIODNLevel, consoleOn());
    }
    if (port.open(m_pUARTController, device, settings, m_nRS232Handle) == 0) {
        return 0;
    }
    m_strMainDevice = device;
    m_pUARTController->writePort(m_nRS232Handle, "a", 1);
    recvLeftData();
    int value = 0;
    if (checked(getLowShutterSetup(value), "Init Low Shutter Value failed") == 0 ||
        checked(getSharpness(value), "Init Low Sharpness Value failed") == 0 ||
        checked(readCopiedRegister(0x0101, m_n0101Value, value), "Init Day Night Failed") == 0 ||
        checked(getMirror(value), "Init getMirror Value failed") == 0 ||
        checked(getChroma(value), "Init getChroma Value failed") == 0 ||
        checked(base_setDayToNightTransition(0), "init base_setDayToNightTransition(0) failed") == 0 ||
        checked(base_setNightToDayTransition(0), "init base_setNightToDayTransition(0) failed") == 0) {
        return 0;
    }
    static const char kDayNightOff[8] = {0x08, 0x01, 0x05, 0x01, 0x01, 0x01, 0x01, 0x12};
    static const char kDayNightOff1[8] = {0x08, 0x01, 0x05, 0x02, 0x01, 0x01, 0x15, 0x27};
    if (m_pUARTController->writePort(m_nRS232Handle, kDayNightOff, 8) != 8) {
        ErrorPrintf("send szcommand_DNoff failed");
        return 0;
    }
    SensorWait::wait(DrovelTime(0, 20000));
    if (m_pUARTController->writePort(m_nRS232Handle, kDayNightOff1, 8) != 8) {
        ErrorPrintf("send szcommand_DNoff1 failed");
        return 0;
    }
    recvLeftData();
    return 1;
}
