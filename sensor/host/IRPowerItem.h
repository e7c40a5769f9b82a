#ifndef SENSOR_HOST_IRPOWERITEM_H
#define SENSOR_HOST_IRPOWERITEM_H

// One row of the infrared illuminator defaults: a zoom value and the far,
// middle and near light powers.
class IRPowerItem {
public:
    IRPowerItem();

    void setZoomUp(int p_nZoomUp);
    void setFarPower(int p_nPower);
    void setMidPower(int p_nPower);
    void setNearPower(int p_nPower);
    int getZoomUp() const;
    int getFarPower() const;
    int getMidPower() const;
    int getNearPower() const;

private:
    int m_nZoomUp;
    int m_nFarPower;
    int m_nMidPower;
    int m_nNearPower;
};

#endif
