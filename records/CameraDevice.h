#ifndef RECORDS_CAMERADEVICE_H
#define RECORDS_CAMERADEVICE_H

#include "records/BoundedText.h"

// One camera of the device. Written as a "CameraDevice" element.
class CameraDevice
{
public:
    int getCameraId() const;
    void setCameraId(int p_nCameraId);

    const char* getCameraName() const;
    bool setCameraName(const char* p_szCameraName);

    const char* getCameraModel() const;
    bool setCameraModel(const char* p_szCameraModel);

    int getVideoSystem() const;
    void setVideoSystem(int p_nVideoSystem);

private:
    int m_nCameraId = 0;
    BoundedText<33> m_szCameraName;
    BoundedText<65> m_szCameraModel;
    int m_nVideoSystem = 0;
};

#endif
