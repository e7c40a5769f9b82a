#ifndef TECHNIC_QUERYRESULT_H
#define TECHNIC_QUERYRESULT_H

#include <cstddef>
#include <string>
#include <vector>

// The rows of one SQL run, as text, with their column names and a row cursor.
// Values are stored converted to the caller's character set: convertFlag 0 =
// the caller works in GB2312, any other value = in UTF-8. SQL NULL is stored
// as the empty text.
class QueryResult {
public:
    QueryResult();
    ~QueryResult();

    int getRowCount() const;
    // Cursor on the first row; true when there is one.
    bool moveFirst();
    // Advances the cursor; true when it then stands on a row.
    bool moveNext();
    // True when the cursor is past the last row (always for an empty table).
    bool isEOF() const;
    // The value of the named column (exact, case-sensitive; the first of
    // equal names) in the cursor's row, or null. The pointer stays valid until
    // the table is cleared or destroyed.
    const char* getFieldValue(const std::string& name);
    void clear();
    // Index of the first column of that name, -1 when none.
    int findColumn(const std::string& name);
    void setConvertFlag(int flag);
    int getConvertFlag();

    // Row callback for sqlite3_exec; arg is the QueryResult. Always 0.
    static int queryCallback(void* arg, int columnCount, char** values, char** names);

private:
    void addRow(int columnCount, char** values, char** names);

    std::vector<std::vector<std::string> > m_rows;
    std::vector<std::string> m_columnNames;
    std::size_t m_nCursor;
    int m_nConvertFlag;
};

#endif
