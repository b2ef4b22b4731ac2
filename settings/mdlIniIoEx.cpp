#include "settings/mdlIniIoEx.h"

namespace mdlIniIoEx {

reslib::CustColorBlock& CustColors()
{
    static reslib::CustColorBlock block{};
    return block;
}

} // namespace mdlIniIoEx
