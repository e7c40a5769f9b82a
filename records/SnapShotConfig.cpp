#include "records/SnapShotConfig.h"

int SnapShotConfig::getSnapShotStreamId() const
{
    return m_nSnapShotStreamId;
}

void SnapShotConfig::setSnapShotStreamId(int p_nSnapShotStreamId)
{
    m_nSnapShotStreamId = p_nSnapShotStreamId;
}
