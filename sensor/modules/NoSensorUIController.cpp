/*
 * Opens the serial link in initController and only then starts a thread whose body, getDNbody,
 * does one inquiry and answer per call and stores the result in m_nDNState. The body paces itself
 * through m_objWait, which stopGetDNThread also uses to end a pause early. The parameter slots
 * have no part in this exchange: they return success without using the port.
 */
#include "sensor/modules/NoSensorUIController.h"

#include <cstdio>
#include <string>

#include "sensor/host/ModuleParameterParser.h"
#include "sensor/modules/ModuleSerialPort.h"
#include "sensor/modules/SummedFrameTool.h"
#include "technic/DVNew.h"

namespace {

const int kModuleId = 17;
const int kReadWait = 3;
const int kAnswerLength = 4;

}  // namespace

NoSensorUIController::NoSensorUIController()
    : ISensorController(kModuleId),
      m_pGetDNThread(new (__FILE_NAME__, __LINE__) GThread(bind(&NoSensorUIController::getDNbody, this), "getDN",
                                                          &GThread::emptyFun, &GThread::emptyFun))
{
    m_bBaseDNSwitch = false;
}

NoSensorUIController::~NoSensorUIController() noexcept(false)
{
    // The thread body is bound to this object, so both stops run here, while the wait, the mutex
    // and the thread object still exist.
    stopControllerThreads();
    stopGetDNThread();
}

void NoSensorUIController::stopGetDNThread()
{
    // The request comes before stop() so that a poll in the middle of a pause does not hold up the
    // stop. Clearing it afterwards lets the waits pause again if the thread is restarted.
    m_objWait.requestStop();
    m_pGetDNThread->stop();
    m_objWait.clearStop();
}

// The output is left unwritten, here and in getParameterFromSensor, so the caller keeps the value
// it passed in.
int NoSensorUIController::getMirrorValue(int&)
{
    return 1;
}

int NoSensorUIController::getParameterFromSensor(int, int&)
{
    return 1;
}

int NoSensorUIController::setParameterToSensor(int, int)
{
    return 1;
}

int NoSensorUIController::setSensorVideoSystem(int, const VideoResolution&)
{
    return 1;
}

int NoSensorUIController::NotifySensorInitComplate()
{
    return 1;
}

int NoSensorUIController::initFactorySetting()
{
    return 1;
}

int NoSensorUIController::setParameterValue(const char* p_pData, int p_nLength)
{
    DVMutexGuard guard(m_commMutex, "NoSensorUIController", __LINE__);
    int written = m_pUARTController->writePort(m_nUartFd, p_pData, p_nLength);
    // A partial write counts as a failure. The frame has no terminating null, so the print is
    // bounded by the length; a negative precision would count as none at all, hence the clamp to
    // 0.
    if (written != p_nLength) {
        std::printf("sendData !! send data failed , sendcommand=%.*s  ,nRet=%d\n", p_nLength < 0 ? 0 : p_nLength,
                    p_pData, written);
        return 0;
    }
    return 1;
}

void NoSensorUIController::drain()
{
    // A short or bad answer may leave bytes that would shift the next one.
    SummedFrameTool::drainLine(m_pUARTController, m_nUartFd, kMaxDrainBlocks * 20, 1);
}

// Each path pauses before it returns 0, longer after a failure than after a good answer, so a
// silent module is not asked in a tight loop. A failed poll leaves m_nDNState at its last good
// value.
int NoSensorUIController::getDNbody()
{
    static const char kInquiry[5] = {static_cast<char>(0x81), 0x09, 0x04, 0x01, static_cast<char>(0xFF)};
    if (setParameterValue(kInquiry, 5) == 0) {
        m_objWait.wait(DrovelTime(3, 0));
        return 0;
    }
    char answer[kAnswerLength] = {0, 0, 0, 0};
    int received = m_pUARTController->readPort(m_nUartFd, answer, kAnswerLength, kReadWait);
    if (received != kAnswerLength) {
        std::printf("recv @getDNbody failed,nRet = %d\n", received);
        drain();
        m_objWait.wait(DrovelTime(3, 0));
        return 0;
    }
    // The third byte carries the state: 0x02 is stored as 0 and 0x03 as 1. Another value is
    // reported and the line drained.
    if (answer[2] == 0x02 || answer[2] == 0x03) {
        m_nDNState = answer[2] == 0x02 ? 0 : 1;
        m_objWait.wait(DrovelTime(1, 0));
        return 0;
    }
    std::printf("get daynight value out of range value = %d\n", static_cast<unsigned char>(answer[2]));
    drain();
    m_objWait.wait(DrovelTime(3, 0));
    return 0;
}

int NoSensorUIController::initController(int, const ModuleConfigure& p_objModule)
{
    std::printf("NoSenseUIController::init,ModuleConfigure is(%s,%s)\n", p_objModule.getDetail().c_str(),
                p_objModule.getParameters().c_str());
    // A copy of the shared texts, so the change of sink stays with this controller.
    ModuleSerialPort::Texts texts = ModuleSerialPort::kRS485Texts;
    texts.sink = ModuleSerialPort::kConsole;
    const ModuleSerialPort port(*this, texts);
    ModuleParameterParser detail;
    std::string device;
    std::string settings;
    // The order matters: each step uses what the one before it filled in. The failing step has
    // already told its text, and the thread is not started.
    if (port.parseDetail(p_objModule.getDetail(), detail) == 0 || port.readDevice(detail, "RS485", device) == 0 ||
        port.readSettings(p_objModule.getParameters(), "RS485", settings) == 0 ||
        port.open(m_pUARTController, device, settings, m_nUartFd) == 0) {
        return 0;
    }
    m_objWait.clearStop();
    m_pGetDNThread->start();
    return 1;
}
