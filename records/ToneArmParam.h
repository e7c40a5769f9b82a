#ifndef RECORDS_TONEARMPARAM_H
#define RECORDS_TONEARMPARAM_H

// The tone arm of one camera. Written as a "ToneArmParam" element.
class ToneArmParam
{
public:
    int getCameraId() const;
    void setCameraId(int p_nCameraId);

    bool getToneArmEnableFlag() const;
    void setToneArmEnableFlag(bool p_bToneArmEnableFlag);

    int getToneArmType() const;
    void setToneArmType(int p_nToneArmType);

    int getVolume() const;
    void setVolume(int p_nVolume);

private:
    int m_nCameraId = 0;
    bool m_bToneArmEnableFlag = false;
    int m_nToneArmType = 0;
    int m_nVolume = 0;
};

#endif
