#include "sensor/host/SensorParameterParser.h"

#include <cstdio>

namespace {

// Reads an optionally negative decimal int at p_nPos; false when there is none
// or it does not fit.
bool readInt(const std::string& p_strText, std::string::size_type& p_nPos, int& p_nValue)
{
    std::string::size_type pos = p_nPos;
    bool negative = false;
    if (pos < p_strText.size() && p_strText[pos] == '-') {
        negative = true;
        ++pos;
    }
    long long value = 0;
    const std::string::size_type digits = pos;
    while (pos < p_strText.size() && p_strText[pos] >= '0' && p_strText[pos] <= '9') {
        value = value * 10 + (p_strText[pos] - '0');
        if (value > 2147483648LL) {
            return false;
        }
        ++pos;
    }
    if (pos == digits) {
        return false;
    }
    value = negative ? -value : value;
    if (value > 2147483647LL) {
        return false;
    }
    p_nValue = static_cast<int>(value);
    p_nPos = pos;
    return true;
}

bool expect(const std::string& p_strText, std::string::size_type& p_nPos, char p_cWanted)
{
    if (p_nPos < p_strText.size() && p_strText[p_nPos] == p_cWanted) {
        ++p_nPos;
        return true;
    }
    return false;
}

}  // namespace

std::string SensorParameterParser::createSensorParameterString(const std::map<int, int>& p_mapValues)
{
    std::string text;
    char pair[32];
    for (std::map<int, int>::const_iterator it = p_mapValues.begin(); it != p_mapValues.end(); ++it) {
        std::snprintf(pair, sizeof(pair), "(%d,%d)", it->first, it->second);
        text += pair;
    }
    return text;
}

int SensorParameterParser::parseSensorParameter(const std::string& p_strText, std::map<int, int>& p_mapValues)
{
    std::map<int, int> values;
    std::string::size_type pos = 0;
    while (pos < p_strText.size()) {
        int id = 0;
        int value = 0;
        if (!expect(p_strText, pos, '(') || !readInt(p_strText, pos, id) || !expect(p_strText, pos, ',') ||
            !readInt(p_strText, pos, value) || !expect(p_strText, pos, ')')) {
            return 0;
        }
        values[id] = value;
    }
    for (std::map<int, int>::const_iterator it = values.begin(); it != values.end(); ++it) {
        p_mapValues[it->first] = it->second;
    }
    return 1;
}

int SensorParameterParser::parseParameterIdList(const std::string& p_strText, std::set<int>& p_setIds)
{
    std::set<int> ids;
    std::string::size_type pos = 0;
    while (pos < p_strText.size()) {
        int id = 0;
        if (!readInt(p_strText, pos, id)) {
            return 0;
        }
        ids.insert(id);
        if (pos < p_strText.size() && (!expect(p_strText, pos, ',') || pos == p_strText.size())) {
            return 0;
        }
    }
    p_setIds.insert(ids.begin(), ids.end());
    return 1;
}
