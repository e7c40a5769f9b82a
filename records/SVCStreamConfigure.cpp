#include "records/SVCStreamConfigure.h"

const int& SVCStreamConfigure::getSVCStreamId() const
{
    return m_nSVCStreamId;
}

void SVCStreamConfigure::setSVCStreamId(const int& p_nSVCStreamId)
{
    m_nSVCStreamId = p_nSVCStreamId;
}

const std::string& SVCStreamConfigure::getSVCStreamName() const
{
    return m_strSVCStreamName;
}

void SVCStreamConfigure::setSVCStreamName(const std::string& p_strSVCStreamName)
{
    if (&p_strSVCStreamName != &m_strSVCStreamName)
    {
        m_strSVCStreamName = p_strSVCStreamName;
    }
}

const int& SVCStreamConfigure::getSourceStream() const
{
    return m_nSourceStream;
}

void SVCStreamConfigure::setSourceStream(const int& p_nSourceStream)
{
    m_nSourceStream = p_nSourceStream;
}

const int& SVCStreamConfigure::getDivisor() const
{
    return m_nDivisor;
}

void SVCStreamConfigure::setDivisor(const int& p_nDivisor)
{
    m_nDivisor = p_nDivisor;
}
