#include "sensor/core/ISensorController.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sensor/host/DriverLibrary.h"
#include "sensor/host/ModuleParameterParser.h"
#include "sensor/core/EE.h"
#include "sensor/core/ISPParam.h"
#include "sensor/core/IdManager.h"
#include "sensor/core/ParamScheme.h"
#include "sensor/core/SensorCache.h"
#include "sensor/core/SensorConfigFile.h"
#include "sensor/core/SensorLog.h"
#include "technic/DVFile.h"
#include "technic/DiskManager.h"
#include "technic/FirmwarePath.h"

const char* const ISensorController::kSensorXmlPath = "/mnt/mtd/code/config_file/sensor.xml";
const char* const ISensorController::kSensorAbilityPath = "/hd1/moduleConfig/sensorAbility.xml";
const char* const ISensorController::kFactoryFilePath = "/mnt/mtd/code/config_file/sensor_Factory.cfg";
const char* const ISensorController::kEspecialFilePath = "/mnt/mtd/code/config_file/sensor_Especial.cfg";
const char* const ISensorController::kSchemeFilePrefix = "/mnt/mtd/code/config_file/sensor";
const char* const ISensorController::kOldParamFilePath = "/mnt/mtd/code/config_file/sensor.cfg";
const char* const ISensorController::kErrorLogPath = "/mnt/mtd/log/SensorError.log";
const char* const ISensorController::kInitLogPath = "/mnt/mtd/log/SensorInit.log";
const char* const ISensorController::kDebugSwitchPath = "/factory_setting/SensorControlDebug";
const char* const ISensorController::kDumpSwitchPath = "/mnt/mtd/sign/Debug.sign";
const int ISensorController::kMaxDrainBlocks;
const int ISensorController::kMaxDrainMilliseconds;
const int ISensorController::kRefusedIdZero;

namespace {

const int kReceiveBufferSize = 100;
const unsigned int kLogSize = 10240;
const unsigned int kLogBackups = 3;
const int kDumpBytesPerLine = 20;
const int kDrainBlock = 20;

}  // namespace

ISensorController::ISensorController(int p_nModuleId)
    : m_nModuleId(p_nModuleId),
      m_nUartFd(-1),
      m_pUartFrameMutex(&m_objUartMutex),
      m_bIsCameraModule(false),
      m_bOwnSerialHandles(false),
      m_SensorStatus(NotInit),
      m_nConfigVersion(0),
      m_nConfigVersion2(0),
      m_pIdManager(new IdManager()),
      m_pSensorUserValueCache(new SensorCache()),
      m_pSensorLastValueCache(new SensorCache()),
      m_nDayNightMode(0),
      m_nLastDayNightMode(-1),
      m_nDNSwitchDelay(5),
      m_dDelayStartTime(0.0),
      m_nLastWantedDNStatus(-1),
      m_pRecvBuf(nullptr),
      m_bBaseDNSwitch(true),
      m_bInitFinished(false),
      m_nIsInfrared(0),
      m_bIsNewInfrared(false),
      m_nDNState(-1),
      m_nDNDefault(0),
      m_nTNFEnable(1),
      m_nTNFMode(1),
      m_nTNFLevel(0),
      m_nDayNightValue(1),
      m_nInfrared(0),
      m_pErrorLog(new SensorLog()),
      m_pInitLog(new SensorLog()),
      m_nHDRMode(0),
      m_nDebugMode(0),
      m_pFactoryFileOperator(new SensorConfigFile(kFactoryFilePath)),
      m_pEspecialFileOperator(new SensorConfigFile(kEspecialFilePath)),
      m_DNChangeThread(nullptr),
      m_pISPParam(new ISPParam()),
      m_nLastA0(-100),
      m_nLastTM(-100),
      m_nLastDC(-100),
      m_nLastEE(-100),
      m_pEE(new EE()),
      m_bRealTimeUpdate(false),
      m_nISPDelayTime(1),
      m_nDTNTime(6677),
      m_nNTDTime(8899),
      m_objCurrentTime(DVSystemTime()),
      m_bResetting(false),
      m_nCurrentParamScheme(-2),
      m_nParamMode(1),
      m_bSchemeApplied(true),
      m_nUnsetLinesNamed(0),
      m_bResettingHeld(false),
      m_bSchemeFileUnsaved(false),
      m_bFactoryFileUnsaved(false),
      m_nRecordedScheme(-2)
{
    // Unset (-1) until the controller's initController reads them from the
    // module detail; no GPIO call is made for a line that stays unset.
    for (int i = 0; i < 3; ++i) {
        m_nGPIO[i] = -1;
        m_nGPIOInfraredLight[i] = -1;
        m_nGPIODNLevel[i] = -1;
    }
    m_pIdManager->addParameterId(1, 500, 504);
    m_pRecvBuf = new char[kReceiveBufferSize];
    std::memset(m_pRecvBuf, 0, kReceiveBufferSize);

    DVFile debugSwitch;
    if (debugSwitch.open(firmwarePath(kDebugSwitchPath).c_str(), DVFile::OPEN_READ)) {
        debugSwitch.close();
        m_nDebugMode = 1;
        std::printf("*********In sensor debug mode (/factory_setting/SensorControlDebug)*********\n");
    }
    m_DNChangeThread = new GThread(bind(&ISensorController::DNChangeThreadBody, this), "DayNightChangeThread",
                                   &GThread::emptyFun, &GThread::emptyFun);
}

ISensorController::~ISensorController() noexcept(false)
{
    stopControllerThreads();
    delete m_DNChangeThread;
    m_DNChangeThread = nullptr;
    if (dvewfi_exit() != 0) {
        ErrorPrintf("dvewfi_exit Failed!");
    }
    delete m_pFactoryFileOperator;
    m_pFactoryFileOperator = nullptr;
    delete m_pEspecialFileOperator;
    m_pEspecialFileOperator = nullptr;
    delete[] m_pRecvBuf;
    m_pRecvBuf = nullptr;
    delete m_pIdManager;
    m_pIdManager = nullptr;
    delete m_pISPParam;
    m_pISPParam = nullptr;
    delete m_pSensorUserValueCache;
    m_pSensorUserValueCache = nullptr;
    delete m_pSensorLastValueCache;
    m_pSensorLastValueCache = nullptr;
    delete m_pEE;
    m_pEE = nullptr;
    for (SensorConfigFile* file : m_pUsrFileOperatorList) {
        delete file;
    }
    m_pUsrFileOperatorList.clear();
    for (ParamScheme* scheme : m_pParamSchemeList) {
        delete scheme;
    }
    m_pParamSchemeList.clear();
}

void ISensorController::stopControllerThreads()
{
    if (m_DNChangeThread != nullptr) {
        m_DNChangeThread->stop();
    }
}

int ISensorController::init(int p_nVideoSystem, const ModuleConfigure& p_objModule,
                            const VideoResolution& p_objResolution)
{
    if (DRV_init() != 0) {
        ErrorPrintf("DRV_init Failed!");
        return 0;
    }
    if (ALG_sysInit() != 0) {
        ErrorPrintf("ALG_sysInit Failed!");
        DRV_exit();
        return 0;
    }
    if (dvewfi_init() != 0) {
        ErrorPrintf("dvewfi_init Failed!");
        return 0;
    }
    m_pErrorLog->init(firmwarePath(kErrorLogPath).c_str(), kLogSize, kLogBackups);
    m_pInitLog->init(firmwarePath(kInitLogPath).c_str(), kLogSize, kLogBackups);
    ISPParamThreadInit();
    if (initController(p_nVideoSystem, p_objModule) == 0) {
        ErrorPrintf("initController failed");
        return 0;
    }
    const std::string detail = p_objModule.getDetail();
    std::printf("detail:%s\n", detail.c_str());
    ModuleParameterParser parser;
    if (parser.parse(detail) == 0) {
        ErrorPrintf("parse detail failed");
        return 0;
    }
    std::string dnDefault;
    if (parser.getValue("DNDefault", dnDefault) != 0) {
        m_nDNDefault = static_cast<int>(std::strtol(dnDefault.c_str(), nullptr, 10));
    }
    std::printf("strDNDefault:%s m_nDNDefault(%d)\n", dnDefault.c_str(), m_nDNDefault);
    if (m_nIsInfrared == 2) {
        m_nIsInfrared = 1;
    }
    if (m_nModuleId != 17) {
        m_SensorStatus = InitSuccess;
    }
    if (stopPTZ() == 0) {
        InitPrintf("stop PTZ @ISensorController::init failed");
    }
    if (setSensorVideoSystem(p_nVideoSystem, p_objResolution) == 0) {
        InitPrintf("init setSensorVideoSystem failed");
    }
    enterDayMode();
    checkSensorConfigVersion();
    initConfigFile();
    loadSchemeParamToMemory();
    if (NotifySensorInitComplate() == 0) {
        InitPrintf("NotifySensorInitComplate failed");
    }
    if (!m_DNChangeThread->start()) {
        InitPrintf("m_DNChangeThread->start() failed");
    }
    m_bInitFinished = true;
    ErrorPrintf("ISensorController::initSensor  success\n");
    return 1;
}

void ISensorController::setOperator(const SafePointer<IUARTController>& p_pUART, const SafePointer<IGPIO>& p_pGPIO)
{
    m_pUARTController = p_pUART;
    m_pGPIO = p_pGPIO;
}

int ISensorController::getSensorType() const
{
    return m_nModuleId;
}

int ISensorController::getSensorStatus() const
{
    return m_SensorStatus;
}

// Base behaviour of the virtual operations that Parts elsewhere do not tell.

int ISensorController::updateSensorVideoSystem(int, const VideoResolution&)
{
    return 1;
}

int ISensorController::set2AParam(int)
{
    return 0;
}

int ISensorController::getCameraVerInf(std::string&)
{
    return 0;
}

int ISensorController::restoreAeMode()
{
    return 0;
}

int ISensorController::setRunAutoIris()
{
    return 0;
}

int ISensorController::IrisUp()
{
    return 0;
}

int ISensorController::IrisDown()
{
    return 0;
}

int ISensorController::FocusFar(int)
{
    return 0;
}

int ISensorController::FocusNear(int)
{
    return 0;
}

int ISensorController::ZoomIn(int)
{
    return 0;
}

int ISensorController::ZoomOut(int)
{
    return 0;
}

int ISensorController::getZoomValue(int&, int&)
{
    return 0;
}

int ISensorController::setZoomValue(int)
{
    return 0;
}

int ISensorController::setFocusValue(int)
{
    return 0;
}

int ISensorController::getFocusValue(int&)
{
    return 0;
}

int ISensorController::setFocusMode(int)
{
    return 0;
}

int ISensorController::getFocusMode(int&)
{
    return 0;
}

int ISensorController::StopZoomContrl()
{
    return 0;
}

int ISensorController::StopFocusContrl()
{
    return 0;
}

int ISensorController::StopIris()
{
    return 0;
}

int ISensorController::setZoomAndFocusValue(int, int)
{
    return 0;
}

int ISensorController::getDayNightState(int&)
{
    return 0;
}

int ISensorController::getCameraFocusMode(int&)
{
    return 0;
}

int ISensorController::getStillImageValue(int&)
{
    return 0;
}

int ISensorController::NotifySensorInitComplate()
{
    return 1;
}

int ISensorController::UpdateParameters(std::string&)
{
    return 1;
}

int ISensorController::getParameterValue(const char*, int, char*, int)
{
    return 1;
}

int ISensorController::setParameterValue(const char*, int)
{
    return 1;
}

int ISensorController::initFactorySetting()
{
    return 1;
}

int ISensorController::getCurrentGain(int&)
{
    return 0;
}

void ISensorController::doDependOnThread() {}

int ISensorController::updateHDRMode(int)
{
    return 1;
}

// Log and debug output.

void ISensorController::logLine(SafePointer<SensorLog>& p_pLog, const char* p_szType, const char* p_szText)
{
    p_pLog->WriteSensorLog(p_szType, p_szText);
}

void ISensorController::InitPrintf(const char* p_szFormat, ...)
{
    char text[100];
    va_list arguments;
    va_start(arguments, p_szFormat);
    std::vsnprintf(text, sizeof(text), p_szFormat, arguments);
    va_end(arguments);
    logLine(m_pInitLog, "SensorInit", text);
}

void ISensorController::ErrorPrintf(const char* p_szFormat, ...)
{
    char text[100];
    va_list arguments;
    va_start(arguments, p_szFormat);
    std::vsnprintf(text, sizeof(text), p_szFormat, arguments);
    va_end(arguments);
    logLine(m_pErrorLog, "SensorError", text);
}

void ISensorController::Debug_Printf(const char* p_szFormat, ...)
{
    if (m_nDebugMode != 1) {
        return;
    }
    char text[50];
    va_list arguments;
    va_start(arguments, p_szFormat);
    std::vsnprintf(text, sizeof(text), p_szFormat, arguments);
    va_end(arguments);
    std::printf("%s\n", text);
}

void ISensorController::recodeArray(const char* p_pData, int p_nLength)
{
    if (p_nLength < 1 || p_pData == nullptr) {
        return;
    }
    // At most 20 bytes per line, so that every line fits the 99 characters
    // of ErrorPrintf ("0xff," times 20, less the last comma).
    for (int start = 0; start < p_nLength; start += kDumpBytesPerLine) {
        const int end = start + kDumpBytesPerLine < p_nLength ? start + kDumpBytesPerLine : p_nLength;
        char text[5 * kDumpBytesPerLine + 1];
        int used = 0;
        for (int i = start; i < end; ++i) {
            used += std::snprintf(text + used, sizeof(text) - static_cast<std::size_t>(used),
                                  i == start ? "0x%x" : ",0x%x", static_cast<unsigned char>(p_pData[i]));
        }
        ErrorPrintf("%s", text);
    }
}

void ISensorController::printDebugMessage()
{
    static std::atomic<unsigned int> s_nDumpCounter(0);
    if (DiskManager::lookup(firmwarePath(kDumpSwitchPath).c_str()) != DiskManager::PathState::Present) {
        return;
    }
    if (s_nDumpCounter.fetch_add(1) % 3 != 0) {
        return;
    }
    std::printf("m_nParamMode(%d) m_nCurrentParamScheme(%d)\n", m_nParamMode.load(), m_nCurrentParamScheme.load());
    std::string values;
    m_pSensorLastValueCache->getAllSensorValues(values);
    std::printf("m_pSensorLastValueCache:%s \n\n\n", values.c_str());
    DVMutexGuard guard(m_objSchemeListMutex, __FILE_NAME__, __LINE__);
    for (std::size_t i = 0; i < m_pUsrFileOperatorList.size() && i < m_pParamSchemeList.size(); ++i) {
        std::string text;
        m_pUsrFileOperatorList[i]->readParametersFromFile(text);
        std::printf("m_pUsrFileOperatorList[%d]  %s\n", static_cast<int>(i), text.c_str());
        int enable = 0;
        int start = 0;
        int end = 0;
        m_pParamSchemeList[i]->getEnableFlag(enable);
        m_pParamSchemeList[i]->getStartTime(start);
        m_pParamSchemeList[i]->getEndTime(end);
        std::printf("m_pParamSchemeList[%d]: nEnable(%d) %d -- %d \n\n", static_cast<int>(i), enable, start, end);
    }
    std::printf("---------------------------------------------------------------------------\n");
}

// Serial exchange utilities.

void ISensorController::computeSum(char* p_pFrame, int p_nLength)
{
    if (p_pFrame == nullptr || p_nLength < 2) {
        return;
    }
    unsigned int sum = 0;
    for (int i = 1; i <= p_nLength - 3; ++i) {
        sum += static_cast<unsigned char>(p_pFrame[i]);
    }
    p_pFrame[p_nLength - 2] = static_cast<char>(sum & 0xFF);
}

int ISensorController::checkUARTRecv(const char* p_pPattern, int p_nPatternLength, const char* p_pReceived,
                                     int p_nReceivedLength)
{
    if (p_nReceivedLength < 1 || p_nPatternLength < 1 || p_pPattern == nullptr || p_pReceived == nullptr) {
        return 0;
    }
    for (int i = 0; i + p_nPatternLength <= p_nReceivedLength; ++i) {
        if (std::memcmp(p_pReceived + i, p_pPattern, static_cast<std::size_t>(p_nPatternLength)) == 0) {
            return 1;
        }
    }
    return 0;
}

void ISensorController::clearUartBuffer()
{
    std::printf("Clear UART buffer\n");
    // Bounded: a line that keeps sending ends the drain after
    // kMaxDrainBlocks full blocks or kMaxDrainMilliseconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kMaxDrainMilliseconds);
    char block[kDrainBlock];
    for (int i = 0; i < kMaxDrainBlocks; ++i) {
        if (m_pUARTController->readPort(m_nUartFd, block, kDrainBlock, 1) != kDrainBlock) {
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return;
        }
    }
}

int ISensorController::stopPTZ()
{
    if (!m_bIsCameraModule || m_bOwnSerialHandles) {
        return 1;
    }
    static const char kStop[] = {'M', 'E', 'N', 'U', 'O', 'N'};
    int written = 0;
    {
        DVMutexGuard guard(*m_pUartFrameMutex, __FILE_NAME__, __LINE__);
        written = m_pUARTController->writePort(m_nUartFd, kStop, static_cast<int>(sizeof(kStop)));
    }
    if (written == static_cast<int>(sizeof(kStop))) {
        return 1;
    }
    ErrorPrintf("stop PTZ @getAllParameters failed");
    return 0;
}
