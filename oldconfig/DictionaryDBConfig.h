#ifndef OLDCONFIG_DICTIONARYDBCONFIG_H
#define OLDCONFIG_DICTIONARYDBCONFIG_H

#include "oldconfig/OldDBReaderFrame.h"
#include "records/AlarmType.h"
#include "records/BitrateType.h"
#include "records/DeviceType.h"
#include "records/VideoSystem.h"

#include <vector>

// Reader of the dictionary tables of the old configuration database (ids and
// names, not tied to a device). Each query replaces the caller's list once a
// row was found. Results: 0; -309 statement failed; -311 empty table.
class DictionaryDBConfig {
public:
    DictionaryDBConfig();
    ~DictionaryDBConfig();
    DictionaryDBConfig(const DictionaryDBConfig&) = delete;
    DictionaryDBConfig& operator=(const DictionaryDBConfig&) = delete;

    // 0; -301 for a null, empty or too long path, or a database that cannot be opened.
    int open(const char* p_szDBPath, int p_nConvert);
    int close();

    int getVideoSystemList(std::vector<VideoSystem>& p_vecList);
    int getDeviceTypeList(std::vector<DeviceType>& p_vecList);
    int getAlarmTypeList(std::vector<AlarmType>& p_vecList);
    int getBitrateTypeList(std::vector<BitrateType>& p_vecList);

private:
    OldDBReaderFrame m_oFrame;
};

#endif
