#ifndef RECORDS_MOTIONDETECTIONABILITYCONFIGURE_H
#define RECORDS_MOTIONDETECTIONABILITYCONFIGURE_H

// The motion-detection limits of a camera. Written as the
// "MotionDetectionAbility" child of "CameraConfigureEx".
class MotionDetectionAbilityConfigure
{
public:
    int getMinSensitivity() const;
    void setMinSensitivity(const int& p_nMinSensitivity);

    int getMaxSensitivity() const;
    void setMaxSensitivity(const int& p_nMaxSensitivity);

    int getMaxWidthCellNumber() const;
    void setMaxWidthCellNumber(const int& p_nMaxWidthCellNumber);

    int getMaxHeightCellNumber() const;
    void setMaxHeightCellNumber(const int& p_nMaxHeightCellNumber);

    int getDefaultSensitivity() const;
    void setDefaultSensitivity(const int& p_nDefaultSensitivity);

    int getDefaultWidthCellNumber() const;
    void setDefaultWidthCellNumber(const int& p_nDefaultWidthCellNumber);

    int getDefaultHeightCellNumber() const;
    void setDefaultHeightCellNumber(const int& p_nDefaultHeightCellNumber);

private:
    int m_nMinSensitivity = 0;
    int m_nMaxSensitivity = 0;
    int m_nMaxWidthCellNumber = 0;
    int m_nMaxHeightCellNumber = 0;
    int m_nDefaultSensitivity = 0;
    int m_nDefaultWidthCellNumber = 0;
    int m_nDefaultHeightCellNumber = 0;
};

#endif
