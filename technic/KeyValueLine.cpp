#include "technic/KeyValueLine.h"

bool splitKeyValue(const std::string& line, std::string& key, std::string& value)
{
    if (!line.empty() && line[0] == '#') {
        return false;
    }
    const std::string::size_type p = line.find('=');
    if (p == std::string::npos) {
        return false;
    }
    trimText(line.substr(0, p), key, " ");
    if (p + 1 < line.size()) {
        trimText(line.substr(p + 1), value, " ");
    } else {
        value.clear();
    }
    return true;
}

void trimText(const std::string& text, std::string& out, const std::string& chars)
{
    std::string copy;
    copy.reserve(text.size());
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            copy += text[i];
        }
    }
    const std::string::size_type first = copy.find_first_not_of(chars);
    if (first == std::string::npos) {
        out.clear();
        return;
    }
    const std::string::size_type last = copy.find_last_not_of(chars);
    out = copy.substr(first, last - first + 1);
}

bool makeKeyValueLine(std::string& out, const std::string& key, const std::string& value)
{
    if (key.empty()) {
        return false;
    }
    out += key;
    out += '=';
    out += value;
    out += '\n';
    return true;
}
