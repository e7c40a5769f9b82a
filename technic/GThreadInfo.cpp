#include "technic/GThreadInfo.h"

#include <cstring>

namespace {

void putBigEndian32(char* p_pOut, uint32_t p_nValue)
{
    p_pOut[0] = static_cast<char>((p_nValue >> 24) & 0xff);
    p_pOut[1] = static_cast<char>((p_nValue >> 16) & 0xff);
    p_pOut[2] = static_cast<char>((p_nValue >> 8) & 0xff);
    p_pOut[3] = static_cast<char>(p_nValue & 0xff);
}

}  // namespace

GThreadInfo::GThreadInfo()
    : m_nThreadId(0), m_nState(STATE_STOPPED), m_nTimeout(60), m_nReserved(0)
{
}

void GThreadInfo::setThreadId(int p_nThreadId)
{
    m_nThreadId = p_nThreadId;
}

int GThreadInfo::getThreadId() const
{
    return m_nThreadId;
}

void GThreadInfo::setState(int p_nState)
{
    m_nState = p_nState;
}

int GThreadInfo::getState() const
{
    return m_nState;
}

void GThreadInfo::setTimeout(int p_nSeconds)
{
    m_nTimeout = p_nSeconds;
}

int GThreadInfo::getTimeout() const
{
    return m_nTimeout;
}

void GThreadInfo::setName(const std::string& p_strName)
{
    m_strName = p_strName;
}

const std::string& GThreadInfo::getName() const
{
    return m_strName;
}

int GThreadInfo::getSerializedSize() const
{
    return HEADER_SIZE + static_cast<int>(m_strName.size());
}

int GThreadInfo::serialize(char* p_pBuffer, unsigned int p_nCapacity) const
{
    const int length = getSerializedSize();
    if (static_cast<unsigned int>(length) > p_nCapacity) {
        return -2;
    }
    const uint64_t reserved = static_cast<uint64_t>(m_nReserved);
    const int32_t state = m_nState;

    putBigEndian32(p_pBuffer, static_cast<uint32_t>(m_nThreadId.load()));
    std::memcpy(p_pBuffer + 4, &state, sizeof(state));  // the monitor reads it unconverted
    putBigEndian32(p_pBuffer + 8, static_cast<uint32_t>(m_nTimeout.load()));
    putBigEndian32(p_pBuffer + 12, static_cast<uint32_t>(reserved >> 32));
    putBigEndian32(p_pBuffer + 16, static_cast<uint32_t>(reserved & 0xffffffffu));
    if (!m_strName.empty()) {
        std::memcpy(p_pBuffer + HEADER_SIZE, m_strName.data(), m_strName.size());
    }
    return length;
}
