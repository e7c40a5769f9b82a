#ifndef RECORDS_PTZPARAM_H
#define RECORDS_PTZPARAM_H

// One PTZ head and its serial settings (old PTZ parameter file). Written
// as a "PTZParam" element inside "PTZParamList". PTZProtocol is the id of a
// PTZProtocol entry.
class PTZParam
{
public:
    bool getPTZEnableFlag() const;
    void setPTZEnableFlag(bool p_bPTZEnableFlag);

    int getCameraId() const;
    void setCameraId(int p_nCameraId);

    int getPTZDeviceId() const;
    void setPTZDeviceId(int p_nPTZDeviceId);

    int getPTZProtocol() const;
    void setPTZProtocol(int p_nPTZProtocol);

    int getComId() const;
    void setComId(int p_nComId);

    int getBaudRate() const;
    void setBaudRate(int p_nBaudRate);

    int getDataBits() const;
    void setDataBits(int p_nDataBits);

    int getStopBits() const;
    void setStopBits(int p_nStopBits);

    int getParity() const;
    void setParity(int p_nParity);

private:
    bool m_bPTZEnableFlag = false;
    int m_nCameraId = 1;
    int m_nPTZDeviceId = 1;
    int m_nPTZProtocol = 0;
    int m_nComId = 0;
    int m_nBaudRate = 9600;
    int m_nDataBits = 8;
    int m_nStopBits = 0;
    int m_nParity = 0;
};

#endif
