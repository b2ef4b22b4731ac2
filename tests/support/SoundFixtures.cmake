# Sound fixtures and the disk-driver capture, for the tests and the benchmarks that hear the
# mixer: included by tests/support and bench/, defined by whichever comes first, so that the
# benchmarks have it with the tests turned off.
if(NOT TARGET tvn_sound_test_support)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(TVN_SNDFILE REQUIRED IMPORTED_TARGET sndfile)
  add_library(tvn_sound_test_support STATIC ${CMAKE_SOURCE_DIR}/tests/support/SoundFixtures.cpp)
  target_include_directories(tvn_sound_test_support PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(tvn_sound_test_support PUBLIC tvnaudio PRIVATE PkgConfig::TVN_SNDFILE)
  tvn_warnings(tvn_sound_test_support)
endif()
