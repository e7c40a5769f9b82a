#ifndef TECHNIC_FUNCTION_OBJ_H
#define TECHNIC_FUNCTION_OBJ_H

#include "technic/function_obj_base.h"

// A callable object that calls its functor (a plain function pointer or a
// bind_funcobj0) and returns its result unchanged.
template <class R, class F>
class function_obj : public function_obj_base<R> {
public:
    explicit function_obj(const F& p_functor) : functor(p_functor) {}
    ~function_obj() override {}

    R operator()() override { return functor(); }

private:
    F functor;
};

#endif
