#ifndef TECHNIC_FUNCTION_OBJ_BASE_H
#define TECHNIC_FUNCTION_OBJ_BASE_H

// Base of every callable object held by function<R>.
template <class R>
class function_obj_base {
public:
    virtual ~function_obj_base() {}
    virtual R operator()() = 0;
};

#endif
