#ifndef RECORDS_ALARMPTZACTION_H
#define RECORDS_ALARMPTZACTION_H

#include "records/BoundedText.h"

// Send a command to one PTZ head when an event fires. Written as an
// "AlarmPTZAction" element.
class AlarmPTZAction
{
public:
    static const int MAX_CMD_LEN = 10;

    int getEventTypeId() const;
    void setEventTypeId(int p_nEventTypeId);

    // Clears the whole field before it copies the text.
    const char* getDeviceId() const;
    bool setDeviceId(const char* p_szDeviceId);

    int getCameraId() const;
    void setCameraId(int p_nCameraId);

    // Serial port of the PTZ head.
    int getComId() const;
    void setComId(int p_nComId);

    int getPtzId() const;
    void setPtzId(int p_nPtzId);

    // Stores the first p_nLength command bytes, at most MAX_CMD_LEN, and
    // clears the rest of the buffer. A null pointer is refused (false); a
    // length of 0 or less keeps the command held and reports success.
    bool setPtzOperationCmd(const void* p_pCmd, int p_nLength);
    // The command buffer: the command bytes, then zero bytes.
    const char* getPtzOperationCmd() const;

    // Number of command bytes held.
    int getPtzOperationCmdLen() const;

    int getReserve() const;
    void setReserve(int p_nReserve);

private:
    int m_nEventTypeId = 0;
    BoundedText<33> m_szDeviceId;
    int m_nCameraId = 0;
    int m_nComId = 0;
    int m_nPtzId = 0;
    // Up to MAX_CMD_LEN command bytes, always followed by at least one zero byte.
    char m_acPtzOperationCmd[MAX_CMD_LEN + 1] = {};
    int m_nPtzOperationCmdLen = 0;
    int m_nReserve = 0;
};

#endif
