#ifndef OLDCONFIG_DBCOLUMN_H
#define OLDCONFIG_DBCOLUMN_H

#include "oldconfig/DBValueRule.h"
#include "oldconfig/OldDBReaderFrame.h"
#include "technic/QueryResult.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One column of a query's column table: the column name and how its value
// reaches the record (a value rule of DBValueRule and the record's setter).
// A reader states a table per record,
//   static const DBColumns<RS485Device> kColumns = {
//       integerColumn("com_id", &RS485Device::setComId),
//       textColumn("name", &RS485Device::setComName), ...};
// and reads rows with readRowList or readRowRecord.
template <class R>
struct DBColumn {
    const char* m_szName;
    std::function<void(R&, const char*)> m_fnApply;
};

template <class R>
using DBColumns = std::vector<DBColumn<R> >;

template <class R, class Ret>
DBColumn<R> integerColumn(const char* p_szName, Ret (R::*p_pSet)(int))
{
    return {p_szName, [p_pSet](R& r, const char* v) { (r.*p_pSet)(DBValueRule::integer(v)); }};
}

template <class R, class Ret>
DBColumn<R> low16Column(const char* p_szName, Ret (R::*p_pSet)(uint16_t))
{
    return {p_szName, [p_pSet](R& r, const char* v) { (r.*p_pSet)(DBValueRule::low16(v)); }};
}

template <class R, class Ret>
DBColumn<R> flagColumn(const char* p_szName, Ret (R::*p_pSet)(bool))
{
    return {p_szName, [p_pSet](R& r, const char* v) { (r.*p_pSet)(DBValueRule::flag(v)); }};
}

template <class R, class Ret>
DBColumn<R> decimalColumn(const char* p_szName, Ret (R::*p_pSet)(double))
{
    return {p_szName, [p_pSet](R& r, const char* v) { (r.*p_pSet)(DBValueRule::decimal(v)); }};
}

template <class R, class Ret>
DBColumn<R> singleColumn(const char* p_szName, Ret (R::*p_pSet)(float))
{
    return {p_szName, [p_pSet](R& r, const char* v) { (r.*p_pSet)(DBValueRule::single(v)); }};
}

template <class R, class Ret>
DBColumn<R> truncatedColumn(const char* p_szName, Ret (R::*p_pSet)(int))
{
    return {p_szName, [p_pSet](R& r, const char* v) { (r.*p_pSet)(DBValueRule::truncated(v)); }};
}

template <class R, class Ret>
DBColumn<R> textColumn(const char* p_szName, Ret (R::*p_pSet)(const char*))
{
    return {p_szName, [p_pSet](R& r, const char* v) { (r.*p_pSet)(v); }};
}

template <class R, class Ret>
DBColumn<R> decodedColumn(const char* p_szName, Ret (R::*p_pSet)(const char*))
{
    return {p_szName, [p_pSet](R& r, const char* v) { (r.*p_pSet)(DBValueRule::decoded(v).c_str()); }};
}

// Applies the columns of the cursor's row to the record, in table order; a
// column the result does not have leaves its field alone.
template <class R>
void applyColumns(QueryResult& p_oResult, R& p_oRecord, const DBColumns<R>& p_vecColumns)
{
    for (const DBColumn<R>& column : p_vecColumns) {
        const char* szValue = p_oResult.getFieldValue(column.m_szName);
        if (szValue != nullptr) {
            column.m_fnApply(p_oRecord, szValue);
        }
    }
}

// A list query that replaces the caller's list: one default record per row.
// On -309 and -311 the list is left as it was.
template <class R>
int readRowList(OldDBReaderFrame& p_oFrame, const std::string& p_strStatement, std::vector<R>& p_vecList,
                const DBColumns<R>& p_vecColumns)
{
    const int nResult = p_oFrame.select(p_strStatement);
    if (nResult != 0) {
        return nResult;
    }
    p_vecList.clear();
    QueryResult& oResult = p_oFrame.result();
    while (!oResult.isEOF()) {
        R oRecord;
        applyColumns(oResult, oRecord, p_vecColumns);
        p_vecList.push_back(oRecord);
        oResult.moveNext();
    }
    return 0;
}

// A single-record query: every row in turn over the caller's record, after
// p_fnBeforeRow (when given). On -309 and -311 the record is untouched.
template <class R>
int readRowRecord(OldDBReaderFrame& p_oFrame, const std::string& p_strStatement, R& p_oRecord,
                  const DBColumns<R>& p_vecColumns, const std::function<void(R&)>& p_fnBeforeRow = nullptr)
{
    const int nResult = p_oFrame.select(p_strStatement);
    if (nResult != 0) {
        return nResult;
    }
    QueryResult& oResult = p_oFrame.result();
    while (!oResult.isEOF()) {
        if (p_fnBeforeRow) {
            p_fnBeforeRow(p_oRecord);
        }
        applyColumns(oResult, p_oRecord, p_vecColumns);
        oResult.moveNext();
    }
    return 0;
}

#endif
