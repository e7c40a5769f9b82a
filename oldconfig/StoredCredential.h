#ifndef OLDCONFIG_STOREDCREDENTIAL_H
#define OLDCONFIG_STOREDCREDENTIAL_H

#include <string>

// A stored credential (account name, password, disk name) read back whole or
// not at all. The keyed decoder itself passes damaged values as the empty or a
// shortened text; this check tells such values from sound ones, so that a
// reader can report them instead of carrying a wrong value on.
class StoredCredential {
public:
    // True with p_strPlain set when the stored text is plain (no marker: it
    // comes back unchanged) or decodes cleanly and completely: after the
    // marker only base64 text (line breaks allowed) made of whole groups of
    // four characters, and a decoded value without a zero byte. False with
    // p_strPlain emptied otherwise (characters outside the alphabet, a lost
    // part of the last group, a value that cannot be a text).
    static bool decode(const std::string& p_strStored, std::string& p_strPlain);

    // Overwrites a text that held a secret and empties it.
    static void wipe(std::string& p_strText);
};

#endif
