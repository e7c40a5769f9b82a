#ifndef HANDLERS_HANDLERFRAME_H
#define HANDLERS_HANDLERFRAME_H

#include "commonservice/DVDeviceFileManager.h"
#include "domainxml/DomainXmlFacade.h"
#include "oldconfig/RejectedValue.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// What every migration handler shares: its results, the write step into the
// new configuration files, the one-record lists, the database road and the
// existence test of fixed device paths. Handlers derive from
// IConfiguerHandler only and call these.
class HandlerFrame {
public:
    // Done, skipped, or nothing to migrate.
    static const int kDone = 0;
    // The old item cannot be opened or read (or holds nothing to write).
    static const int kUnreadable = -1;
    // The write step failed.
    static const int kNotWritten = -2;

    // The write step: builds the node of domainName from the record or list
    // and puts it into its file's document in place of every node of that
    // name (the new one last), then marks the file modified. kDone, or
    // kNotWritten when the domain name is not in the node table, its file is
    // not loaded, or the element writer refuses the record (the document and
    // the modified list are then unchanged).
    template <class ParamT>
    static int write(const char* p_szDomainName, const ParamT& p_param);

    // The write step for a node whose writer takes a list: a list of exactly
    // the one record.
    template <class ParamT>
    static int writeAsList(const char* p_szDomainName, const ParamT& p_record);

    // The road of a database item: opens db on the old database file with
    // flag 1 (kUnreadable when that fails), runs query(db) and keeps its
    // result, closes db at once, then kUnreadable for a non-zero query result
    // and kDone otherwise. Nothing is converted before the close.
    template <class DBT, class QueryT>
    static int readDatabase(DBT& p_db, const std::string& p_strDBPath, QueryT p_query);

    // Whether a file exists at the device path (under FIRMWARE_ROOT when set).
    static bool isFileExist(const char* p_szDevicePath);

    // Whether an item's data gives way to the old file at the device path:
    // the file is there for this run (isFileExist), or its lookup failed for
    // another reason than ENOENT (it may be there: its own item decides).
    // When it gives way, the run is told, so that the item is handled again
    // should the file's own item fail.
    static bool givesWayTo(const char* p_szDevicePath);

    // The credentials a reader could not carry whole: one line per value,
    // "<where>:<field> of <record> <reason>, not migrated " with the record
    // named by recordName(index) (an id, never the value). True when there is
    // none; otherwise the item must fail (kUnreadable) and keep its old data.
    static bool noneRejected(const char* p_szWhere, const RejectedValues& p_vecRejected,
                             const std::function<std::string(std::size_t)>& p_fnRecordName);
    // The record name of a file's entries: "entry <index + 1>".
    static std::string entryName(std::size_t p_nIndex);
};

template <class ParamT>
int HandlerFrame::write(const char* p_szDomainName, const ParamT& p_param)
{
    return DVDeviceFileManager::setDomainParam(p_szDomainName, &p_param) ? kDone : kNotWritten;
}

template <class ParamT>
int HandlerFrame::writeAsList(const char* p_szDomainName, const ParamT& p_record)
{
    std::vector<ParamT> list;
    list.push_back(p_record);
    return write(p_szDomainName, list);
}

template <class DBT, class QueryT>
int HandlerFrame::readDatabase(DBT& p_db, const std::string& p_strDBPath, QueryT p_query)
{
    if (p_db.open(p_strDBPath.c_str(), 1) != 0) {
        return kUnreadable;
    }
    const int nQuery = p_query(p_db);
    p_db.close();
    return nQuery == 0 ? kDone : kUnreadable;
}

#endif
