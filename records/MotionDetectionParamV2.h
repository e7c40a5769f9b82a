#ifndef RECORDS_MOTIONDETECTIONPARAMV2_H
#define RECORDS_MOTIONDETECTIONPARAMV2_H

#include "records/DetectionAreaV2.h"

// The motion-detection settings: a block count, a sensitivity and the grid
// of watched cells. Written as a "MotionDetectionParamV2" element.
class MotionDetectionParamV2
{
public:
    MotionDetectionParamV2() = default;
    MotionDetectionParamV2(const MotionDetectionParamV2& p_oOther) = default;
    MotionDetectionParamV2& operator=(const MotionDetectionParamV2& p_oOther) = default;
    virtual ~MotionDetectionParamV2();

    int getCheckBlockNum() const;
    void setCheckBlockNum(int p_nCheckBlockNum);

    int getSensitivity() const;
    void setSensitivity(int p_nSensitivity);

    DetectionAreaV2& getDetectionAreaV2();
    const DetectionAreaV2& getDetectionAreaV2() const;
    void setDetectionAreaV2(const DetectionAreaV2& p_oDetectionAreaV2);

private:
    int m_nCheckBlockNum = 1;
    int m_nSensitivity = 1;
    DetectionAreaV2 m_oDetectionAreaV2;
};

#endif
