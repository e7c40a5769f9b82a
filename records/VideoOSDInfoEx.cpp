#include "records/VideoOSDInfoEx.h"

#include "records/CopyList.h"

int VideoOSDInfoEx::getCameraId() const
{
    return m_nCameraId;
}

void VideoOSDInfoEx::setCameraId(int p_nCameraId)
{
    m_nCameraId = p_nCameraId;
}

std::vector<OSDInfoEx>& VideoOSDInfoEx::getOSDInfoExList()
{
    return m_vecOSDInfoExList;
}

const std::vector<OSDInfoEx>& VideoOSDInfoEx::getOSDInfoExList() const
{
    return m_vecOSDInfoExList;
}

void VideoOSDInfoEx::setOSDInfoExList(const std::vector<OSDInfoEx>& p_vecOSDInfoExList)
{
    copyList(p_vecOSDInfoExList, m_vecOSDInfoExList);
}
