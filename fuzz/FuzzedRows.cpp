/*
 * Turns fuzz input into rows of a real SQLite file, and sample rows back into that input format.
 * The constructor builds the sample in memory and records its table names and column counts in two
 * parallel vectors, whose index is the table number in the input. writeDatabase copies the sample
 * to disk and replaces rows by decoding cells through Reader and bindCell; encodeSampleRows is the
 * reverse direction, used for seeds. The two must change together, or seeds no longer decode to
 * the sample's rows.
 */
#include "fuzz/FuzzedRows.h"

#include "fuzz/FirmwareTree.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// Longest run of rows read from one input.
const std::size_t kMaxRows = 512;

[[noreturn]] void fail(sqlite3* db, const char* what)
{
    std::fprintf(stderr, "fuzz database: %s: %s\n", what, db != nullptr ? sqlite3_errmsg(db) : "");
    std::abort();
}

void exec(sqlite3* db, const std::string& sql)
{
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail(db, sql.c_str());
    }
}

// The table name as an SQL identifier.
std::string quoted(const std::string& name)
{
    std::string text = "\"";
    for (char c : name) {
        // A quote inside the name is doubled, as SQL requires: a"b becomes "a""b".
        text += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return text + "\"";
}

// Cursor over the raw input. number() and bytes() stop at the end of the input, while byte() does
// not check, so its callers test for remaining bytes first.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_pData(data), m_nLeft(size) {}
    bool empty() const { return m_nLeft == 0; }
    std::uint8_t byte()
    {
        --m_nLeft;
        return *m_pData++;
    }
    std::uint64_t number(std::size_t bytes)
    {
        std::uint64_t value = 0;
        // Lowest byte first; bytes missing at the end count as zero. With only 34 12 (hex) left,
        // number(4) gives 0x1234.
        for (std::size_t i = 0; i < bytes && m_nLeft > 0; ++i) {
            value |= static_cast<std::uint64_t>(byte()) << (8 * i);
        }
        return value;
    }
    std::string bytes()
    {
        std::size_t length = m_nLeft > 0 ? byte() : 0;
        // A length beyond the end is cut to what is left: a length byte of 10 with 3 bytes
        // remaining gives those 3 bytes.
        length = length < m_nLeft ? length : m_nLeft;
        std::string text(reinterpret_cast<const char*>(m_pData), length);
        m_pData += length;
        m_nLeft -= length;
        return text;
    }

private:
    const std::uint8_t* m_pData;
    std::size_t m_nLeft;
};

// Decodes one cell and binds it to the given parameter, counted from 1. Every tag value is valid,
// so any byte string decodes to some row.
void bindCell(sqlite3_stmt* statement, int index, Reader& input, const std::string& deviceId)
{
    if (input.empty()) {
        sqlite3_bind_null(statement, index);
        return;
    }
    const std::uint8_t tag = input.byte();
    // The low three bits choose the type; only case 1 uses the upper five, as its value.
    switch (tag & 7) {
    case 0:
        sqlite3_bind_null(statement, index);
        break;
    case 1:
        sqlite3_bind_int64(statement, index, tag >> 3);
        break;
    case 2:
        // Going through int32_t keeps the sign: ff ff ff ff binds -1, not 4294967295.
        sqlite3_bind_int64(statement, index, static_cast<std::int32_t>(input.number(4)));
        break;
    case 3:
        sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(input.number(8)));
        break;
    case 4: {
        const std::uint64_t bits = input.number(8);
        double real = 0;
        // Copies the bit pattern, so the input can also produce infinities and NaN.
        std::memcpy(&real, &bits, sizeof real);
        sqlite3_bind_double(statement, index, real);
        break;
    }
    case 5: {
        const std::string text = input.bytes();
        // SQLITE_TRANSIENT makes SQLite take its own copy; the local string is gone before the
        // statement is stepped. An empty string still has a non-null data pointer, so it binds as
        // empty text rather than NULL.
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
    }
    case 6: {
        const std::string blob = input.bytes();
        sqlite3_bind_blob(statement, index, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
        break;
    }
    default:
        // Lets an input hit rows filtered by device id without having to guess its text.
        sqlite3_bind_text(statement, index, deviceId.data(), static_cast<int>(deviceId.size()), SQLITE_TRANSIENT);
        break;
    }
}

// Writes the lowest byte first, the counterpart of Reader::number: 0x1234 in 4 bytes becomes 34 12
// 00 00.
void appendNumber(std::string& out, std::uint64_t value, std::size_t bytes)
{
    for (std::size_t i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

}  // namespace

FuzzedRows::FuzzedRows(const std::string& deviceId)
    : m_pSample(nullptr)
    , m_strDeviceId(deviceId)
{
    const std::string sql = FirmwareTree::readFile(std::string(FW_SOURCE_DIR) + "/examples/olddb/config.sql");
    // readFile gives an empty string for an unreadable file, so a missing script ends here instead
    // of giving a database without tables.
    if (sql.empty() || sqlite3_open(":memory:", &m_pSample) != SQLITE_OK) {
        fail(m_pSample, "the sample database cannot be built");
    }
    exec(m_pSample, sql);
    sqlite3_stmt* statement = nullptr;
    // The fixed order matters: the position in this list is the table number in inputs and seeds,
    // so changing the table order in the script changes what existing inputs mean.
    if (sqlite3_prepare_v2(m_pSample, "select name from sqlite_master where type = 'table' order by rowid", -1,
                           &statement, nullptr) != SQLITE_OK) {
        fail(m_pSample, "the sample tables cannot be listed");
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        m_tables.push_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    for (const std::string& table : m_tables) {
        sqlite3_stmt* columns = nullptr;
        // Only prepared, not stepped: the column count is known without reading a row.
        if (sqlite3_prepare_v2(m_pSample, ("select * from " + quoted(table)).c_str(), -1, &columns, nullptr) !=
            SQLITE_OK) {
            fail(m_pSample, "a sample table cannot be read");
        }
        m_columns.push_back(static_cast<std::size_t>(sqlite3_column_count(columns)));
        sqlite3_finalize(columns);
    }
    // writeDatabase takes the table byte modulo this count, which must not be zero.
    if (m_tables.empty()) {
        fail(m_pSample, "the sample database has no tables");
    }
}

FuzzedRows::~FuzzedRows()
{
    sqlite3_close(m_pSample);
}

void FuzzedRows::writeDatabase(const std::string& path, const std::uint8_t* data, std::size_t size) const
{
    ::unlink(path.c_str());
    // Makes missing parent directories and an empty file, which SQLite opens as a new, empty
    // database.
    FirmwareTree::writeFile(path, "");
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        fail(db, path.c_str());
    }
    sqlite3_backup* backup = sqlite3_backup_init(db, "main", m_pSample, "main");
    // A page count of -1 copies the whole database in one step, so anything but SQLITE_DONE is a
    // failure.
    if (backup == nullptr || sqlite3_backup_step(backup, -1) != SQLITE_DONE) {
        fail(db, "the sample database cannot be copied");
    }
    sqlite3_backup_finish(backup);
    exec(db, "PRAGMA synchronous = OFF; BEGIN");

    Reader input(data, size);
    // Tables whose sample rows are already deleted. A table is cleared when the input first names
    // it, so later rows add to the earlier ones, and tables not named keep their sample rows.
    std::set<std::size_t> emptied;
    // Each row uses up at least its table byte, so the loop ends with the input or at kMaxRows,
    // whichever comes first; bytes beyond that are ignored.
    for (std::size_t row = 0; row < kMaxRows && !input.empty(); ++row) {
        // With 10 tables, a byte of 23 picks table 3.
        const std::size_t table = input.byte() % m_tables.size();
        if (emptied.insert(table).second) {
            exec(db, "delete from " + quoted(m_tables[table]));
        }
        std::string sql = "insert into " + quoted(m_tables[table]) + " values (";
        // One placeholder per column, since an insert without a column list needs a value for
        // each.
        for (std::size_t column = 0; column < m_columns[table]; ++column) {
            sql += column == 0 ? "?" : ", ?";
        }
        sql += ")";
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            fail(db, sql.c_str());
        }
        for (std::size_t column = 0; column < m_columns[table]; ++column) {
            bindCell(statement, static_cast<int>(column + 1), input, m_strDeviceId);
        }
        sqlite3_step(statement);  // a row the schema refuses (a repeated key) is left out
        sqlite3_finalize(statement);
    }
    exec(db, "COMMIT");
    // sqlite3_close refuses while a statement is still open, so every statement above has to be
    // finalized first.
    if (sqlite3_close(db) != SQLITE_OK) {
        fail(db, "the database cannot be closed");
    }
}

std::string FuzzedRows::encodeSampleRows(const std::vector<std::string>& tables) const
{
    std::string out;
    for (const std::string& name : tables) {
        std::size_t table = 0;
        while (table < m_tables.size() && m_tables[table] != name) {
            ++table;
        }
        // A name that is not a sample table is skipped, so a list item without a table of its own
        // still gets a seed.
        if (table == m_tables.size()) {
            continue;
        }
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_pSample, ("select * from " + quoted(name)).c_str(), -1, &statement, nullptr) !=
            SQLITE_OK) {
            fail(m_pSample, "a sample table cannot be read");
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // One byte holds the table number, which therefore has to stay below 256 to decode to
            // the same table.
            out += static_cast<char>(table);
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                switch (sqlite3_column_type(statement, column)) {
                case SQLITE_INTEGER: {
                    const sqlite3_int64 value = sqlite3_column_int64(statement, column);
                    // Five bits are free beside the tag: 31 is stored as 31 * 8 + 1 = 249, the
                    // largest value that fits, and 32 would already overflow the byte.
                    if (value >= 0 && value < 32) {
                        out += static_cast<char>((value << 3) | 1);
                    } else if (value >= INT32_MIN && value <= INT32_MAX) {
                        out += '\2';
                        // The cast keeps the low 32 bits, which bindCell sign-extends again, so -1
                        // comes back as -1.
                        appendNumber(out, static_cast<std::uint32_t>(value), 4);
                    } else {
                        out += '\3';
                        appendNumber(out, static_cast<std::uint64_t>(value), 8);
                    }
                    break;
                }
                case SQLITE_FLOAT: {
                    const double real = sqlite3_column_double(statement, column);
                    std::uint64_t bits = 0;
                    std::memcpy(&bits, &real, sizeof bits);
                    out += '\4';
                    appendNumber(out, bits, 8);
                    break;
                }
                case SQLITE_TEXT:
                case SQLITE_BLOB: {
                    const bool text = sqlite3_column_type(statement, column) == SQLITE_TEXT;
                    const void* bytes = sqlite3_column_blob(statement, column);
                    const int length = sqlite3_column_bytes(statement, column);
                    // SQLite returns a null pointer for a zero-length blob, so that case is turned
                    // into an empty string.
                    std::string value = bytes != nullptr && length > 0
                                            ? std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(length))
                                            : std::string();
                    // Stored as a reference to the id rather than its bytes, so the cell follows
                    // the device id in use. A blob with the same bytes stays a blob.
                    if (text && value == m_strDeviceId) {
                        out += '\7';
                        break;
                    }
                    // The length is a single byte, so longer values are cut to 255 bytes in the
                    // seed.
                    value = value.substr(0, 255);
                    out += text ? '\5' : '\6';
                    out += static_cast<char>(value.size());
                    out += value;
                    break;
                }
                default:
                    out += '\0';
                    break;
                }
            }
        }
        sqlite3_finalize(statement);
    }
    return out;
}
