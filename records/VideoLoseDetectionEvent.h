#ifndef RECORDS_VIDEOLOSEDETECTIONEVENT_H
#define RECORDS_VIDEOLOSEDETECTIONEVENT_H

#include <vector>

#include "records/AlarmOutAction.h"
#include "records/AlarmPTZAction.h"
#include "records/BoundedText.h"

// The video-loss event of one camera with its actions. Written as a
// "VideoLoseDetectionEvent" element.
class VideoLoseDetectionEvent
{
public:
    const char* getDeviceId() const;
    bool setDeviceId(const char* p_szDeviceId);

    int getCameraId() const;
    void setCameraId(int p_nCameraId);

    bool getEnableFlag() const;
    void setEnableFlag(bool p_bEnableFlag);

    std::vector<AlarmOutAction>& getAlarmOutActionList();
    const std::vector<AlarmOutAction>& getAlarmOutActionList() const;
    void setAlarmOutActionList(const std::vector<AlarmOutAction>& p_vecAlarmOutActionList);

    std::vector<AlarmPTZAction>& getAlarmPTZActionList();
    const std::vector<AlarmPTZAction>& getAlarmPTZActionList() const;
    void setAlarmPTZActionList(const std::vector<AlarmPTZAction>& p_vecAlarmPTZActionList);

private:
    BoundedText<33> m_szDeviceId;
    int m_nCameraId = 0;
    bool m_bEnableFlag = false;
    std::vector<AlarmOutAction> m_vecAlarmOutActionList;
    std::vector<AlarmPTZAction> m_vecAlarmPTZActionList;
};

#endif
