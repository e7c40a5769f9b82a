#include "sensor/modules/IKMZ368ZoomSensorController.h"

#include <chrono>
#include <cstring>

#include "sensor/modules/ViscaExchange.h"

const int IKMZ368ZoomSensorController::kEchoWait;

namespace {

const int kReceiveBufferSize = 100;
const int kTries = 3;

char byteOf(int p_nValue)
{
    return static_cast<char>(p_nValue & 0xFF);
}

}  // namespace

IKMZ368ZoomSensorController::IKMZ368ZoomSensorController(int p_nModuleId)
    : ISensorController(p_nModuleId), m_nRegion(0)
{
}

IKMZ368ZoomSensorController::~IKMZ368ZoomSensorController() noexcept(false)
{
    stopControllerThreads();
}

int IKMZ368ZoomSensorController::getMirrorValue(int& p_nValue)
{
    p_nValue = 0;
    return 1;
}

int IKMZ368ZoomSensorController::getParameterFromSensor(int, int&)
{
    return 1;
}

int IKMZ368ZoomSensorController::setParameterToSensor(int, int)
{
    return 1;
}

int IKMZ368ZoomSensorController::setSensorVideoSystem(int, const VideoResolution&)
{
    return 1;
}

int IKMZ368ZoomSensorController::initController(int, const ModuleConfigure&)
{
    return 1;
}

int IKMZ368ZoomSensorController::DVSendParam(const char* p_pFrame, int p_nLength)
{
    // The echo lands in the receive buffer: a frame longer than it is refused.
    if (p_nLength < 0 || p_nLength > kReceiveBufferSize || (p_pFrame == nullptr && p_nLength > 0)) {
        ErrorPrintf("DVSendParam refused,length(%d)", p_nLength);
        return 0;
    }
    DVMutexGuard guard(m_objUartMutex, __FILE_NAME__, __LINE__);
    const auto firstWrite = std::chrono::steady_clock::now();
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        const int written = m_pUARTController->writePort(m_nUartFd, p_pFrame, p_nLength);
        const auto triesSpan = std::chrono::steady_clock::now() - firstWrite;
        if (written != p_nLength) {
            ErrorPrintf("===send(%d times) @DVSendParam failed,send(%d):", attempt, written);
            recodeArray(p_pFrame, p_nLength);
            clearUartBuffer();
            continue;
        }
        const int received = m_pUARTController->readPort(m_nUartFd, m_pRecvBuf, p_nLength, kEchoWait);
        if (received != p_nLength) {
            ErrorPrintf("===recv(%d times) @DVSendParam failed,send:", attempt);
            recodeArray(p_pFrame, p_nLength);
            ErrorPrintf("===recv(%d):", received);
            recodeArray(m_pRecvBuf, received);
            clearUartBuffer();
            continue;
        }
        if (p_nLength == 0 || std::memcmp(m_pRecvBuf, p_pFrame, static_cast<std::size_t>(p_nLength)) == 0) {
            // After a failed try the echo taken may have been a late one of
            // an earlier try, with the echoes of the tries after it still on
            // the way.
            ViscaExchange::endExchange(*m_pUARTController, m_nUartFd, 1, attempt, kEchoWait, triesSpan);
            return 1;
        }
        ErrorPrintf("===check(%d times) @DVSendParam failed,send:", attempt);
        recodeArray(p_pFrame, p_nLength);
        ErrorPrintf("===recv(%d):", p_nLength);
        recodeArray(m_pRecvBuf, p_nLength);
        clearUartBuffer();
    }
    // One echo wait of input dropped: an echo late for the failed tries is
    // not taken by the next exchange.
    ViscaExchange::endExchange(*m_pUARTController, m_nUartFd, 0, kTries, kEchoWait,
                               std::chrono::steady_clock::duration::zero());
    return 0;
}

int IKMZ368ZoomSensorController::setRegion(int p_nRegion)
{
    // The region goes in one byte of the frame, FF being the frame's end:
    // a region that does not fit is refused, not sent as another one.
    if (p_nRegion < 0 || p_nRegion > 0xFE) {
        return 0;
    }
    if (p_nRegion != 0 && m_bInitFinished) {
        const char frame[4] = {byteOf(0xA1), 0x00, byteOf(p_nRegion), byteOf(0xFF)};
        if (DVSendParam(frame, 4) == 0) {
            ErrorPrintf("setRegion failed");
            return 0;
        }
    }
    m_nRegion = p_nRegion;
    return 1;
}

int IKMZ368ZoomSensorController::getRegion(int& p_nValue)
{
    p_nValue = 0;
    return 1;
}

int IKMZ368ZoomSensorController::sendMaskFrame(int p_nCode, int p_nByte2, bool p_bNeedsRegion,
                                               const char* p_szFailedText)
{
    if (p_bNeedsRegion && m_nRegion == 0) {
        ErrorPrintf("0==m_nRegion");
        return 0;
    }
    const char frame[4] = {byteOf(0xA1), byteOf(p_nCode), byteOf(p_nByte2), byteOf(0xFF)};
    if (DVSendParam(frame, 4) == 0) {
        ErrorPrintf("%s", p_szFailedText);
        return 0;
    }
    return 1;
}

int IKMZ368ZoomSensorController::setMask()
{
    return sendMaskFrame(0x01, m_nRegion, true, "setMask failed");
}

int IKMZ368ZoomSensorController::showMask()
{
    return sendMaskFrame(0x04, m_nRegion, true, "showMask failed");
}

int IKMZ368ZoomSensorController::hideMask()
{
    return sendMaskFrame(0x05, m_nRegion, true, "hideMask failed");
}

int IKMZ368ZoomSensorController::clearMask()
{
    return sendMaskFrame(0x06, m_nRegion, true, "clearMask failed");
}

int IKMZ368ZoomSensorController::clearAllMask()
{
    return sendMaskFrame(0x07, m_nRegion, false, "clearAllMask failed");
}

int IKMZ368ZoomSensorController::increaseWidth()
{
    return sendMaskFrame(0x20, 0x01, true, "increaseWidth failed");
}

int IKMZ368ZoomSensorController::decreaseWidth()
{
    return sendMaskFrame(0x20, 0x02, true, "decreaseWidth failed");
}

int IKMZ368ZoomSensorController::increaseHight()
{
    return sendMaskFrame(0x20, 0x03, true, "increaseHight failed");
}

int IKMZ368ZoomSensorController::decreaseHight()
{
    return sendMaskFrame(0x20, 0x04, true, "decreaseHight failed");
}
