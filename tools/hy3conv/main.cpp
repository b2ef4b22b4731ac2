// hy3conv: converts fare tables between UTF-8 CSV and .hy3 fare files.
#include "tools/hy3conv/Hy3Conv.h"

#include <iostream>

int main(int argc, char** argv)
{
    return farecsv::runHy3conv(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
