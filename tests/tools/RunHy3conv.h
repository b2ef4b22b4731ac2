#pragma once
// The converter's command line run in-process, with what it printed on each stream.
#include "tools/hy3conv/Hy3Conv.h"

#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

struct RunResult {
    int code;
    std::string out;
    std::string err;
};

inline RunResult hy3conv(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int code = farecsv::runHy3conv(args, out, err);
    return {code, out.str(), err.str()};
}

} // namespace testing_support
