#ifndef RECORDS_LOUDHAILERPARAM_H
#define RECORDS_LOUDHAILERPARAM_H

// The loudhailer of one camera. Written as a "LoudhailerParam" element.
class LoudhailerParam
{
public:
    int getCameraId() const;
    void setCameraId(int p_nCameraId);

    bool getLoudhailerEnableFlag() const;
    void setLoudhailerEnableFlag(bool p_bLoudhailerEnableFlag);

    int getLoudhailerType() const;
    void setLoudhailerType(int p_nLoudhailerType);

    int getVolume() const;
    void setVolume(int p_nVolume);

private:
    int m_nCameraId = 0;
    bool m_bLoudhailerEnableFlag = false;
    int m_nLoudhailerType = 0;
    int m_nVolume = 0;
};

#endif
