#include "technic/GThreadFIFOComm.h"

#include "technic/DVNew.h"
#include "technic/GlobalEnv.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

GThreadFIFOComm::GThreadFIFOComm(const std::string& p_strPath, int p_nMode)
    : m_channel(DVNEW FIFOChannel()), m_strPath(p_strPath), m_nMode(p_nMode)
{
}

GThreadFIFOComm::~GThreadFIFOComm()
{
    m_channel->close();
}

bool GThreadFIFOComm::open()
{
    return m_channel->open(m_strPath, m_nMode);
}

int GThreadFIFOComm::send(const SafePointer<GThreadInfo>& p_info)
{
    const int length = p_info->getSerializedSize();
    char* buffer = DVNEW char[static_cast<std::size_t>(length) + 4];
    const uint32_t header = static_cast<uint32_t>(length);
    std::memcpy(buffer, &header, sizeof(header));

    if (p_info->serialize(buffer + 4, static_cast<unsigned int>(length)) != length) {
        delete[] buffer;
        return -405;
    }
    const int written = m_channel->send(buffer, length + 4, 1);
    delete[] buffer;
    if (written < length + 4) {
        if (GlobalEnv::getInstance()->getPrintFlag()) {
            printf("send GThreadInfo'data error,dataLength = %d,but send length = %d\n", length, written);
        }
        return -1;
    }
    return 0;
}

int GThreadFIFOComm::getDataSize() const
{
    return m_channel->getDataSize();
}
