#include "sensor/host/ModuleParameterParser.h"

ModuleParameterParser::ModuleParameterParser() {}

int ModuleParameterParser::parse(const std::string& p_strText)
{
    m_mapValues.clear();
    std::map<std::string, std::string> values;
    std::string::size_type start = 0;
    while (start <= p_strText.size()) {
        std::string::size_type end = p_strText.find(';', start);
        if (end == std::string::npos) {
            end = p_strText.size();
        }
        const std::string piece = p_strText.substr(start, end - start);
        if (!piece.empty()) {
            const std::string::size_type equals = piece.find('=');
            if (equals == std::string::npos || equals == 0) {
                return 0;
            }
            values[piece.substr(0, equals)] = piece.substr(equals + 1);
        }
        start = end + 1;
    }
    m_mapValues.swap(values);
    return 1;
}

int ModuleParameterParser::getValue(const std::string& p_strKey, std::string& p_strValue) const
{
    const std::map<std::string, std::string>::const_iterator it = m_mapValues.find(p_strKey);
    if (it == m_mapValues.end()) {
        return 0;
    }
    p_strValue = it->second;
    return 1;
}
