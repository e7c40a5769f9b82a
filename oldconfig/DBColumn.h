#ifndef OLDCONFIG_DBCOLUMN_H
#define OLDCONFIG_DBCOLUMN_H

#include "oldconfig/DBValueRule.h"
#include "oldconfig/OldDBReaderFrame.h"
#include "oldconfig/RejectedValue.h"
#include "oldconfig/StoredCredential.h"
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
//
// A credential column (credentialColumn) applies its value through
// m_fnCredential instead, which tells whether the value was carried whole;
// one that was not is reported under m_szLabel (RejectedValue).
template <class R>
struct DBColumn {
    const char* m_szName;
    std::function<void(R&, const char*)> m_fnApply;
    const char* m_szLabel = nullptr;
    std::function<bool(R&, const char*, RejectedValue::Reason&)> m_fnCredential = nullptr;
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

// A stored credential: decoded (DBValueRule::decoded), then handed to the
// setter. Not carried whole: the value does not decode cleanly, or the setter
// refuses it.
template <class R, class Ret>
DBColumn<R> credentialColumn(const char* p_szName, const char* p_szLabel, Ret (R::*p_pSet)(const char*))
{
    DBColumn<R> column{p_szName, nullptr};
    column.m_szLabel = p_szLabel;
    column.m_fnCredential = [p_pSet](R& r, const char* v, RejectedValue::Reason& reason) {
        std::string plain;
        if (!DBValueRule::decoded(v, plain)) {
            (r.*p_pSet)("");
            reason = RejectedValue::kUndecodable;
            return false;
        }
        const bool bTaken = static_cast<bool>((r.*p_pSet)(plain.c_str()));
        StoredCredential::wipe(plain);
        reason = RejectedValue::kTooLong;
        return bTaken;
    };
    return column;
}

// The same for a field whose record keeps the whole text given to the setter
// also when the bounded field refuses it: only a value that does not decode
// is not carried whole.
template <class R, class Ret>
DBColumn<R> wholeCredentialColumn(const char* p_szName, const char* p_szLabel, Ret (R::*p_pSet)(const char*))
{
    DBColumn<R> column{p_szName, nullptr};
    column.m_szLabel = p_szLabel;
    column.m_fnCredential = [p_pSet](R& r, const char* v, RejectedValue::Reason& reason) {
        std::string plain;
        const bool bDecoded = DBValueRule::decoded(v, plain);
        (r.*p_pSet)(plain.c_str());
        StoredCredential::wipe(plain);
        reason = RejectedValue::kUndecodable;
        return bDecoded;
    };
    return column;
}

// Applies the columns of the cursor's row to the record, in table order; a
// column the result does not have leaves its field alone. A credential not
// carried whole is added to p_pRejected (when given) under p_nRow; one carried
// whole takes back an earlier report of its field for the same row (a later
// row of a single-record query replaces the field).
template <class R>
void applyColumns(QueryResult& p_oResult, R& p_oRecord, const DBColumns<R>& p_vecColumns,
                  RejectedValues* p_pRejected = nullptr, std::size_t p_nRow = 0)
{
    for (const DBColumn<R>& column : p_vecColumns) {
        const char* szValue = p_oResult.getFieldValue(column.m_szName);
        if (szValue == nullptr) {
            continue;
        }
        if (!column.m_fnCredential) {
            column.m_fnApply(p_oRecord, szValue);
            continue;
        }
        RejectedValue::Reason eReason = RejectedValue::kUndecodable;
        const bool bWhole = column.m_fnCredential(p_oRecord, szValue, eReason);
        if (p_pRejected == nullptr) {
            continue;
        }
        for (auto it = p_pRejected->begin(); it != p_pRejected->end();) {
            it = it->m_nIndex == p_nRow && it->m_szField == column.m_szLabel ? p_pRejected->erase(it) : it + 1;
        }
        if (!bWhole) {
            p_pRejected->push_back({p_nRow, column.m_szLabel, eReason});
        }
    }
}

// A list query that replaces the caller's list: one default record per row.
// On -309 and -311 the list is left as it was. Credentials not carried whole
// go to p_pRejected (when given) under their row.
template <class R>
int readRowList(OldDBReaderFrame& p_oFrame, const DBStatement& p_oStatement, std::vector<R>& p_vecList,
                const DBColumns<R>& p_vecColumns, RejectedValues* p_pRejected = nullptr)
{
    const int nResult = p_oFrame.select(p_oStatement);
    if (nResult != 0) {
        return nResult;
    }
    p_vecList.clear();
    QueryResult& oResult = p_oFrame.result();
    while (!oResult.isEOF()) {
        R oRecord;
        applyColumns(oResult, oRecord, p_vecColumns, p_pRejected, p_vecList.size());
        p_vecList.push_back(oRecord);
        oResult.moveNext();
    }
    return 0;
}

// A single-record query: every row in turn over the caller's record, after
// p_fnBeforeRow (when given). On -309 and -311 the record is untouched.
// Credentials whose field does not hold the last row's value whole go to
// p_pRejected (when given), all under row 0.
template <class R>
int readRowRecord(OldDBReaderFrame& p_oFrame, const DBStatement& p_oStatement, R& p_oRecord,
                  const DBColumns<R>& p_vecColumns, const std::function<void(R&)>& p_fnBeforeRow = nullptr,
                  RejectedValues* p_pRejected = nullptr)
{
    const int nResult = p_oFrame.select(p_oStatement);
    if (nResult != 0) {
        return nResult;
    }
    QueryResult& oResult = p_oFrame.result();
    while (!oResult.isEOF()) {
        if (p_fnBeforeRow) {
            p_fnBeforeRow(p_oRecord);
        }
        applyColumns(oResult, p_oRecord, p_vecColumns, p_pRejected);
        oResult.moveNext();
    }
    return 0;
}

#endif
