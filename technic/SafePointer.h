#ifndef TECHNIC_SAFEPOINTER_H
#define TECHNIC_SAFEPOINTER_H

#include "technic/BaseSafePointer.h"
#include "technic/DVRuntimeError.h"
#include "technic/RefCountManager.h"
#include "technic/ref_count.h"

#include <cstdio>
#include <exception>
#include <string>
#include <typeinfo>

// Reference-counted owning handle. All handles of one object share one
// ref_count record from RefCountManager; the object is deleted when the last
// handle lets go. Misuse is never silent: dereferencing or copying an empty
// handle, adopting a null pointer, and using a stale handle throw
// DVRuntimeError, mostly after a "SafePointer Report:" line on standard output.
//
// One raw object is adopted once; further handles are made by copying or
// assigning handles. Containers of handles hold only non-empty handles (an
// empty handle cannot be copied).
//
// The destructor is noexcept(false): a failed release passes out of it. A
// class that holds a SafePointer member therefore gets a potentially-throwing
// destructor; when such a class overrides a virtual destructor, that base
// destructor must be declared noexcept(false) as well (or the derived one
// marked noexcept explicitly).
//
// A handle object itself is not guarded: one handle must not be used by two
// threads at once; distinct handles of one object may be used from any thread.
template <class T>
class SafePointer : public BaseSafePointer {
public:
    SafePointer() : pointer(nullptr), refCount(nullptr) {}

    SafePointer(T* object) : pointer(object), refCount(nullptr)
    {
        if (object == nullptr) {
            ThrowNullPointerException("Construct from NULL original pointer");
        }
        refCount = RefCountManager::getInstance()->retrieveRefCount(object, typeName());
    }

    SafePointer(const SafePointer<T>& other) : BaseSafePointer(), pointer(nullptr), refCount(nullptr)
    {
        if (other.pointer == nullptr) {
            ThrowNullPointerException("Construct from NULL <T>pointer");
        }
        other.inc_reference();
        pointer = other.pointer;
        refCount = other.refCount;
    }

    // The new reference is taken before the old one is let go, so assigning
    // a handle of the same object (or the handle itself) never deletes it, and
    // a source that lives inside the old object is read before it goes.
    SafePointer<T>& operator=(const SafePointer<T>& other)
    {
        if (&other == this) {
            return *this;
        }
        if (other.pointer == nullptr) {
            ThrowNullPointerException("Assigned NULL <T>pointer");
        }
        other.inc_reference();
        T* newPointer = other.pointer;
        ref_count* newRecord = other.refCount;
        try {
            dec_reference();
        } catch (...) {
            if (pointer == nullptr) {
                // The old object is gone (its destructor failed): hold the
                // new one and pass the failure on.
                pointer = newPointer;
                refCount = newRecord;
                throw;
            }
            // This handle is stale: give the new reference back, keep the
            // old fields, and pass the failure on.
            newRecord->lock();
            newRecord->dec_reference();
            newRecord->unLock();
            throw;
        }
        pointer = newPointer;
        refCount = newRecord;
        return *this;
    }

    ~SafePointer() noexcept(false) override
    {
        dec_reference();
    }

    T* operator->()
    {
        if (pointer == nullptr) {
            ThrowNullPointerException("Use NULL pointer ->");
        }
        return pointer;
    }

    T* operator->() const
    {
        if (pointer == nullptr) {
            ThrowNullPointerException("Use NULL pointer ->");
        }
        return pointer;
    }

    T& operator*() const
    {
        if (pointer == nullptr) {
            ThrowNullPointerException("Use NULL pointer *");
        }
        return *pointer;
    }

    bool isNull() const { return pointer == nullptr; }

    // Lets go of one reference; the last one deletes the object (while the
    // record is locked) and hands the record back to the pool.
    void dec_reference()
    {
        if (pointer == nullptr) {
            return;
        }
        ref_count* record = refCount;
        record->lock();
        if (record->getPointer() != static_cast<void*>(pointer)) {
            record->unLock();
            throw DVRuntimeError("not valid pointer in dec_reference");
        }
        if (record->dec_reference() == 0) {
            static_assert(sizeof(T) > 0, "SafePointer needs the complete type to delete it");
            T* object = pointer;
            pointer = nullptr;
            // The record goes back to the pool even when the object's
            // destructor throws; the first failure is passed on once the
            // record is unlocked.
            std::exception_ptr failure;
            try {
                delete object;
            } catch (...) {
                failure = std::current_exception();
            }
            try {
                RefCountManager::getInstance()->returnbackRefCount(record, typeName());
            } catch (...) {
                if (!failure) {
                    failure = std::current_exception();
                }
            }
            record->unLock();
            if (failure) {
                std::rethrow_exception(failure);
            }
            return;
        }
        record->unLock();
    }

    // Adds one reference to this handle's record (the source of a copy or
    // assignment).
    void inc_reference() const
    {
        if (refCount == nullptr) {
            ThrowNullPointerException("Already destructed 1");
        }
        if (refCount->lock() != 0) {
            ThrowNullPointerException("Already destructed 2");
        }
        if (refCount->getPointer() != static_cast<void*>(pointer)) {
            refCount->unLock();
            throw DVRuntimeError("not valid pointer in inc_reference ");
        }
        if (refCount->inc_reference() == 0) {
            refCount->unLock();
            ThrowNullPointerException("Already destructed 3");
        }
        refCount->unLock();
    }

    // Prints "SafePointer Report:<type name> <message>" (whatever the print
    // flag) and throws DVRuntimeError with the same text.
    [[noreturn]] void ThrowNullPointerException(const char* message)
    {
        throwReport(message);
    }

    [[noreturn]] void ThrowNullPointerException(const char* message) const
    {
        throwReport(message);
    }

private:
    static const char* typeName() { return typeid(T).name(); }

    [[noreturn]] static void throwReport(const char* message)
    {
        std::string text("SafePointer Report:");
        text += typeName();
        text += " ";
        text += (message != nullptr) ? message : "";
        std::fprintf(stdout, "%s\n", text.c_str());
        std::fflush(stdout);
        throw DVRuntimeError(text);
    }

    T* pointer;
    ref_count* refCount;
};

#endif
