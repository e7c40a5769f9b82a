#include "handlers/IConfiguerHandler.h"

#include "technic/StringEncoder.h"

IConfiguerHandler::IConfiguerHandler()
    : m_nCameraId(1), m_nIPProtoVer(1)
{
}

IConfiguerHandler::~IConfiguerHandler() noexcept(false)
{
}

void IConfiguerHandler::setDeviceId(const std::string& deviceId)
{
    m_strDeviceId = deviceId;
}

std::string IConfiguerHandler::getDeviceId() const
{
    return m_strDeviceId;
}

int IConfiguerHandler::getCameraId() const
{
    return m_nCameraId;
}

int IConfiguerHandler::getIPProtoVer() const
{
    return m_nIPProtoVer;
}

std::string IConfiguerHandler::encode(const char* text)
{
    StringEncoder encoder;
    return encoder.encode(text);
}
