#ifndef RECORDS_CMSCAMERAREGISTERINFOPARAM_H
#define RECORDS_CMSCAMERAREGISTERINFOPARAM_H

#include "records/BoundedText.h"

// The registration identity of one camera channel. Written with the
// attributes "CameraID" and "CameraRegisterID".
class CMSCameraRegisterInfoParam
{
public:
    int getCameraID() const;
    void setCameraID(int p_nCameraID);

    const char* getCameraRegisterID() const;
    bool setCameraRegisterID(const char* p_szCameraRegisterID);

private:
    int m_nCameraID = 0;
    BoundedText<129> m_szCameraRegisterID;
};

#endif
