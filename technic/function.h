#ifndef TECHNIC_FUNCTION_H
#define TECHNIC_FUNCTION_H

#include "technic/SafePointer.h"
#include "technic/bind_funcobj0.h"
#include "technic/function_obj.h"
#include "technic/function_obj_base.h"

// A step to call that takes nothing and returns R: a plain function or a
// member function bound to an object (bind). Passed and stored by value;
// copies share one callable object, deleted with the last copy. Never empty.
//   function<int> work(bind(&Manager::saveStep, this));
//   function<int> none(&GThread::emptyFun);
template <class R>
class function {
public:
    function(R (*p_function)())
        : callable(new function_obj<R, R (*)()>(p_function))
    {
    }

    template <class C>
    function(bind_funcobj0<R, C> p_binder)
        : callable(new function_obj<R, bind_funcobj0<R, C> >(p_binder))
    {
    }

    virtual ~function() {}

    R operator()() const
    {
        return (*callable)();
    }

private:
    SafePointer<function_obj_base<R> > callable;
};

#endif
