#include "technic/QueryResult.h"

#include "technic/CharsetConvert.h"

QueryResult::QueryResult()
    : m_nCursor(0),
      m_nConvertFlag(0)
{
}

QueryResult::~QueryResult()
{
}

int QueryResult::getRowCount() const
{
    return static_cast<int>(m_rows.size());
}

bool QueryResult::moveFirst()
{
    m_nCursor = 0;
    return !m_rows.empty();
}

bool QueryResult::moveNext()
{
    if (m_rows.empty() || m_nCursor >= m_rows.size()) {
        return false;
    }
    ++m_nCursor;
    return m_nCursor < m_rows.size();
}

bool QueryResult::isEOF() const
{
    return m_nCursor >= m_rows.size();
}

const char* QueryResult::getFieldValue(const std::string& name)
{
    if (m_rows.empty()) {
        return nullptr;
    }
    const int index = findColumn(name);
    if (index < 0 || m_nCursor >= m_rows.size()) {
        return nullptr;
    }
    const std::vector<std::string>& row = m_rows[m_nCursor];
    // Rows of a later statement of the same run may have fewer columns than
    // the first one delivered.
    if (static_cast<std::size_t>(index) >= row.size()) {
        return nullptr;
    }
    return row[static_cast<std::size_t>(index)].c_str();
}

void QueryResult::clear()
{
    m_rows.clear();
    m_nCursor = 0;
    m_columnNames.clear();
}

int QueryResult::findColumn(const std::string& name)
{
    for (std::size_t i = 0; i < m_columnNames.size(); ++i) {
        if (m_columnNames[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void QueryResult::setConvertFlag(int flag)
{
    m_nConvertFlag = flag;
}

int QueryResult::getConvertFlag()
{
    return m_nConvertFlag;
}

int QueryResult::queryCallback(void* arg, int columnCount, char** values, char** names)
{
    if (arg == nullptr) {
        return 0;
    }
    QueryResult* result = static_cast<QueryResult*>(arg);
    try {
        result->addRow(columnCount, values, names);
    } catch (...) {
        // No exception may cross SQLite's C frames: abort the statement, which
        // then fails (out of memory is the only case).
        return 1;
    }
    return 0;
}

void QueryResult::addRow(int columnCount, char** values, char** names)
{
    if (m_columnNames.empty() && names != nullptr) {
        for (int i = 0; i < columnCount; ++i) {
            if (names[i] != nullptr) {
                m_columnNames.push_back(names[i]);
            }
        }
    }
    std::vector<std::string> row;
    row.reserve(columnCount > 0 ? static_cast<std::size_t>(columnCount) : 0);
    for (int i = 0; i < columnCount; ++i) {
        if (names == nullptr || names[i] == nullptr) {
            continue;
        }
        if (values == nullptr || values[i] == nullptr) {
            row.push_back(std::string());
            continue;
        }
        std::string value;
        if (m_nConvertFlag != 0) {
            gb2312ToUtf8(values[i], value);
        } else {
            utf8ToGb2312(values[i], value);
        }
        row.push_back(value);
    }
    m_rows.push_back(row);
}
