#include "sensor/modules/EffioSenseController.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "sensor/host/ModuleParameterParser.h"
#include "sensor/core/IdManager.h"
#include "sensor/core/SensorWait.h"
#include "sensor/modules/ModuleGpioLines.h"

namespace {

const int kModuleId = 10;
const unsigned char kRead = 0x52;
const unsigned char kWrite = 0x57;
const int kReadWait = 3;
// Effio prints its console texts whatever the print flag says.
const SummedFrameProfile kProfile = {SummedFrameProfile::kErrorLog, true, kReadWait, "0x%02x\t"};

typedef EffioSenseController::Field Field;

const Field kBrightness = {0x02, 0x63, 2, 16, 5, 8};
const Field kSharpness = {0x02, 0x99, 1, 8, 0, 8};
const Field kMirror = {0x06, 0x49, 1, 8, 0, 1};
const Field kExposal = {0x03, 0x02, 1, 8, 0, 3};
const Field kWB = {0x05, 0x01, 1, 8, 0, 4};
const Field kRGain = {0x02, 0x62, 2, 16, 5, 8};
const Field kBGain = {0x02, 0x61, 2, 16, 5, 8};
const Field kExposalMode = {0x03, 0x01, 1, 8, 0, 1};
const Field kShutterSpeed = {0x04, 0x01, 1, 8, 2, 3};
const Field kNR2 = {0x02, 0x6D, 1, 8, 0, 2};
const Field kBackLight = {0x03, 0x21, 1, 8, 0, 2};
const Field kBackLightLevel = {0x03, 0x17, 1, 8, 3, 5};
const Field kATR = {0x0C, 0x03, 1, 8, 0, 1};
const Field kAGCMode = {0x03, 0x02, 1, 8, 3, 3};
const Field kMaxAGC = {0x03, 0x0D, 1, 8, 0, 8};
const Field kPicture = {0x02, 0x8D, 1, 8, 4, 2};
const Field kAEHigh = {0x12, 0x29, 2, 16, 0, 10};

typedef EffioSenseController::FieldRule FieldRule;

// The accessors with a scale or limits (the others read and write their
// field as it stands).
const FieldRule kBrightnessRule = {
    &kBrightness, 100, 255, -1, nullptr, 100, "p_nBrightness(%d) is out of range", 255, 100, false};
const FieldRule kSharpnessRule = {
    &kSharpness, 100, 255, -1, nullptr, 100, "p_nSharpness(%d) is out of range", 255, 100, true};
const FieldRule kExposalRule = {&kExposal, 1, 1, 2, nullptr, 2, nullptr, 1, 1, false};
const FieldRule kExposalModeRule = {&kExposalMode, 1, 1, -1, nullptr, 1, nullptr, 1, 1, false};
const FieldRule kAGCModeRule = {&kAGCMode, 1, 1, 1, "getAGC mode failed , value=%d", 1, nullptr, 1, 1, false};
const FieldRule kMaxAGCRule = {&kMaxAGC, 1, 1, -1, nullptr, 0xFF, "p_nMaxAGC(%d) is out of range", 1, 1, true};
const FieldRule kAEHighRule = {&kAEHigh, 255, 1023, -1, nullptr, -1, nullptr, 1, 1, false};

int frameSum(const char* p_pFrame, int p_nCount)
{
    unsigned int sum = 0;
    for (int i = 0; i < p_nCount; ++i) {
        sum += static_cast<unsigned char>(p_pFrame[i]);
    }
    return static_cast<int>(sum & 0xFF);
}

const char* statusMessage(unsigned char p_nCode)
{
    switch (p_nCode) {
    case 0xF0:
        return "Communication error";
    case 0xF1:
        return "Category number error";
    case 0xF2:
        return "Byte number error";
    case 0xFE:
        return "Other error";
    default:
        return nullptr;
    }
}

bool inField(int p_nValue, const Field& p_field)
{
    return p_nValue >= 0 && p_nValue < (1 << p_field.count);
}

}  // namespace

namespace EFFIO_TOOL {

void printArray(const char* p_pBytes, int p_nLength)
{
    for (int i = 0; i < p_nLength; ++i) {
        std::printf("0x%02x\t", static_cast<unsigned char>(p_pBytes[i]));
    }
    std::printf("\n");
}

void printIntArray(const int* p_pValues, int p_nLength)
{
    for (int i = 0; i < p_nLength; ++i) {
        std::printf("0x%02x\t", static_cast<unsigned int>(p_pValues[i]));
    }
    std::printf("\n");
}

}  // namespace EFFIO_TOOL

EffioSenseController::EffioSenseController()
    : SummedFrameController(kModuleId, kProfile),
      m_nMirror(0),
      m_nDayToNightTransition(150),
      m_nNightToDayTransition(100)
{
    m_pIdManager->addParameterId(1, 1, 10);
    m_pIdManager->addParameterId(1, 12, 19);
    m_pIdManager->addParameterId(1, 21, 21);
    m_pIdManager->addParameterId(1, 57, 61);
    setSensorConfigVersion(4);
    setSensorConfigVersion2(2);
}

EffioSenseController::~EffioSenseController() noexcept(false)
{
    stopControllerThreads();
}

int EffioSenseController::checkStatus(const unsigned char* p_pReply)
{
    const char* message = statusMessage(p_pReply[1]);
    if (message != nullptr) {
        ErrorPrintf("%s", message);
        return 0;
    }
    return 1;
}

int EffioSenseController::failedExchange()
{
    clearUartBuffer();
    dropLate(m_nUartFd);
    return 0;
}

int EffioSenseController::getParameters(char* p_pRequest, int p_nRequestLen, char* p_pOut, int p_nOutLen)
{
    if (p_pRequest == nullptr || p_pOut == nullptr || p_nRequestLen < 2 || p_nOutLen < 1) {
        return 0;
    }
    DVMutexGuard guard(m_objUartMutex, __FILE_NAME__, __LINE__);
    dropPending(m_nUartFd);
    p_pRequest[p_nRequestLen - 1] = static_cast<char>(frameSum(p_pRequest, p_nRequestLen - 1));
    if (m_pUARTController->writePort(m_nUartFd, p_pRequest, p_nRequestLen) < p_nRequestLen) {
        ErrorPrintf("getParameters::send command failed (%.*s)", p_nRequestLen, p_pRequest);
        return failedExchange();
    }
    const int replyLen = p_nOutLen + 3;
    std::vector<char> reply(replyLen, 0);
    int received = m_pUARTController->readPort(m_nUartFd, reply.data(), replyLen, kReadWait);
    if (received < replyLen) {
        ErrorPrintf("getParmaters recv len error");
        ErrorPrintf("recv request : ");
        EFFIO_TOOL::printArray(p_pRequest, p_nRequestLen);
        ErrorPrintf("\nresult :");
        EFFIO_TOOL::printArray(reply.data(), received);
        std::printf("\n");
        return failedExchange();
    }
    if (checkStatus(reinterpret_cast<const unsigned char*>(reply.data())) == 0) {
        return failedExchange();
    }
    int sum = frameSum(reply.data(), replyLen - 1);
    int actual = static_cast<unsigned char>(reply[replyLen - 1]);
    if (sum != actual) {
        ErrorPrintf("check sum error expect=%d , but actual = %d", actual, sum);
        ErrorPrintf("recv request : ");
        EFFIO_TOOL::printArray(p_pRequest, p_nRequestLen);
        ErrorPrintf("\nresult :");
        EFFIO_TOOL::printArray(reply.data(), replyLen);
        std::printf("\n");
        return failedExchange();
    }
    std::memcpy(p_pOut, reply.data() + 2, p_nOutLen);
    SensorWait::wait(DrovelTime(0, 10000));
    return 1;
}

int EffioSenseController::setParameters(char* p_pRequest, int p_nRequestLen)
{
    if (p_pRequest == nullptr || p_nRequestLen < 2) {
        return 0;
    }
    DVMutexGuard guard(m_objUartMutex, __FILE_NAME__, __LINE__);
    dropPending(m_nUartFd);
    p_pRequest[p_nRequestLen - 1] = static_cast<char>(frameSum(p_pRequest, p_nRequestLen - 1));
    if (m_pUARTController->writePort(m_nUartFd, p_pRequest, p_nRequestLen) < p_nRequestLen) {
        ErrorPrintf("setParameters::send command failed (%.*s)", p_nRequestLen, p_pRequest);
        return failedExchange();
    }
    char reply[3] = {0, 0, 0};
    int received = m_pUARTController->readPort(m_nUartFd, reply, 3, kReadWait);
    if (received < 3) {
        ErrorPrintf("setParameters : recv len failed expectlen=3,actuallen=%d", received);
        ErrorPrintf("\nset send : ");
        EFFIO_TOOL::printArray(p_pRequest, p_nRequestLen);
        ErrorPrintf("set recv :");
        EFFIO_TOOL::printArray(reply, 3);
        return failedExchange();
    }
    if (checkStatus(reinterpret_cast<const unsigned char*>(reply)) == 0) {
        return failedExchange();
    }
    if (static_cast<unsigned char>(reply[2]) != frameSum(reply, 2)) {
        ErrorPrintf("set request : ");
        EFFIO_TOOL::printArray(p_pRequest, p_nRequestLen);
        ErrorPrintf("\nresult :");
        EFFIO_TOOL::printArray(reply, 3);
        std::printf("\n");
        return failedExchange();
    }
    SensorWait::wait(DrovelTime(0, 10000));
    return 1;
}

int EffioSenseController::assembleData(int p_nHigh, int p_nLow)
{
    return ((p_nHigh & 0xFF) << 8) | (p_nLow & 0xFF);
}

void EffioSenseController::splitData(int p_nValue, int& p_nHigh, int& p_nLow)
{
    p_nHigh = (p_nValue & 0xFF00) >> 8;
    p_nLow = p_nValue & 0xFF;
}

int EffioSenseController::getAppointedBit(int p_nValue, int p_nWidth, int p_nPos, int p_nCount)
{
    unsigned int ones = p_nWidth >= 32 ? 0xFFFFFFFFu : ((1u << p_nWidth) - 1u);
    unsigned int mask = ones >> (p_nWidth - p_nCount);
    return static_cast<int>(static_cast<unsigned int>(p_nValue) & (mask << p_nPos)) >> p_nPos;
}

int EffioSenseController::modifyAppointedBits(int p_nValue, int p_nWidth, int p_nBits, int p_nPos, int p_nCount)
{
    unsigned int ones = p_nWidth >= 32 ? 0xFFFFFFFFu : ((1u << p_nWidth) - 1u);
    unsigned int mask = ones >> (p_nWidth - p_nCount);
    unsigned int kept = static_cast<unsigned int>(p_nValue) & ones & ~(mask << p_nPos);
    return static_cast<int>(kept | (static_cast<unsigned int>(p_nBits) << p_nPos));
}

int EffioSenseController::readField(const Field& p_field, int& p_nValue)
{
    char request[6] = {0x06, static_cast<char>(kRead), static_cast<char>(p_field.category),
                       static_cast<char>(p_field.byteNumber),
                       static_cast<char>(p_field.byteNumber + p_field.byteCount - 1), 0};
    char data[2] = {0, 0};
    if (getParameters(request, 6, data, p_field.byteCount) == 0) {
        return 0;
    }
    int raw = static_cast<unsigned char>(data[0]);
    if (p_field.byteCount == 2) {
        raw = assembleData(static_cast<unsigned char>(data[1]), static_cast<unsigned char>(data[0]));
    }
    p_nValue = getAppointedBit(raw, p_field.width, p_field.position, p_field.count);
    return 1;
}

void EffioSenseController::fieldRead(const Field&)
{
}

int EffioSenseController::writeField(const Field& p_field, int p_nValue)
{
    if (!inField(p_nValue, p_field)) {
        ErrorPrintf("value(%d) does not fit its field", p_nValue);
        return 0;
    }
    std::lock_guard<std::mutex> step(m_fieldMutex);
    char request[6] = {0x06, static_cast<char>(kRead), static_cast<char>(p_field.category),
                       static_cast<char>(p_field.byteNumber),
                       static_cast<char>(p_field.byteNumber + p_field.byteCount - 1), 0};
    char data[2] = {0, 0};
    if (getParameters(request, 6, data, p_field.byteCount) == 0) {
        return 0;
    }
    fieldRead(p_field);
    if (p_field.byteCount == 1) {
        int value = modifyAppointedBits(static_cast<unsigned char>(data[0]), p_field.width, p_nValue,
                                        p_field.position, p_field.count) & 0xFF;
        char write[6] = {0x06, static_cast<char>(kWrite), static_cast<char>(p_field.category),
                         static_cast<char>(p_field.byteNumber), static_cast<char>(value), 0};
        return setParameters(write, 6);
    }
    int word = assembleData(static_cast<unsigned char>(data[1]), static_cast<unsigned char>(data[0]));
    int value = modifyAppointedBits(word, p_field.width, p_nValue, p_field.position, p_field.count) & 0xFFFF;
    int high = 0;
    int low = 0;
    splitData(value, high, low);
    char write[7] = {0x07, static_cast<char>(kWrite), static_cast<char>(p_field.category),
                     static_cast<char>(p_field.byteNumber), static_cast<char>(low), static_cast<char>(high), 0};
    return setParameters(write, 7);
}

int EffioSenseController::writeWholeByte(int p_nCategory, int p_nByteNumber, int p_nValue)
{
    char write[6] = {0x06, static_cast<char>(kWrite), static_cast<char>(p_nCategory),
                     static_cast<char>(p_nByteNumber), static_cast<char>(p_nValue & 0xFF), 0};
    return setParameters(write, 6);
}

int EffioSenseController::readRule(const FieldRule& p_rule, int& p_nValue)
{
    int field = 0;
    if (readField(*p_rule.field, field) == 0) {
        return 0;
    }
    if (p_rule.readMax >= 0 && field > p_rule.readMax) {
        if (p_rule.readText != nullptr) {
            ErrorPrintf(p_rule.readText, field);
        }
        return 0;
    }
    p_nValue = field * p_rule.readMul / p_rule.readDiv;
    return 1;
}

int EffioSenseController::writeRule(const FieldRule& p_rule, int p_nValue)
{
    if (p_rule.setMax >= 0 && (p_nValue < 0 || p_nValue > p_rule.setMax)) {
        if (p_rule.setText != nullptr) {
            ErrorPrintf(p_rule.setText, p_nValue);
        }
        return 0;
    }
    const int value = p_nValue * p_rule.writeMul / p_rule.writeDiv;
    if (p_rule.wholeByte) {
        return writeWholeByte(p_rule.field->category, p_rule.field->byteNumber, value);
    }
    return writeField(*p_rule.field, value);
}

int EffioSenseController::getBrightness(int& p_nValue)
{
    return readRule(kBrightnessRule, p_nValue);
}

int EffioSenseController::setBrightness(int p_nValue)
{
    return writeRule(kBrightnessRule, p_nValue);
}

int EffioSenseController::getSharpness(int& p_nValue)
{
    return readRule(kSharpnessRule, p_nValue);
}

int EffioSenseController::setSharpness(int p_nValue)
{
    return writeRule(kSharpnessRule, p_nValue);
}

int EffioSenseController::getMirror(int& p_nValue)
{
    int field = 0;
    if (readField(kMirror, field) == 0) {
        return 0;
    }
    m_nMirror = field;
    p_nValue = field;
    return 1;
}

int EffioSenseController::setMirror(int p_nValue)
{
    if (writeField(kMirror, p_nValue) == 0) {
        return 0;
    }
    m_nMirror = p_nValue;
    return 1;
}

int EffioSenseController::getExposal(int& p_nValue)
{
    return readRule(kExposalRule, p_nValue);
}

int EffioSenseController::setExposal(int p_nValue)
{
    return writeRule(kExposalRule, p_nValue);
}

int EffioSenseController::getWB(int& p_nValue)
{
    return readField(kWB, p_nValue);
}

int EffioSenseController::setWB(int p_nValue)
{
    return writeField(kWB, p_nValue);
}

int EffioSenseController::getRGain(int& p_nValue)
{
    return readField(kRGain, p_nValue);
}

int EffioSenseController::setRGain(int p_nValue)
{
    return writeField(kRGain, p_nValue);
}

int EffioSenseController::getBGain(int& p_nValue)
{
    return readField(kBGain, p_nValue);
}

int EffioSenseController::setBGain(int p_nValue)
{
    return writeField(kBGain, p_nValue);
}

int EffioSenseController::getExposalMode(int& p_nValue)
{
    return readField(kExposalMode, p_nValue);
}

int EffioSenseController::setExposalMode(int p_nValue)
{
    return writeRule(kExposalModeRule, p_nValue);
}

int EffioSenseController::getShutterSpeed(int& p_nValue)
{
    return readField(kShutterSpeed, p_nValue);
}

int EffioSenseController::setShutterSpeed(int p_nValue)
{
    return writeField(kShutterSpeed, p_nValue);
}

int EffioSenseController::getNR2_FILMODE(int& p_nValue)
{
    return readField(kNR2, p_nValue);
}

int EffioSenseController::setNR2_FILMODE(int p_nValue)
{
    return writeField(kNR2, p_nValue);
}

int EffioSenseController::getBackLight(int& p_nValue)
{
    return readField(kBackLight, p_nValue);
}

int EffioSenseController::setBackLight(int p_nValue)
{
    return writeField(kBackLight, p_nValue);
}

int EffioSenseController::getBackLightLevel(int& p_nValue)
{
    return readField(kBackLightLevel, p_nValue);
}

int EffioSenseController::setBackLightLevel(int p_nValue)
{
    return writeField(kBackLightLevel, p_nValue);
}

int EffioSenseController::getATR(int& p_nValue)
{
    return readField(kATR, p_nValue);
}

int EffioSenseController::setATR(int p_nValue)
{
    int result = 0;
    if (p_nValue == 0) {
        result = updateHDRMode(2);
    } else if (p_nValue == 1) {
        result = updateHDRMode(1);
    } else if (p_nValue == 3) {
        if (m_nDNState == 1) {
            result = updateHDRMode(1);
        } else if (m_nDNState == 0) {
            result = updateHDRMode(2);
        } else {
            return 0;
        }
    } else {
        return 0;
    }
    if (result == 0) {
        return 0;
    }
    m_nHDRMode = p_nValue;
    return 1;
}

int EffioSenseController::updateHDRMode(int p_nMode)
{
    if (p_nMode == 2) {
        return writeField(kATR, 0);
    }
    if (p_nMode == 1) {
        return writeField(kATR, 1);
    }
    return 0;
}

int EffioSenseController::getAGCMode(int& p_nValue)
{
    return readRule(kAGCModeRule, p_nValue);
}

int EffioSenseController::setAGCMode(int p_nValue)
{
    return writeRule(kAGCModeRule, p_nValue);
}

int EffioSenseController::getMaxAGC(int& p_nValue)
{
    return readField(kMaxAGC, p_nValue);
}

int EffioSenseController::setMaxAGC(int p_nValue)
{
    return writeRule(kMaxAGCRule, p_nValue);
}

int EffioSenseController::getAEHighValue(int& p_nValue)
{
    return readRule(kAEHighRule, p_nValue);
}

int EffioSenseController::getDayToNightTransition(int& p_nValue)
{
    p_nValue = m_nDayToNightTransition;
    return 1;
}

int EffioSenseController::setDayToNightTransition(int p_nValue)
{
    // The exposure level it is compared with goes from 0 to 255.
    if (p_nValue < 0 || p_nValue > 255) {
        return 0;
    }
    // Above the other one in force and the one a partly applied scheme's
    // file keeps.
    int other = 0;
    if (((appliedFileValue(10, other) || getParameter(10, other) != 0) && other >= p_nValue) ||
        (keptFileValue(10, other) && other >= p_nValue)) {
        return 0;
    }
    m_nDayToNightTransition = p_nValue;
    return 1;
}

int EffioSenseController::getNightToDayTransition(int& p_nValue)
{
    p_nValue = m_nNightToDayTransition;
    return 1;
}

int EffioSenseController::setNightToDayTransition(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 255) {
        return 0;
    }
    int other = 0;
    if (((appliedFileValue(9, other) || getParameter(9, other) != 0) && other <= p_nValue) ||
        (keptFileValue(9, other) && other <= p_nValue)) {
        return 0;
    }
    m_nNightToDayTransition = p_nValue;
    return 1;
}

int EffioSenseController::getMirrorValue(int& p_nValue)
{
    p_nValue = m_nMirror;
    return 1;
}

typedef EffioSenseController E;

const SummedFrameController::SummedFrameRow<EffioSenseController> EffioSenseController::kRows[] = {
    {1, &E::getBrightness, &E::setBrightness, "getBrightness failed ", "setBrightness failed "},
    {2, &E::getSharpness, &E::setSharpness, "getSharpness failed ", "setSharpness failed "},
    {3, &E::getMirror, &E::setMirror, "getMirror failed ", "setMirror failed "},
    {4, &E::getExposal, &E::setExposal, "getExposal failed ", "setExposal failed "},
    {5, &E::getWB, &E::setWB, "getWB failed ", "setWB failed "},
    {6, &E::getRGain, &E::setRGain, "getRGain failed ", "setRGain failed "},
    {7, &E::getBGain, &E::setBGain, "getBGain failed ", "setBGain failed "},
    {8, &E::getDayNightMode, &E::setDayNightMode, "getDayNightMode failed ", "setDayNightMode failed "},
    {9, &E::getDayToNightTransition, &E::setDayToNightTransition, "getDayToNightTransition failed ",
     "setDayToNightTransition failed "},
    {10, &E::getNightToDayTransition, &E::setNightToDayTransition, "getNightToDayTransition failed ",
     "setNightToDayTransition failed "},
    {12, &E::getExposalMode, &E::setExposalMode, "getExposalMode failed ", "setExposalMode failed "},
    {13, &E::getShutterSpeed, &E::setShutterSpeed, "getShutterSpeed failed ", "setShutterSpeed failed "},
    {14, &E::getNR2_FILMODE, &E::setNR2_FILMODE, "getNR2_FILMODE failed", "setNR2_FILMODE failed"},
    {15, &E::getBackLight, &E::setBackLight, "getBackLight failed", "setBackLight failed"},
    {16, &E::getBackLightLevel, &E::setBackLightLevel, "getBackLightLevel failed", "setBackLightLevel failed"},
    {17, &E::getATR, &E::setATR, "getATR failed", "setATR failed"},
    {18, &E::getAGCMode, &E::setAGCMode, "getAGCMode failed", "setAGCMode failed"},
    {19, &E::getMaxAGC, &E::setMaxAGC, "getMaxAGC failed", "setMaxAGC failed"},
    {21, &E::getTNFMode, &E::setTNFMode, "getTNFMode failed", "setTNFMode failed"},
    {57, &E::getDNSwitchDelay, &E::setDNSwitchDelay, "getDNSwitchDelay failed ", "setDNSwitchDelay failed "},
    {58, &E::getDTNTime_H, &E::setDTNTime_H, "getDTNTime_H failed", "setDTNTime_H failed"},
    {59, &E::getDTNTime_M, &E::setDTNTime_M, "getDTNTime_M failed", "setDTNTime_M failed"},
    {60, &E::getNTDTime_H, &E::setNTDTime_H, "getNTDTime_H failed", "setNTDTime_H failed"},
    {61, &E::getNTDTime_M, &E::setNTDTime_M, "getNTDTime_M failed", "setNTDTime_M failed"},
};

// Neither switch looks at the sensor status: the ids are served whenever
// the object exists.
int EffioSenseController::getParameterFromSensor(int p_nId, int& p_nValue)
{
    if (ISensorController::getParameterFromSensor(p_nId, p_nValue) != 0) {
        return 1;
    }
    return getFromRows(*this, kRows, p_nId, p_nValue, 0);
}

int EffioSenseController::setParameterToSensor(int p_nId, int p_nValue)
{
    int base = ISensorController::setParameterToSensor(p_nId, p_nValue);
    if (base != -1) {
        return base;
    }
    return setFromRows(*this, kRows, p_nId, p_nValue, -1);
}

int EffioSenseController::setSensorVideoSystem(int, const VideoResolution&)
{
    SensorWait::wait(DrovelTime(3, 0));
    return 1;
}

int EffioSenseController::getDNStatusFromSensor(int& p_nState)
{
    int level = 0;
    if (getAEHighValue(level) == 0) {
        ErrorPrintf("getAEHighValue failed");
        SensorWait::wait(DrovelTime(1, 0));
        return 0;
    }
    if (level >= m_nDayToNightTransition) {
        p_nState = 0;
        return 1;
    }
    if (level <= m_nNightToDayTransition) {
        p_nState = 1;
        return 1;
    }
    SensorWait::wait(DrovelTime(1, 0));
    return 0;
}

int EffioSenseController::turnPictureToDay()
{
    std::printf("turnPictureToDay\n");
    return writeField(kPicture, 1);
}

int EffioSenseController::turnPictureToNight()
{
    std::printf("turnPictureToNight\n");
    return writeField(kPicture, 2);
}

int EffioSenseController::initFactorySetting()
{
    return 1;
}

int EffioSenseController::initController(int, const ModuleConfigure& p_objModule)
{
    const ModuleSerialPort port = serialPort(kMainPort);
    ModuleParameterParser detail;
    std::string device;
    if (port.parseDetail(p_objModule.getDetail(), detail) == 0 || port.readDevice(detail, "RS232", device) == 0 ||
        requireNumber(detail, "isInfrared", m_nIsInfrared, "get isInfrared from detail failed") == 0) {
        return 0;
    }
    std::string settings;
    if (port.readSettings(p_objModule.getParameters(), "RS232", settings) == 0) {
        return 0;
    }
    // A missing "isNewInfrared" counts as 0, without a word.
    std::string text;
    detail.getValue("isNewInfrared", text);
    m_bIsNewInfrared = std::strtol(text.c_str(), nullptr, 10) != 0;
    std::string gpio;
    if (requireKey(detail, "GPIO", gpio, "get GPIO from detail failed") == 0 ||
        ModuleGpioLines::readRequired(*this, failureSink(), gpio, m_nGPIO) == 0) {
        return 0;
    }
    ModuleGpioLines::readOptional(detail, "GPIOInfraredLight", m_nGPIOInfraredLight, consoleOn());
    ModuleGpioLines::readOptional(detail, "GPIODNLevel", m_nGPIODNLevel, consoleOn());
    return port.open(m_pUARTController, device, settings, m_nUartFd);
}
