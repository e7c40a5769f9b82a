#ifndef RECORDS_ALARMOVERLAYACTION_H
#define RECORDS_ALARMOVERLAYACTION_H

#include "records/BoundedText.h"
#include "records/OSDInfo.h"

// Overlay text on one camera's video when an event fires. Written as an
// "AlarmOverlayAction" element with the overlay item as a child.
class AlarmOverlayAction
{
public:
    int getEventTypeId() const;
    void setEventTypeId(int p_nEventTypeId);

    const char* getDeviceId() const;
    bool setDeviceId(const char* p_szDeviceId);

    int getCameraId() const;
    void setCameraId(int p_nCameraId);

    // The text, position, type and enable flag of the overlay.
    OSDInfo& getOSDInfo();
    const OSDInfo& getOSDInfo() const;
    void setOSDInfo(const OSDInfo& p_oOSDInfo);

private:
    int m_nEventTypeId = 0;
    BoundedText<33> m_szDeviceId;
    int m_nCameraId = 0;
    OSDInfo m_oOSDInfo;
};

#endif
