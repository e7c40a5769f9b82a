#ifndef TECHNIC_XMLELEMENTPROPERTY_H
#define TECHNIC_XMLELEMENTPROPERTY_H

#include <string>
#include <type_traits>

class TiXmlElement;

// Typed access to the attributes (properties) of one element, shared by the
// old-format node and item views. Values are read and written as they stand
// in memory; the charset is only carried. Without an element every
// operation returns false and changes nothing.
class XmlElementProperty {
public:
    XmlElementProperty(TiXmlElement* element, int charset);

    // Present: value = the text, true. Missing: false, value unchanged.
    bool getProperty(const std::string& key, std::string& value) const;
    // Present: strtol of the text (0 without a leading number), true.
    // Missing: value = 0, false.
    bool getProperty(const std::string& key, int& value) const;
    // Present: "true"/"false" in any case set value, other text leaves it;
    // true. Missing: false, value unchanged.
    bool getProperty(const std::string& key, bool& value) const;
    // Present: strtod of the text (0.0 without a leading number), true.
    // Missing: false, value unchanged.
    bool getProperty(const std::string& key, double& value) const;

    // Sets the attribute to "true" or "false".
    bool setProperty(const std::string& key, bool value);
    // Sets the attribute to the text; false for a null text.
    bool setProperty(const std::string& key, const char* value);
    // Any other pointer would silently become the bool "true": refused at
    // compile time.
    template <class T, typename std::enable_if<!std::is_same<typename std::remove_cv<T>::type, char>::value,
                                               int>::type = 0>
    bool setProperty(const std::string& key, T* value) = delete;

    int getCharset() const;

private:
    TiXmlElement* m_pElement;
    int m_nCharset;
};

#endif
