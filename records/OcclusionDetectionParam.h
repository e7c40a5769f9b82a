#ifndef RECORDS_OCCLUSIONDETECTIONPARAM_H
#define RECORDS_OCCLUSIONDETECTIONPARAM_H

#include <vector>

#include "records/DetectionArea.h"

// The occlusion (tamper) settings of one camera.
class OcclusionDetectionParam
{
public:
    int getSensitivity() const;
    void setSensitivity(int p_nSensitivity);

    std::vector<DetectionArea>& getDetectionAreaList();
    const std::vector<DetectionArea>& getDetectionAreaList() const;
    void setDetectionAreaList(const std::vector<DetectionArea>& p_vecDetectionAreaList);

private:
    int m_nSensitivity = 80;
    std::vector<DetectionArea> m_vecDetectionAreaList;
};

#endif
