#ifndef TECHNIC_ISINGLTON_H
#define TECHNIC_ISINGLTON_H

// Base of every Singlton instance: the registry deletes instances through it.
class ISinglton {
public:
    virtual ~ISinglton() = 0;
};

#endif
