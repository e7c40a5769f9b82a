#ifndef RECORDS_SVCSTREAMCONFIGURE_H
#define RECORDS_SVCSTREAMCONFIGURE_H

#include <string>

// One scalable stream derived from an encoded stream (ability file section
// "SVCStreamConfig"). Written as a "SVCStreamConfigure" element. As an
// ability record it takes its values by constant reference and hands out
// constant references to its fields.
class SVCStreamConfigure
{
public:
    const int& getSVCStreamId() const;
    void setSVCStreamId(const int& p_nSVCStreamId);

    const std::string& getSVCStreamName() const;
    void setSVCStreamName(const std::string& p_strSVCStreamName);

    const int& getSourceStream() const;
    void setSourceStream(const int& p_nSourceStream);

    const int& getDivisor() const;
    void setDivisor(const int& p_nDivisor);

private:
    int m_nSVCStreamId = 3;
    std::string m_strSVCStreamName;
    int m_nSourceStream = 1;
    int m_nDivisor = 1;
};

#endif
