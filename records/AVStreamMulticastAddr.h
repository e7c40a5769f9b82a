#ifndef RECORDS_AVSTREAMMULTICASTADDR_H
#define RECORDS_AVSTREAMMULTICASTADDR_H

#include "records/BoundedText.h"

// The multicast address of one camera's audio and video stream
// ("AVStreamMulticastAddrConfigure.xml"). Written as one
// "AVStreamMulticastAddr" element per entry.
class AVStreamMulticastAddr
{
public:
    const char* getDeviceId() const;
    bool setDeviceId(const char* p_szDeviceId);

    int getCameraId() const;
    void setCameraId(int p_nCameraId);

    const char* getMulticastIP() const;
    bool setMulticastIP(const char* p_szMulticastIP);

    int getMulticastProt() const;
    void setMulticastProt(int p_nMulticastProt);

private:
    BoundedText<33> m_szDeviceId;
    int m_nCameraId = 0;
    BoundedText<49> m_szMulticastIP;
    int m_nMulticastProt = 0;
};

#endif
