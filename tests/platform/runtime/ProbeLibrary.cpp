// A library for the loader's tests to open: a function of its own, and one more from the library
// it brings (ProbeDependency.cpp), as the synthesiser brings its OpenMP runtime.
extern "C" int tvn_probe_dependency_answer();

extern "C" __attribute__((visibility("default"))) int tvn_probe_answer() { return 35 + tvn_probe_dependency_answer(); }
