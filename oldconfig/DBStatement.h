#ifndef OLDCONFIG_DBSTATEMENT_H
#define OLDCONFIG_DBSTATEMENT_H

#include <string>

// One select of the old database and what its rows are keyed by: the rows of
// this device (its where clause names the device id), or rows read without
// the device id (a whole privilege or dictionary table, the schedule and
// actions of one event). The driver tells by the first kind whether the
// database held anything of this device at all.
class DBStatement {
public:
    // A statement that does not read by the device id.
    DBStatement(const std::string& p_strText);
    DBStatement(const char* p_szText);

    // A statement that reads the rows of the device.
    static DBStatement ofDevice(const std::string& p_strText);

    // The statement with p_strMore after its text, keyed as it is.
    DBStatement operator+(const std::string& p_strMore) const;

    const std::string& getText() const;
    bool isOfDevice() const;

private:
    DBStatement(const std::string& p_strText, bool p_bOfDevice);

    std::string m_strText;
    bool m_bOfDevice;
};

#endif
