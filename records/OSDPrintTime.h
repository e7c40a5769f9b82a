#ifndef RECORDS_OSDPRINTTIME_H
#define RECORDS_OSDPRINTTIME_H

// How the time stamp is overlaid. Written as the "OSDPrintTime" child of
// "DeviceOSDInfo".
class OSDPrintTime
{
public:
    int getOSDType() const;
    void setOSDType(const int& p_nOSDType);

    int getTime() const;
    void setTime(const int& p_nTime);

private:
    int m_nOSDType = 0;
    int m_nTime = 0;
};

#endif
