#ifndef OLDCONFIG_REJECTEDVALUE_H
#define OLDCONFIG_REJECTEDVALUE_H

#include <cstddef>
#include <vector>

// A stored credential (account name, password, disk name) that a reader could
// not carry whole: it does not decode cleanly, or its record's field is too
// short for it. The reader leaves the field as its rules say and reports the
// value here; the handler then fails the item instead of writing an empty or
// cut value. Holds no part of the value.
struct RejectedValue {
    enum Reason { kTooLong, kUndecodable };

    // The row of the query or the entry of the file, from 0.
    std::size_t m_nIndex;
    // What the value is: "password", "user name", "account", "disk name".
    const char* m_szField;
    Reason m_eReason;

    // "too long" or "not decodable".
    const char* reasonText() const { return m_eReason == kTooLong ? "too long" : "not decodable"; }
};

using RejectedValues = std::vector<RejectedValue>;

#endif
