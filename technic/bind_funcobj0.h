#ifndef TECHNIC_BIND_FUNCOBJ0_H
#define TECHNIC_BIND_FUNCOBJ0_H

// A member function taking nothing, bound to an object it does not own. A
// virtual member function is dispatched on the object's dynamic type.
template <class R, class C>
class bind_funcobj0 {
public:
    typedef R (C::*Method)();

    bind_funcobj0(Method p_method, C* p_pObject) : method(p_method), object(p_pObject) {}

    R operator()() const { return (object->*method)(); }

private:
    Method method;
    C* object;
};

// bind(&Foo::step, this): the binder for function<R>.
template <class R, class C>
bind_funcobj0<R, C> bind(R (C::*p_method)(), C* p_pObject)
{
    return bind_funcobj0<R, C>(p_method, p_pObject);
}

#endif
