#ifndef OLDCONFIG_OLDXMLFIELD_H
#define OLDCONFIG_OLDXMLFIELD_H

#include <cstdint>
#include <string>
#include <type_traits>

#include "oldconfig/OldXmlValue.h"

// How a table of fields treats a missing attribute and a text the record's
// setter refuses (too long for its field):
//   OLD_XML_STRICT   missing: -2, refused: -1; both stop the table
//   OLD_XML_REQUIRED missing: -2 and stop; a refused text is ignored
//   OLD_XML_LENIENT  missing: the field keeps its value; refused: ignored
enum OldXmlPolicy {
    OLD_XML_STRICT,
    OLD_XML_REQUIRED,
    OLD_XML_LENIENT
};

// Results of one field and of a table.
constexpr int kOldXmlStored = 0;
constexpr int kOldXmlRefused = -1;
constexpr int kOldXmlMissing = -2;

// One row of a reader's table: an attribute name and the record setter it
// feeds. The value rule follows from the setter's parameter type:
//   int                  integer (saturated at the 32-bit limits)
//   bool                 bool
//   uint16_t / uint8_t   integer, then its low 16 / 8 bits
//   unsigned int         strtod form clamped into the unsigned range
//   const char*          text; a setter result of false / 0 is a refusal
//   const std::string&   text
// Rows are written with class template argument deduction:
//   OldXmlField("AlarmInterval", &AlarmParam::setAlarmInterval)
template <class R, class Ret, class Arg>
class OldXmlField {
public:
    using Setter = Ret (R::*)(Arg);
    using Value = std::remove_cv_t<std::remove_reference_t<Arg> >;

    OldXmlField(const char* name, Setter setter)
        : m_szName(name)
        , m_setter(setter)
    {
    }

    const char* name() const { return m_szName; }

    // Reads the attribute from source and stores it in record: kOldXmlStored
    // (also for a skipped or ignored value), kOldXmlMissing or kOldXmlRefused
    // as the policy says.
    template <class Source>
    int read(const Source& source, R& record, OldXmlPolicy policy) const
    {
        const int result = store(source, record);
        if (result == kOldXmlMissing && policy == OLD_XML_LENIENT) {
            return kOldXmlStored;
        }
        if (result == kOldXmlRefused && policy != OLD_XML_STRICT) {
            return kOldXmlStored;
        }
        return result;
    }

private:
    template <class Source>
    int store(const Source& source, R& record) const
    {
        if constexpr (std::is_same_v<Value, const char*>) {
            std::string text;
            if (!OldXmlValue::readText(source, m_szName, text)) {
                return kOldXmlMissing;
            }
            if constexpr (std::is_void_v<Ret>) {
                (record.*m_setter)(text.c_str());
                return kOldXmlStored;
            } else {
                return (record.*m_setter)(text.c_str()) ? kOldXmlStored : kOldXmlRefused;
            }
        } else {
            Value value{};
            if (!readValue(source, value)) {
                return kOldXmlMissing;
            }
            (record.*m_setter)(value);
            return kOldXmlStored;
        }
    }

    template <class Source>
    bool readValue(const Source& source, Value& value) const
    {
        if constexpr (std::is_same_v<Value, bool>) {
            return OldXmlValue::readBool(source, m_szName, value);
        } else if constexpr (std::is_same_v<Value, int>) {
            return OldXmlValue::readInt(source, m_szName, value);
        } else if constexpr (std::is_same_v<Value, std::uint16_t>) {
            return OldXmlValue::readUShort(source, m_szName, value);
        } else if constexpr (std::is_same_v<Value, std::uint8_t>) {
            return OldXmlValue::readUChar(source, m_szName, value);
        } else if constexpr (std::is_same_v<Value, unsigned int>) {
            return OldXmlValue::readUInt(source, m_szName, value);
        } else if constexpr (std::is_same_v<Value, std::string>) {
            return OldXmlValue::readText(source, m_szName, value);
        } else {
            static_assert(std::is_same_v<Value, bool>, "no value rule for this setter's parameter type");
            return false;
        }
    }

    const char* m_szName;
    Setter m_setter;
};

// Reads a table of fields, in its order, from one source into one record.
// The first field that does not give kOldXmlStored ends the table with its
// result: what was stored before stays stored, later fields are untouched.
template <class Source, class R, class... Fields>
int readOldXmlFields(const Source& source, R& record, OldXmlPolicy policy, const Fields&... fields)
{
    int result = kOldXmlStored;
    (void)(((result = fields.read(source, record, policy)) == kOldXmlStored) && ...);
    return result;
}

#endif
