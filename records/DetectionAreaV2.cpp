#include "records/DetectionAreaV2.h"

#include <cstring>

int DetectionAreaV2::getWidthCellNumber() const
{
    return m_nWidthCellNumber;
}

void DetectionAreaV2::setWidthCellNumber(int p_nWidthCellNumber)
{
    m_nWidthCellNumber = p_nWidthCellNumber;
}

int DetectionAreaV2::getHighCellNumber() const
{
    return m_nHighCellNumber;
}

void DetectionAreaV2::setHighCellNumber(int p_nHighCellNumber)
{
    m_nHighCellNumber = p_nHighCellNumber;
}

int DetectionAreaV2::setData(const void* p_pData, int p_nLength)
{
    if (p_pData == nullptr || p_nLength < 0)
    {
        return -4;
    }
    const std::size_t nLength = static_cast<std::size_t>(p_nLength);
    unsigned char* pBuffer = m_pData;
    if (p_nLength != m_nDataLength)
    {
        pBuffer = new unsigned char[nLength];
    }
    if (nLength > 0)
    {
        // The source may lie in the buffer held.
        std::memmove(pBuffer, p_pData, nLength);
    }
    if (pBuffer != m_pData)
    {
        delete[] m_pData;
        m_pData = pBuffer;
    }
    m_nDataLength = p_nLength;
    return 0;
}

const unsigned char* DetectionAreaV2::getData() const
{
    return m_pData;
}

int DetectionAreaV2::getDataLength() const
{
    return m_nDataLength;
}

DetectionAreaV2::DetectionAreaV2(const DetectionAreaV2& p_oOther)
{
    *this = p_oOther;
}

DetectionAreaV2& DetectionAreaV2::operator=(const DetectionAreaV2& p_oOther)
{
    if (this == &p_oOther)
    {
        return *this;
    }
    m_nWidthCellNumber = p_oOther.m_nWidthCellNumber;
    m_nHighCellNumber = p_oOther.m_nHighCellNumber;
    if (p_oOther.m_pData != nullptr)
    {
        setData(p_oOther.m_pData, p_oOther.m_nDataLength);
    }
    else
    {
        delete[] m_pData;
        m_pData = nullptr;
        m_nDataLength = p_oOther.m_nDataLength;
    }
    return *this;
}

DetectionAreaV2::~DetectionAreaV2()
{
    delete[] m_pData;
}
