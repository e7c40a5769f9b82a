#include "sensor/core/SensorConfigFile.h"

#include <cstdio>
#include <limits>
#include <vector>

#include "sensor/host/SensorParameterParser.h"
#include "technic/AtomicFileWriter.h"
#include "technic/DVFile.h"
#include "technic/FirmwarePath.h"

namespace {

// A parameter file is a few hundred bytes; anything beyond this is not one.
const long long kMaxFileLength = 1024 * 1024;

std::string pairText(int p_nId, int p_nValue)
{
    char pair[32];
    std::snprintf(pair, sizeof(pair), "(%d,%d)", p_nId, p_nValue);
    return pair;
}

}  // namespace

const int SensorConfigFile::kVersionId;
const int SensorConfigFile::kVersion2Id;
const int SensorConfigFile::kNoVersion;
const int SensorConfigFile::kAnyVersion;

SensorConfigFile::SensorConfigFile(const std::string& p_strPath)
    : m_nFileVersion(kNoVersion), m_nFileVersion2(kNoVersion), m_strFilePath(p_strPath)
{
}

SensorConfigFile::~SensorConfigFile() {}

void SensorConfigFile::setVersion(int p_nVersion)
{
    m_nFileVersion = p_nVersion;
}

void SensorConfigFile::setVersion2(int p_nVersion)
{
    m_nFileVersion2 = p_nVersion;
}

const std::string& SensorConfigFile::getFilePath() const
{
    return m_strFilePath;
}

int SensorConfigFile::isExist() const
{
    return DVFile::isExist(firmwarePath(m_strFilePath).c_str()) ? 1 : 0;
}

DiskManager::PathState SensorConfigFile::lookup() const
{
    return DiskManager::lookup(firmwarePath(m_strFilePath).c_str());
}

WholeFileRead::Result SensorConfigFile::readText(std::string& p_strText)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    std::string text;
    const WholeFileRead::Result result = WholeFileRead::read(firmwarePath(m_strFilePath), text, kMaxFileLength);
    if (result == WholeFileRead::Result::Read) {
        // A text file: what comes before a zero byte.
        p_strText.assign(text.c_str());
    } else if (result == WholeFileRead::Result::Failed) {
        std::printf("________read file(%s) failed\n", m_strFilePath.c_str());
    }
    return result;
}

int SensorConfigFile::readParametersFromFile(std::string& p_strText)
{
    return readText(p_strText) == WholeFileRead::Result::Read ? 1 : 0;
}

int SensorConfigFile::readParametersFromFile(std::map<int, int>& p_mapValues)
{
    std::string text;
    if (readParametersFromFile(text) == 0) {
        return 0;
    }
    return SensorParameterParser::parseSensorParameter(text, p_mapValues) != 0 ? 1 : 0;
}

int SensorConfigFile::readParameterById(int p_nId, int& p_nValue)
{
    std::map<int, int> values;
    if (readParametersFromFile(values) == 0) {
        return 0;
    }
    const std::map<int, int>::const_iterator it = values.find(p_nId);
    if (it == values.end()) {
        return 0;
    }
    p_nValue = it->second;
    return 1;
}

int SensorConfigFile::writeText(const std::string& p_strText)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    if (!AtomicFileWriter::replaceFile(firmwarePath(m_strFilePath), p_strText)) {
        std::printf("________write file (%s) failed\n", m_strFilePath.c_str());
        return 0;
    }
    return 1;
}

int SensorConfigFile::saveParametersToFile(const std::string& p_strText)
{
    std::map<int, int> values;
    if (SensorParameterParser::parseSensorParameter(p_strText, values) == 0) {
        return 0;
    }
    if (values.count(kVersionId) == 0 && values.count(kVersion2Id) == 0) {
        std::string text = p_strText;
        if (m_nFileVersion != kNoVersion) {
            text += pairText(kVersionId, m_nFileVersion);
        }
        if (m_nFileVersion2 != kNoVersion) {
            text += pairText(kVersion2Id, m_nFileVersion2);
        }
        return writeText(text);
    }
    return saveParametersToFile(values);
}

int SensorConfigFile::saveParametersToFile(const std::map<int, int>& p_mapValues)
{
    std::map<int, int> values = p_mapValues;
    if (values.count(kVersionId) == 0 && values.count(kVersion2Id) == 0) {
        return saveParametersToFile(SensorParameterParser::createSensorParameterString(values));
    }
    if (values.count(kVersionId) != 0) {
        values[kVersionId] = m_nFileVersion;
    }
    if (values.count(kVersion2Id) != 0) {
        values[kVersion2Id] = m_nFileVersion2;
    }
    return writeText(SensorParameterParser::createSensorParameterString(values));
}

int SensorConfigFile::modifyParameter(int p_nId, int p_nValue)
{
    std::map<int, int> values;
    if (readParametersFromFile(values) == 0) {
        return 0;
    }
    const std::map<int, int>::iterator it = values.find(p_nId);
    if (it != values.end()) {
        it->second = p_nValue;
    }
    return saveParametersToFile(values);
}

int SensorConfigFile::modifyParameters(const std::map<int, int>& p_mapValues)
{
    std::map<int, int> values;
    if (readParametersFromFile(values) == 0) {
        return 0;
    }
    for (std::map<int, int>::const_iterator it = p_mapValues.begin(); it != p_mapValues.end(); ++it) {
        if (it->first == kVersionId || it->first == kVersion2Id) {
            continue;
        }
        const std::map<int, int>::iterator stored = values.find(it->first);
        if (stored != values.end()) {
            stored->second = it->second;
        }
    }
    return saveParametersToFile(values);
}

int SensorConfigFile::modifyParameters(const std::string& p_strText)
{
    std::map<int, int> values;
    if (SensorParameterParser::parseSensorParameter(p_strText, values) == 0) {
        return 0;
    }
    return modifyParameters(values);
}

int SensorConfigFile::modifyIdUnEqualParameters(const std::map<int, int>& p_mapValues)
{
    std::map<int, int> stored;
    if (readParametersFromFile(stored) == 0) {
        return 0;
    }
    std::map<int, int> values;
    for (std::map<int, int>::const_iterator it = p_mapValues.begin(); it != p_mapValues.end(); ++it) {
        if (it->first == kVersionId || it->first == kVersion2Id) {
            continue;
        }
        const std::map<int, int>::const_iterator old = stored.find(it->first);
        values[it->first] = old != stored.end() ? old->second : it->second;
    }
    return saveParametersToFile(values);
}

int SensorConfigFile::modifyIdUnEqualParameters(const std::string& p_strText)
{
    std::map<int, int> values;
    if (SensorParameterParser::parseSensorParameter(p_strText, values) == 0) {
        return 0;
    }
    return modifyIdUnEqualParameters(values);
}

int SensorConfigFile::isStoredVersionEqual(int p_nId, int p_nVersion)
{
    std::map<int, int> values;
    if (readParametersFromFile(values) == 0) {
        return 0;
    }
    const std::map<int, int>::const_iterator it = values.find(p_nId);
    if (it == values.end()) {
        return 0;
    }
    return (it->second == kAnyVersion || it->second == p_nVersion) ? 1 : 0;
}

int SensorConfigFile::isVersionEqual(int p_nVersion)
{
    return isStoredVersionEqual(kVersionId, p_nVersion);
}

int SensorConfigFile::isVersion2Equal(int p_nVersion)
{
    return isStoredVersionEqual(kVersion2Id, p_nVersion);
}

SensorConfigFile::VersionCheck SensorConfigFile::checkVersions(int p_nVersion, int p_nVersion2, int* p_pStored,
                                                               int* p_pStored2)
{
    std::string text;
    switch (readText(text)) {
    case WholeFileRead::Result::Read:
        break;
    case WholeFileRead::Result::Absent:
        return VersionCheck::Absent;
    default:
        return VersionCheck::Unreadable;
    }
    std::map<int, int> values;
    if (SensorParameterParser::parseSensorParameter(text, values) == 0 || values.count(kVersionId) == 0) {
        return VersionCheck::NoVersion;
    }
    const int version = values[kVersionId];
    const std::map<int, int>::const_iterator second = values.find(kVersion2Id);
    if (p_pStored != nullptr) {
        *p_pStored = version;
    }
    if (p_pStored2 != nullptr) {
        *p_pStored2 = second != values.end() ? second->second : kNoVersion;
    }
    if (version != kAnyVersion && version != p_nVersion) {
        return VersionCheck::OtherVersion;
    }
    if (second == values.end() || (second->second != kAnyVersion && second->second != p_nVersion2)) {
        return VersionCheck::OtherVersion2;
    }
    return VersionCheck::Equal;
}
