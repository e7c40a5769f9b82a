#include "oldconfig/TimeZoneSettingConfig.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "technic/DiskManager.h"
#include "technic/FirmwarePath.h"
#include "technic/SystemCommand.h"
#include "technic/SystemLogger.h"

namespace {

const char kRootName[] = "TimeZoneSettingConfig";
// The copy of a damaged file: "cp <its path> <kCopyTarget>".
const char kCopyTarget[] = "/mnt/mtd/log/TimeZoneSettingConfig.xml";
const char kLogType[] = "TimeZone";
const char kDamagedText[] =
    "TimeZoneSettingConfig::open TimeZoneSettingConfig.xml error, file is Exist, but can not open.";
const char kCreatedText[] = "TimeZoneSettingConfig::open TimeZoneSettingConfig.xml error, creat file success.";

// A path as one word of the shell command that nothing in it can change: an
// absolute path of letters, digits and "/._-" stands as it is (so the usual
// command reads as always); any other path is put in single quotes (every
// single quote inside written as '\'') and, when it starts with "-", behind
// "./" so that cp cannot take it for an option.
std::string shellWord(const std::string& path)
{
    bool plain = !path.empty() && path[0] == '/';
    for (char c : path) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                          c == '.' || c == '_' || c == '-';
        plain = plain && safe;
    }
    if (plain) {
        return path;
    }
    std::string word = "'";
    if (!path.empty() && path[0] == '-') {
        word += "./";
    }
    for (char c : path) {
        if (c == '\'') {
            word += "'\\''";
        } else {
            word += c;
        }
    }
    return word + "'";
}

// Whether a file (or a folder) at path can be opened for reading. Opened
// non-blocking, so a named pipe in its place never waits for a writer; a
// pipe or a device is nothing that can be copied as the damaged file.
bool canBeRead(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info;
    const bool file = ::fstat(fd, &info) == 0 && (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode));
    ::close(fd);
    return file;
}

}  // namespace

TimeZoneSettingConfig::TimeZoneSettingConfig()
    : m_nMode(1)
    , m_frame(m_tool)
{
}

TimeZoneSettingConfig::~TimeZoneSettingConfig()
{
    close();
}

bool TimeZoneSettingConfig::open(int mode, const std::string& path, XmlConfigureTool::OPEN_MODE openMode)
{
    m_strPath = path;
    m_nMode = mode;
    if (m_frame.openOnly(m_strPath, mode, openMode)) {
        return true;
    }

    const std::string filePath = firmwarePath(m_strPath);
    // A file that is there keeps its contents: the document is created in
    // memory only, and the damaged file stays for the run to keep.
    // So does one whose lookup fails for another reason than ENOENT.
    const bool writeBack = DiskManager::lookup(filePath.c_str()) == DiskManager::PathState::Absent;
    if (canBeRead(filePath)) {
        // The damaged file at its own path (a device path, as the daemon
        // sees the device).
        // A path with a zero byte cannot be handed over whole: no copy.
        const std::string copyCommand = "cp " + shellWord(m_strPath) + " " + kCopyTarget;
        if (m_strPath.find('\0') == std::string::npos) {
            sy_system(copyCommand.c_str(), kCopyTimeoutSeconds);
        }
        SystemLogger::writeLog(kLogType, kDamagedText, __FILE_NAME__, __LINE__);
    }

    if (!m_frame.create(m_strPath, m_nMode, kRootName, writeBack)) {
        return false;
    }
    SystemLogger::writeLog(kLogType, kCreatedText, __FILE_NAME__, __LINE__);
    return true;
}

bool TimeZoneSettingConfig::getTimeZoneParam(TimeZoneParam& param)
{
    using R = TimeZoneParam;
    return m_frame.readLenient("TimeZoneParam", param,
                               OldXmlField("TimeZone", &R::setTimeZone),
                               OldXmlField("DSTOpenFlag", &R::setDSTOpenFlag),
                               OldXmlField("DSTOffset", &R::setDSTOffset),
                               OldXmlField("BeginMonth", &R::setBeginMonth),
                               OldXmlField("BeginWeekly", &R::setBeginWeekly),
                               OldXmlField("BeginWeekDays", &R::setBeginWeekDays),
                               OldXmlField("BeginTime", &R::setBeginTime),
                               OldXmlField("EndMonth", &R::setEndMonth),
                               OldXmlField("EndWeekly", &R::setEndWeekly),
                               OldXmlField("EndWeekDays", &R::setEndWeekDays),
                               OldXmlField("EndTime", &R::setEndTime));
}

bool TimeZoneSettingConfig::close()
{
    return m_frame.close();
}
