#include "technic/SystemLogger.h"

#include <string>

#include "technic/TypeConverter.h"

namespace {
// The mutex checker sees every write of the system log at this one position.
const char* const kWriteFile = "SystemLogger.cpp";
const int kWriteLine = 44;
}  // namespace

SystemLogger::SystemLogger() : m_lock(), m_logger()
{
}

SystemLogger::~SystemLogger()
{
}

SystemLogger* SystemLogger::getInstance()
{
    // Created on first use and kept to the very end of the process, so that a
    // thread stopped during exit-time teardown can still log.
    static SystemLogger* const instance = new SystemLogger();
    return instance;
}

void SystemLogger::writeLog(const char* type, const char* text, const char* file, int line)
{
    std::string number;
    TypeConverter::toString(line, number);
    const std::string message = std::string(text) + ",in " + file + ",line " + number;
    getInstance()->write(type, message.c_str());
}

void SystemLogger::write(const char* type, const char* message)
{
    DVMutexGuard guard(m_lock, kWriteFile, kWriteLine);
    m_logger.writeLog(type, message);
}
