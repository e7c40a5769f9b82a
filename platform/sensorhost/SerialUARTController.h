#ifndef PLATFORM_SENSORHOST_SERIALUARTCONTROLLER_H
#define PLATFORM_SENSORHOST_SERIALUARTCONTROLLER_H

#include "sensor/host/IUARTController.h"

#include <atomic>

// IUARTController over real tty devices (a serial port or the slave side of a
// pseudo-terminal pair). The handle is the file descriptor. Devices must lie
// under /dev/. Ports run in raw mode; a read waits p_nWait units of
// waitUnitMs() milliseconds (100 by default) for the bytes asked for.
class SerialUARTController : public IUARTController {
public:
    SerialUARTController();
    ~SerialUARTController() override;

    int openPort(const char* p_szDevice) override;
    int closePort(int p_nHandle) override;
    int setPortAttributes(int p_nHandle, int p_nBaudRate, int p_nDataBits, int p_nParity,
                          int p_nStopBits) override;
    int writePort(int p_nHandle, const char* p_pData, int p_nLength) override;
    int readPort(int p_nHandle, char* p_pBuffer, int p_nLength, int p_nWait) override;

    void setWaitUnitMs(int p_nMilliseconds);
    int waitUnitMs() const;

    // True for a path under /dev/ without ".." in it.
    static bool isDeviceNameAllowed(const char* p_szDevice);

private:
    SerialUARTController(const SerialUARTController&) = delete;
    SerialUARTController& operator=(const SerialUARTController&) = delete;

    std::atomic<int> m_nWaitUnitMs;
};

#endif
