#include "records/OcclusionDetectionParam.h"

#include "records/CopyList.h"

int OcclusionDetectionParam::getSensitivity() const
{
    return m_nSensitivity;
}

void OcclusionDetectionParam::setSensitivity(int p_nSensitivity)
{
    m_nSensitivity = p_nSensitivity;
}

std::vector<DetectionArea>& OcclusionDetectionParam::getDetectionAreaList()
{
    return m_vecDetectionAreaList;
}

const std::vector<DetectionArea>& OcclusionDetectionParam::getDetectionAreaList() const
{
    return m_vecDetectionAreaList;
}

void OcclusionDetectionParam::setDetectionAreaList(const std::vector<DetectionArea>& p_vecDetectionAreaList)
{
    copyList(p_vecDetectionAreaList, m_vecDetectionAreaList);
}
