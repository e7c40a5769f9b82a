#include "records/MosaicParam.h"

int MosaicParam::getWidth() const
{
    return m_nWidth;
}

void MosaicParam::setWidth(int p_nWidth)
{
    m_nWidth = p_nWidth;
}

int MosaicParam::getHeight() const
{
    return m_nHeight;
}

void MosaicParam::setHeight(int p_nHeight)
{
    m_nHeight = p_nHeight;
}
