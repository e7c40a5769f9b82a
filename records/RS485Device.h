#ifndef RECORDS_RS485DEVICE_H
#define RECORDS_RS485DEVICE_H

#include "records/BoundedText.h"

// One serial port (old table rs485_device, the "RS485Device" node of the
// old external-device file). Written as an "RS485Device" element. The name
// setter clears the whole field before copying; no old source sets the
// flow control.
class RS485Device
{
public:
    int getComId() const;
    void setComId(int p_nComId);

    const char* getComName() const;
    bool setComName(const char* p_szComName);

    int getBaudRate() const;
    void setBaudRate(int p_nBaudRate);

    int getDataBits() const;
    void setDataBits(int p_nDataBits);

    int getStopBits() const;
    void setStopBits(int p_nStopBits);

    int getParity() const;
    void setParity(int p_nParity);

    int getFlowControl() const;
    void setFlowControl(int p_nFlowControl);

private:
    int m_nComId = 0;
    BoundedText<33> m_szComName;
    int m_nBaudRate = 9600;
    int m_nDataBits = 8;
    int m_nStopBits = 0;
    int m_nParity = 0;
    int m_nFlowControl = 1;
};

#endif
