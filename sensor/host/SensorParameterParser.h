#ifndef SENSOR_HOST_SENSORPARAMETERPARSER_H
#define SENSOR_HOST_SENSORPARAMETERPARSER_H

#include <map>
#include <set>
#include <string>

// The id/value text of the sensor parameters: pairs "(" id "," value ")" one
// after the other, decimal numbers with an optional "-". The id-list text is
// decimal ids separated by ",". The empty text is a valid, empty text of
// either kind. Nothing else (blanks included) is accepted.
class SensorParameterParser {
public:
    // Pairs in ascending id order.
    static std::string createSensorParameterString(const std::map<int, int>& p_mapValues);
    // Nonzero on success: the pairs go into p_mapValues (a repeated id keeps
    // its last value). On failure p_mapValues is left as it was.
    static int parseSensorParameter(const std::string& p_strText, std::map<int, int>& p_mapValues);
    // Nonzero on success: the ids go into p_setIds. On failure it is left as it was.
    static int parseParameterIdList(const std::string& p_strText, std::set<int>& p_setIds);
};

#endif
