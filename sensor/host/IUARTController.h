#ifndef SENSOR_HOST_IUARTCONTROLLER_H
#define SENSOR_HOST_IUARTCONTROLLER_H

// The host's serial port as sensorctl sees it. A handle is what openPort
// returned; every call may come from several threads at once.
class IUARTController {
public:
    virtual ~IUARTController();

    // Handle of the opened device, negative on failure.
    virtual int openPort(const char* p_szDevice) = 0;
    virtual int closePort(int p_nHandle) = 0;
    // Line settings in the order the module parameter text gives them with the
    // last two swapped: baud rate, data bits, parity (0 none, 1 odd, 2 even),
    // stop bits. Nonzero on success.
    virtual int setPortAttributes(int p_nHandle, int p_nBaudRate, int p_nDataBits, int p_nParity,
                                  int p_nStopBits) = 0;
    // Bytes written; fewer than p_nLength means the send failed.
    virtual int writePort(int p_nHandle, const char* p_pData, int p_nLength) = 0;
    // Returns once p_nLength bytes are in or the wait has run out; the bytes
    // read (0 or less: nothing).
    virtual int readPort(int p_nHandle, char* p_pBuffer, int p_nLength, int p_nWait) = 0;
};

#endif
