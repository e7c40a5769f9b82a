#ifndef SENSOR_HOST_SENSORLANGUAGECONFIGPARSER_H
#define SENSOR_HOST_SENSORLANGUAGECONFIGPARSER_H

#include <string>
#include <vector>

#include "sensor/host/SensorLanguageConfig.h"

// Reads SensorLanguageConfig.xml:
//   <SensorLanguageConfig>
//     <Language id="1" folder="en"/>
//   </SensorLanguageConfig>
// one record per "Language" element, in file order; an element without a
// numeric "id" or without "folder" fails the parse.
class SensorLanguageConfigParser {
public:
    // Nonzero on success; the records are appended.
    static int parse(std::string p_strPath, std::vector<SensorLanguageConfig>& p_languages);
};

#endif
