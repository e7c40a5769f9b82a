#include "tests/sensor/support/SensorTestBed.h"

#include <sys/stat.h>

#include "platform/sensorhost/DriverCallLog.h"
#include "platform/sensorhost/HostClock.h"

SensorTestBed::SensorTestBed(int p_nSchemeCount)
{
    m_objDir.setAsFirmwareRoot();
    const char* const directories[] = {"/mnt/mtd/log/.keep", "/mnt/mtd/code/config_file/.keep",
                                       "/hd1/moduleConfig/.keep", "/hd1/program/config/.keep", "/var/run/.keep"};
    for (const char* path : directories) {
        m_objDir.writeFile(path, "");
    }
    writeSchemeCount(p_nSchemeCount);
    m_pDaemon.reset(new CommandDaemon());
    m_pDaemon->setRunCommands(true);
    m_pDaemon->start();
    HostClock::setSeconds(1000.0);
    HostClock::setTimeOfDay(12, 0);
    DriverCallLog::clear();
}

SensorTestBed::~SensorTestBed()
{
    m_pDaemon->stop();
    HostClock::release();
    DriverCallLog::clear();
}

TempDir& SensorTestBed::dir()
{
    return m_objDir;
}

CommandDaemon& SensorTestBed::daemon()
{
    return *m_pDaemon;
}

WaitRecorder& SensorTestBed::waits()
{
    return m_objWaits;
}

void SensorTestBed::writeSchemeCount(int p_nCount)
{
    m_objDir.writeFile("/hd1/moduleConfig/sensorAbility.xml",
                       "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
                       "<Configure name=\"sensorAbility\">\n"
                       "  <Configure name=\"scheme\">\n"
                       "    <ConfigItem name=\"SchemeNum\" value=\"" +
                           std::to_string(p_nCount) +
                           "\"/>\n"
                           "  </Configure>\n"
                           "</Configure>\n");
}

void SensorTestBed::writeISPTable(const std::string& p_strConfigAttributes, const std::string& p_strSections)
{
    m_objDir.writeFile("/hd1/program/config/ISPParam.xml",
                       "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<Configure name=\"ISPParam\">\n"
                       "<Configure name=\"config\" " +
                           p_strConfigAttributes + ">\n" + p_strSections + "</Configure>\n</Configure>\n");
}

std::string SensorTestBed::read(const std::string& p_strDevicePath) const
{
    return m_objDir.readFile(p_strDevicePath);
}

bool SensorTestBed::exists(const std::string& p_strDevicePath) const
{
    return m_objDir.exists(p_strDevicePath);
}

std::string SensorTestBed::errorLog() const
{
    return read("/mnt/mtd/log/SensorError.log");
}

std::string SensorTestBed::initLog() const
{
    return read("/mnt/mtd/log/SensorInit.log");
}
