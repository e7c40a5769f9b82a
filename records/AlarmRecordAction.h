#ifndef RECORDS_ALARMRECORDACTION_H
#define RECORDS_ALARMRECORDACTION_H

#include "records/BoundedText.h"

// Record video from one camera when an event fires. Written as an
// "AlarmRecordAction" element.
class AlarmRecordAction
{
public:
    const char* getDeviceId() const;
    bool setDeviceId(const char* p_szDeviceId);

    int getCameraId() const;
    void setCameraId(int p_nCameraId);

    int getPreRecordTime() const;
    void setPreRecordTime(int p_nPreRecordTime);

    int getRecordTime() const;
    void setRecordTime(int p_nRecordTime);

    int getEventTypeId() const;
    void setEventTypeId(int p_nEventTypeId);

    bool getIsEnableRecordAudio() const;
    void setIsEnableRecordAudio(bool p_bIsEnableRecordAudio);

private:
    BoundedText<33> m_szDeviceId;
    int m_nCameraId = 0;
    int m_nPreRecordTime = 0;
    int m_nRecordTime = 0;
    int m_nEventTypeId = 0;
    bool m_bIsEnableRecordAudio = false;
};

#endif
