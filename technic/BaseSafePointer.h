#ifndef TECHNIC_BASESAFEPOINTER_H
#define TECHNIC_BASESAFEPOINTER_H

// Polymorphic base of every SafePointer. Its destructor may throw, because a
// SafePointer's release may (see technic/SafePointer.h).
class BaseSafePointer {
public:
    virtual ~BaseSafePointer() noexcept(false);
};

#endif
