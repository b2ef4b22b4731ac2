// The library the probe library brings, and, built a second time under another name, one that
// only the search for installed libraries is asked about.
extern "C" __attribute__((visibility("default"))) int tvn_probe_dependency_answer() { return 7; }
