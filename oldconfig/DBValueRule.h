#ifndef OLDCONFIG_DBVALUERULE_H
#define OLDCONFIG_DBVALUERULE_H

#include <cstdint>
#include <string>

// How a column value of the old database (always text; NULL arrives as empty
// text) becomes a field value.
class DBValueRule {
public:
    // Base 10 like strtol (white space and a sign allowed, stops at the first
    // non-digit, no digit gives 0), saturated at the 32-bit limits.
    static int integer(const char* p_szValue);
    // The integer's low 16 bits, unsigned (70000 gives 4464, -1 gives 65535).
    static uint16_t low16(const char* p_szValue);
    // The integer, any value but 0 being true.
    static bool flag(const char* p_szValue);
    // strtod; nothing readable gives 0.0.
    static double decimal(const char* p_szValue);
    // The decimal as the nearest float (beyond the float range: its limit).
    static float single(const char* p_szValue);
    // The decimal truncated toward zero, saturated at the 32-bit limits; NaN gives 0.
    static int truncated(const char* p_szValue);
    // The keyed decoder: a value without the encoder's marker comes back
    // unchanged. True when the value came through whole; false, with the
    // empty text, for an encoded value that does not decode cleanly or
    // completely (StoredCredential::decode).
    static bool decoded(const char* p_szValue, std::string& p_strPlain);
};

#endif
