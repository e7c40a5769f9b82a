#ifndef FUZZ_FUZZEDROWS_H
#define FUZZ_FUZZEDROWS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;

// The old database of the database target: the sample's schema and rows
// (examples/olddb/config.sql) with rows taken from the input in place of the
// sample rows of every table the input names.
//
// Input layout, repeated until the input ends: one byte picks the table
// (modulo the number of tables, in schema order), then one cell per column of
// that table. A cell is one tag byte, by (tag & 7): 0 NULL; 1 the integer
// tag >> 3; 2 a 4-byte and 3 an 8-byte little-endian integer; 4 an 8-byte
// real; 5 a text and 6 a blob, a length byte and that many bytes; 7 the
// device id as text. Cells missing at the end are NULL.
class FuzzedRows {
public:
    // Builds the sample database in memory (aborts when it cannot).
    explicit FuzzedRows(const std::string& deviceId);
    ~FuzzedRows();
    FuzzedRows(const FuzzedRows&) = delete;
    FuzzedRows& operator=(const FuzzedRows&) = delete;

    // Writes the database file at path (replaced): the sample database with
    // the rows of the input. Aborts when the file cannot be written.
    void writeDatabase(const std::string& path, const std::uint8_t* data, std::size_t size) const;

    // The rows of the sample database's tables in the input layout (the
    // tables named, in that order).
    std::string encodeSampleRows(const std::vector<std::string>& tables) const;
    const std::vector<std::string>& tables() const { return m_tables; }

private:
    sqlite3* m_pSample;
    std::string m_strDeviceId;
    std::vector<std::string> m_tables;
    std::vector<std::size_t> m_columns;
};

#endif
