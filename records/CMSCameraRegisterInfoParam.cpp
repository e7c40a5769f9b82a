#include "records/CMSCameraRegisterInfoParam.h"

int CMSCameraRegisterInfoParam::getCameraID() const
{
    return m_nCameraID;
}

void CMSCameraRegisterInfoParam::setCameraID(int p_nCameraID)
{
    m_nCameraID = p_nCameraID;
}

const char* CMSCameraRegisterInfoParam::getCameraRegisterID() const
{
    return m_szCameraRegisterID.c_str();
}

bool CMSCameraRegisterInfoParam::setCameraRegisterID(const char* p_szCameraRegisterID)
{
    return m_szCameraRegisterID.assign(p_szCameraRegisterID);
}
