#ifndef TECHNIC_KEYVALUELINE_H
#define TECHNIC_KEYVALUELINE_H

#include <string>

// Line rules of properties files.

// Splits a line at its first "=" into the key and the value, each trimmed of
// spaces (0x20 only) and CR characters. False for a line that starts with
// "#" or has no "=".
bool splitKeyValue(const std::string& line, std::string& key, std::string& value);

// out = text with every CR removed and the characters of chars stripped from
// both ends.
void trimText(const std::string& text, std::string& out, const std::string& chars);

// Appends key "=" value LF to out; false (nothing appended) for an empty key.
bool makeKeyValueLine(std::string& out, const std::string& key, const std::string& value);

#endif
