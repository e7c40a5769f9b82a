#include "records/VideoSystem.h"

int VideoSystem::getVideoSystemId() const
{
    return m_nVideoSystemId;
}

void VideoSystem::setVideoSystemId(int p_nVideoSystemId)
{
    m_nVideoSystemId = p_nVideoSystemId;
}

const char* VideoSystem::getVideoSystemName() const
{
    return m_szVideoSystemName.c_str();
}

bool VideoSystem::setVideoSystemName(const char* p_szVideoSystemName)
{
    return m_szVideoSystemName.assign(p_szVideoSystemName);
}
