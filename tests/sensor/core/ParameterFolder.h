#ifndef TESTS_SENSOR_CORE_PARAMETERFOLDER_H
#define TESTS_SENSOR_CORE_PARAMETERFOLDER_H

#include <filesystem>
#include <map>
#include <string>

#include "tests/sensor/support/SensorTestBed.h"
#include "tests/sensor/support/TestSenseController.h"

// The parameter folder of the core's parameter-file tests, and the
// controller they start on it.

const std::string kDir = "/mnt/mtd/code/config_file/";

// A controller as a module controller's constructor would set it up, with
// the automatic scheme switch off until the test turns it on.
class FileController : public TestSenseController {
public:
    FileController()
    {
        addIds(1, 1, 2);
        addIds(2, 20, 20);
        setModuleValue(1, 11);
        setModuleValue(2, 12);
        setModuleValue(20, 3);
        setSensorConfigVersion(3);
        setSensorConfigVersion2(4);
        m_nParamMode = 0;
    }
    ~FileController() noexcept(false) override { stopControllerThreads(); }
};

// The files of the parameter folder, name -> bytes (folders as "<folder>").
inline std::map<std::string, std::string> parameterFolder(const SensorTestBed& p_bed)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(const_cast<SensorTestBed&>(p_bed).dir().under(kDir))) {
        const std::string name = entry.path().filename().string();
        files[name] = entry.is_directory() ? "<folder>" : readWholeFile(entry.path().string());
    }
    return files;
}

inline std::string describe(const std::map<std::string, std::string>& p_files)
{
    std::string text;
    for (const auto& file : p_files) {
        text += file.first + ": " + file.second + "\n";
    }
    return text;
}

#endif
