#include "records/MotionDetectionAbilityConfigure.h"

int MotionDetectionAbilityConfigure::getMinSensitivity() const
{
    return m_nMinSensitivity;
}

void MotionDetectionAbilityConfigure::setMinSensitivity(const int& p_nMinSensitivity)
{
    m_nMinSensitivity = p_nMinSensitivity;
}

int MotionDetectionAbilityConfigure::getMaxSensitivity() const
{
    return m_nMaxSensitivity;
}

void MotionDetectionAbilityConfigure::setMaxSensitivity(const int& p_nMaxSensitivity)
{
    m_nMaxSensitivity = p_nMaxSensitivity;
}

int MotionDetectionAbilityConfigure::getMaxWidthCellNumber() const
{
    return m_nMaxWidthCellNumber;
}

void MotionDetectionAbilityConfigure::setMaxWidthCellNumber(const int& p_nMaxWidthCellNumber)
{
    m_nMaxWidthCellNumber = p_nMaxWidthCellNumber;
}

int MotionDetectionAbilityConfigure::getMaxHeightCellNumber() const
{
    return m_nMaxHeightCellNumber;
}

void MotionDetectionAbilityConfigure::setMaxHeightCellNumber(const int& p_nMaxHeightCellNumber)
{
    m_nMaxHeightCellNumber = p_nMaxHeightCellNumber;
}

int MotionDetectionAbilityConfigure::getDefaultSensitivity() const
{
    return m_nDefaultSensitivity;
}

void MotionDetectionAbilityConfigure::setDefaultSensitivity(const int& p_nDefaultSensitivity)
{
    m_nDefaultSensitivity = p_nDefaultSensitivity;
}

int MotionDetectionAbilityConfigure::getDefaultWidthCellNumber() const
{
    return m_nDefaultWidthCellNumber;
}

void MotionDetectionAbilityConfigure::setDefaultWidthCellNumber(const int& p_nDefaultWidthCellNumber)
{
    m_nDefaultWidthCellNumber = p_nDefaultWidthCellNumber;
}

int MotionDetectionAbilityConfigure::getDefaultHeightCellNumber() const
{
    return m_nDefaultHeightCellNumber;
}

void MotionDetectionAbilityConfigure::setDefaultHeightCellNumber(const int& p_nDefaultHeightCellNumber)
{
    m_nDefaultHeightCellNumber = p_nDefaultHeightCellNumber;
}
