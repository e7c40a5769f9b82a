#ifndef SENSOR_HOST_MODULEPARAMETERPARSER_H
#define SENSOR_HOST_MODULEPARAMETERPARSER_H

#include <map>
#include <string>

// Reads a module detail or parameter text: "key=value" pairs separated by
// ";" (empty pieces are skipped; a value may hold "," and "="). A piece
// without "=" or with an empty key makes the text unreadable. The empty text
// is readable and has no keys.
class ModuleParameterParser {
public:
    ModuleParameterParser();

    // Nonzero when the text was understood; the keys of an earlier text go.
    int parse(const std::string& p_strText);
    // Nonzero when the key is present; its value is then set.
    int getValue(const std::string& p_strKey, std::string& p_strValue) const;

private:
    std::map<std::string, std::string> m_mapValues;
};

#endif
