#include "handlers/IConfiguerHandler.h"

#include "technic/DiskManager.h"
#include "technic/FirmwarePath.h"
#include "technic/StringEncoder.h"

#include <set>

namespace {

// Old files whose items the run has passed (normalised device paths). Used
// on the main thread only.
std::set<std::string>& passedOldFiles()
{
    static std::set<std::string> paths;
    return paths;
}

// The old files that the item being handled gave way to.
std::vector<std::string>& givenWay()
{
    static std::vector<std::string> paths;
    return paths;
}

}  // namespace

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

bool IConfiguerHandler::isOldFilePresent(const std::string& devicePath)
{
    return oldFileState(devicePath) == DiskManager::PathState::Present;
}

DiskManager::PathState IConfiguerHandler::oldFileState(const std::string& devicePath)
{
    if (passedOldFiles().count(normalisedPath(devicePath)) != 0) {
        return DiskManager::PathState::Absent;
    }
    return DiskManager::lookup(firmwarePath(devicePath).c_str());
}

void IConfiguerHandler::passOldFile(const std::string& devicePath)
{
    passedOldFiles().insert(normalisedPath(devicePath));
}

void IConfiguerHandler::clearPassedOldFiles()
{
    passedOldFiles().clear();
    givenWay().clear();
}

void IConfiguerHandler::giveWayTo(const std::string& devicePath)
{
    givenWay().push_back(normalisedPath(devicePath));
}

std::vector<std::string> IConfiguerHandler::takeGivenWay()
{
    std::vector<std::string> paths;
    paths.swap(givenWay());
    return paths;
}

std::string IConfiguerHandler::normalisedPath(const std::string& devicePath)
{
    std::string out;
    out.reserve(devicePath.size());
    for (char c : devicePath) {
        if (c == '/' && !out.empty() && out.back() == '/') {
            continue;
        }
        out += c;
    }
    return out;
}
