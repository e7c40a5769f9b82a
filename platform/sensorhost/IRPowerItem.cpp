#include "sensor/host/IRPowerItem.h"

IRPowerItem::IRPowerItem() : m_nZoomUp(0), m_nFarPower(0), m_nMidPower(0), m_nNearPower(0) {}

void IRPowerItem::setZoomUp(int p_nZoomUp)
{
    m_nZoomUp = p_nZoomUp;
}

void IRPowerItem::setFarPower(int p_nPower)
{
    m_nFarPower = p_nPower;
}

void IRPowerItem::setMidPower(int p_nPower)
{
    m_nMidPower = p_nPower;
}

void IRPowerItem::setNearPower(int p_nPower)
{
    m_nNearPower = p_nPower;
}

int IRPowerItem::getZoomUp() const
{
    return m_nZoomUp;
}

int IRPowerItem::getFarPower() const
{
    return m_nFarPower;
}

int IRPowerItem::getMidPower() const
{
    return m_nMidPower;
}

int IRPowerItem::getNearPower() const
{
    return m_nNearPower;
}
