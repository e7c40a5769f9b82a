#include "records/MotionDetectionParamV2.h"

int MotionDetectionParamV2::getCheckBlockNum() const
{
    return m_nCheckBlockNum;
}

void MotionDetectionParamV2::setCheckBlockNum(int p_nCheckBlockNum)
{
    m_nCheckBlockNum = p_nCheckBlockNum;
}

int MotionDetectionParamV2::getSensitivity() const
{
    return m_nSensitivity;
}

void MotionDetectionParamV2::setSensitivity(int p_nSensitivity)
{
    m_nSensitivity = p_nSensitivity;
}

DetectionAreaV2& MotionDetectionParamV2::getDetectionAreaV2()
{
    return m_oDetectionAreaV2;
}

const DetectionAreaV2& MotionDetectionParamV2::getDetectionAreaV2() const
{
    return m_oDetectionAreaV2;
}

void MotionDetectionParamV2::setDetectionAreaV2(const DetectionAreaV2& p_oDetectionAreaV2)
{
    m_oDetectionAreaV2 = p_oDetectionAreaV2;
}

MotionDetectionParamV2::~MotionDetectionParamV2()
{
}
