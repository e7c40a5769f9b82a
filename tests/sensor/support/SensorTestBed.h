#ifndef TESTS_SENSOR_SUPPORT_SENSORTESTBED_H
#define TESTS_SENSOR_SUPPORT_SENSORTESTBED_H

#include <memory>
#include <string>

#include "platform/CommandDaemon.h"
#include "tests/sensor/support/WaitRecorder.h"
#include "tests/support/TempDir.h"

// The device tree of one sensor test: a temporary firmware root with the
// flash directories, sensorAbility.xml with the number of schemes, a
// command daemon that runs the library's shell commands inside the root, the
// wait seam taken over, the host clock fixed at 12:00 and the driver record
// emptied. Everything is undone when it goes.
class SensorTestBed {
public:
    explicit SensorTestBed(int p_nSchemeCount = 3);
    ~SensorTestBed();
    SensorTestBed(const SensorTestBed&) = delete;
    SensorTestBed& operator=(const SensorTestBed&) = delete;

    TempDir& dir();
    CommandDaemon& daemon();
    WaitRecorder& waits();

    void writeSchemeCount(int p_nCount);
    // Writes /hd1/program/config/ISPParam.xml with this "config" node body
    // and these attributes of it.
    void writeISPTable(const std::string& p_strConfigAttributes, const std::string& p_strSections);
    std::string read(const std::string& p_strDevicePath) const;
    bool exists(const std::string& p_strDevicePath) const;
    std::string errorLog() const;
    std::string initLog() const;

private:
    TempDir m_objDir;
    std::unique_ptr<CommandDaemon> m_pDaemon;
    WaitRecorder m_objWaits;
};

#endif
