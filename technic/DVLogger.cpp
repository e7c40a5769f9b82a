#include "technic/DVLogger.h"

#include <cstdio>

#include "technic/GlobalEnv.h"
#include "technic/LocalTimeString.h"
#include "technic/PthreadMutexGuard.h"

namespace {
const std::uint32_t kInitialisedMark = 0x99887766U;
const unsigned char kAppendFlags = DVFile::OPEN_WRITE | DVFile::OPEN_CREATE;
}  // namespace

DVLogger::DVLogger()
    : m_file(), m_path(), m_backupCount(0), m_maxSize(0), m_nextBackup(0), m_lock(), m_initMark(0)
{
}

DVLogger::~DVLogger()
{
    m_file.close();
}

void DVLogger::init(const char* path, unsigned int maxSize, unsigned int backupCount)
{
    PthreadMutexGuard guard(m_lock);
    m_path = path;
    m_maxSize = maxSize;
    // Rotation cycles through the backup names; there is always at least one.
    m_backupCount = backupCount == 0 ? 1 : backupCount;
    m_initMark = kInitialisedMark;
}

void DVLogger::writeLog(const char* type, const char* message)
{
    const std::string line = getLocalTimeString(2) + ",[" + type + "] " + message + "\n";
    if (m_initMark != kInitialisedMark) {
        if (GlobalEnv::getInstance()->getPrintFlag()) {
            std::printf("Logger is not inition,%s", line.c_str());
        }
        return;
    }
    PthreadMutexGuard guard(m_lock);
    if (m_file.open(m_path.c_str(), kAppendFlags)) {
        if (rotate()) {
            m_file.writeData(line.data(), static_cast<unsigned int>(line.size()));
            m_file.flush();
        }
        m_file.close();
    }
}

// Runs with the log open for appending. Moves a file that has reached the size
// limit to the next backup name and opens a new one. False when the size
// cannot be read or the new file cannot be opened.
bool DVLogger::rotate()
{
    const long long size = m_file.getLength();
    if (size < 0) {
        return false;
    }
    if (static_cast<unsigned long long>(size) < m_maxSize) {
        return true;
    }
    m_file.close();
    const std::string backup = m_path + "." + std::to_string(m_nextBackup + 1);
    std::remove(backup.c_str());
    std::rename(m_path.c_str(), backup.c_str());
    if (!m_file.open(m_path.c_str(), kAppendFlags)) {
        return false;
    }
    m_nextBackup = (m_nextBackup + 1) % m_backupCount;
    return true;
}

void DVLogger::writeOnce(const char* path, const char* type, const char* message, unsigned int maxSize,
                         unsigned int backupCount)
{
    DVLogger logger;
    logger.init(path, maxSize, backupCount);
    logger.writeLog(type, message);
}
